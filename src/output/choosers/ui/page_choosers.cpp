/*
 * Shows two modal questions about which pages to print and turns the answers into plain values.
 * One dialog releases itself with a text, either a fixed word or a typed range; the other releases
 * itself without one, and its boxes are read after it has run. Both share a base that sets the
 * caption, the mode, the colour and the masked boxes. The two functions at the end are the way in:
 * each builds its dialog on the stack, runs it and reads the result.
 */
#include "output/choosers/ui/page_choosers.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/choosers/page_scope.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace qn {
namespace {

/// A plain dialog: it has no start-up hook, and leaves no entry in the change log.
class PageDialog : public StdForms {
protected:
    PageDialog(Runtime& runtime, const QString& name, const QString& englishCaption)
        : StdForms{runtime, name, runtime.text("列印頁數選擇視窗", englishCaption)} {
        setCondflag(Mode::Edit);
    }

    EntryBox* maskedBox(const QString& name, const Value& value, const QString& mask) {
        auto* box = add<EntryBox>(name);
        box->setValue(value);
        box->setMask(mask);
        // What a page box holds is a proposal: the number typed takes its place, however the box is entered.
        box->behaviour().onEnter = [box] { box->selectAll(); };
        return box;
    }

private:
    Result<> initForm1() override {
        setBackColor(*this, formColor(runtime()));
        centre();
        return {};
    }
};

// Its answer is the value it is released with: `allPages`, `noPages` or the trimmed range.
class ScopeDialog final : public PageDialog {
public:
    ScopeDialog(Runtime& runtime, const QString& englishCaption) : PageDialog{runtime, "getppage", englishCaption} {
        setWindowFlag(Qt::WindowCloseButtonHint);
    }

private:
    Result<> build() override {
        using namespace layout;
        auto* scope = add<OpKey>("Optiongroup1", QStringList{"全部﹏", "頁數"}, Qt::Vertical);
        EntryBox* range = maskedBox("Text1", "", "99999-99999");
        range->setEnabled(false);
        scope->onChange = [scope, range] {
            // Only the second choice opens the range box. Confirming looks at whether the box is
            // enabled, not at its text, so going back to the first choice answers `allPages` even
            // with a range still in the box.
            range->setEnabled(scope->value() == 2);
            if (range->isEnabled()) {
                // Four blanks fill the first side up to the mask's five places. Confirmed as it
                // stands, the text is trimmed to "1-100", which `pagesOfScope` reads as 1 and 100.
                range->setValue("    1-100");
                range->setFocus();
                range->selectAll();
            }
        };
        enterButton = button("Command1", "確定列印\\<G", [this, range] {
                          releaseWith(range->isEnabled() ? trim(range->value().text()) : allPages);
                      })->setPicture("qnyes.bmp");
        escapeButton = button("Command2", "取消列印\\<C", [this] { releaseWith(noPages); })->setPicture("qnno.bmp");
        cancels(*escapeButton);
        setLayout(column({row({scope, stretch}), range, label("Label1", "請輸入頁數範圍   [例: 1-20]"),
                          row({enterButton.get(), escapeButton.get()})}));
        return {};
    }

    // Releases the dialog without a value, unlike the cancel button, which answers `noPages`.
    void closeEvent(QCloseEvent* event) override {
        release();
        event->accept();
    }
};

// The boxes are made while the members are initialised, so `pages` can read them whether or not
// `build` has run.
class BoundsDialog final : public PageDialog {
public:
    BoundsDialog(Runtime& runtime, int total)
        : PageDialog{runtime, "getpageno", "Print pages to select"}, first_(maskedBox("lnBegpageno", 1, "9999")),
          last_(maskedBox("lnEndpageno", total, "9999")), total_(total) {}

    report::PageRange pages() const {
        return {static_cast<int>(first_->value().integer()), static_cast<int>(last_->value().integer())};
    }

private:
    Result<> build() override {
        using namespace layout;
        auto* confirm = button("Command1", "", [this] { release(); })->setPicture("qnyes.bmp");
        // Return in the last box confirms, just as the button does.
        connect(last_, &QLineEdit::returnPressed, this, [this] { release(); });
        setLayout(column(
            {runtime().text("總頁數:", "Total pages:") + QString::number(total_),
             row({runtime().text("列印頁數:從", "Print page:From"), first_, runtime().text(" 至", " to"), last_}),
             row({stretch, confirm})}));
        first_->setFocus();
        first_->selectAll();
        return {};
    }

    EntryBox* first_;
    EntryBox* last_;
    int total_;
};

} // namespace

// A run that fails counts as `noPages`, so nothing is printed on an error.
QString getppage(Runtime& runtime, const QString& englishCaption) {
    return ScopeDialog{runtime, englishCaption}.run().value_or(noPages).text();
}

report::PageRange getpageno(Runtime& runtime, int nTotpage) {
    BoundsDialog dialog{runtime, nTotpage};
    // The outcome is dropped on purpose: however the dialog ends, the boxes hold the answer, and
    // untouched they give 1 to `nTotpage`.
    ignore(dialog.run());
    report::PageRange pages = dialog.pages();
    // From 9 to 3 becomes 3 to 9, and the message shows the numbers as swapped, each padded to
    // five places.
    if (pages.last < pages.first) {
        std::swap(pages.first, pages.last);
        const QString notice = runtime.text("S頁數起迄輸入錯誤,電腦自動調整為從%1 至 %2",
                                            "Spage number input error,computer automatically replace from%1 to %2");
        msgbox(runtime, notice.arg(pages.first, 5).arg(pages.last, 5));
    }
    return pages;
}

} // namespace qn
