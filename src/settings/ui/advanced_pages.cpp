/*
 * Builds the advanced settings as data: a builder function returns a Page whose entries name a
 * control, its label, its choices and the place of its value. That place is a position in one of
 * the marks or, for bound entries, a table field such as seqno.outpseqno. advancedPages calls the
 * builders in page order and fills up to advancedPageCount. Behaviour is attached as callbacks for
 * buttons, pictures and the schedule times, which run later, when the form is in use.
 */
#include "settings/ui/advanced_pages.h"

#include "core/messages.h"
#include "forms/ui/pages/settings_form.h"
#include "platform/base/tr.h"
#include "settings/positions.h"
#include "settings/ui/page_actions.h"

#include <QRegularExpression>

namespace qn::page {
namespace {

// Gives the free functions here a translation context. tr looks a text up under the name
// AdvancedPagesTexts, so renaming the struct would part its texts from their translations.
struct AdvancedPagesTexts {
    Q_DECLARE_TR_FUNCTIONS(AdvancedPagesTexts)
};

// The order of the choices carries meaning: openImportLink, for one, reads "1" for the second
// choice of its setting. noYes and yesNo are therefore not interchangeable. As globals these lists
// are filled at program start, so advancedPages must not be called from another file's static
// initialisation.
const QStringList onOff{"不使用", "啟動"};
const QStringList noYes{"否", "是"};
const QStringList yesNo{"是", "否"};
const QString folderNote = "(路徑長度60個字元)";
const QString longestSixty = "(最長60個字元)";

// The switch that opens each built page. It takes the name Opkey1, so the other choices of a page
// go by other names.
Entry wizard(const QString& label, const Place& place) {
    return options("Opkey1", label, place, onOff);
}

/// The row of a kind of document under "單號名稱", "功能選擇", "起始字元" and "目前編號".
Section numbering(const QString& name, const Place& choice, const QStringList& choices, const Place& first,
                  const QString& counter) {
    // The choice and the first characters sit at positions, the current number in the field that
    // counter names. The row uses up Opkey4, Stextbox1 and Stextbox2, so salesInvoices goes on
    // with Opkey5 and Stextbox3.
    return {.isTable = true,
            .headings = {"單號名稱", "功能選擇", "起始字元", "目前編號"},
            .lines = {Line{label(name), options("Opkey4", {}, choice, choices), text("Stextbox1", {}, first).trimmed(),
                           bound("Stextbox2", {}, counter)}}};
}

Page salesImport() {
    return simplePage("銷貨匯入", {wizard("[01]銷貨匯入精靈", {Mark::Five, 1}),
                                   options("Opkey2", "[02]匯入序號採", {Mark::Five, 2}, {"流水號", "自訂"}),
                                   options("Opkey3", "[03]發票日期採", {Mark::Five, 3}, {"依銷貨日期", "依匯入日期"}),
                                   options("Opkey4", "[04]匯入時是否取發票號碼", {Mark::Five, 363}, yesNo),
                                   options("Opkey5", "[05]匯入時是否產生隨機碼", {Mark::Five, 394}, yesNo)});
}

Page linkedSystems() {
    return simplePage("澄曜介接",
                      {wizard("[01]澄曜介接精靈", {Mark::Five, 4}),
                       options("Opkey5", "[02]澄曜介接系統", {Mark::Five, 393}, {"進銷存", "房屋租賃", "學員課程"}),
                       text("Stextbox1", "[03]澄曜軟體路徑", {Mark::Five, 5, 30}),
                       options("Opkey2", "[04]客戶及貨品下載方式", {Mark::Five, 35}, {"取代", "忽略"}),
                       options("Opkey3", "[05]匯入序號採", {Mark::Five, 36}, {"流水號", "自訂"}),
                       options("Opkey4", "[06]發票日期採", {Mark::Five, 37}, {"依單據日期", "依匯入日期"}),
                       note("註：1.若系統為房屋租賃，房客檔下載至客戶檔，科目擋下載至貨品檔"),
                       note("(若介接房屋租賃/學員課程，稅別一律內含)"),
                       note("2.若系統為學員課程，學員檔下載至客戶檔，科目擋下載至貨品檔")});
}

Page mailedInvoices() {
    return simplePage("郵件發票",
                      {wizard("[01]郵件發票精靈", {Mark::Five, 38}),
                       text("Stextbox1", "[02]轉換伺服器名稱", {Mark::Five, 39, 30}).noted("(請輸入PDF列表機名稱)"),
                       text("Stextbox2", "[03]檔案存放位置", {Mark::Five, 69, 30}).noted("格式如C:\\temp\\"),
                       note("說明:格式檔名採年月日+時間  轉出"),
                       options("Opkey2", "[04]郵件發送方式", {Mark::Five, 99}, {"Outlook", "Gmail"}),
                       text("Stextbox3", "[05]Gmail帳號", setting::mailAccount),
                       text("Stextbox4", "[06]Gmail密碼", setting::mailPassword),
                       text("Stextbox5", "[07]SMTP位置", setting::mailServer),
                       note("不清楚時請輸入Gmail的SMTP位置: smtp.gmail.com")});
}

Page switchOnly(const QString& caption, const QString& label, int position) {
    return simplePage(caption, {wizard(label, {Mark::Five, position})});
}

Page salesInvoices() {
    return {
        "銷項發票",
        {lines({wizard("[01]銷項發票精靈", {Mark::Five, 354}),
                options("Opkey2", "[02]銷項發票建立資料不完整是否存檔", {Mark::Five, 355}, {"不可存檔", "可"}),
                options("Opkey3", "[03]銷項發票通關方式預設", {Mark::Five, 356}, {"不預設", "非經海關", "經海關"})}),
         numbering("[01]銷項發票", {Mark::Five, 357}, {"流水號", "自定"}, {Mark::Five, 358}, "seqno.outpseqno"),
         lines({options("Opkey5", "[04]連結進銷存貨管理", {Mark::Eight, 147}, noYes),
                text("Stextbox3", "進銷存貨資料路徑", {Mark::Eight, 148, 60}).trimmed(),
                note("(格式 例:C:\\korvo\\data\\)"),
                options("Opkey6", "是否連接進銷存發票", {Mark::Eight, 208}, noYes)})}};
}

Page purchaseInvoices() {
    return {
        "進項發票",
        {lines({wizard("[01]進項發票精靈", {Mark::Five, 359}),
                options("Opkey2", "[02]進項發票建立資料不完整是否存檔", {Mark::Five, 360}, {"不可存檔", "可以存檔"})}),
         numbering("[01]進項發票", {Mark::Five, 361}, {"流水號", "自定"}, {Mark::Five, 362}, "seqno.inpseqno")}};
}

/// Pages 10 and 11: a server's database, from `start` on, and the variable that its test keeps the link in.
Page serverLink(const QString& caption, int start, const QString& way, const QString& handleVariable) {
    // The fields follow each other without gaps, counted from the switch at start. With start 1
    // the host takes 2 to 61, the login 62 to 81, the password 82 to 101, the database 102 to 116
    // and the choice 117. The download page can thus begin at 118; it ends at 234, just before the
    // switch of autoPrint. Widening one field would run into the next.
    const Place host{Mark::Six, start + 1, 60}, login{Mark::Six, start + 61, 20}, password{Mark::Six, start + 81, 20},
        database{Mark::Six, start + 101, 15};
    return simplePage(caption,
                      {wizard("[01]" + caption, {Mark::Six, start}), text("Stextbox1", "[02]主機名稱", host),
                       text("Stextbox2", "連線帳號", login), text("Stextbox3", "連線密碼", password),
                       text("Stextbox4", "資料庫名稱", database),
                       options("Opkey2", way, {Mark::Six, start + 116}, {"取代", "忽略"}),
                       button("Scmdbtn3", "測試通道", testLink(host, login, password, database, handleVariable))});
}

// With CSV chosen it only tells that no link is needed; the link form opens for "1" alone.
void openImportLink(SettingsForm& form) {
    if (form.shown(setting::importFromServer) == "1")
        form.openForm("advmark_more");
    else
        msgbox(form.runtime(), "S 非外部程式無需設定通道", "S Only an outside database needs a connection");
}

Page autoPrint() {
    // The import folder takes Mark::Six 236 to 295 and the folder for faulty files 296 to 355,
    // while the folder for good files lies in Mark::Seven. Positions 359 to 368, between the
    // seconds and the background choice, belong to the test purchase of scenario.
    return simplePage(
        "自動列印",
        {wizard("[01]自動列印精靈", {Mark::Six, 235}),
         text("Stextbox1", "[02]銷貨檔案匯入目錄", setting::importFolder).noted(longestSixty),
         text("Stextbox4", "[03]銷貨檔案正常目錄", {Mark::Seven, 1, 60}).noted(longestSixty),
         text("Stextbox2", "[04]銷貨檔案異常目錄", {Mark::Six, 296, 60}).noted(longestSixty),
         text("Stextbox3", "[05]自訂列印接收秒數", {Mark::Six, 356, 3}).noted("秒"),
         options("Opkey2", "[06]啟動自動列印時，是否背景執行", {Mark::Six, 369}, noYes),
         options("Opkey3", "[07]匯入貨號不存在時,是否自動產生貨品檔", {Mark::Six, 370}, {"手動", "自動"})
             .noted("(自動需選擇流水號)"),
         Line{options("Opkey4", "[08]銷貨資料匯入方式採", setting::importFromServer, {"CSV格式", "SQL資料庫"}),
              button("Scmdbtn1", "測試通道", openImportLink)},
         note("(可使用doc目錄下qnlink.sql產生資料表格結構)"), note("※匯入目錄、正常、異常目錄不可相同")});
}

Page scenario() {
    const auto folder = [](const QString& name, const QString& caption, const SettingField& field) {
        return text(name, caption, field).trimmed().noKeyboard().noted(folderNote);
    };
    // The search picture gets the same place as the box beside it, because lookUpPurchase writes
    // the chosen number there and focuses the control at that place. cancellationFolder is also
    // edited on the cancellations page, so both boxes stand for one stored text.
    return {"發票情境",
            {lines({wizard("[01]發票情境精靈", {Mark::Five, 364}),
                    text("Stextbox1", "[02]測試商品代號", {Mark::Five, 365, 20}).noted("(最長20個字元)"),
                    text("Stextbox3", "[03]測試載具(手機)", {Mark::Five, 385, 8}).noted("(長度8個字元，例：/1234567)"),
                    text("Stextbox9", "[04]測試載具(自然人憑證)", {Mark::Three, 366, 16})
                        .noted("(長度16個字元，例：AB12345678901234)"),
                    text("Stextbox10", "[05]測試捐贈愛心碼", {Mark::Three, 382, 10}).noted("(最長10個字元，例：123)"),
                    Line{text("Stextbox11", "[06]測試發票購買序號", setting::testPurchase).noted("(最長10個字元)"),
                         picture("Image7", "search2.png", "查詢", lookUpPurchase(setting::testPurchase))}}),
             framed("[07]電子發票採財政部格式匯出路徑",
                    {folder("Stextbox4", "發票開立(C0401)", setting::c0401Folder),
                     folder("Stextbox5", "發票作廢(C0501)", setting::c0501Folder),
                     folder("Stextbox6", "折讓證明(D0401)", setting::d0401Folder),
                     folder("Stextbox7", "折讓取消(D0501)", setting::d0501Folder),
                     folder("Stextbox8", "空白字軌(E0402)", setting::e0402Folder),
                     folder("Stextbox2", "註銷發票(C0701)", setting::cancellationFolder)})}};
}

/// The scheduler compares the hour and minute as text with the clock's "hh:mm", so any other form of a time would
/// silently never turn anything. A blank box is no time at all.
Entry scheduleTime(const QString& name, const QString& label, const QString& row, int box, const QString& field) {
    // The check answers with an empty string to accept and with a message to refuse. It runs after
    // this function has returned, so row and box are captured by value; they tell the user which
    // box is meant, as four of the six have no label.
    return bound(name, label, "schedule." + field).refusing([row, box](const QString& typed) {
        // Each part needs two digits: 09:30:00 passes, while 9:30:00 and 24:00:00 are refused.
        // Being static, the expression is built once for all the boxes.
        static const QRegularExpression time{"^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"};
        if (typed.isEmpty() || time.match(typed).hasMatch())
            return QString{};
        // arg fills the lowest marker left. The typed text goes in last, so a percent sign and
        // digit in it cannot be taken for a marker.
        return AdvancedPagesTexts::tr(
                   "%1, box %2: \"%3\" is not a time. A time takes the 24-hour form hh:mm:ss, such as 23:59:00.")
            .arg(row)
            .arg(box)
            .arg(typed);
    });
}

Page schedule() {
    const QString timeNote = "(時間格式為24小時制,格式如:23:59:00)";
    const QString issue = "開立上傳排程時間", cancellation = "作廢上傳排程時間";
    // Two stores meet on this page: the times, the day count and the log folder are bound to
    // fields of schedule, the switch and the choices to settings positions.
    return simplePage(
        "排程精靈",
        {wizard("[01]排程精靈", setting::schedulerOn),
         Line{scheduleTime("Stextbox1", "[02]" + issue, issue, 1, "uptime1"),
              scheduleTime("Stextbox2", {}, issue, 2, "uptime2"), scheduleTime("Stextbox3", {}, issue, 3, "uptime3"),
              scheduleTime("Stextbox4", {}, issue, 4, "uptime4")},
         note(timeNote),
         Line{scheduleTime("Stextbox5", cancellation, cancellation, 1, "buptime1"),
              scheduleTime("Stextbox6", {}, cancellation, 2, "buptime2")},
         note("(時間格式與開立上傳時間相同,但作廢上傳時間需比開立時間晚)"),
         bound("Stextbox7", "[03]上傳日期含", "schedule.upday").noted("天前開立資料(最長2個字元)"),
         options("Opkey2", "[04]排程介接模式", setting::schedulerMode, {"財政部TURNKEY", "第三方平台(鯨耀平台)"})
             .noted("※使用第三方平台才須設定"),
         options("Opkey3", "[05]TURNKEY排程轉檔是否處理已轉檔發票", setting::turnAgain, noYes),
         note("※使用TURNKEY排程轉檔時，僅產生xml"), note("仍需自行至TURNKEY軟體上傳。"),
         bound("Stextbox8", "[06]上傳日誌記錄目錄", "schedule.updir").columns(40).noted(longestSixty),
         options("Opkey4", "[07]啟動排程轉檔時，是否最小化執行", setting::startMinimised, noYes),
         note("※如有更新排程參數，請重新開啟網頁")});
}

Page certificates() {
    // The path takes Mark::Seven 341 to 400 and so ends exactly at advancedSevenEnd, where the
    // advanced save ends that mark. There is no room to widen it.
    return simplePage("憑證匯出",
                      {wizard("[01]憑證匯出精靈", setting::certificateExport),
                       text("Stextbox1", "[02]憑證匯出路徑", {Mark::Seven, 341, 60}).trimmed().noted(longestSixty),
                       options("Opkey2", "[03]匯出模式採", {Mark::Six, 372}, {"B2B交換", "B2B"})});
}

Page cancellations() {
    return {
        "註銷精靈",
        {lines({wizard("[01]註銷精靈", {Mark::Three, 394})}),
         framed("[02]電子發票採財政部格式匯出路徑", {text("Stextbox2", "註銷發票(C0701)", setting::cancellationFolder)
                                                         .trimmed()
                                                         .noKeyboard()
                                                         .noted(folderNote)})}};
}

Page media() {
    return simplePage("媒體精靈", {wizard("[01]媒體精靈", {Mark::Three, 395}),
                                   text("Stextbox3", "[02]銷項資料匯入路徑", {Mark::Six, 373, 15}).trimmed()});
}

Page expenses() {
    std::vector<Line> rows{wizard("[01]費用精靈", {Mark::Nine, 1})};
    const QString boxes[] = {"Chkbox5", "Chkbox1", "Chkbox2", "Chkbox3", "Chkbox4"};
    for (int n = 1; n <= 5; ++n) {
        // Mark::Nine holds five names, then five texts, then five checks. For n = 2 the name
        // starts at 2 + 10 = 12, the text at 52 + 60 = 112, and the check lies at 353. The last
        // text runs from 292 to 351, right before the first check at 352, so a sixth row would run
        // into the next group.
        rows.push_back(
            Line{text(QString{"Stextbox%1"}.arg(n), QString{"費用名稱(%1)"}.arg(n), {Mark::Nine, 2 + 10 * (n - 1), 10})
                     .trimmed(),
                 text(QString{"Stextbox%1"}.arg(n + 5), {}, {Mark::Nine, 52 + 60 * (n - 1), 60}).trimmed(),
                 check(boxes[n - 1], {}, {Mark::Nine, 351 + n})});
    }
    rows.emplace_back(note("(長度最多60字元)"));
    return simplePage("費用精靈", std::move(rows));
}

} // namespace

std::vector<Page> advancedPages() {
    std::vector<Page> pages{salesImport(),
                            linkedSystems(),
                            mailedInvoices(),
                            switchOnly("簽帳精靈", "[01]簽帳精靈", 350),
                            switchOnly("整批列印", "[01]發票整批列印", 351),
                            switchOnly("貨品匯入", "[01]貨品匯入精靈", 352),
                            switchOnly("客戶匯入", "[01]客戶匯入精靈", 353),
                            salesInvoices(),
                            purchaseInvoices(),
                            serverLink("上傳精靈", 1, "[03]資料上傳方式", "_xupconnid"),
                            serverLink("下載精靈", 118, "[03]資料下載方式", "_xdownconnid"),
                            autoPrint(),
                            scenario(),
                            schedule(),
                            certificates(),
                            cancellations(),
                            media(),
                            expenses()};
    // The 18 built pages are followed by six without sections, up to 24. A page added at the end
    // of the list takes the place of one of these, while one put in earlier renumbers those after
    // it.
    while (pages.size() < advancedPageCount)
        pages.push_back({"預留精靈", {}});
    return pages;
}

} // namespace qn::page
