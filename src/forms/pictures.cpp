#include "forms/pictures.h"

#include "platform/base/paths.h"

#include <algorithm>

namespace qn {
namespace {

// Each row holds the file name, the icon, the Chinese caption and the English one, in the order of
// the fields of `Picture`. Write file names in lower case and without a folder: `findPicture`
// lowers the name it is given and compares it exactly, so a row with a capital letter would never
// be found. The first match wins, which means that a second row for the same file would have no
// effect. Icons may repeat under different captions: "left.png" and "qnarrow_l2.bmp" share
// "go-previous", but one says 往前 and the other 上月.
constexpr Picture table[] = {
    // Answers
    {"ok.png", "dialog-ok-apply", "確定", "OK"},
    {"check.png", "dialog-ok-apply", "確定", "OK"},
    {"qnsure.bmp", "dialog-ok-apply", "確定", "OK"},
    {"qnyes.bmp", "dialog-ok-apply", "確定", "OK"},
    {"del.png", "dialog-cancel", "取消", "Cancel"},
    {"刪除_2.png", "dialog-cancel", "取消", "Cancel"},
    {"qnno.bmp", "dialog-cancel", "取消", "Cancel"},
    {"qnquit.bmp", "dialog-cancel", "取消", "Cancel"},
    {"closebtn.jpg", "window-close", "關閉", "Close"},
    {"qnclose.bmp", "application-exit", "離開", "Quit"},
    {"qnexit.bmp", "application-exit", "離開", "Quit"},
    {"quitbtn.jpg", "application-exit", "離開", "Quit"},
    // Moving
    {"left.png", "go-previous", "往前", "Back"},
    {"left2.png", "go-previous", "往前", "Back"},
    {"right.png", "go-next", "往後", "Next"},
    {"right2.png", "go-next", "往後", "Next"},
    {"qnarrow_l2.bmp", "go-previous", "上月", "Back"},
    {"qnarrow_r2.bmp", "go-next", "下月", "Next"},
    {"top_2.png", "go-top", "最前", "First"},
    {"back_2.png", "go-up", "上頁", "Page up"},
    {"next_2.png", "go-down", "下頁", "Page down"},
    {"bottom_2.png", "go-bottom", "最後", "Last"},
    {"ptop.jpg", "go-top", "最前", "First"},
    {"ppageup.jpg", "go-up", "上頁", "Page up"},
    {"ppagedown.jpg", "go-down", "下頁", "Page down"},
    {"pend.jpg", "go-bottom", "最後", "Last"},
    {"cpageup.jpg", "go-top", "最前", "First"},
    {"cpageback.jpg", "go-up", "上頁", "Page up"},
    {"cpagenext.jpg", "go-down", "下頁", "Page down"},
    {"cpagedown.jpg", "go-bottom", "最後", "Last"},
    {"chardown.jpg", "arrow-down", "選字", "Words"},
    {"qntop.bmp", "go-first", "首筆", "Top"},
    {"qnback.bmp", "go-previous", "上筆", "Back"},
    {"qnnext.bmp", "go-next", "下筆", "Next"},
    {"qnend.bmp", "go-last", "尾筆", "End"},
    // Records and lines
    {"qnadd.bmp", "list-add", "新增", "New"},
    {"qnlocate.bmp", "edit-find", "查詢", "Read"},
    {"qnedit.bmp", "document-edit", "修改", "Edit"},
    {"qndelete.bmp", "edit-delete", "刪除", "Delete"},
    {"qnsave.bmp", "document-save", "存檔", "Save"},
    {"qnundo.bmp", "edit-undo", "還原", "Undo"},
    {"qnbrowse.bmp", "view-list-details", "瀏覽", "Browse"},
    {"qnrefresh.bmp", "view-refresh", "更新畫面", "Refresh"},
    {"qninst.bmp", "edit-table-insert-row-below", "插入一行", "Insert a row"},
    {"qncutter.bmp", "edit-table-delete-row", "刪除一行", "Delete a row"},
    {"qncopy.bmp", "edit-copy", "覆製一行", "Copy a row"},
    {"selectall.jpg", "edit-select-all", "全選", "Select all"},
    {"readbtn.jpg", "document-import", "資料代入", "Load"},
    {"clearbtn.jpg", "edit-clear-all", "清除資料", "Clear"},
    {"trsbtn.jpg", "document-export", "轉檔", "Convert"},
    // Tools
    {"qnseek.bmp", "document-open", "選擇", "Choose"},
    {"search2.png", "edit-find", "查詢", "Look up"},
    {"calendar.png", "view-calendar", "萬年曆", "Calendar"},
    {"qncala2.gif", "view-calendar", "萬年曆", "Calendar"},
    {"qncalc2.gif", "accessories-calculator", "計算機", "Calculator"},
    {"keyboard.jpg", "input-keyboard-virtual", "鍵盤", "Keyboard"},
    {"help.jpg", "help-contents", "說明", "Help"},
    {"qnhelp.bmp", "help-contents", "說明", "Help"},
    {"qnhelp2.gif", "help-contents", "操作說明", "Help"},
    {"teach.jpg", "media-playback-start", "教學", "Tutorial"},
    {"showbtn.jpg", "configure", "調整", "Adjust"},
    {"qnsource.bmp", "configure", "調整", "Adjust"},
    {"qnsetprg.bmp", "configure", "程式調整", "Adjust"},
    // Printing and export
    {"qnprint.bmp", "document-print", "列印", "Print"},
    {"qnprinter.bmp", "document-print", "印表列印", "Print"},
    {"qnprtview.bmp", "document-print-preview", "螢幕預視", "Preview"},
    {"qnsetprt.bmp", "document-properties", "印表機設定", "Print set-up"},
    {"qnfile.bmp", "document-save-as", "報表轉檔", "Convert"},
    {"qnexport.bmp", "document-export", "資料匯出", "Export"},
    {"open.bmp", "document-open", "開啟", "Open"},
    {"excel.bmp", "x-office-spreadsheet", "Excel", "Excel"},
    {"word.bmp", "x-office-document", "Word", "Word"},
    {"pdf.bmp", "application-pdf", "PDF", "PDF"},
    {"html.bmp", "text-html", "HTML", "HTML"},
    {"tif.bmp", "image-jpeg", "JPG", "JPG"},
    {"qntxt2.bmp", "text-plain", "文字檔", "Text"},
    {"qnxff.bmp", "document-save", "XFF", "XFF"},
    {"qnemail.ico", "mail-send", "郵件", "Mail"},
    // The manual viewer
    {"ebook1.jpg", "zoom-out", "縮小", "Narrow"},
    {"ebook2.jpg", "view-restore", "還原", "Restore"},
    {"ebook3.jpg", "window-close", "關閉", "Close"},
    {"ebook4.jpg", "zoom-fit-width", "放大", "Widen"},
    {"ebook5.jpg", "view-list-text", "其他手冊", "Manuals"},
    // Maintenance
    {"maintain.jpg", "database-index", "執行維護", "Maintain"},
    {"qnindex2.bmp", "database-index", "執行維護", "Maintain"},
    {"stru.jpg", "run-build", "結構更新", "Data update"},
    {"qncopy5.bmp", "run-build", "結構更新", "Data update"},
    // Signs
    {"velmora.ico", "x-office-spreadsheet", "電子發票", "E-invoice"},
    {"qnrun.gif", "chronometer", "處理中", "Working"},
    {"qnwork2.gif", "chronometer", "處理中", "Working"},
    {"qnstop.gif", "process-stop", "停止", "Stopped"},
    {"qnpoint.gif", "emblem-warning", "注意", "Notice"},
    {"qnbook1.gif", "printer", "列印", "Print"},
    {"tselect.png", "emblem-checked", "已選", "Chosen"},
    {"objps.png", "package-x-generic", "商品", "Goods"},
    {"emplogo.bmp", "image-x-generic", "無圖片", "No picture"},
};

} // namespace

QStringList installedPictureFiles(const Paths& paths, const QString& file) {
    // For "ok.png" these are jpg\ok.png, then \qntools\jpg\ok.png, each turned into a real path by
    // `paths`. The order matters, as the earlier place wins. The name is appended as it stands, so
    // it should come without a folder of its own.
    return {paths.real("jpg\\" + file), paths.real("\\qntools\\jpg\\" + file)};
}

std::span<const Picture> pictures() {
    // A view of the static table, not a copy; it stays valid for the whole run of the program.
    return table;
}

// The pointer leads into the static table, so the caller may keep it but must not delete it.
const Picture* findPicture(const QString& name) {
    // Cuts at the last backslash, then at the last slash, so either kind of path works, even
    // mixed: "C:\Forms\JPG/OK.PNG" becomes "JPG/OK.PNG", then "OK.PNG", then "ok.png". A name
    // without a folder passes through whole, and one that ends in a separator becomes empty and
    // matches no row.
    const QString file = name.section('\\', -1).section('/', -1).toLower();
    // Searches from the top, row by row. The comparison reads the table's names as UTF-8, which
    // "刪除_2.png" depends on.
    const auto* found = std::ranges::find_if(table, [&](const Picture& picture) { return file == picture.name; });
    // The end of the array is no row and must not be read, so it is turned into null.
    return found == std::end(table) ? nullptr : found;
}

} // namespace qn
