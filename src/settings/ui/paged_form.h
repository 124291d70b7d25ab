#pragma once

#include "forms/ui/pages/settings_form.h"

namespace qn {

class KeyboardButton;
class PictureButton;
class PageFrame;

/// A settings form as its pages' tables make it: under a title strip with the help and keyboard pictures, its pages,
/// with every tab in sight when there are several, then OK and cancel.
class PagedForm : public SettingsForm {
public:
    const std::vector<page::Page>& pages() const { return pages_; }
    /// Null for a form of one page.
    PageFrame* frame() const { return frame_; }

protected:
    struct Shape {
        QString name;
        QString caption;
        QString savedMessage;
        std::vector<page::Page> pages;
        int tabsPerRow = 8;
        bool arrows = false; ///< pictures that turn to the page before and after
        QString heading;     ///< when the form shows another text than its caption, which the change log names
    };
    PagedForm(Runtime& runtime, Shape shape);

    Result<> build() override;
    Result<> init(const Arguments& arguments) override;
    void added(const page::Entry& entry, QWidget& control) override;

private:
    PictureButton* arrow(const QString& name, const QString& picture, const QString& caption, int pages);
    void turnBy(int pages);

    std::vector<page::Page> pages_;
    int tabsPerRow_;
    bool arrows_;
    QString heading_;
    KeyboardButton* keyboard_ = nullptr;
    PageFrame* frame_ = nullptr;
    QWidget* firstSetting_ = nullptr;
};

} // namespace qn
