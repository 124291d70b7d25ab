#pragma once

#include "platform/report/document.h"

#include <QDialog>

#include <memory>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace qn {

class PageView;
class Runtime;

/// A report on screen, with paging, zoom and find.
class PreviewWindow : public QDialog {
public:
    explicit PreviewWindow(Runtime& runtime);

    /// Maximised and modal, until the user closes it.
    void run(report::Document document);

protected:
    using Action = std::function<void()>;

    Runtime& runtime() const { return runtime_; }
    /// From its first page.
    void display(std::shared_ptr<const report::Document> document);
    // At the left of the toolbar.
    void addTool(const QString& name, const QString& picture, const QString& tip, Action click);
    void addSeparator();

    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* button(const QString& name, const QIcon& icon, const QString& tip, Action click);
    QToolButton* tool(const QString& name, const QString& picture, const QString& tip, Action click);
    QWidget* makeToolbar();
    QLayout* makePaging();
    QLayout* makeZoom();
    void stepZoom(int direction);
    void findText();

    Runtime& runtime_;
    PageView* view_;
    QBoxLayout* tools_ = nullptr;
    QLineEdit* sought_ = nullptr;
    QComboBox* zoom_ = nullptr;
};

} // namespace qn
