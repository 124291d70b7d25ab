/*
 * Describes the pages of the system settings and of the two link forms as tables of entries, each
 * tying a control's name and caption to the place where its value is kept. Building a table reads
 * no setting; behaviour sits in actions, functions that receive the form when they run. Control
 * names repeat from page to page, so a look-up by name puts the page in front, as in
 * Page5.Scmdbtn1. Names, the order of choices and the order of pages are therefore all relied on
 * elsewhere and cannot be changed freely.
 */
#include "settings/ui/system_pages.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/pages/settings_form.h"
#include "platform/base/text.h"
#include "settings/link_checks.h"
#include "settings/positions.h"
#include "settings/ui/page_actions.h"

#include <iostream>

namespace qn::page {
namespace {

// A choice is stored as its index from 0, so here 0 is no and 1 is yes. The option on cutting
// invoices without a 統編 lists 是 first and so means the reverse; it must not be switched to this
// list.
const QStringList noYes{"否", "是"};
const QString decimalsNote = "位(0..4)";
const QString searchPicture = "search2.png";

// Takes the entry by value and returns it changed, so that it can be wrapped round a check inside
// a table and onChange can still follow. The check keeps its own caption beside the label.
Entry labelled(Entry entry, const QString& label) {
    entry.label = label;
    return entry;
}

/// Every text of these pages loses the blanks around it when it is stored.
Entry box(const QString& name, const QString& label, const Place& place) {
    return text(name, label, place).trimmed();
}

Entry port(const QString& name, const SettingField& field) {
    return numbers(name, "COM", field, 12);
}

// A place in a marked string is a start and a length, one character when no length is given.
// Places can lie side by side: the customer code takes 10 characters from 367, the discount code
// 20 from 377, and the next choice stands at 397. Lengthening a box would run into its neighbour,
// and reordering choices would change the meaning of values already stored.
Page general() {
    return {
        "系統設定",
        {lines({options("Opkey1", "[01]日期型態", setting::dateForm, {"台灣年", "月日年", "年月日", "日月年"}),
                options("Opkey2", "[02]密碼檢查", setting::rightsCheck, {"不使用", "啟動密碼"}),
                box("Stextbox1", "[03]暫存目錄", {"_xtemppath", 30}),
                digit("Spin1", "[04]數量小數", setting::quantityDecimals, 4).noted(decimalsNote),
                digit("Spin2", "[05]單價小數", setting::priceDecimals, 4).noted(decimalsNote),
                digit("Spin3", "[06]總價小數", setting::amountDecimals, 4).noted(decimalsNote),
                options("Opkey3", "[07]異動記錄", setting::changeLog, {"不使用", "啟動記錄"}),
                box("Stextbox2", "[08]備份磁碟", {"_xbkdisk", 30}).columns(12).noted("[例如 C ]"),
                box("Stextbox3", "備份目錄", {"_xbkdir", 30}).columns(12).noted("[例如 QN_BACK ]"),
                options("Opkey4", "結束系統時是否詢問備份", {Mark::One, 254}, noYes),
                options("Opkey5", "[10]圖片放大檢視採", {Mark::One, 253}, {"等比例", "不等比例填充"}),
                Line{options("Opkey6", "[11]稅率是否自訂", {Mark::One, 259}, noYes),
                     box("Stextbox4", "稅率%", {Mark::One, 260, 5})},
                Line{box("Stextbox5", "[12]目前發票序號", setting::currentPurchase),
                     picture("Image1", searchPicture, "查詢", lookUpPurchase(setting::currentPurchase)),
                     box("Stextbox6", "次期", setting::nextPurchase),
                     picture("Image2", searchPicture, "查詢", lookUpPurchase(setting::nextPurchase))},
                options("Opkey7", "[13]前檯預設稅別", setting::defaultTaxKind, {"應稅", "零稅", "免稅"}),
                options("Opkey8", "[14]前檯發票種類", {Mark::One, 278}, {"外加", "內含"}),
                box("Stextbox7", "[15]前檯預設客戶代號", {Mark::One, 367, 10})}),
         lines({box("Stextbox8", "[16]折扣代號", {Mark::One, 377, 20}),
                options("Opkey9", "[17]前檯折扣小數處理方式", {Mark::One, 397}, {"四捨五入", "一律捨去", "一律進位"}),
                Line{options("Opkey10", "[18]前檯品項是否顯示圖片", {Mark::One, 398}, noYes),
                     options("Opkey11", "是否顯示價格", {Mark::One, 399}, noYes)},
                box("Stextbox9", "[19]前檯預設公司代號", setting::defaultCompany),
                box("Stextbox10", "[20]稅金計算依貨品設定", setting::taxByGoods)
                    .noKeyboard()
                    .noted("(!表啟動)  (貨品建立)"),
                options("Opkey12", "[21]銷貨發票開立是否考慮幣別", setting::foreignCurrency, noYes),
                options("Opkey13", "[22]對象類別預設", setting::customerB2B, {"B2C", "B2B", "B2B交換"}),
                digit("Spin4", "[23]外幣單價小數", setting::foreignPriceDecimals, 4).noted(decimalsNote),
                digit("Spin5", "[24]外幣總價小數", setting::foreignAmountDecimals, 4).noted(decimalsNote),
                options("Opkey14", "[25]前台銷貨參考幣別時，\n是否自動換算單價", setting::convertedPrice, noYes),
                options("Opkey15", "[26]是否檢查統編格式", {Mark::Three, 302}, noYes),
                options("Opkey16", "[27]發票考慮幣別時，\n是否自動預設上筆", {Mark::Three, 303}, noYes)},
               1)}};
}

// One row of the numbering table: the name, the choice between kinds of number, the starting
// characters and the current counter. The first three belong to the settings, while the counter is
// bound to a field written as table.field, in a table that SystemSettingsForm::load opens.
Line numberingRow(int row, const QString& name, const Switch& choice, const QStringList& choices, const Switch& first,
                  const QString& counter) {
    // Each row uses two text boxes, 2 * row - 1 and 2 * row: row 3 gets Opkey3, Stextbox5 and
    // Stextbox6. Rows must be numbered without repeats, or control names would clash.
    return {label(name), options(QString{"Opkey%1"}.arg(row), {}, choice, choices),
            box(QString{"Stextbox%1"}.arg(2 * row - 1), {}, first),
            bound(QString{"Stextbox%1"}.arg(2 * row), {}, counter)};
}

// The four headings stand over the four cells that numberingRow returns, so a new column has to be
// added in both places.
Page numbering() {
    return {"單號設定",
            {{.isTable = true,
              .headings = {"單號名稱", "功能選擇", "起始字元", "目前編號"},
              .lines = {numberingRow(1, "[01]客戶代號", {Mark::One, 255}, {"流水號", "自定"}, {Mark::One, 256},
                                     "seqno.ctmseqno"),
                        numberingRow(2, "[02]發票設定序號", {Mark::One, 257}, {"流水號", "自行輸入"},
                                     setting::purchasePrefix, "taxseqno.recpseqno"),
                        numberingRow(3, "[03]折讓單號", {Mark::One, 275}, {"流水號", "自定", "年月日", "年月"},
                                     {Mark::One, 276}, "taxseqno.obrseqno"),
                        numberingRow(4, "[04]貨品代號", {Mark::Two, 345}, {"流水號", "自定"}, {Mark::Two, 346},
                                     "seqno.goodseqno")}}}};
}

/// The one ticked clears the other; a box cleared, or the page loaded, changes nothing.
Action clearsWhenTicked(Switch ticked, Switch cleared) {
    // Both switches are captured by value, because the action runs long after this function has
    // returned. The test for "1" also stops linked boxes from answering each other: a box set to
    // "0" gives its own action nothing to do.
    return [=](SettingsForm& form) {
        if (form.shown(ticked) == "1")
            form.put(cleared, "0");
    };
}

void editInvoicePrinting(SettingsForm& form) {
    // The connection and the format are taken from the stored settings, so a change on the page
    // counts only once it is saved. The printer's name is taken from the page as it shows.
    const Settings& stored = form.runtime().settings();
    if (stored.is(setting::threePartByPort, '0')) {
        // designReports only returns an action; the second pair of brackets runs it at once on
        // this form.
        designReports(setting::threePartPrinterName, {"rprecps"})(form);
        return;
    }
    succeeded(form.runtime(), form.runtime().desktop().usePrinter(trim(form.shown(setting::threePartPrinterName))));
    // Format '0', the first choice, opens udf_recppr3, and any other value opens udf_recppr3_1.
    QString program = stored.is(setting::threePartFormat, '0') ? "udf_recppr3" : "udf_recppr3_1";
    // program is captured by reference, which holds only because the action is run within this
    // statement. An action kept for later would need a copy.
    editProgram([&program](const SettingsForm&) { return program; }, "S匯出檔(", "SExport program (")(form);
}

// The options 連接方式 and 列印格式 decide what the 編輯 picture opens through editInvoicePrinting. LPT,
// stored as 0, leads to the report form; otherwise a program is opened, and only then does the
// format matter.
Page peripheralsOne() {
    return simplePage(
        "週邊設定1",
        {options("Opkey1", "[01]發票列印採", setting::electronicInvoices, {"傳統發票機", "電子式發票"}),
         Line{labelled(check("Chkbox1", "二聯發票機連接埠", setting::twoPartPrinter), "[02]是否連接發票機")
                  .onChange(clearsWhenTicked(setting::twoPartPrinter, setting::twoPartEndCodes)),
              port("Combo1", {Mark::One, 281, 2}),
              options("Opkey2", "機型", {Mark::One, 283}, {"RPU420", "WP520/560", "TP-7688"})},
         Line{check("Chkbox2", "三聯發票機", setting::threePartPrinter)
                  .onChange(clearsWhenTicked(setting::threePartPrinter, setting::twoPartPrinter)),
              box("Stextbox1", {}, setting::threePartPrinterName).columns(28),
              button("Scmdbtn1", "...", choosePrinter(setting::threePartPrinterName)),
              picture("Image1", "edit.png", "編輯", editInvoicePrinting)},
         Line{options("Opkey3", "連接方式", setting::threePartByPort, {"LPT", "COM"}),
              box("Stextbox2", "發票每頁筆數", {Mark::One, 334, 2}),
              check("Chkbox3", "發票是否列印門市資訊", {Mark::One, 336})},
         options("Opkey4", "列印格式", setting::threePartFormat, {"標準", "格式二"}).noted("(僅適用COM模式)"),
         check("Chkbox4", "二聯式發票品項結尾字碼啟動符號", setting::twoPartEndCodes),
         box("Stextbox3", "[A]二聯式發票品項為應稅時，結尾字碼", {Mark::One, 287, 2}),
         box("Stextbox4", "[B]二聯式發票品項為免稅時，結尾字碼", {Mark::One, 285, 2}),
         box("Stextbox5", "[C]二聯式發票品項為零稅時，結尾字碼", {Mark::One, 289, 2}),
         options("Opkey5", "[D]二聯式發票是否列印免稅金額", {Mark::One, 291}, noYes),
         Line{labelled(check("Chkbox5", "連接埠", {Mark::One, 337}), "[03]是否連接錢櫃"),
              port("Combo2", {Mark::One, 338, 2}), check("Chkbox6", "錢櫃連接結帳USB列表機介面", {Mark::One, 340})},
         Line{labelled(check("Chkbox7", "連接埠", setting::customerDisplay), "[04]是否連接客顯"),
              port("Combo3", {Mark::One, 342, 2}),
              options("Opkey6", "機型", setting::customerDisplayModel, {"WD-304", "WD-2030", "DISP8"}),
              options("Opkey7", "點商品秀", setting::customerDisplayValue, {"單價", "總價"})},
         Line{options("Opkey8", "[05]發票列印明細採", {Mark::One, 346}, {"明細", "總目，總目貨號"}),
              box("Stextbox6", {}, {Mark::One, 347, 20})},
         options("Opkey9", "[06]三聯發票機稅別為內含時,稅金處理採", {Mark::One, 400},
                 {"不反算", "有統編時反算", "一律反算"})});
}

/// Receipt printer `n`'s form follows its print switch as the page shows it.
QString receiptForm(const SettingsForm& form, int n) {
    // Printer 1 carries no digit: it gives rpoutfmtg, or rpoutfmtgs when its switch is on. Printer
    // 2 gives rpoutfmtg2 or rpoutfmtg2s.
    return "rpoutfmtg" + (n > 1 ? QString::number(n) : QString{}) +
           (form.shown(setting::receiptSwitch(n)) == "1" ? "s" : "");
}

// Builds the row of receipt printer n, for n from 1 to 4. The second check and the second text box
// are numbered n + 5 and the second picture n + 4, so row 2 has Chkbox2 and Chkbox7, Stextbox2 and
// Stextbox7, Image2 and Image6. A fifth row would take names that the label printer's row uses.
Line receiptRow(int n) {
    const auto named = [](const char* kind, int number) { return QString{kind} + QString::number(number); };
    // The form's name is worked out when the picture is pressed, not when the table is built, so a
    // switch changed but not yet saved already counts.
    const Action report = [n](SettingsForm& form) {
        designReports(setting::receiptPrinterName(n), {receiptForm(form, n)})(form);
    };
    return {labelled(check(named("Chkbox", n), named("收據列表機", n), setting::receiptSwitch(n)),
                     QString{"[0%1]是否列印收據%1"}.arg(n)),
            box(named("Stextbox", n), {}, setting::receiptPrinterName(n)).columns(24),
            button(named("Scmdbtn", n), "...", choosePrinter(setting::receiptPrinterName(n), setting::receiptPort(n))),
            port(named("Combo", n), setting::receiptPort(n)),
            box(named("Stextbox", n + 5), "份數", setting::receiptCopies(n)),
            check(named("Chkbox", n + 5), "小版面", setting::receiptSmall(n)),
            picture(named("Image", n), "edit.png", "報表", report),
            picture(named("Image", n + 4), "qnsetup.png", "欄位調整",
                    editProgram([n](const SettingsForm&) { return "rptset" + QString::number(n); }, "S欄位名稱調整檔(",
                                "SField name adjustment program ("))};
}

Page peripheralsTwo() {
    std::vector<Line> rows;
    for (int n = 1; n <= 4; ++n)
        rows.push_back(receiptRow(n));
    // The label printer takes the numbers that the four rows above leave free: 5 for the check,
    // the box and the button, and 9 for the picture, since those rows use Image1 to Image8.
    rows.push_back(
        Line{labelled(check("Chkbox5", "標籤列表機", {Mark::Two, 5}), "[05]是否列印標籤"),
             box("Stextbox5", {}, setting::labelPrinterName).columns(24),
             button("Scmdbtn5", "...", choosePrinter(setting::labelPrinterName)),
             picture("Image9", "edit.png", "標籤", designReports(setting::labelPrinterName, {"rpoutfmtlb"}, true))});
    return simplePage("週邊設定2", std::move(rows));
}

void fetchKey(SettingsForm& form) {
    const Result<QString> key = fetchQrCodeKey(form.runtime());
    if (key) {
        // This place has to stay the same as that of Stextbox1 in electronicInvoices, the box in
        // which the key is to appear.
        form.put({"_xcpyaeskey", 100}, *key);
        return;
    }
    // The error's own text goes only to the standard error stream. The user gets one of two fixed
    // messages: Missing is reported as a client that is not installed, every other kind as a
    // network problem.
    std::cerr << key.error().message.toStdString() << '\n';
    if (key.error().kind == Error::Missing)
        msgbox(
            form.runtime(), "S 您未安裝此API，無法取得Aeskey，請選擇其他介接方式!",
            "S The client of this interface is not installed, so no AES key can be fetched; choose another interface!");
    else
        msgbox(form.runtime(), "S 無法取得Aeskey,請檢查網路是否正常!",
               "S The AES key cannot be fetched; check the network!");
}

// The order of the upload choices is fixed by showInterfaceButtons, which compares their indices:
// 鯨躍 (API) is 2 and 汎宇 is 4. A choice put in before them would shift both, along with the values
// already stored, so a new one belongs at the end.
Page electronicInvoices() {
    const auto folder = [](const QString& name, const QString& caption, const SettingField& field) {
        return box(name, caption, field).columns(28).noKeyboard();
    };
    return {
        "電子發票",
        {framed("電子發票列印",
                {Line{box("Stextbox1", "[01]QR Code金鑰(AESKey)", {"_xcpyaeskey", 100}).columns(20).noKeyboard(),
                      button("Scmdbtn1", "取回", fetchKey)},
                 Line{box("Stextbox2", "[02]電子發票輸出列表機", setting::invoicePrinterName).columns(20).noKeyboard(),
                      button("Scmdbtn2", "...", choosePrinter(setting::invoicePrinterName)),
                      picture("Image1", "edit.png", "編輯",
                              designReports(setting::invoicePrinterName,
                                            {"rprecpe1", "rprecpe21", "rprecpe22", "rprecpe23"}))},
                 note("(長度為50個字元)"), options("Opkey1", "列印電子發票時,是否列印明細", {Mark::Two, 276}, noYes),
                 check("Chkbox1", "錢櫃接電子發票列表機(USB)", {Mark::Two, 277}),
                 Line{options("Opkey2", "[03]電子發票列印格式", {Mark::Three, 301}, {"58", "A4", "A5"}),
                      options("Opkey3", "機型", {Mark::Three, 304}, {"標準", "自訂"})},
                 options("Opkey4", "沒有統編時是否裁切發票", {Mark::Three, 392}, {"是", "否"}),
                 options("Opkey5", "明細單價列印", {Mark::Five, 395}, {"標準", "不反算"}),
                 options("Opkey6", "補列是否印補列字樣", {Mark::Five, 396}, noYes)}),
         framed("電子發票傳輸",
                {options("Opkey7", "[01]電子發票上傳介接方式", setting::uploadInterface,
                         {"財政部", "鯨躍 (WEB)", "鯨躍 (API)", "雲端(API)", "汎宇"})
                     .stacked()
                     .onChange(showInterfaceButtons),
                 button("Scmdbtn3", "More", openForm("setunimark")),
                 box("Stextbox3", "[02]電子發票上傳網站位址", setting::platformAddress).columns(28).noKeyboard(),
                 note("(長度為50個字元)"), label("[03]電子發票採財政部格式匯出路徑 (路徑長度60個字元)"),
                 folder("Stextbox4", "發票開立(C0401)", setting::c0401Folder),
                 folder("Stextbox5", "發票作廢(C0501)", setting::c0501Folder),
                 folder("Stextbox6", "折讓證明(D0401)", setting::d0401Folder),
                 folder("Stextbox7", "折讓取消(D0501)", setting::d0501Folder),
                 folder("Stextbox8", "空白字軌(E0402)", setting::e0402Folder),
                 options("Opkey8", "空白未使用字軌上傳採", {Mark::Three, 305}, {"Turnkey", "財政部平台(csv 匯入)"}),
                 box("Stextbox9", "PosNo.", setting::posNumber).noKeyboard(),
                 options("Opkey9", "鯨躍 API 正式環境", setting::erecpMode, noYes),
                 box("Stextbox10", "[04]雲端傳輸金鑰(API_key)", setting::cloudKey).columns(28),
                 note("(採雲端API才需設定,最長70個字元)"),
                 box("Stextbox11", "加密金鑰 (api_Secret)", setting::cloudSecret).columns(28),
                 options("Opkey10", "雲端正式環境", setting::cloudMode, noYes),
                 box("Stextbox12", "雲端發票每次取回數量", setting::cloudQuantity).noKeyboard(),
                 options("Opkey11", "[11]透過第三方傳輸時，發票\n取號是否可自行輸入", setting::typedNumbers, noYes)},
                1)}};
}

Page operation() {
    QStringList digits;
    for (int digit = 0; digit <= 9; ++digit)
        digits << QString::number(digit);
    // The picture path takes 50 characters from 288, that is up to 337, and the resolution follows
    // directly at 338. The hidden option just before them, at 287, has the choices 0 to 9, so that
    // each digit has a choice of its own.
    return simplePage("操作設定",
                      {options("Opkey1", "[02]系統操作解析度", {Mark::Seven, 338},
                               {"自動判斷", "1366x768(圖片大小:331*793)", "1280x800(圖片大小:245*793)", "1024x768"})
                           .stacked(),
                       options("Opkey2", "[03]系統是否視窗化", {Mark::Seven, 339}, noYes),
                       box("Stextbox1", "圖片路徑", {Mark::Seven, 288, 50}).noted("(圖片路徑長度50個字元)"),
                       options("Opkey3", {}, {Mark::Seven, 287}, digits).hidden()});
}

} // namespace

// Shows the key button only for choice "2" and the More button only for "4"; with any other choice
// both are hidden. It runs when the choice changes and once from SystemSettingsForm::build, so
// that the buttons also suit the value first shown.
void showInterfaceButtons(SettingsForm& form) {
    const QString chosen = form.shown(setting::uploadInterface);
    // Page5 is the position of electronicInvoices() in systemPages(). A name that is not found is
    // passed over silently, and if peripheralsTwo() came fifth, the printer buttons of the receipt
    // rows would be shown and hidden instead.
    if (QWidget* fetch = form.control("Page5.Scmdbtn1"))
        fetch->setVisible(chosen == "2");
    if (QWidget* more = form.control("Page5.Scmdbtn3"))
        more->setVisible(chosen == "4");
}

// The position in this list is the page's number, on which the names in showInterfaceButtons
// depend. SystemSettingsForm asks for 6 tabs per row, so these six fill one row and a seventh
// would begin a second.
std::vector<Page> systemPages() {
    return {general(), numbering(), peripheralsOne(), peripheralsTwo(), electronicInvoices(), operation()};
}

Page importLinkPage() {
    // Each place is used twice, for its box and for testLink, which tests the values as the boxes
    // show them. Naming them once keeps the test on the same four boxes.
    const Place host = setting::importHost, login = setting::importLogin, password = setting::importPassword,
                database = setting::importDatabase;
    // These boxes are made with text and not with box, so they are not marked to be trimmed.
    return simplePage({}, {text("Stextbox1", "主機名稱", host), text("Stextbox2", "連線帳號", login),
                           text("Stextbox3", "連線密碼", password), text("Stextbox4", "資料庫名稱", database),
                           button("Scmdbtn3", "測試通道", testLink(host, login, password, database, "_xdownconnid"))});
}

// The page has no caption, because PagedForm uses a page's caption only for its tab, and a form of
// one page has no tabs.
Page uniLinkPage() {
    return simplePage({},
                      {options("Opkey7", "正式環境", setting::uniMode, noYes),
                       text("Stextbox1", "SELLERID", setting::uniSellerId),
                       text("Stextbox2", "POSID", setting::uniPosId), text("Stextbox4", "POSSN", setting::posSerial)});
}

} // namespace qn::page
