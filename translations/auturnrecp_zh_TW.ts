<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>qn</name>
    <message>
        <source>%1: there is no such table</source>
        <translation>%1：找不到這個資料表</translation>
    </message>
    <message>
        <source>sysinit.exe asks for the maintenance console, which needs a display; start the program on a screen</source>
        <translation>sysinit.exe 要求開啟維護主控台，這需要螢幕，請在有螢幕的電腦上啟動程式</translation>
    </message>
    <message>
        <source>standard output: cannot write</source>
        <translation>無法寫入標準輸出</translation>
    </message>
    <message>
        <source>The menu and the forms need a display; see launcher --help</source>
        <translation>選單和畫面需要螢幕才能開啟，請參看 launcher --help</translation>
    </message>
    <message>
        <source>Area %1 has no table %2</source>
        <translation>區域%1沒有桌位%2</translation>
    </message>
    <message>
        <source>Area %1 is no longer there</source>
        <translation>區域%1已不存在</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3</source>
        <translation>%1要是 %2 到 %3 的數字</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1要是整數</translation>
    </message>
    <message>
        <source>%1 holds at most %2 half-width characters; a Chinese character counts as two</source>
        <translation>%1最多 %2 個半形字，中文字算兩個</translation>
    </message>
    <message>
        <source>Table %1 is split; undo the split before arranging it</source>
        <translation>桌位%1拆桌中，請先還原拆桌再排桌</translation>
    </message>
    <message>
        <source>The arrangement is not saved. Leave it unsaved?</source>
        <translation>排桌尚未儲存，確定放棄？</translation>
    </message>
    <message>
        <source>Click the table to arrange first</source>
        <translation>請先點選要排的桌位</translation>
    </message>
    <message>
        <source>The shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>The width</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>The height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>The colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>The font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>The table number</source>
        <translation>桌號</translation>
    </message>
    <message>
        <source>The table name</source>
        <translation>桌名</translation>
    </message>
    <message>
        <source>The left edge</source>
        <translation>左</translation>
    </message>
    <message>
        <source>The top edge</source>
        <translation>上</translation>
    </message>
    <message>
        <source>The table number cannot be blank</source>
        <translation>桌號不可空白</translation>
    </message>
    <message>
        <source>Table number %1 is taken by another table</source>
        <translation>桌號%1已有別的桌位使用</translation>
    </message>
    <message>
        <source>The arrangement has not changed</source>
        <translation>排桌沒有變更</translation>
    </message>
    <message>
        <source>Table %1 has orders; its number cannot change</source>
        <translation>桌位%1有點餐資料，不能改桌號</translation>
    </message>
    <message>
        <source>Table %1 is in use; its number cannot change</source>
        <translation>桌位%1使用中，不能改桌號</translation>
    </message>
    <message>
        <source>Table %1 is no longer there; open the arrangement again</source>
        <translation>桌位%1已不在，請重新進入排桌</translation>
    </message>
    <message>
        <source>The arrangement is saved</source>
        <translation>排桌已儲存</translation>
    </message>
    <message>
        <source>Order number %1 is taken by another station; send it again in a moment</source>
        <translation>單號%1已有其他工作站使用，請稍候再送出</translation>
    </message>
    <message>
        <source>Nothing has been ordered yet</source>
        <translation>尚未點餐</translation>
    </message>
    <message>
        <source>The orders of this table could not be read; open the table again</source>
        <translation>本桌點餐資料讀取失敗，請重新進入</translation>
    </message>
    <message>
        <source>The orders not yet sent will be lost. Leave anyway?</source>
        <translation>尚未送出的點餐將不保留，確定離開？</translation>
    </message>
    <message>
        <source>Add %1 free of charge?</source>
        <translation>是否加贈%1？</translation>
    </message>
    <message>
        <source>This till has no customer display</source>
        <translation>這台收銀機沒有客戶顯示器</translation>
    </message>
    <message>
        <source>%1: cannot make the folder</source>
        <translation>%1：無法建立資料夾</translation>
    </message>
    <message>
        <source>%1: its tstable is a map of one row per area; open it with restaurant area</source>
        <translation>%1：此資料夾的 tstable 是一區一列的桌位圖，請以 restaurant area 開啟</translation>
    </message>
    <message>
        <source>%1: its tstable is a map of one row per table</source>
        <translation>%1：此資料夾的 tstable 是一桌一列的桌位圖</translation>
    </message>
    <message>
        <source>The customer display is not open</source>
        <translation>客戶顯示器尚未開啟</translation>
    </message>
    <message>
        <source>Add-on purchase</source>
        <translation>加購</translation>
    </message>
    <message>
        <source>With %1 you may buy %2. How many?</source>
        <translation>買%1可加購%2，數量：</translation>
    </message>
    <message>
        <source>Set meal</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>The contents of a set meal are added by the main program's set meal form.</source>
        <translation>套餐的內容由主程式的套餐表單加入。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>歸還</translation>
    </message>
    <message>
        <source>Does %1 return %2?</source>
        <translation>%1 歸還 %2？</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>貨品</translation>
    </message>
    <message>
        <source>The main program's goods form would open at %1.</source>
        <translation>主程式的貨品主檔表單開在 %1。</translation>
    </message>
    <message>
        <source>%1: the sample company is made in an empty folder only</source>
        <translation>%1：範例公司只能建立在空的資料夾中</translation>
    </message>
    <message>
        <source>%1: no company is chosen</source>
        <translation>%1：尚未選定公司</translation>
    </message>
    <message>
        <source>%1: %2 stays unmarked: another user has locked it; it is tried again at the next pass</source>
        <translation>%1：%2 未能標記：另一位使用者正鎖定這筆記錄，下次轉檔時會再試</translation>
    </message>
    <message>
        <source>%1 %2 is too wide</source>
        <translation>%1 的值 %2 超過欄位寬度</translation>
    </message>
    <message>
        <source>its number cannot stand in a file name</source>
        <translation>它的號碼不能當作檔名</translation>
    </message>
    <message>
        <source>%1 holds no number</source>
        <translation>%1 沒有數值</translation>
    </message>
    <message>
        <source>%1 is neither 1 nor 2</source>
        <translation>%1 不是 1 也不是 2</translation>
    </message>
    <message>
        <source>%1: there is no such record</source>
        <translation>%1：找不到這筆記錄</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: it is not a folder</source>
        <translation>%1：這不是資料夾</translation>
    </message>
    <message>
        <source>%1: the seller has no tax number (idno)</source>
        <translation>%1：賣方沒有統一編號（idno）</translation>
    </message>
    <message>
        <source>%1: there is no such program</source>
        <translation>%1：找不到這個程式</translation>
    </message>
    <message>
        <source>%1: no reply in time; try again later</source>
        <translation>%1：等候逾時沒有回應，請稍後再試</translation>
    </message>
    <message>
        <source>%1: the reply is too long</source>
        <translation>%1：回應內容太長</translation>
    </message>
    <message>
        <source>%1: ended with status %2</source>
        <translation>%1：程式結束，狀態碼 %2</translation>
    </message>
    <message>
        <source>%1: not a web address</source>
        <translation>%1：不是網址</translation>
    </message>
    <message>
        <source>%1: the page is too long</source>
        <translation>%1：網頁內容太長</translation>
    </message>
    <message>
        <source>%1: the serial numbers are used up (%2)</source>
        <translation>%1：序號已用完（%2）</translation>
    </message>
    <message>
        <source>%1.%2: cannot count under '%3'</source>
        <translation>%1.%2：欄位太窄，無法在「%3」之後編序號</translation>
    </message>
    <message>
        <source>%1: '%2' is not a date of six digits</source>
        <translation>%1：「%2」不是六位數的日期</translation>
    </message>
    <message>
        <source>%1: %2: the period has no blank range</source>
        <translation>%1：%2：這一期沒有空白字軌</translation>
    </message>
    <message>
        <source>%1: two ranges would share the file %2</source>
        <translation>%1：有兩個字軌會寫入同一個檔案 %2</translation>
    </message>
    <message>
        <source>'%1' is none of C0401, C0501, D0401, D0501 and E0402</source>
        <translation>「%1」不是 C0401、C0501、D0401、D0501、E0402 其中之一</translation>
    </message>
    <message>
        <source>There is no help topic %1</source>
        <translation>找不到說明主題：%1</translation>
    </message>
    <message>
        <source>"%1" is not the name of a table</source>
        <translation>「%1」不是資料表的名稱</translation>
    </message>
    <message>
        <source>%1: not a control</source>
        <translation>%1：不是畫面元件</translation>
    </message>
    <message>
        <source>%1: not a picture</source>
        <translation>%1：不是圖形檔</translation>
    </message>
    <message>
        <source>The area map has no table %1</source>
        <translation>區域桌位圖沒有第 %1 桌</translation>
    </message>
    <message>
        <source>The master table %1 does not list table %2</source>
        <translation>主桌%1的併桌中沒有桌位%2</translation>
    </message>
    <message>
        <source>%1: too large to be written in eight capital numerals</source>
        <translation>%1：金額太大，無法以八位大寫數字表示</translation>
    </message>
    <message>
        <source>%1: the workbook cannot be written: %2</source>
        <translation>%1：無法寫入活頁簿：%2</translation>
    </message>
    <message>
        <source>%1: there is no cell at row %2, column %3</source>
        <translation>%1：沒有第 %2 列第 %3 欄的儲存格</translation>
    </message>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
    <message>
        <source>"%1" is not a mail address</source>
        <translation>「%1」不是電子郵件地址</translation>
    </message>
    <message>
        <source>A mail needs a sender and a recipient</source>
        <translation>郵件需要寄件人和收件人</translation>
    </message>
    <message>
        <source>%1: a mail has only one sender</source>
        <translation>%1：一封郵件只能有一位寄件人</translation>
    </message>
    <message>
        <source>"%1": an address or a subject must be one line</source>
        <translation>「%1」：地址或主旨只能有一行</translation>
    </message>
    <message>
        <source>%1: give the mail server as host or host:port</source>
        <translation>%1：郵件伺服器請寫成「主機」或「主機:埠號」</translation>
    </message>
    <message>
        <source>"%1" is not the name of a manual</source>
        <translation>「%1」不是手冊的名稱</translation>
    </message>
    <message>
        <source>%1: the script is not saved as UTF-8; save it as UTF-8</source>
        <translation>%1：程式檔不是以 UTF-8 存檔，請改存為 UTF-8</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1: reports cannot be written in this format</source>
        <translation>%1：報表無法轉成這種格式</translation>
    </message>
    <message>
        <source>The PDF file has no name; give one</source>
        <translation>PDF 檔案沒有名稱，請輸入檔名</translation>
    </message>
    <message>
        <source>%1: this report has no list to write</source>
        <translation>%1：這個報表沒有可匯出的清單</translation>
    </message>
    <message>
        <source>"%1": a shortcut needs a plain name and a target</source>
        <translation>「%1」：捷徑需要單純的名稱和目標</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 筆記錄</translation>
    </message>
    <message>
        <source>No saved report is open; open one first</source>
        <translation>尚未開啟已存的報表，請先開啟一份</translation>
    </message>
    <message>
        <source>%1: no such file comes with the program</source>
        <translation>%1：程式沒有附這個檔案</translation>
    </message>
    <message>
        <source>"%1" is not an amount</source>
        <translation>「%1」不是金額</translation>
    </message>
    <message>
        <source>"%1" is not the name of a form</source>
        <translation>「%1」不是畫面的名稱</translation>
    </message>
    <message>
        <source>%1: no document is open</source>
        <translation>%1：沒有開啟中的單據</translation>
    </message>
    <message>
        <source>%1: there is no line with the key %2</source>
        <translation>%1：找不到鍵值為 %2 的明細</translation>
    </message>
    <message>
        <source>serial port %1: %2</source>
        <translation>序列埠 %1：%2</translation>
    </message>
    <message>
        <source>%1: there is no such port</source>
        <translation>%1：找不到這個連接埠</translation>
    </message>
    <message>
        <source>The serial port is not open</source>
        <translation>序列埠尚未開啟</translation>
    </message>
    <message>
        <source>%1: the reply holds no QR-code key</source>
        <translation>%1：回應中沒有 QR Code 金鑰</translation>
    </message>
    <message>
        <source>%1: the dated back-up exists already; try again later</source>
        <translation>%1：這個時間的備份已經存在，請稍後再試</translation>
    </message>
    <message>
        <source>Works on the data and the settings of the current folder.

  launcher                     shows the menu of the forms
  launcher do NAME [ARG...]    opens a form, or runs a procedure or the script prg/NAME.js, and prints its result
  launcher sql STATEMENTS      prints the rows of each query as UTF-8 CSV; "-" reads the statements from standard input
  launcher reindex [TABLE]     rebuilds the indexes of one table, or of all
  launcher pack [TABLE]        drops the deleted rows of one table, or of all
  launcher --help

Only forms need a display. Messages and failures go to standard error; after a failure the exit status is 1.
QN_KEY_FILE names the key that seals the passwords (otherwise ~/.config/auturnrecp/secrets.key).
</source>
        <translation>處理目前資料夾中的資料與設定。

  launcher                     顯示畫面選單
  launcher do 名稱 [參數...]   開啟畫面，或執行程序或程式檔 prg/名稱.js，並印出結果
  launcher sql 指令            以 UTF-8 CSV 印出每個查詢的資料列；「-」表示從標準輸入讀取指令
  launcher reindex [資料表]    重建一個資料表（或全部資料表）的索引
  launcher pack [資料表]       清除一個資料表（或全部資料表）中已刪除的記錄
  launcher --help

只有畫面需要螢幕。訊息與錯誤會寫到標準錯誤輸出；發生錯誤時結束狀態為 1。
QN_KEY_FILE 指定加密密碼所用的金鑰（未指定時為 ~/.config/auturnrecp/secrets.key）。
</translation>
    </message>
    <message>
        <source>Forms:</source>
        <translation>畫面：</translation>
    </message>
    <message>
        <source>Procedures:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source>Purchase serial %1 is saved, but it could not be made the current one; switch to it with 更換發票</source>
        <translation>購買序號%1已存檔，但未能設為目前序號，請改用「更換發票」</translation>
    </message>
    <message>
        <source>The current purchase serial %1 does not exist; check it</source>
        <translation>目前購買序號：%1不存在，請檢查</translation>
    </message>
    <message>
        <source>The map has no free room for %1 tables here; move the tables apart first.</source>
        <translation>桌位圖上這裡沒有足夠的空位放 %1 張桌子，請先把桌位移開。</translation>
    </message>
    <message>
        <source>%1 was written by the earlier Windows program, whose settings are not read. Move it aside; the next start makes a new one, and the program is set up anew through "launcher do setmark" and "launcher do advmark". The tables work as they lie.</source>
        <translation>%1 是舊版 Windows 程式的設定檔，本系統不讀取其中的設定。請將它移到別處；下次啟動時會建立新的設定檔，再以「launcher do setmark」及「launcher do advmark」重新設定系統。資料表可照常使用。</translation>
    </message>
    <message>
        <source>The table %1 has another row with %2 (its key %3, in %4).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The code '%1' names the data folder itself, whose tables are the ones rebuilt. The data was not updated.</source>
        <translation>代碼「%1」指的是資料目錄本身，而要重建的正是其中的資料表。資料未更新。</translation>
    </message>
    <message>
        <source>The code '%1' would fill the table %2 with the rows of the table %3. The data was not updated.</source>
        <translation>代碼「%1」會把資料表 %3 的記錄填入資料表 %2。資料未更新。</translation>
    </message>
    <message>
        <source>The code '%1' does not end in a backslash, so it names files such as %2.DBF, and there is none. A folder's code ends in a backslash, as 'BAK\' does. The data was not updated.</source>
        <translation>代碼「%1」的結尾沒有反斜線，因此指的是 %2.DBF 這類檔案，但找不到這樣的檔案。資料夾的代碼要以反斜線結尾，例如「BAK\」。資料未更新。</translation>
    </message>
    <message>
        <source>The folder '%1' holds none of the tables. The data was not updated.</source>
        <translation>資料夾「%1」中沒有任何資料表。資料未更新。</translation>
    </message>
    <message>
        <source>%1, box %2: "%3" is no time. A time takes the 24-hour form hh:mm:ss, such as 23:59:00.</source>
        <translation>%1，第 %2 格：「%3」不是時間。時間格式為24小時制 hh:mm:ss，格式如：23:59:00。</translation>
    </message>
</context>
</TS>
