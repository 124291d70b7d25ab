#include "einvoice/ui/manual_turn_form.h"

#include "core/decimals.h"
#include "core/init.h"
#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/pickers.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/items/xbrowse.h"
#include "forms/ui/keyboard/keyboard_button.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/choosers/ui/range_choosers.h"
#include "output/reports/ui/runners.h"
#include "output/shipped_files.h"
#include "output/ui/print_bar.h"

#include <QBoxLayout>

namespace qn {
namespace {

constexpr const char* teachingPage = "swf/erecpup1.htm";
/// Also the name of its manual, in either language.
constexpr const char* caption = "發票上傳作業";
constexpr int gridRows = 11;

QStringList kindCaptions(const Runtime& runtime) {
    QStringList captions;
    for (const RecordKind& kind : recordKinds)
        captions << runtime.text(kind.caption, kind.english);
    return captions;
}

} // namespace

ManualTurnForm::ManualTurnForm(Runtime& runtime)
    : StdForms{runtime, "erecpup1", runtime.text(caption, "Invoice upload")}, log_(runtime.clock()) {
    tables = {{"outp", "outpn"}, {"obrecp", "obrecpn"}};
    setCondflag(Mode::Edit);
    hideTitleBar();
    pxytype = 4;
}

Result<> ManualTurnForm::load() {
    Init(runtime(), LoadType::Refresh);
    loadDecimals(runtime().settings());
    list_ = TRY(TurnList::make(runtime()));
    return {};
}

const RecordKind& ManualTurnForm::kind() const {
    const auto option = static_cast<std::size_t>(std::max<qint64>(kinds_->value().integer(), 1));
    return recordKinds.at(std::min(option, recordKinds.size()) - 1);
}

Result<> ManualTurnForm::build() {
    using namespace layout;
    kinds_ = add<OpKey>("Opkey1", kindCaptions(runtime()));
    kinds_->setValue(1);
    kinds_->onChange = [this] { succeeded(runtime(), clearList()); };

    dates_ = add<PChoiceX>("Pchoice_x1");
    dates_->Slabel1->setText(runtime().text("交易日期 從", "Invoice date from"));
    dates_->Slabel2->setText(runtime().text("至", "to"));
    for (const auto& [box, name] : {std::pair{dates_->xbeginno, "Image1"}, {dates_->xendno, "Image3"}}) {
        PictureButton* calendar = picture(name, "calendar.png", [box] {
            pickDate(*box, "calendar");
            box->setFocus();
        });
        dates_->addBehind(box, calendar->compact());
    }

    browse_ = add<XBrowse>("Xbrowse1");
    browse_->pbrowselect = list_->alias();
    browse_->hideLineButtons();
    browse_->Grid1->setPreferredRows(gridRows);
    TRY(bindList(true));
    TRY(bindList());

    printBar_ = add<PrtSeter>("prtseter1");
    printBar_->onRun = [this](const PrintRun& request) { succeeded(runtime(), print(request)); };
    printBar_->hide();

    QWidget* top = panel("Container4", tools());
    QWidget* actions = panel("Container5", buttons());
    // The wait text of a turn would otherwise come up over the buttons and the grid's head.
    auto* waitPlace = new QWidget{this};
    waitPlace->setObjectName("waitPlace");
    waitPlace->setFixedHeight(2 * fontMetrics().height() + 2 * look::gap);
    setProperty("waitPlace", waitPlace->objectName());
    setLayout(column({top, row({label("Slabel3", runtime().text("發票狀態", "Records")), kinds_, stretch, dates_}),
                      actions, browse_, waitPlace, printBar_}));
    return {};
}

QLayout* ManualTurnForm::tools() {
    using namespace layout;
    auto* keyboard = add<KeyboardButton>("keyboardbtn");
    keyboard->exclude(browse_);
    // The adjustment is the start-up hook, which comes with a hint of what it can do.
    PictureButton* adjust = picture("ishowbtn", "showbtn.jpg", [this] {
        if (succeeded(runtime(), supplyShippedFile(runtime().paths(), "prg/" + adjustmentName() + ".js")))
            printBar_->adjust();
    });
    adjust->setVisible(!runtime().settings().isOn(setting::hideAdjustment));
    return row({label("Slabel1", windowTitle())->asHeading(), stretch,
                picture("teachbtn", "teach.jpg",
                        [this] {
                            if (succeeded(runtime(), supplyShippedFile(runtime().paths(), teachingPage)))
                                succeeded(runtime(), runtime().desktop().open(runtime().paths().real(teachingPage)));
                        }),
                adjust, keyboard, picture("helpbtn", "help.jpg", [this] { succeeded(runtime(), openManual()); }),
                picture("iclosebtn", "closebtn.jpg", [this] { release(); })});
}

QLayout* ManualTurnForm::buttons() {
    using namespace layout;
    // Each picture presses a hidden button that holds its action, as a start-up hook may expect.
    const auto action = [this](const char* pictureName, const char* file, const char* buttonName,
                               const QString& caption, const std::function<Result<>()>& work) {
        SCmdBtn* hidden = button(buttonName, caption, [this, work] { succeeded(runtime(), work()); });
        hidden->hide();
        return std::pair{picture(pictureName, file,
                                 [this, hidden] {
                                     if (commitEntry())
                                         hidden->click();
                                 }),
                         hidden};
    };
    const auto [load, loadButton] =
        action("Image9", "readbtn.jpg", "Scmdbtn1", runtime().text("資料代入", "Load"), [this] { return loadList(); });
    const auto [clear, clearButton] =
        action("Image10", "clearbtn.jpg", "Scmdbtn2", runtime().text("清除資料", "Clear the list"),
               [this] { return clearList(); });
    const auto [all, allButton] = action("Image4", "selectall.jpg", "Scmdbtn4",
                                         runtime().text("全部選取", "Select all"), [this] { return tickAll(true); });
    const auto [turn, turnButton] =
        action("Image6", "trsbtn.jpg", "Scmdbtn3", runtime().text("轉檔", "Turn"), [this] { return turnTicked(); });
    SCmdBtn* none =
        button("Scmdbtn5", runtime().text("全部取消", "Select none"), [this] { succeeded(runtime(), tickAll(false)); });
    none->setMinimumHeight(look::finger);
    ItemGrid& grid = *browse_->Grid1;
    return row({load, clear, all, none, turn, loadButton, clearButton, allButton, turnButton, stretch,
                picture("itopbtn", "ptop.jpg", [&grid] { grid.first(); }),
                picture("Image1", "ppageup.jpg", [this, &grid] { page([&grid] { grid.pageUp(); }); }),
                picture("Image2", "ppagedown.jpg", [this, &grid] { page([&grid] { grid.pageDown(); }); }),
                picture("Image3", "pend.jpg", [&grid] { grid.last(); })});
}

Result<> ManualTurnForm::init(const Arguments& /*arguments*/) {
    // In place of the rights that the menu would give: everything is allowed.
    pUserright = "1111111111";
    dates_->xbeginno->setValue(QDate{});
    dates_->xendno->setValue(runtime().today());
    if (runtime().settings().variable("_checkmode").integer() != 1)
        centre();
    refresh();
    // Not the grid, which would add a blank row to the empty list.
    focus(dates_->xbeginno);
    return {};
}

void ManualTurnForm::unload() {
    if (list_) {
        if (const Result<> erased = list_->erase(); !erased)
            reportQuietly(erased.error());
    }
}

Result<> ManualTurnForm::bindList(bool widest) {
    const bool allowances = widest || TurnList::hasAllowanceNumbers(kind());
    const QString amounts = runtime().settings().variable("camopic").text();
    const Runtime& shown = runtime();
    std::vector<GridColumn> columns{{"chkmk", shown.text("選取", "Pick"), 4},
                                    {"recpdate", shown.text("發票日期", "Date"), 10},
                                    {"recpno", shown.text("發票號碼", "Invoice"), 10},
                                    {"tamount", shown.text("發票金額", "Total"), 12, amounts},
                                    {"tax", shown.text("外加稅金", "Tax"), 11, amounts},
                                    {"amount", shown.text("未稅金額", "Net"), 12, amounts},
                                    {"idno", shown.text("客戶統編", "Buyer ID"), 9},
                                    {"uptmark", shown.text("已轉檔", "Turned"), 6},
                                    {"prtmark", shown.text("已列", "Printed"), 4}};
    if (allowances)
        columns.insert(columns.begin() + 2, {"tradeno", shown.text("折讓單號", "Allowance"), 10});
    browse_->pbrowselect = list_->alias();
    browse_->pbrowmark = "1" + QString(static_cast<int>(columns.size()) - 1, u'0');
    TRY(browse_->bind(columns));
    ItemGrid& grid = *browse_->Grid1;
    for (const int column : {1, static_cast<int>(columns.size()) - 1, static_cast<int>(columns.size())})
        grid.setTick(column);
    // Every column in sight, the scroll bar beside them, for the kinds with the most columns too, so that the form
    // keeps its width. By the columns as declared, not by the header's length, which holds the stretched last column
    // and so would widen the form at every binding.
    grid.setMinimumWidth(std::max(grid.minimumWidth(), grid.sizeHint().width()));
    grid.refresh();
    return {};
}

Result<> ManualTurnForm::loadList() {
    const Value from = dates_->xbeginno->value();
    const Value to = dates_->xendno->value();
    const std::int64_t listed = TRY(list_->load(kind(), from.date(), to.date()));
    if (listed == 0)
        msgbox(runtime(), "S 查無資料！", "S No data found!");
    return bindList();
}

Result<> ManualTurnForm::clearList() {
    TRY(list_->clear());
    return bindList();
}

Result<> ManualTurnForm::tickAll(bool ticked) {
    TRY(list_->tickAll(ticked));
    return bindList();
}

Result<> ManualTurnForm::turnTicked() {
    TRY(list_->turnTicked(kind(), log_));
    return bindList();
}

Result<> ManualTurnForm::openManual() {
    TRY(runtime().run("ebook", {QString{caption}}));
    return {};
}

Result<> ManualTurnForm::print(const PrintRun& request) {
    loadDecimals(runtime().settings());
    Cursor& rows = *list_->rows();
    if (!TRY(rows.first())) {
        msgbox(runtime(), "S明細無資料", "SThe record has no lines");
        return {};
    }
    const ReportJob job{
        "rpchkrecp",
        rows,
        {{"ldBdate", dates_->xbeginno->value()}, {"ldEdate", dates_->xendno->value()}, {"lcRecptype", kind().caption}}};
    int nTotpage = -1;
    Result<> printed =
        xReport2(runtime(), request.lnPrint, job, request.lnBpageno, request.lnEpageno, request.lcXr2exp_prg, nTotpage);
    TRY(rows.first());
    browse_->Grid1->refresh();
    return printed;
}

void ManualTurnForm::page(const std::function<void()>& move) {
    if (browse_->Grid1->focusColumn(1))
        move();
}

} // namespace qn
