#pragma once

#include <QMainWindow>
#include <QPixmap>

namespace qn {

class Runtime;

/// The runtime's main window; null where there is none.
QWidget* mainWindowOf(const Runtime& runtime);

/// The borderless backdrop of the forms, with the company's caption, icon and picture. It is the runtime's main
/// window for as long as it lives, and the user cannot close it.
class MainWindow final : public QMainWindow {
public:
    /// Shows itself maximised.
    explicit MainWindow(Runtime& runtime);
    ~MainWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Runtime& runtime_;
    QPixmap background_;
};

} // namespace qn
