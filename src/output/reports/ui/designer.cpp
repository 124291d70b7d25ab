/*
 * Edits a report form as rows in a grid beside a picture of its pages. Every change in the grid
 * reaches one handler, which marks the window as changed and redraws: the rows are parsed into a
 * form, sketched, and then shown or reported as a fault. Saving takes the same path before it
 * writes, so a form that cannot be sketched is not stored. The close button and the window frame
 * both end in the method that asks about unsaved changes.
 */
#include "output/reports/ui/designer.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/reports/report_job.h"
#include "output/reports/ui/form_grid.h"
#include "output/reports/ui/page_view.h"
#include "platform/report/form_table.h"
#include "platform/report/layout.h"

#include <QBoxLayout>
#include <QCloseEvent>

namespace qn {
namespace {

constexpr QSize windowSize{1300, 680};
constexpr QColor faultInk{0xB0, 0x20, 0x20};

class Designer : public StdForms {
public:
    Designer(Runtime& runtime, const QString& name, report::Form form)
        : StdForms{runtime, "reportdesigner", runtime.text("報表設計 - ", "Report designer - ") + name}, name_(name),
          opened_(std::move(form)) {}

private:
    Result<> build() override {
        using namespace layout;
        grid_ = new FormGrid{opened_, this};
        view_ = new PageView{this};
        status_ = label("status", {});
        status_->setWordWrap(true);
        QBoxLayout* panes = row({grid_, view_});
        panes->setStretch(0, 3);
        panes->setStretch(1, 2);
        QBoxLayout* bar = row({picture("insertbtn", "qninst.bmp", [this] { grid_->insertElement(); }),
                               picture("copybtn", "qncopy.bmp", [this] { grid_->copyRow(); }),
                               picture("deletebtn", "qncutter.bmp", [this] { grid_->removeCurrentRow(); }), status_,
                               picture("savebtn", "qnsave.bmp", [this] { save(); }),
                               picture("closebtn", "closebtn.jpg", [this] { leave(); })});
        bar->setStretchFactor(status_, 1);
        QBoxLayout* whole = column({panes, bar});
        whole->setStretch(0, 1);
        setLayout(whole);
        resize(windowSize);
        // Connected after the grid's constructor has filled it, so opening a form does not count
        // as a change. Removing a row emits no itemChanged, hence the second connection.
        connect(grid_, &FormGrid::itemChanged, this, [this] { noteChange(); });
        connect(grid_->model(), &QAbstractItemModel::rowsRemoved, this, [this] { noteChange(); });
        preview();
        return {};
    }

    Result<> initForm1() override { return {}; }

    void closeEvent(QCloseEvent* event) override {
        // The event itself never closes the window; leave decides, and it may keep the window
        // open.
        event->ignore();
        leave();
    }

    void noteChange() {
        changed_ = true;
        preview();
    }

    // Fails with the error of the first bad row or, when all rows parse, with that of the sketch.
    Result<report::Document> sketched() const { return sketch(TRY(grid_->form())); }

    /// While the rows have a fault, the last good picture stays.
    void preview() {
        Result<report::Document> document = sketched();
        setForeColor(*status_, document ? look::faintInk : faultInk);
        status_->setText(document ? help() : document.error().message);
        if (document)
            view_->setDocument(std::make_shared<report::Document>(std::move(*document)));
    }

    QString help() const {
        return runtime()
            .text("長度單位為公釐。選項: %1\n運算式可用欄位名稱及 %2",
                  "Lengths are millimetres. Options: %1\nExpressions see the fields and %2")
            .arg("size=12 bold centre right sum picture=9,999.99", "pageno, pagecount, recno, reccount");
    }

    Result<> write() {
        const report::Form form = TRY(grid_->form());
        // Made only for its error, which returns before the table is touched.
        TRY(sketch(form));
        return saveForm(runtime().tables(), reportTable(name_), form);
    }

    bool save() {
        if (!succeeded(runtime(), write()))
            return false;
        // Reached only after a successful write; a failed one leaves the flag set, so leave will
        // ask again. The text below stands until the next change brings the help back.
        changed_ = false;
        status_->setText(runtime().text("已存檔", "Saved"));
        return true;
    }

    void leave() {
        // This ends the editing of a cell, whose text then counts as a change.
        view_->setFocus();
        // Without changes the answer counts as No and nothing is asked. Any answer besides Yes and
        // No keeps the window open, and so does Yes when the save fails.
        const Answer answer = changed_ ? msgbox(runtime(), "Z報表已修改,是否存檔?", "ZSave the changes?") : Answer::No;
        if (answer == Answer::No || (answer == Answer::Yes && save()))
            release();
    }

    QString name_;
    // What the grid is filled from in build. Later edits live in the grid's cells alone.
    report::Form opened_;
    // This and the next two are null until build has run.
    FormGrid* grid_ = nullptr;
    PageView* view_ = nullptr;
    SLabel* status_ = nullptr;
    bool changed_ = false;
};

} // namespace

Result<> designReport(Runtime& runtime, const QString& name, report::FormKind kind) {
    TRY(supplyReportForm(runtime, name));
    // Looked up after supplying, so a shipped form counts as existing. A table that is there but
    // cannot be loaded ends in an error, not in a blank form that a save would put in its place.
    const bool exists = runtime.tables().locate(reportTable(name)).has_value();
    report::Form form = exists ? TRY(openReportForm(runtime, name)) : blankForm(kind);
    TRY(Designer{runtime, name, std::move(form)}.run());
    return {};
}

} // namespace qn
