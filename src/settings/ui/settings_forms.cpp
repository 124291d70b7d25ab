/*
 * Gives the settings forms what PagedForm leaves open: the tables they use, how they start and
 * what is adjusted when they are saved. Both write overrides change their own copy of the
 * settings, then move it into PagedForm::write; if that fails, TRY returns and the steps after it
 * do not run. LinkSettingsForm has no overrides and only chooses its Shape.
 */
#include "settings/ui/settings_forms.h"

#include "core/change_log.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "forms/ui/entry/choices.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "settings/positions.h"
#include "settings/ui/advanced_pages.h"
#include "settings/ui/page_frame.h"
#include "settings/ui/system_pages.h"

namespace qn {
namespace {

QString advancedSaved(const Runtime& runtime) {
    return runtime.text("S進階參數更新完成,請關閉本系統,重新進入",
                        "SThe advanced settings are saved; close the system and start it again");
}
// Used both as the form's caption and as the name in the log rows of its save.
const QString systemCaption = "系統參數設定處理";

/// The tables that the form may use; one that is missing is left out.
Result<> openPresent(StdForms& form, const QStringList& names) {
    for (const QString& name : names) {
        Result<Cursor> rows = form.runtime().tables().cursor(name);
        if (!rows && rows.error().kind == Error::Missing)
            continue;
        // An error other than a missing table is still in rows and is returned from here. A cursor
        // that did open is kept under the table's name, by which load and write ask for it again.
        TRY(form.keep(name, TRY(std::move(rows)))->first());
    }
    return {};
}

/// A string that ends at `end`, until the next start fills it again.
void endAt(Settings& settings, Mark mark, int end) {
    // left returns a shorter string whole, so this cuts but never pads.
    settings.setVariable(variableOf(mark), settings.string(mark).left(end));
}

void logSave(Runtime& runtime, const QString& step) {
    insertlog(runtime, {.sysname = systemCaption, .cmdname = "s參數設定-" + step});
}

} // namespace

AdvancedSettingsForm::AdvancedSettingsForm(Runtime& runtime)
    : PagedForm{runtime, {"advmark", "進階系統參數設定", advancedSaved(runtime), page::advancedPages(), 12}} {
    pxytype = 4;
}

Result<> AdvancedSettingsForm::load() {
    TRY(openPresent(*this, {"seqno", "company", "recpseq", "schedule"}));
    const std::shared_ptr<Cursor> schedule = cursor("schedule");
    // Only a table that is present and empty gets a row, so that write has one in which to set
    // upmodule.
    if (!schedule || schedule->hasRow())
        return {};
    const std::shared_ptr<Table> table = TRY(runtime().tables().open("schedule"));
    TRY(lockfdb(runtime(), *table));
    // The result is held until the table is unlocked; returning it at once would leave the lock in
    // place when the append fails.
    const Result<> appended = schedule->append({{"upmodule", 0}});
    unlockdb(*table);
    return appended;
}

Result<> AdvancedSettingsForm::init(const Arguments& arguments) {
    // The base sees the arguments only when there are exactly two. With three or more it gets
    // none, and a numeric third one picks the page, held within 1 and the page count: with 24
    // pages, 30 opens page 24 and 0 opens page 1.
    TRY(PagedForm::init(arguments.size() == 2 ? arguments : Arguments{}));
    if (arguments.size() >= 3 && arguments[2].type() == Value::Type::Number)
        frame()->turnTo(std::clamp(static_cast<int>(arguments[2].integer()), 1, frame()->count()));
    if (runtime().settings().variable("_checkmode").integer() != 1)
        centre();
    return {};
}

Result<> AdvancedSettingsForm::write(Settings edited) {
    endAt(edited, Mark::Seven, setting::advancedSevenEnd);
    TRY(PagedForm::write(std::move(edited)));
    const std::shared_ptr<Cursor> schedule = cursor("schedule");
    // edited was moved from above, so the switch is read from the page instead.
    const int upmodule = shown(setting::schedulerOn) == "1" ? 1 : 0;
    if (schedule && schedule->hasRow() && schedule->value("upmodule").integer() != upmodule)
        succeeded(runtime(), schedule->set("upmodule", upmodule));
    return {};
}

SystemSettingsForm::SystemSettingsForm(Runtime& runtime)
    : PagedForm{runtime,
                {"setmark", systemCaption,
                 runtime.text("S系統參數更新完成,請關閉本系統,重新進入",
                              "SThe settings are saved; close the system and start it again"),
                 page::systemPages(), 6, true}} {}

Result<> SystemSettingsForm::load() {
    return openPresent(*this, {"seqno", "taxseqno", "recpseq", "company"});
}

Result<> SystemSettingsForm::build() {
    TRY(PagedForm::build());
    // Looks its buttons up by name, so the pages must have been built first.
    page::showInterfaceButtons(*this);
    if (auto* choice = dynamic_cast<OpKey*>(controlAt(setting::customerB2B)))
        choice->option(3)->setEnabled(runtime().settings().isOn(setting::certificateExport));
    return {};
}

Result<> SystemSettingsForm::initForm1() {
    return {};
}

// PagedForm::init is not called, so neither the base's start nor the opening focus on a first
// setting takes place.
Result<> SystemSettingsForm::init(const Arguments& /*arguments*/) {
    pUserright = "1111111111";
    centre();
    return {};
}

Result<> SystemSettingsForm::write(Settings edited) {
    // Written before anything can fail: a save that stops in PagedForm::write leaves a START
    // without an END.
    logSave(runtime(), "START");
    // Tax by goods, marked '!', goes only with tax kind '0'. With '!' and kind '1' the user is
    // told, and '0' is set both in edited, which is stored, and on the page, so that the two
    // agree.
    if (edited.is(setting::taxByGoods, '!') && !edited.is(setting::defaultTaxKind, '0')) {
        msgbox(runtime(), "S 啟動稅金依貨品計算，稅別設定為應稅！",
               "S Tax by goods is on: the tax kind is set to taxable!");
        edited.set(setting::defaultTaxKind, u'0');
        put(setting::defaultTaxKind, "0");
    }
    QString temporary = trim(edited.variable("_xtemppath").text());
    if (!temporary.endsWith(u'\\'))
        temporary += u'\\';
    edited.setVariable("_xtemppath", temporary);
    endAt(edited, Mark::One, setting::systemOneEnd);
    TRY(PagedForm::write(std::move(edited)));
    logSave(runtime(), "END");
    return {};
}

// Import gives no heading, so its caption is shown; Uni shows a heading that differs from its
// caption. With one page each, neither gets a PageFrame, and tabsPerRow plays no part.
LinkSettingsForm::LinkSettingsForm(Runtime& runtime, Link link)
    : PagedForm{runtime, link == Link::Import
                             ? Shape{"stdforms", "外部連結參數設定", advancedSaved(runtime), {page::importLinkPage()}}
                             : Shape{.name = "setuimark",
                                     .caption = "全省地址匯入系統",
                                     .savedMessage = runtime.text("S參數更新完成", "SThe settings are saved"),
                                     .pages = {page::uniLinkPage()},
                                     .heading = "汎宇介接設定"}} {}

} // namespace qn
