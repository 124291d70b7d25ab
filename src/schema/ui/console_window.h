#pragma once

#include "schema/console_screen.h"

#include <QWidget>

#include <memory>

class QEventLoop;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qn {

class Runtime;

/// The maintenance console in its window; see `runConsole`.
Result<> qntool(Runtime& runtime);

/// A text screen of 20 rows by 70 columns. Enter takes an entry, the arrows and Tab move between several, Escape
/// backs out, and the page keys scroll a command's output (with Alt and an arrow, sideways).
class ConsoleWindow final : public QWidget, public ConsoleScreen {
public:
    explicit ConsoleWindow(const QString& title);
    ~ConsoleWindow() override;

    void showMenu(const QStringList& captions, const QString& footer) override;
    bool read(std::span<ConsoleEntry> entries) override;
    void dropEntry() override;
    void showOutput(const Result<QString>& output) override;

private:
    struct ShownEntry {
        std::unique_ptr<QLabel> prompt;
        std::unique_ptr<QLineEdit> box;
        int row = 0;
        int endColumn = 0;
    };

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRect cells(int row, int column, int columns, int rows = 1) const;
    std::unique_ptr<QLabel> print(int row, int column, const QString& text);
    void add(const ConsoleEntry& entry);
    QLineEdit& box(std::size_t index) const;
    void focusEntry(std::size_t index);
    bool handleKey(std::size_t index, const QKeyEvent& key);
    bool scrollOutput(const QKeyEvent& key);
    void finishReading();

    QSize cell_;
    QPlainTextEdit* output_;
    std::vector<std::unique_ptr<QLabel>> texts_;
    std::vector<ShownEntry> entries_;
    std::span<ConsoleEntry> reading_; ///< the last of `entries_`, until they are filled in
    QEventLoop* loop_ = nullptr;
    bool closed_ = false;
};

} // namespace qn
