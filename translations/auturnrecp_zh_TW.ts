<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AdvancedPagesTexts</name>
    <message>
        <source>%1, box %2: &quot;%3&quot; is not a time. A time takes the 24-hour form hh:mm:ss, such as 23:59:00.</source>
        <translation>%1，第 %2 格：「%3」不是正確的時間。時間格式為24小時制,格式如:23:59:00</translation>
    </message>
</context>
<context>
    <name>AreaTableMapTexts</name>
    <message>
        <source>The area map has no table %1</source>
        <translation>區域桌位圖沒有第 %1 桌</translation>
    </message>
    <message>
        <source>The master table %1 does not list table %2</source>
        <translation>主桌%1的併桌中沒有桌位%2</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>there is no drive &apos;%1&apos;; check the back-up drive in the settings</source>
        <translation>沒有磁碟機「%1」，請檢查設定中的備份磁碟</translation>
    </message>
    <message>
        <source>%1: there is no such folder</source>
        <translation>%1：找不到這個資料夾</translation>
    </message>
    <message>
        <source>the back-up folder is not set; type it in the box 備份目錄 of the settings (launcher do setmark)</source>
        <translation>尚未設定備份目錄；請在系統參數設定（launcher do setmark）的「備份目錄」中輸入</translation>
    </message>
    <message>
        <source>%1: the back-up folder may not hold &apos;..&apos;</source>
        <translation>%1：備份目錄不能含有「..」</translation>
    </message>
    <message>
        <source>%1: the back-up would overlap what it copies</source>
        <translation>%1：備份位置與要備份的資料重疊</translation>
    </message>
</context>
<context>
    <name>BuildersTexts</name>
    <message>
        <source>%1: the database is in use by another program or station; try again later</source>
        <translation>%1：資料庫正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
</context>
<context>
    <name>CapitalNumeralsTexts</name>
    <message>
        <source>%1: too large to be written in eight capital numerals</source>
        <translation>%1：金額太大，無法以八位大寫數字表示</translation>
    </message>
</context>
<context>
    <name>ChartDataTexts</name>
    <message>
        <source>&apos;%1&apos; does not name %2 fields</source>
        <translation>「%1」列出的不是 %2 個欄位</translation>
    </message>
    <message>
        <source>the table for the charts has no name</source>
        <translation>圖表用的資料表沒有名稱</translation>
    </message>
</context>
<context>
    <name>ClientProgramTexts</name>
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
</context>
<context>
    <name>CodePageTexts</name>
    <message>
        <source>the character &apos;%1&apos; cannot be stored: the table&apos;s code page (mark %2) is not one that we can convert, so its texts take ASCII only</source>
        <translation>「%1」這個字無法存入：這個資料表的字碼頁（標記 %2）無法轉換，所以它的文字只能存 ASCII 字元</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; cannot be stored: code page %2 has no such character</source>
        <translation>「%1」這個字無法存入：字碼頁 %2 沒有這個字</translation>
    </message>
</context>
<context>
    <name>CodePagesTexts</name>
    <message>
        <source>OpenCC: the character table cannot be read: %1</source>
        <translation>OpenCC：無法讀取字元對照表：%1</translation>
    </message>
    <message>
        <source>the bytes %1 are no character of %2</source>
        <translation>位元組 %1 不是 %2 的字</translation>
    </message>
    <message>
        <source>%1 has no character &apos;%2&apos;</source>
        <translation>%1 沒有「%2」這個字</translation>
    </message>
    <message>
        <source>%1, row %2, field %3</source>
        <translation>%1，第 %2 筆，欄位 %3</translation>
    </message>
</context>
<context>
    <name>CommitTexts</name>
    <message>
        <source>%1: the file was replaced or removed while it was open</source>
        <translation>%1：開啟期間檔案被取代或刪除了</translation>
    </message>
    <message>
        <source>%1: another program has added rows without locking the table</source>
        <translation>%1：其他程式沒有鎖定資料表就新增了記錄</translation>
    </message>
    <message>
        <source>the changes may or may not have been kept</source>
        <translation>無法確定變更是否已保存</translation>
    </message>
</context>
<context>
    <name>ConversionTexts</name>
    <message>
        <source>%1: reports cannot be written in this format</source>
        <translation>%1：報表無法轉成這種格式</translation>
    </message>
</context>
<context>
    <name>CursorTexts</name>
    <message>
        <source>a seek needs an order</source>
        <translation>搜尋需要先指定排序</translation>
    </message>
    <message>
        <source>a seek needs an order with a field for each value</source>
        <translation>搜尋需要一個每個值都有對應欄位的排序</translation>
    </message>
    <message>
        <source>cannot requery while changes wait to be written</source>
        <translation>還有變更尚未寫入，無法重新查詢</translation>
    </message>
    <message>
        <source>cannot change the buffering while changes are pending</source>
        <translation>還有變更尚未寫入，無法改變緩衝方式</translation>
    </message>
    <message>
        <source>there is no current row to change</source>
        <translation>沒有目前記錄可以修改</translation>
    </message>
    <message>
        <source>there is no current row to delete</source>
        <translation>沒有目前記錄可以刪除</translation>
    </message>
</context>
<context>
    <name>DatabaseTexts</name>
    <message>
        <source>&quot;%1&quot; is not the name of a table or a field</source>
        <translation>「%1」不是資料表或欄位的名稱</translation>
    </message>
</context>
<context>
    <name>DesktopProceduresTexts</name>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
</context>
<context>
    <name>DesktopShortcutTexts</name>
    <message>
        <source>&quot;%1&quot;: a shortcut needs a plain name and a target</source>
        <translation>「%1」：捷徑需要單純的名稱和目標</translation>
    </message>
</context>
<context>
    <name>DocumentFileTexts</name>
    <message>
        <source>a document type declaration is not accepted</source>
        <translation>不接受文件類型宣告（DTD）</translation>
    </message>
    <message>
        <source>not a report document</source>
        <translation>這不是報表文件</translation>
    </message>
    <message>
        <source>a page is expected</source>
        <translation>此處應為一頁</translation>
    </message>
    <message>
        <source>there is no page</source>
        <translation>沒有任何一頁</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a measure is out of range</source>
        <translation>尺寸超出範圍</translation>
    </message>
    <message>
        <source>an unknown name or value</source>
        <translation>不認得的名稱或值</translation>
    </message>
    <message>
        <source>the document unpacks to more than the %1 MB that a report document may hold</source>
        <translation>文件解壓後超過報表文件最多可有的 %1 MB</translation>
    </message>
    <message>
        <source>the document cannot be unpacked: there is not enough memory</source>
        <translation>文件無法解壓：記憶體不足</translation>
    </message>
    <message>
        <source>the document is damaged</source>
        <translation>文件已損壞</translation>
    </message>
</context>
<context>
    <name>DraftTexts</name>
    <message>
        <source>the message&apos;s %1, %2, is longer than its %3 characters</source>
        <translation>訊息的 %1「%2」超過可容納的 %3 個字元</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <translation>%2 第 %1 行</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <source>%1 cannot be read: it holds &quot;%2&quot;, not a number</source>
        <translation>%1 無法讀取：內容「%2」不是數字</translation>
    </message>
</context>
<context>
    <name>DurableFileTexts</name>
    <message>
        <source>others keep removing the new file that is written beside it</source>
        <translation>寫在旁邊的新檔案一再被其他程式移除</translation>
    </message>
    <message>
        <source>These files were not copied, since they had gone or were no plain files any longer when their turn came; links are never followed: %1</source>
        <translation>這些檔案未複製，因為輪到它們時已不存在或已不是一般檔案；連結一律不跟隨：%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>EditCycleTexts</name>
    <message>
        <source>Another station has changed this document since it was read here, and the server cannot be reached now to show it as stored. The connection can not be established, please re-enter.</source>
        <translation>另一個工作站在本站讀取這份單據之後已經修改了它，目前又無法連上伺服器顯示存檔的內容。通道無法建立,請重新進入。</translation>
    </message>
    <message>
        <source>Another station has deleted this document since it was read here. Nothing of this entry was saved; the last document is shown.</source>
        <translation>另一個工作站在本站讀取這份單據之後已經刪除了它。本次輸入的內容都沒有存檔；畫面顯示的是最後一筆單據。</translation>
    </message>
    <message>
        <source>Another station has deleted this document already; the last document is shown.</source>
        <translation>另一個工作站已經刪除了這份單據；畫面顯示的是最後一筆單據。</translation>
    </message>
    <message>
        <source>Another station has changed this document since it was read here. Nothing of this entry was saved; the document is shown as it is stored now.</source>
        <translation>另一個工作站在本站讀取這份單據之後已經修改了它。本次輸入的內容都沒有存檔；畫面顯示的是目前存檔的單據。</translation>
    </message>
    <message>
        <source>Another station has changed this document since it was read here, so it was not deleted; it is shown as it is stored now.</source>
        <translation>另一個工作站在本站讀取這份單據之後已經修改了它，所以沒有刪除；畫面顯示的是目前存檔的單據。</translation>
    </message>
</context>
<context>
    <name>EntryBoxTexts</name>
    <message>
        <source>: type it as %1, with the year of the Western calendar</source>
        <translation>：請以 %1 的形式輸入，年份用西元年</translation>
    </message>
</context>
<context>
    <name>EntryControlsTexts</name>
    <message>
        <source>%1: not a control</source>
        <translation>%1：不是畫面元件</translation>
    </message>
</context>
<context>
    <name>EntryFormTexts</name>
    <message>
        <source>%1 of this line would be %2, which the table opitem cannot hold: %3</source>
        <translation>這一行的%1會是 %2，資料表 opitem 存不下：%3</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>Invoice entry</source>
        <translation>發票輸入</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <source>%1: the page is too large for a picture</source>
        <translation>%1：頁面太大，無法轉成圖片</translation>
    </message>
    <message>
        <source>%1: the picture cannot be encoded</source>
        <translation>%1：無法產生圖片</translation>
    </message>
</context>
<context>
    <name>FaxCallsTexts</name>
    <message>
        <source>no fax document was named</source>
        <translation>沒有指定傳真文件</translation>
    </message>
    <message>
        <source>no fax server is connected</source>
        <translation>沒有連上傳真伺服器</translation>
    </message>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
    <message>
        <source>no fax number was given</source>
        <translation>沒有提供傳真號碼</translation>
    </message>
    <message>
        <source>no fax document has been made</source>
        <translation>還沒有建立傳真文件</translation>
    </message>
</context>
<context>
    <name>FaxTexts</name>
    <message>
        <source>%1: the program is not installed</source>
        <translation>%1：沒有安裝這個程式</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a fax number</source>
        <translation>「%1」不是傳真號碼</translation>
    </message>
</context>
<context>
    <name>FieldCaptions</name>
    <message>
        <source>invoice number</source>
        <translation>發票號碼</translation>
    </message>
    <message>
        <source>phrase group</source>
        <translation>片語群組</translation>
    </message>
    <message>
        <source>line serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>highest line serial</source>
        <translation>明細最大序號</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>the disk is full; make room on it and try again</source>
        <translation>磁碟空間不足，請清出空間後再試</translation>
    </message>
    <message>
        <source>the disk quota is used up; make room and try again</source>
        <translation>磁碟配額已用完，請清出空間後再試</translation>
    </message>
    <message>
        <source>access is denied</source>
        <translation>沒有存取權限</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>找不到這個檔案或資料夾</translation>
    </message>
    <message>
        <source>the file already exists</source>
        <translation>檔案已經存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>這是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>the disk or the network failed to read or write</source>
        <translation>磁碟或網路讀寫失敗</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名稱太長</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開啟的檔案太多</translation>
    </message>
    <message>
        <source>it is a link, and links are not followed here; remove the link</source>
        <translation>這是一個連結，這裡不會跟隨連結；請移除這個連結</translation>
    </message>
    <message>
        <source>the file is in use by another program; try again later</source>
        <translation>檔案正由其他程式使用中，請稍後再試</translation>
    </message>
    <message>
        <source>create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>sync</source>
        <translation>存入磁碟</translation>
    </message>
    <message>
        <source>examine</source>
        <translation>讀取資訊</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>make the folder</source>
        <translation>建立資料夾</translation>
    </message>
    <message>
        <source>change the permissions of</source>
        <translation>變更權限</translation>
    </message>
    <message>
        <source>list</source>
        <translation>列出內容</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>資料夾 %1 不存在</translation>
    </message>
    <message>
        <source>%1: cannot %2: %3</source>
        <translation>%1：無法%2：%3</translation>
    </message>
    <message>
        <source>%1: not a file but a device, a pipe or a folder; it is left as it is</source>
        <translation>%1：這不是檔案，而是裝置、管道或資料夾；保持原狀，不予變動</translation>
    </message>
    <message>
        <source>%1: the file belongs to another user; it is left as it is</source>
        <translation>%1：這個檔案屬於另一個使用者；保持原狀，不予變動</translation>
    </message>
    <message>
        <source>%1: the file is cut short</source>
        <translation>%1：檔案不完整（比應有的短）</translation>
    </message>
    <message>
        <source>%1: cannot write: the file is write-protected</source>
        <translation>%1：無法寫入：檔案為唯讀</translation>
    </message>
    <message>
        <source>%1: cannot lock: the file is write-protected</source>
        <translation>%1：無法鎖定：檔案為唯讀</translation>
    </message>
</context>
<context>
    <name>FolderTexts</name>
    <message>
        <source>%1: it is a link, and links are not followed here; remove the link</source>
        <translation>%1：這是一個連結，這裡不會跟隨連結；請移除這個連結</translation>
    </message>
    <message>
        <source>%1: it is a file where a folder belongs, and not ours to remove; move it aside</source>
        <translation>%1：這是一個檔案，卻放在資料夾的位置，而且不是我們可以移除的；請把它移開</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain name of a file of the folder %2; nothing was done</source>
        <translation>「%1」不是資料夾 %2 裡的檔案的單純名稱；沒有執行任何動作</translation>
    </message>
    <message>
        <source>%1: it is not a plain file, and is not used; move it aside</source>
        <translation>%1：這不是一般的檔案，不予使用；請把它移開</translation>
    </message>
    <message>
        <source>%1: it is a folder where a file belongs, and not ours to remove; move it aside</source>
        <translation>%1：這是一個資料夾，卻放在檔案的位置，而且不是我們可以移除的；請把它移開</translation>
    </message>
</context>
<context>
    <name>FormGridTexts</name>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Text or expression</source>
        <translation>文字或運算式</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
</context>
<context>
    <name>FormTableTexts</name>
    <message>
        <source>neither a band nor an element</source>
        <translation>既不是區段也不是報表元件</translation>
    </message>
    <message>
        <source>Move the form&apos;s table aside: a form that we ship is then written anew, and any other is put back from a back-up or drawn again in the designer.</source>
        <translation>請把這個報表的資料表移到別處：系統附帶的報表會重新寫入，其他報表請從備份取回，或在報表設計中重新繪製。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1: not a report form</source>
        <translation>%1：這不是報表格式檔</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1，第 %2 筆</translation>
    </message>
</context>
<context>
    <name>FormTextTexts</name>
    <message>
        <source>&quot;%1&quot; is not a length</source>
        <translation>「%1」不是有效的長度</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a band nor an element</source>
        <translation>「%1」既不是區段也不是報表元件</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>FormTexts</name>
    <message>
        <source>the paper is too large</source>
        <translation>紙張太大</translation>
    </message>
    <message>
        <source>the margins leave no room on the paper</source>
        <translation>邊界太寬，紙張上沒有可列印的空間</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an option</source>
        <translation>「%1」不是有效的選項</translation>
    </message>
    <message>
        <source>a second band &quot;%1&quot;</source>
        <translation>區段「%1」重複了</translation>
    </message>
    <message>
        <source>%1: the height is out of range</source>
        <translation>%1：高度超出範圍</translation>
    </message>
    <message>
        <source>%1: there is no band above it</source>
        <translation>%1：上方沒有區段</translation>
    </message>
    <message>
        <source>%1: the place or size is out of range</source>
        <translation>%1：位置或大小超出範圍</translation>
    </message>
</context>
<context>
    <name>FunctionsTexts</name>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>「%1」不是數字</translation>
    </message>
</context>
<context>
    <name>GetPhotoTexts</name>
    <message>
        <source>%1: not a picture</source>
        <translation>%1：不是圖形檔</translation>
    </message>
</context>
<context>
    <name>HeaderRepairTexts</name>
    <message>
        <source>%1: another program or station is adding rows; try again later</source>
        <translation>%1：其他程式或工作站正在新增記錄，請稍後再試</translation>
    </message>
    <message>
        <source>%1: rows that pointed at memos which the file does not hold: %2. Their pointers are cleared, so that they read blank.</source>
        <translation>%1：指向檔案中沒有的備註的記錄共 %2 筆。已清除這些記錄的備註指標，它們的備註現在是空白。</translation>
    </message>
    <message>
        <source>%1: the copy would have the file&apos;s own name</source>
        <translation>%1：備份檔的名稱會與原檔相同</translation>
    </message>
</context>
<context>
    <name>HelpTopicsTexts</name>
    <message>
        <source>There is no help topic %1</source>
        <translation>找不到說明主題：%1</translation>
    </message>
</context>
<context>
    <name>IndexFileTexts</name>
    <message>
        <source>%1: the index is damaged (%2); re-index the table: launcher reindex %3. Where that fails too, the program that made the table must make its index anew.</source>
        <translation>%1：索引已損壞（%2），請重建索引：launcher reindex %3。若仍然失敗，須由建立這個資料表的程式重建索引。</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>the list of tags is garbled</source>
        <translation>索引標籤清單已損壞</translation>
    </message>
    <message>
        <source>tag %1 is garbled</source>
        <translation>索引標籤 %1 已損壞</translation>
    </message>
    <message>
        <source>the page at byte %1 belongs to two tags</source>
        <translation>位於第 %1 位元組的索引頁同時屬於兩個索引標籤</translation>
    </message>
    <message>
        <source>a pointer to a page is garbled</source>
        <translation>指向某一頁的位置已損壞</translation>
    </message>
    <message>
        <source>the page at byte %1 is garbled</source>
        <translation>位於第 %1 位元組的索引頁已損壞</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond 2 GB</source>
        <translation>%1：檔案會超過 2 GB</translation>
    </message>
</context>
<context>
    <name>IndexTreeTexts</name>
    <message>
        <source>the page at byte %1 is out of place</source>
        <translation>位於第 %1 位元組的索引頁位置錯誤</translation>
    </message>
    <message>
        <source>the page at byte %1 disagrees with its parent</source>
        <translation>位於第 %1 位元組的索引頁與上層頁不一致</translation>
    </message>
    <message>
        <source>the page at byte %1 is not linked to its neighbour</source>
        <translation>位於第 %1 位元組的索引頁沒有正確連到相鄰頁</translation>
    </message>
    <message>
        <source>a tag holds row %1 too early</source>
        <translation>索引標籤中第 %1 筆記錄的位置太前面</translation>
    </message>
    <message>
        <source>a tag lacks row %1</source>
        <translation>索引標籤中缺少第 %1 筆記錄</translation>
    </message>
</context>
<context>
    <name>IndexWriterTexts</name>
    <message>
        <source>%1: the file would grow beyond 2 GB</source>
        <translation>%1：檔案會超過 2 GB</translation>
    </message>
    <message>
        <source>%1: tag %2 is garbled</source>
        <translation>%1：索引標籤 %2 已損壞</translation>
    </message>
    <message>
        <source>The table %1 has another row with %2 (its key %3, in %4).</source>
        <translation>資料表 %1 已有另一筆 %2 的記錄（索引鍵 %3，在 %4）。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>%1: the journal is damaged or forged; nothing was done. Check the tables of its folder, then move the journal aside.</source>
        <translation>%1：交易日誌已損壞或遭偽造；沒有執行任何動作。請檢查它所在資料夾的資料表，再把這個日誌檔移開。</translation>
    </message>
    <message>
        <source>%1 names &quot;%2&quot;, which is not a file of its own folder %3; nothing was done. Someone has put a damaged or forged file there: check the folder, then move the file aside.</source>
        <translation>%1 指向「%2」，這不是它所在資料夾 %3 裡的檔案；沒有執行任何動作。有人在那裡放了損壞或偽造的檔案：請檢查資料夾，再把這個檔案移開。</translation>
    </message>
    <message>
        <source>%1 names %2, which lies outside the company&apos;s folders; nothing was done. Someone has put a damaged or forged file there: check the folder, then move the journal aside.</source>
        <translation>%1 指向 %2，那在公司的資料夾之外；沒有執行任何動作。有人在那裡放了損壞或偽造的檔案：請檢查資料夾，再把這個日誌檔移開。</translation>
    </message>
    <message>
        <source>%1 names %2, which is a link; nothing was done. Someone has put a damaged or forged file there: check the folder, then move the journal aside.</source>
        <translation>%1 指向 %2，那是一個連結；沒有執行任何動作。有人在那裡放了損壞或偽造的檔案：請檢查資料夾，再把這個日誌檔移開。</translation>
    </message>
    <message>
        <source>%1 points to itself; the journal is damaged or forged, and nothing was done. Check the tables of its folder, then move the journal aside.</source>
        <translation>%1 指向它自己；交易日誌已損壞或遭偽造，沒有執行任何動作。請檢查它所在資料夾的資料表，再把這個日誌檔移開。</translation>
    </message>
    <message>
        <source>%1 points to %2, which leads back to it: the journals are damaged or forged, and nothing was done. Check the tables of their folders, then move the journals aside.</source>
        <translation>%1 指向 %2，而它又繞回來：這些交易日誌已損壞或遭偽造，沒有執行任何動作。請檢查它們所在資料夾的資料表，再把這些日誌檔移開。</translation>
    </message>
    <message>
        <source>%1: another program or station is still writing; try again later</source>
        <translation>%1：其他程式或工作站仍在寫入，請稍後再試</translation>
    </message>
</context>
<context>
    <name>KeyFinderTexts</name>
    <message>
        <source>%1: no company is chosen</source>
        <translation>%1：尚未選定公司</translation>
    </message>
</context>
<context>
    <name>KeySearchTexts</name>
    <message>
        <source>&quot;%1&quot; is not the name of a table</source>
        <translation>「%1」不是資料表的名稱</translation>
    </message>
</context>
<context>
    <name>KeyboardTexts</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>倒退</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>System keyboard</source>
        <translation>系統鍵盤</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符號</translation>
    </message>
    <message>
        <source>Zhuyin</source>
        <translation>注音</translation>
    </message>
    <message>
        <source>Clear Zhuyin</source>
        <translation>清除注音</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>KeypadTexts</name>
    <message>
        <source>Removes the last character</source>
        <translation>刪去最後一個字</translation>
    </message>
    <message>
        <source>Capitals or small letters</source>
        <translation>切換大寫或小寫字母</translation>
    </message>
</context>
<context>
    <name>LauncherTexts</name>
    <message>
        <source>Works on the data and the settings of the current folder.

  launcher                     shows the menu of the forms
  launcher do NAME [ARG...]    opens a form, or runs a procedure or the script prg/NAME.js, and prints its result
  launcher sql STATEMENTS      prints the rows of each query as UTF-8 CSV; &quot;-&quot; reads the statements from standard input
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
        <source>standard output: cannot write</source>
        <translation>無法寫入標準輸出</translation>
    </message>
    <message>
        <source>The menu and the forms need a display; see launcher --help</source>
        <translation>選單和畫面需要螢幕才能開啟，請參看 launcher --help</translation>
    </message>
    <message>
        <source>do NAME [ARG...]</source>
        <translation>do 名稱 [參數...]</translation>
    </message>
    <message>
        <source>sql STATEMENTS</source>
        <translation>sql 指令</translation>
    </message>
    <message>
        <source>reindex [TABLE]</source>
        <translation>reindex [資料表]</translation>
    </message>
    <message>
        <source>pack [TABLE]</source>
        <translation>pack [資料表]</translation>
    </message>
    <message>
        <source>%1: a quote is not closed at the end of its word</source>
        <translation>%1：引號沒有在字尾關上</translation>
    </message>
    <message>
        <source>%1: there is no such form, procedure or script</source>
        <translation>%1：沒有這個畫面、程序或程式檔</translation>
    </message>
    <message>
        <source>data: the folder holds none of the tables</source>
        <translation>data：資料夾中沒有任何系統的資料表</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: not a command (do, sql, reindex, pack)</source>
        <translation>「%1」：不是指令（可用 do、sql、reindex、pack）</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>%1: there is no such table</source>
        <translation>%1：找不到這個資料表</translation>
    </message>
</context>
<context>
    <name>LayoutEditorTexts</name>
    <message>
        <source>Shape (rounding 0-99)</source>
        <translation>形狀(圓角0-99)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Colour (RGB, 0 the default)</source>
        <translation>顏色(RGB，0為預設)</translation>
    </message>
    <message>
        <source>Font (name,size,)</source>
        <translation>字型(名稱,大小,)</translation>
    </message>
    <message>
        <source>Table number</source>
        <translation>桌號</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>桌名</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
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
        <source>Layout: touch a table, change it and press Apply; once all are laid out, Save</source>
        <translation>排桌：點選桌位，修改後按「套用」，全部排好再「儲存」</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Back to ordering</source>
        <translation>返回點餐</translation>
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
        <source>Table number %1 is taken by a table of area %2; an open order names its table by number alone, so give this table a number of its own</source>
        <translation>桌號 %1 已被區域 %2 的桌位使用；點餐資料只記桌號，請給這一桌自己的桌號</translation>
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
</context>
<context>
    <name>LayoutTexts</name>
    <message>
        <source>%1: only numbers can be summed</source>
        <translation>%1：只有數字才能加總</translation>
    </message>
</context>
<context>
    <name>LinkChecksTexts</name>
    <message>
        <source>%1: the reply holds no QR-code key</source>
        <translation>%1：回應中沒有 QR Code 金鑰</translation>
    </message>
</context>
<context>
    <name>ListSheetTexts</name>
    <message>
        <source>%1: the workbook cannot be written: %2</source>
        <translation>%1：無法寫入活頁簿：%2</translation>
    </message>
    <message>
        <source>%1: there is no cell at row %2, column %3</source>
        <translation>%1：沒有第 %2 列第 %3 欄的儲存格</translation>
    </message>
</context>
<context>
    <name>LocalDatabaseTexts</name>
    <message>
        <source>exactly one statement is expected</source>
        <translation>只能有一個 SQL 敘述</translation>
    </message>
    <message>
        <source>statement %1 (%2): %3</source>
        <translation>第 %1 個指令（%2）：%3</translation>
    </message>
</context>
<context>
    <name>LookUpsTexts</name>
    <message>
        <source>SQL Server: the query gave no result</source>
        <translation>SQL Server：查詢沒有傳回結果</translation>
    </message>
</context>
<context>
    <name>MailClientTexts</name>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
</context>
<context>
    <name>MailMessageTexts</name>
    <message>
        <source>&quot;%1&quot; is not a mail address</source>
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
        <source>&quot;%1&quot;: an address or a subject must be one line</source>
        <translation>「%1」：地址或主旨只能有一行</translation>
    </message>
</context>
<context>
    <name>MaintenanceCodeTexts</name>
    <message>
        <source>as any other text</source>
        <translation>與其他文字相同</translation>
    </message>
    <message>
        <source>packs and re-indexes every table</source>
        <translation>整理並重建每個資料表的索引</translation>
    </message>
    <message>
        <source>runs one command of the command language (do, sql, reindex, pack); the form stays open</source>
        <translation>執行一個命令語言的指令（do、sql、reindex、pack），畫面保持開啟</translation>
    </message>
    <message>
        <source>ends the commands: says that the data maintenance is complete; the form stays open</source>
        <translation>結束指令：顯示資料維護結束，畫面保持開啟</translation>
    </message>
    <message>
        <source>asks once, naming every table; on yes packs, empties and re-indexes every table, on no does nothing</source>
        <translation>先詢問一次並列出每個資料表；答是則整理、清空並重建每個資料表的索引，答否則不做任何事</translation>
    </message>
    <message>
        <source>asks once whether to load the sample data; on yes does the data update with &apos;SMP\&apos;, on no nothing</source>
        <translation>先詢問是否載入範例資料；答是則以 &apos;SMP\&apos; 執行結構更新，答否則不做任何事</translation>
    </message>
    <message>
        <source>packs and re-indexes every table and runs the command at that table, a bare pack or reindex meaning that table; a command that cannot run is refused before the first table</source>
        <translation>整理並重建每個資料表的索引，並在該資料表執行指令，單獨的 pack 或 reindex 指的是該資料表；無法執行的指令在第一個資料表之前就被拒絕</translation>
    </message>
    <message>
        <source>backs data up into bak and into a dated folder, then takes the rows from bak</source>
        <translation>將 data 備份到 bak 及一個以日期命名的資料夾，再從 bak 取回資料</translation>
    </message>
    <message>
        <source>takes the rows from the sample folder SMP\, unchecked</source>
        <translation>從範例資料夾 SMP\ 取得資料，不另行檢查</translation>
    </message>
    <message>
        <source>leaves every table empty</source>
        <translation>每個資料表都留空</translation>
    </message>
    <message>
        <source>any other text</source>
        <translation>其他文字</translation>
    </message>
    <message>
        <source>takes the rows from the files whose names begin with the code, relative to data; refused when they lack a table that holds rows now</source>
        <translation>從 data 中檔名以此代碼開頭的檔案取得資料；缺少目前有資料的資料表時會被拒絕</translation>
    </message>
    <message>
        <source>exactly</source>
        <translation>須完全相同</translation>
    </message>
    <message>
        <source>in any letter case</source>
        <translation>大小寫不拘</translation>
    </message>
    <message>
        <source>a folder code</source>
        <translation>視為資料夾代碼</translation>
    </message>
    <message>
        <source>by its beginning</source>
        <translation>比對開頭</translation>
    </message>
    <message>
        <source>; on the bare panel: %1</source>
        <translation>；單獨的維護面板：%1</translation>
    </message>
    <message>
        <source>%1%2 — Maintain: %3. Data update: %4.</source>
        <translation>%1%2 — 執行維護：%3。結構更新：%4。</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
</context>
<context>
    <name>MaintenanceTexts</name>
    <message>
        <source>%1: the dated back-up exists already; try again later</source>
        <translation>%1：這個時間的備份已經存在，請稍後再試</translation>
    </message>
    <message>
        <source>Load the sample data? Every table of %1 is built anew with the rows of the sample tables in the folder SMP\, and the rows that they hold now are replaced; this cannot be undone.</source>
        <translation>是否載入範例資料？%1 的每個資料表都會重新建立，放入 SMP\ 資料夾中範例資料表的資料，現有的資料會被取代，無法回復。</translation>
    </message>
    <message>
        <source>The code &apos;%1&apos; gives the table %2 the command &apos;%3&apos;, which cannot run: %4
No table was maintained.</source>
        <translation>代碼「%1」給資料表 %2 的指令「%3」無法執行：%4
沒有維護任何資料表。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Empty every table? ZAP removes all the rows of the %1 tables of %2, and they cannot be brought back:
%3
For a copy first, run the data update with the code BAK\.</source>
        <translation>是否清空所有資料表？ZAP 會刪除 %2 的 %1 個資料表的全部資料，無法回復：
%3
若要先備份，請以代碼 BAK\ 執行結構更新。</translation>
    </message>
    <message>
        <source>The maintenance stopped at the database %1: %2
The %3 tables before it were maintained; these %4 were not touched: %5.</source>
        <translation>資料維護在資料庫 %1 停止：%2
之前的 %3 個資料表已維護完成；以下 %4 個資料表沒有動過：%5。</translation>
    </message>
    <message>
        <source>The maintenance stopped at the table %1, the last: %2
The %3 tables before it were maintained; %1 was not finished.</source>
        <translation>資料維護在最後一個資料表 %1 停止：%2
之前的 %3 個資料表已維護完成；%1 沒有完成。</translation>
    </message>
    <message>
        <source>The maintenance stopped at the table %1: %2
The %3 tables before it were maintained; %1 was not finished, and these %4 were not touched: %5.</source>
        <translation>資料維護在資料表 %1 停止：%2
之前的 %3 個資料表已維護完成；%1 沒有完成，以下 %4 個資料表沒有動過：%5。</translation>
    </message>
    <message>
        <source>The code &apos;%1&apos; names the data folder itself, whose tables are the ones rebuilt. The data was not updated.</source>
        <translation>代碼「%1」指的是資料目錄本身，而要重建的正是其中的資料表。資料未更新。</translation>
    </message>
    <message>
        <source>The code &apos;%1&apos; would fill the table %2 with the rows of the table %3. The data was not updated.</source>
        <translation>代碼「%1」會把資料表 %3 的記錄填入資料表 %2。資料未更新。</translation>
    </message>
    <message>
        <source>The code &apos;%1&apos; does not end in a backslash, so it names files such as %2.DBF, and there is none. A folder&apos;s code ends in a backslash, as &apos;BAK\&apos; does. The data was not updated.</source>
        <translation>代碼「%1」的結尾沒有反斜線，因此指的是 %2.DBF 這類檔案，但找不到這樣的檔案。資料夾的代碼要以反斜線結尾，例如「BAK\」。資料未更新。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; holds none of the tables. The data was not updated.</source>
        <translation>資料夾「%1」中沒有任何資料表。資料未更新。</translation>
    </message>
    <message>
        <source>%1 (no %2.DBF)</source>
        <translation>%1（沒有 %2.DBF）</translation>
    </message>
    <message>
        <source>The code &apos;%1&apos; has no rows for the tables %2, which hold rows now: the update would leave them empty. The data was not updated.</source>
        <translation>代碼「%1」沒有資料表 %2 的資料，而這些資料表現在有資料：更新會讓它們變成空的。資料沒有更新。</translation>
    </message>
</context>
<context>
    <name>ManualsTexts</name>
    <message>
        <source>&quot;%1&quot; is not the name of a manual</source>
        <translation>「%1」不是手冊的名稱</translation>
    </message>
</context>
<context>
    <name>MarkerTexts</name>
    <message>
        <source>%1: %2 stays unmarked: another user has locked it; it is tried again at the next pass</source>
        <translation>%1：%2 未能標記：另一位使用者正鎖定這筆記錄，下次轉檔時會再試</translation>
    </message>
</context>
<context>
    <name>MemoFileTexts</name>
    <message>
        <source>launcher do UFIXFPT does not mend this; put the table&apos;s .DBF and .FPT back together from the back-up that launcher do backup7 made</source>
        <translation>launcher do UFIXFPT 無法修復這種損壞；請從 launcher do backup7 所做的備份，把這個資料表的 .DBF 與 .FPT 一起放回</translation>
    </message>
    <message>
        <source>%1: the memo file is damaged: its block size is 0. %2</source>
        <translation>%1：備註檔已損壞：區塊大小為 0。%2</translation>
    </message>
    <message>
        <source>%1: the memo file is cut short: the memo in block %2 lies beyond its end. launcher do UFIXFPT %1 makes it read blank, and its text is lost; to keep the text, put the table&apos;s .DBF and .FPT back together from the back-up that launcher do backup7 made</source>
        <translation>%1：備註檔被截短了：第 %2 區塊的備註在檔案結尾之後。launcher do UFIXFPT %1 會讓它讀成空白，內容就會遺失；要保留內容，請從 launcher do backup7 做的備份把這個資料表的 .DBF 和 .FPT 一起取回</translation>
    </message>
    <message>
        <source>%1: the memo file is damaged: the memo in block %2 is garbled. %3</source>
        <translation>%1：備註檔已損壞：第 %2 區塊的備註內容已損壞。%3</translation>
    </message>
    <message>
        <source>%1: the memo file is cut short: the memo in block %2 gives %3 bytes, but the file holds only %4 after it. launcher do UFIXFPT %1 makes it read blank, and its text is lost; to keep the text, put the table&apos;s .DBF and .FPT back together from the back-up that launcher do backup7 made</source>
        <translation>%1：備註檔不完整：第 %2 區塊的備註標示有 %3 位元組，但檔案在它之後只有 %4 位元組。執行 launcher do UFIXFPT %1 會讓這筆備註變成空白，內容將遺失；若要保留內容，請從 launcher do backup7 所做的備份，把這個資料表的 .DBF 與 .FPT 一起放回</translation>
    </message>
    <message>
        <source>%1: the memo file is damaged: the memo in block %2 gives %3 MB, more than the %4 MB that any memo of ours holds. %5</source>
        <translation>%1：備註檔已損壞：第 %2 區塊的備註標示有 %3 MB，超過本系統任何備註都不會達到的 %4 MB。%5</translation>
    </message>
    <message>
        <source>%1: a memo of %2 MB is more than the %3 MB that any memo of ours may hold</source>
        <translation>%1：%2 MB 的備註超過本系統備註的上限 %3 MB</translation>
    </message>
    <message>
        <source>%1: the memo file is cut short; repair it: launcher do UFIXFPT %1</source>
        <translation>%1：備註檔不完整，請執行修復：launcher do UFIXFPT %1</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond 2 GB</source>
        <translation>%1：檔案會超過 2 GB</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Restaurant tables and ordering</source>
        <translation>餐廳桌位與點餐</translation>
    </message>
    <message>
        <source>Retail touch sales</source>
        <translation>零售觸控銷售</translation>
    </message>
</context>
<context>
    <name>MessageFolderTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>its file name %1 is that of another record of this pass</source>
        <translation>它的檔名 %1 與這次轉檔中另一筆記錄的檔名相同</translation>
    </message>
    <message>
        <source>its file name %1 is, but for case, that of %2, another record of this pass</source>
        <translation>它的檔名 %1 與這次轉檔中另一筆記錄的檔名 %2 只差在大小寫</translation>
    </message>
    <message>
        <source>its file name %1 is, but for case, that of %2, which the folder %3 still holds</source>
        <translation>它的檔名 %1 與資料夾 %3 中還留著的 %2 只差在大小寫</translation>
    </message>
</context>
<context>
    <name>Mig31Texts</name>
    <message>
        <source>%1 is neither 1 nor 2</source>
        <translation>%1 不是 1 也不是 2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a time of day</source>
        <translation>%1「%2」不是一個時刻</translation>
    </message>
    <message>
        <source>invoice number %1</source>
        <translation>發票號碼 %1</translation>
    </message>
    <message>
        <source>allowance number %1</source>
        <translation>折讓單號 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: there is no such record</source>
        <translation>%1：找不到這筆記錄</translation>
    </message>
    <message>
        <source>its number as stored, %1, does not stand whole in a file name</source>
        <translation>它存放的號碼 %1 無法完整放進檔名</translation>
    </message>
</context>
<context>
    <name>OdbcConnectionTexts</name>
    <message>
        <source>SQL Server: %1</source>
        <translation>SQL Server：%1</translation>
    </message>
    <message>
        <source>SQL Server: an invalid number cannot be sent</source>
        <translation>SQL Server：無效的數字無法送出</translation>
    </message>
    <message>
        <source>SQL Server: the connection is lost; check the network and try again</source>
        <translation>SQL Server：連線已中斷，請檢查網路後再試</translation>
    </message>
</context>
<context>
    <name>OfficeTexts</name>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
</context>
<context>
    <name>OpenCursorsTexts</name>
    <message>
        <source>%1: no table is open under this alias</source>
        <translation>%1：沒有以這個別名開啟的資料表</translation>
    </message>
</context>
<context>
    <name>OpenOrdersTexts</name>
    <message>
        <source>Order number %1 is taken by another station; send it again in a moment</source>
        <translation>單號%1已有其他工作站使用，請稍候再送出</translation>
    </message>
</context>
<context>
    <name>OpeningTexts</name>
    <message>
        <source>No company is chosen (%1); choose one, then open the form again</source>
        <translation>尚未選定公司（%1），請先選定公司，再重新開啟畫面</translation>
    </message>
    <message>
        <source>%1: no company is chosen</source>
        <translation>%1：尚未選定公司</translation>
    </message>
</context>
<context>
    <name>OptionDialogTexts</name>
    <message>
        <source>%1: set meal</source>
        <translation>%1 套餐內容</translation>
    </message>
    <message>
        <source>%1: size and seasonings</source>
        <translation>%1 選擇規格</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>份量</translation>
    </message>
    <message>
        <source>Set meal groups</source>
        <translation>套餐組合</translation>
    </message>
    <message>
        <source>Seasonings</source>
        <translation>調味</translation>
    </message>
    <message>
        <source>Set meal</source>
        <translation>套餐</translation>
    </message>
</context>
<context>
    <name>OrderScreenTexts</name>
    <message>
        <source>Table %1   Operator %2   %3</source>
        <translation>桌號 %1　點餐員 %2　%3</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>單價</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Quantity +</source>
        <translation>數量＋</translation>
    </message>
    <message>
        <source>Quantity −</source>
        <translation>數量－</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Last touched</source>
        <translation>最後點選</translation>
    </message>
    <message>
        <source>Lines / quantity</source>
        <translation>筆數／數量</translation>
    </message>
    <message>
        <source>Amount / discount</source>
        <translation>金額／折扣</translation>
    </message>
    <message>
        <source>Invoice / tax</source>
        <translation>發票／稅額</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>客戶編號</translation>
    </message>
    <message>
        <source>Diners / customer</source>
        <translation>人數／客戶</translation>
    </message>
    <message>
        <source>Send order</source>
        <translation>送出點餐</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜單</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>Scale (grams, for goods sold by weight)</source>
        <translation>磅秤（公克，秤重品項用）</translation>
    </message>
    <message>
        <source>This till has no customer display</source>
        <translation>這台收銀機沒有客戶顯示器</translation>
    </message>
    <message>
        <source>Order at %1</source>
        <translation>點餐 %1</translation>
    </message>
    <message>
        <source>By menu</source>
        <translation>菜單點餐</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>分類點餐</translation>
    </message>
    <message>
        <source>Tastes (on the chosen line)</source>
        <translation>口味（加在選取的品項上）</translation>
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
        <source>Nothing of this order was sent: %1. The table is no longer this station&apos;s; leave the order and open the table again.</source>
        <translation>這筆點餐完全沒有送出：%1。這張桌子已經不屬於本機，請離開點餐畫面，重新開啟桌位。</translation>
    </message>
    <message>
        <source>Nothing of this order was sent: %1. The order stays on the screen; send it again.</source>
        <translation>這筆點餐完全沒有送出：%1。點餐仍留在畫面上，請再送出一次。</translation>
    </message>
    <message>
        <source>The orders not yet sent will be lost. Leave anyway?</source>
        <translation>尚未送出的點餐將不保留，確定離開？</translation>
    </message>
    <message>
        <source>With %1 you get %2 free of charge. How many?</source>
        <translation>點%1可加贈%2，要幾份？</translation>
    </message>
    <message>
        <source>With %1 you may add %2 at %3 each. How many?</source>
        <translation>點%1可加購%2，每份 %3 元，要幾份？</translation>
    </message>
    <message>
        <source>Add-on</source>
        <translation>加購</translation>
    </message>
</context>
<context>
    <name>OutboxTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: it is not a folder</source>
        <translation>%1：這不是資料夾</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>資料夾 %1 無法寫入：%2</translation>
    </message>
</context>
<context>
    <name>PadFormsTexts</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>%1: flavours</source>
        <translation>%1 調味</translation>
    </message>
    <message>
        <source>%1: flavour sets</source>
        <translation>%1　調味組合</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>組合 %1</translation>
    </message>
    <message>
        <source> (choose %1 to %2)</source>
        <translation>（選 %1 至 %2 項）</translation>
    </message>
    <message>
        <source>None chosen yet</source>
        <translation>尚未選擇</translation>
    </message>
    <message>
        <source>  add %1</source>
        <translation>　加價 %1</translation>
    </message>
    <message>
        <source>Paired promotions</source>
        <translation>搭配促銷</translation>
    </message>
    <message>
        <source>Promotions to pair with</source>
        <translation>可搭配的促銷</translation>
    </message>
    <message>
        <source>special NT$%1</source>
        <translation>特價 NT$%1</translation>
    </message>
    <message>
        <source>less NT$%1</source>
        <translation>折 NT$%1</translation>
    </message>
    <message>
        <source>%1  with %2  %3</source>
        <translation>%1　搭 %2　%3</translation>
    </message>
    <message>
        <source>No promotion</source>
        <translation>不使用促銷</translation>
    </message>
</context>
<context>
    <name>PadGridTexts</name>
    <message>
        <source>Previous</source>
        <translation>上頁</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下頁</translation>
    </message>
</context>
<context>
    <name>PaginationTexts</name>
    <message>
        <source>the bands are too high for the paper</source>
        <translation>區段太高，紙張放不下</translation>
    </message>
</context>
<context>
    <name>PdfWriterTexts</name>
    <message>
        <source>%1: cannot be protected: %2</source>
        <translation>%1：無法加上密碼保護：%2</translation>
    </message>
    <message>
        <source>%1: the pages cannot be drawn</source>
        <translation>%1：無法繪製頁面</translation>
    </message>
</context>
<context>
    <name>PickersTexts</name>
    <message>
        <source>The box has no room for the phrase &quot;%1&quot;: it holds %2 half-width characters at most, and a Chinese character takes two.</source>
        <translation>欄位已沒有空間可加入片語「%1」：最多只能容納 %2 個半形字，一個中文字佔兩個。</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; does not fit in the box, which holds %2 half-width characters at most, and a Chinese character takes two: only &quot;%3&quot; was added.</source>
        <translation>片語「%1」超出欄位長度（最多 %2 個半形字，一個中文字佔兩個）：只加入了「%3」。</translation>
    </message>
</context>
<context>
    <name>PreviewerTexts</name>
    <message>
        <source>No saved report is open; open one first</source>
        <translation>尚未開啟已存的報表，請先開啟一份</translation>
    </message>
</context>
<context>
    <name>PrintBarTexts</name>
    <message>
        <source>&quot;%1&quot; is not the name of a form</source>
        <translation>「%1」不是畫面的名稱</translation>
    </message>
</context>
<context>
    <name>PrintServerTexts</name>
    <message>
        <source>The printer %1 cannot be reached: the print server does not answer (%2).</source>
        <translation>無法連到印表機 %1：列印伺服器沒有回應（%2）。</translation>
    </message>
    <message>
        <source>No printer can be found: the print server does not answer (%1). Start it, or have it started, and print again.</source>
        <translation>無法找到印表機：列印伺服器沒有回應（%1）。請啟動它，或請人啟動，再列印一次。</translation>
    </message>
    <message>
        <source>The printer %1 is not on this computer any more: it was removed or renamed. Choose another printer.</source>
        <translation>印表機 %1 已不在這台電腦上：它被移除或改名了。請選擇別的印表機。</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs now; nothing was sent to it.</source>
        <translation>印表機 %1 現在不收列印工作，沒有送出任何東西。</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs now: %2. Nothing was sent to it.</source>
        <translation>印表機 %1 現在不收列印工作：%2。沒有送出任何東西。</translation>
    </message>
    <message>
        <source>The printer %1 is stopped; nothing was sent to it. Start it again, or choose another printer.</source>
        <translation>印表機 %1 已停止，沒有送出任何東西。請重新啟動它，或選擇別的印表機。</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: %2. Nothing was sent to it. Start it again, or choose another printer.</source>
        <translation>印表機 %1 已停止：%2。沒有送出任何東西。請重新啟動它，或選擇別的印表機。</translation>
    </message>
</context>
<context>
    <name>ProgramFileTexts</name>
    <message>
        <source>%1: the script is not saved as UTF-8; save it as UTF-8</source>
        <translation>%1：程式檔不是以 UTF-8 存檔，請改存為 UTF-8</translation>
    </message>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>sysinit.exe asks for the maintenance console, which needs a display; start the program on a screen</source>
        <translation>sysinit.exe 要求開啟維護主控台，這需要螢幕，請在有螢幕的電腦上啟動程式</translation>
    </message>
</context>
<context>
    <name>PurchasesTexts</name>
    <message>
        <source>Purchase serial %1 is saved, but it could not be made the current one; switch to it with 更換發票</source>
        <translation>購買序號%1已存檔，但未能設為目前序號，請改用「更換發票」</translation>
    </message>
    <message>
        <source>The current purchase serial %1 does not exist; check it</source>
        <translation>目前購買序號：%1不存在，請檢查</translation>
    </message>
</context>
<context>
    <name>RangeEntryFormTexts</name>
    <message>
        <source>The numbers cannot be typed; fetch them from the platform</source>
        <translation>號碼不可自行輸入,請由平台取號</translation>
    </message>
</context>
<context>
    <name>RangeStartTexts</name>
    <message>
        <source>&quot;%1&quot; is not the name of a table</source>
        <translation>「%1」不是資料表的名稱</translation>
    </message>
</context>
<context>
    <name>RecptranxmlTexts</name>
    <message>
        <source>%1: %2: the period has no blank range</source>
        <translation>%1：%2：這一期沒有空白字軌</translation>
    </message>
    <message>
        <source>%1: two ranges would share the file %2</source>
        <translation>%1：有兩個字軌會寫入同一個檔案 %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is none of C0401, C0501, D0401, D0501 and E0402</source>
        <translation>「%1」不是 C0401、C0501、D0401、D0501、E0402 其中之一</translation>
    </message>
</context>
<context>
    <name>RegistryTexts</name>
    <message>
        <source>argument %1, &quot;%2&quot;, is not a number that it can take</source>
        <translation>第 %1 個參數「%2」不是它能接受的數字</translation>
    </message>
</context>
<context>
    <name>RemoteViewTexts</name>
    <message>
        <source>%1: several rows have this key</source>
        <translation>%1：有多筆記錄是這個索引鍵</translation>
    </message>
    <message>
        <source>The table %1 on the server has another row with the same key.</source>
        <translation>伺服器上的資料表 %1 已有另一筆相同索引鍵的記錄。</translation>
    </message>
    <message>
        <source>The table %1 on the server has another row with %2.</source>
        <translation>伺服器上的資料表 %1 已有另一筆 %2 的記錄。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: someone else has changed or deleted the row; read it again</source>
        <translation>%1：這筆記錄已被其他人修改或刪除，請重新讀取</translation>
    </message>
    <message>
        <source>%1: a remote view needs key fields</source>
        <translation>%1：遠端檢視需要指定鍵值欄位</translation>
    </message>
</context>
<context>
    <name>ReportDocumentTexts</name>
    <message>
        <source>%1: there are no pages %2; the report ends at page %3</source>
        <translation>%1：沒有第 %2 頁，報表只到第 %3 頁</translation>
    </message>
</context>
<context>
    <name>RestaurantDataTexts</name>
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
</context>
<context>
    <name>RetailScreenTexts</name>
    <message>
        <source>Item</source>
        <translation>項次</translation>
    </message>
    <message>
        <source>Goods no.</source>
        <translation>貨號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>單價</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Retail touch sales</source>
        <translation>零售觸控銷售</translation>
    </message>
    <message>
        <source>New sale</source>
        <translation>新單</translation>
    </message>
    <message>
        <source>Goods keys</source>
        <translation>貨品鍵</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客戶</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>發票</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>This sale</source>
        <translation>本單</translation>
    </message>
    <message>
        <source>Customer displays</source>
        <translation>顧客顯示器</translation>
    </message>
    <message>
        <source>The sale holds one line, which other goods keys drop. Change the goods keys?</source>
        <translation>本單已有 1 筆明細，換用其他貨品鍵會清除本單。確定要換嗎？</translation>
    </message>
    <message>
        <source>The sale holds %1 lines, which other goods keys drop. Change the goods keys?</source>
        <translation>本單已有 %1 筆明細，換用其他貨品鍵會清除本單。確定要換嗎？</translation>
    </message>
    <message>
        <source>The main program pressed %1</source>
        <translation>主程式按下 %1</translation>
    </message>
    <message>
        <source>The sale holds one line, which closing the screen drops. Close it anyway?</source>
        <translation>本筆銷售有 1 筆明細，關閉畫面會全部放棄。仍要關閉嗎？</translation>
    </message>
    <message>
        <source>The sale holds %1 lines, which closing the screen drops. Close it anyway?</source>
        <translation>本筆銷售有 %1 筆明細，關閉畫面會全部放棄。仍要關閉嗎？</translation>
    </message>
    <message>
        <source>Pole display</source>
        <translation>客顯</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>單價</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>8-digit display</source>
        <translation>八位數顯示器</translation>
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
        <source>The contents of a set meal are added by the main program&apos;s set meal form.</source>
        <translation>套餐的內容由主程式的套餐表單加入。</translation>
    </message>
    <message>
        <source>Head count</source>
        <translation>人數</translation>
    </message>
    <message>
        <source>People admitted:</source>
        <translation>入場人數：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Bundle promotions</source>
        <translation>搭配促銷</translation>
    </message>
    <message>
        <source>Promotion:</source>
        <translation>促銷：</translation>
    </message>
    <message>
        <source>Package units</source>
        <translation>包裝單位</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>加工選項</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>載具重</translation>
    </message>
    <message>
        <source>Tare (catties):</source>
        <translation>載具重（斤）：</translation>
    </message>
    <message>
        <source>Lend</source>
        <translation>借出</translation>
    </message>
    <message>
        <source>Member number:</source>
        <translation>會員編號：</translation>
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
        <source>Here the main program would open its goods form, showing the goods %1.</source>
        <translation>此處會由主程式開啟貨品主檔表單，顯示貨品 %1。</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>筆數</translation>
    </message>
    <message>
        <source>Total quantity</source>
        <translation>總數量</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>稅額</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>應收</translation>
    </message>
    <message>
        <source>Retail</source>
        <translation>零售</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>抽成</translation>
    </message>
    <message>
        <source>Processed goods</source>
        <translation>加工品</translation>
    </message>
    <message>
        <source>Rental</source>
        <translation>租賃</translation>
    </message>
    <message>
        <source>Member points</source>
        <translation>會員點數</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Timed service</source>
        <translation>計時服務</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Invoice entry</source>
        <translation>發票輸入</translation>
    </message>
    <message>
        <source>Lending</source>
        <translation>借還</translation>
    </message>
    <message>
        <source>Lending with a due date</source>
        <translation>借還（預計歸還）</translation>
    </message>
    <message>
        <source>Pick list</source>
        <translation>選購暫存</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Spec</source>
        <translation>規格</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Weight unit</source>
        <translation>重量單位</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>張數</translation>
    </message>
    <message>
        <source>Price labels</source>
        <translation>價格標籤</translation>
    </message>
    <message>
        <source>Packed on</source>
        <translation>包裝日</translation>
    </message>
    <message>
        <source>Use by</source>
        <translation>有效日</translation>
    </message>
    <message>
        <source>Market scale</source>
        <translation>市場秤</translation>
    </message>
</context>
<context>
    <name>RetailTexts</name>
    <message>
        <source>%1: there is no line with the key %2</source>
        <translation>%1：找不到鍵值為 %2 的明細</translation>
    </message>
</context>
<context>
    <name>RoutinesTexts</name>
    <message>
        <source>no file was chosen</source>
        <translation>沒有選擇檔案</translation>
    </message>
    <message>
        <source>the file cannot be opened or copied</source>
        <translation>檔案無法開啟或複製</translation>
    </message>
    <message>
        <source>the file cannot be read and written</source>
        <translation>檔案無法讀寫</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>檔案太短</translation>
    </message>
    <message>
        <source>the file is of no known table type; launcher do FixTable mends its type byte</source>
        <translation>檔案不是已知的資料表類型；可用 launcher do FixTable 修復檔案類型位元組</translation>
    </message>
    <message>
        <source>the header&apos;s length or the rows&apos; length is impossible</source>
        <translation>表頭長度或記錄長度不合理</translation>
    </message>
</context>
<context>
    <name>RowFileTexts</name>
    <message>
        <source>%1: its structure changed while it was open</source>
        <translation>%1：開啟期間資料表結構被改變了</translation>
    </message>
    <message>
        <source>%1: the file is too short for its %2 rows; repair the table&apos;s header: launcher do FixTable %1</source>
        <translation>%1：檔案長度不足 %2 筆記錄，請執行表頭修復：launcher do FixTable %1</translation>
    </message>
    <message>
        <source>%1: there is no row %2</source>
        <translation>%1：沒有第 %2 筆記錄</translation>
    </message>
</context>
<context>
    <name>RunnersTexts</name>
    <message>
        <source>The PDF file has no name; give one</source>
        <translation>PDF 檔案沒有名稱，請輸入檔名</translation>
    </message>
    <message>
        <source>%1: this report has no list to write</source>
        <translation>%1：這個報表沒有可匯出的清單</translation>
    </message>
</context>
<context>
    <name>RuntimeTexts</name>
    <message>
        <source>%1: there is no such form or procedure</source>
        <translation>%1：沒有這個畫面或程序</translation>
    </message>
</context>
<context>
    <name>SalesDocumentTexts</name>
    <message>
        <source>%1: no document is open</source>
        <translation>%1：沒有開啟中的單據</translation>
    </message>
    <message>
        <source>%1: there is no line with the key %2</source>
        <translation>%1：找不到鍵值為 %2 的明細</translation>
    </message>
</context>
<context>
    <name>SampleCompanyTexts</name>
    <message>
        <source>%1: the sample company is made in an empty folder only</source>
        <translation>%1：範例公司只能建立在空的資料夾中</translation>
    </message>
</context>
<context>
    <name>SchedulerTexts</name>
    <message>
        <source>The schedule&apos;s time &quot;%1&quot; (%2, box %3) is not of the form hh:mm:ss, such as 08:30:00, and never comes; type it again on the schedule page.</source>
        <translation>排程時間「%1」（%2，第 %3 格）不是 hh:mm:ss 的格式（例如 08:30:00），永遠不會到；請在排程頁重新輸入。</translation>
    </message>
</context>
<context>
    <name>ScreenDevicesTexts</name>
    <message>
        <source>The customer display is not open</source>
        <translation>顧客顯示器尚未開啟</translation>
    </message>
</context>
<context>
    <name>ScreenPartsTexts</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScriptEngineTexts</name>
    <message>
        <source>not run: an earlier script used up the memory; start the program again</source>
        <translation>未執行：先前的程式用盡了記憶體；請重新啟動程式</translation>
    </message>
    <message>
        <source>stopped: it used up the memory; the program goes on without it</source>
        <translation>已停止：它用盡了記憶體；程式不再執行它，照常繼續</translation>
    </message>
    <message>
        <source>stopped: it took more than %1 MB of memory</source>
        <translation>已停止：它佔用了超過 %1 MB 的記憶體</translation>
    </message>
    <message>
        <source>interrupted: it ran for too long</source>
        <translation>已中斷：執行時間太長</translation>
    </message>
    <message>
        <source>%1 is not defined</source>
        <translation>%1 沒有定義</translation>
    </message>
    <message>
        <source>the script is not written correctly (%1)</source>
        <translation>程式檔的寫法有誤（%1）</translation>
    </message>
    <message>
        <source>the script stopped with an error (%1)</source>
        <translation>程式檔執行時發生錯誤（%1）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a program</source>
        <translation>「%1」不是程式名稱</translation>
    </message>
    <message>
        <source>%1: a script must be saved as UTF-8</source>
        <translation>%1：程式檔必須以 UTF-8 編碼儲存</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>SealingKeyTexts</name>
    <message>
        <source>the encryption library cannot start</source>
        <translation>加密程式庫無法啟動</translation>
    </message>
    <message>
        <source>%1: in use by another program or station; try again later</source>
        <translation>%1：正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
    <message>
        <source>%1: not a key file</source>
        <translation>%1：不是金鑰檔</translation>
    </message>
    <message>
        <source>%1: others may read or change the key file, and with it every password of the settings. Run &quot;chmod 600 %1&quot; and change the passwords if someone else may have read it.</source>
        <translation>%1：其他人可以讀取或修改這個金鑰檔，也就能解開設定裡的每一個密碼。請執行「chmod 600 %1」；若可能已有他人讀過，請更換這些密碼。</translation>
    </message>
</context>
<context>
    <name>SerialPortTexts</name>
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
</context>
<context>
    <name>SerialsTexts</name>
    <message>
        <source>%1: the serial numbers are used up (%2)</source>
        <translation>%1：序號已用完（%2）</translation>
    </message>
    <message>
        <source>%1.%2: cannot count under &apos;%3&apos;</source>
        <translation>%1.%2：欄位太窄，無法在「%3」之後編序號</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of six digits</source>
        <translation>%1：「%2」不是六位數的日期</translation>
    </message>
</context>
<context>
    <name>ServerLinkTexts</name>
    <message>
        <source>SQL Server: a part of the transaction was rolled back</source>
        <translation>SQL Server：交易有一部分已被取消（回復）</translation>
    </message>
    <message>
        <source>SQL Server: there is no connection %1</source>
        <translation>SQL Server：沒有編號 %1 的連線</translation>
    </message>
</context>
<context>
    <name>SettingsFileTexts</name>
    <message>
        <source>a number</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>a yes or no</source>
        <translation>是或否</translation>
    </message>
    <message>
        <source>no text</source>
        <translation>非文字的內容</translation>
    </message>
    <message>
        <source>the setting %1 is missing</source>
        <translation>缺少設定 %1</translation>
    </message>
    <message>
        <source>the setting %1 holds %2 where it must hold a text</source>
        <translation>設定 %1 存的是%2，應該是文字</translation>
    </message>
    <message>
        <source>the file is cut short or damaged at line %1</source>
        <translation>檔案在第 %1 行不完整或已損壞</translation>
    </message>
    <message>
        <source>the file is cut short or damaged at line %1, in the setting %2</source>
        <translation>檔案在第 %1 行（設定 %2）不完整或已損壞</translation>
    </message>
    <message>
        <source>the file holds no list of settings</source>
        <translation>檔案裡沒有設定的內容</translation>
    </message>
    <message>
        <source>the passwords that the file keeps sealed, under &quot;%1&quot;, are damaged</source>
        <translation>檔案中加密保存的密碼（「%1」項目）已損壞</translation>
    </message>
    <message>
        <source>Move the file aside and put back sysinit.ovl from a back-up of launcher do backup7, in the folder of a weekday (1 for Monday); without one, the next start makes a new settings file, to be set up anew through &quot;launcher do setmark&quot;.</source>
        <translation>請把這個檔案移到別處，再從 launcher do backup7 的備份中，取回某一星期（1 為星期一）資料夾中的 sysinit.ovl；沒有備份時，下次啟動會建立新的設定檔，再以「launcher do setmark」重新設定。</translation>
    </message>
    <message>
        <source>%1 is %2 MB, where the settings of a business come to some hundred kilobytes: it is damaged, or it is not a settings file, and it is not read. %3</source>
        <translation>%1 有 %2 MB，而一家公司的設定檔只有幾百 KB：這個檔案已損壞或不是設定檔，因此不讀取。%3</translation>
    </message>
    <message>
        <source>%1 was written by the earlier Windows program, whose settings are not read. Move it aside; the next start makes a new one, and the program is set up anew through &quot;launcher do setmark&quot; and &quot;launcher do advmark&quot;. The tables work as they lie.</source>
        <translation>%1 是舊版 Windows 程式的設定檔，本系統不讀取其中的設定。請將它移到別處；下次啟動時會建立新的設定檔，再以「launcher do setmark」及「launcher do advmark」重新設定系統。資料表可照常使用。</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>%1: the temporary folder, the setting _xtemppath, is empty. Open the file in a text editor, type a folder between the quotes after &quot;_xtemppath&quot;: as in &quot;tmp\\&quot; (a folder of the working folder, ending in \), save it and start again.</source>
        <translation>%1：暫存目錄（設定 _xtemppath）是空白的。請用文字編輯器打開這個檔案，在 &quot;_xtemppath&quot;: 後面的引號中填入暫存目錄，例如 &quot;tmp\\&quot;（工作資料夾中的資料夾，結尾是 \），存檔後再重新啟動。</translation>
    </message>
    <message>
        <source>the temporary folder, the setting _xtemppath, is empty</source>
        <translation>暫存目錄（設定 _xtemppath）是空白的</translation>
    </message>
    <message>
        <source>%1: not the key that sealed them</source>
        <translation>%1：不是當初加密這些密碼的金鑰</translation>
    </message>
    <message>
        <source>%1. Nothing was saved.</source>
        <translation>%1。沒有儲存任何內容。</translation>
    </message>
    <message>
        <source>it is not the key that sealed them</source>
        <translation>它不是加密這些密碼的金鑰</translation>
    </message>
    <message>
        <source>%1 cannot open the passwords that the settings already hold (%2): %3. Copy the key file of the first station, which sealed them, to %1, or give those passwords anew</source>
        <translation>%1 無法解開設定裡已有的密碼（%2）：%3。請把加密它們的第一台工作站的金鑰檔複製到 %1，或重新輸入這些密碼</translation>
    </message>
</context>
<context>
    <name>SettingsJsonTexts</name>
    <message>
        <source>not a text, number, date or logical value</source>
        <translation>不是文字、數字、日期或邏輯值</translation>
    </message>
    <message>
        <source>not a list of lists</source>
        <translation>不是清單的清單</translation>
    </message>
</context>
<context>
    <name>SharedFolderTexts</name>
    <message>
        <source>%1: it is a link, and links are not followed here; remove the link</source>
        <translation>%1：這是一個連結，這裡不會跟隨連結；請移除這個連結</translation>
    </message>
    <message>
        <source>%1: it gives a size of %2 bytes, but holds only %3; the file is damaged</source>
        <translation>%1：檔案標示的大小是 %2 位元組，實際只有 %3；檔案已損壞</translation>
    </message>
    <message>
        <source>%1: it gives a size of %2 MB, more than the %3 MB that any real one reaches; the file is damaged or not ours. Move it aside.</source>
        <translation>%1：檔案標示的大小是 %2 MB，超過任何正常檔案都不會達到的 %3 MB；檔案已損壞或不是本系統的。請把它移開。</translation>
    </message>
    <message>
        <source>%1: the file holds %2 MB, more than the %3 MB that any real one reaches; it is not read. Move it aside.</source>
        <translation>%1：檔案有 %2 MB，超過這種檔案應有的上限 %3 MB，可能已損壞或不是本系統的檔案，因此不讀取。請把它移到別處。</translation>
    </message>
</context>
<context>
    <name>ShippedFilesTexts</name>
    <message>
        <source>%1: no such file comes with the program</source>
        <translation>%1：程式沒有附這個檔案</translation>
    </message>
</context>
<context>
    <name>ShopTablesTexts</name>
    <message>
        <source>%1: another till is still making the shop&apos;s tables; start again in a moment</source>
        <translation>%1：另一台收銀機正在建立商店的資料表，請稍後再開啟</translation>
    </message>
</context>
<context>
    <name>SmtpTexts</name>
    <message>
        <source>the mail server is not found; check its name and the network</source>
        <translation>找不到郵件伺服器，請檢查伺服器名稱與網路</translation>
    </message>
    <message>
        <source>the mail server refused the connection; check its port</source>
        <translation>郵件伺服器拒絕連線，請檢查連接埠</translation>
    </message>
    <message>
        <source>the mail server did not answer in time; try again later</source>
        <translation>郵件伺服器沒有及時回應，請稍後再試</translation>
    </message>
    <message>
        <source>the mail server refused the login; check the account and its password</source>
        <translation>郵件伺服器拒絕登入，請檢查帳號與密碼</translation>
    </message>
    <message>
        <source>the mail server&apos;s certificate is not trusted (%1)</source>
        <translation>郵件伺服器的憑證不受信任（%1）</translation>
    </message>
    <message>
        <source>the mail was not sent (%1)</source>
        <translation>郵件沒有寄出（%1）</translation>
    </message>
    <message>
        <source>%1: give the mail server as host or host:port</source>
        <translation>%1：郵件伺服器請寫成「主機」或「主機:埠號」</translation>
    </message>
</context>
<context>
    <name>SourcesTexts</name>
    <message>
        <source>%1: the seller has no tax number (idno)</source>
        <translation>%1：賣方沒有統一編號（idno）</translation>
    </message>
</context>
<context>
    <name>StatementTexts</name>
    <message>
        <source>a statement cannot hold a zero character</source>
        <translation>SQL 敘述中不能有零字元</translation>
    </message>
    <message>
        <source>the statement takes %1 values, not %2</source>
        <translation>這個 SQL 敘述需要 %1 個值，不是 %2 個</translation>
    </message>
    <message>
        <source>only select, insert, update and delete are allowed</source>
        <translation>只允許 select、insert、update 和 delete</translation>
    </message>
    <message>
        <source>there is no field %1</source>
        <translation>沒有欄位 %1</translation>
    </message>
    <message>
        <source>there is no field %1 in %2</source>
        <translation>%2 沒有欄位 %1</translation>
    </message>
    <message>
        <source>there is no function %1</source>
        <translation>沒有函數 %1</translation>
    </message>
    <message>
        <source>the statement is wrong near &quot;%1&quot;</source>
        <translation>指令在「%1」附近有錯誤</translation>
    </message>
    <message>
        <source>the statement cannot be read from %1 on: a quote is not closed, or a character is out of place</source>
        <translation>指令從 %1 起無法讀取：有引號沒有結束，或有不該在那裡的字元</translation>
    </message>
    <message>
        <source>the statement ends before it is complete</source>
        <translation>指令沒有寫完整</translation>
    </message>
    <message>
        <source>the statement cannot be run (%1)</source>
        <translation>無法執行這個指令（%1）</translation>
    </message>
    <message>
        <source>%1: the rows to be changed keep changing; another program or station is writing them, try again later</source>
        <translation>%1：要修改的記錄一直在變動，其他程式或工作站正在寫入，請稍後再試</translation>
    </message>
</context>
<context>
    <name>StructureTexts</name>
    <message>
        <source>the number %1 does not fit %2, whose largest is %3</source>
        <translation>數字 %1 放不進 %2，最大為 %3</translation>
    </message>
    <message>
        <source>the number %1 does not fit %2</source>
        <translation>數字 %1 放不進 %2</translation>
    </message>
    <message>
        <source>%1 is not a value of type %2</source>
        <translation>%1 不是 %2 型態的值</translation>
    </message>
    <message>
        <source>null</source>
        <translation>空值（null）</translation>
    </message>
    <message>
        <source>the year %1 is out of range</source>
        <translation>年份 %1 超出範圍</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field clause</source>
        <translation>「%1」不是有效的欄位定義</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>欄位 %1</translation>
    </message>
    <message>
        <source>there is no field %1</source>
        <translation>沒有欄位 %1</translation>
    </message>
</context>
<context>
    <name>SystemDesktopTexts</name>
    <message>
        <source>%1: the program cannot be started</source>
        <translation>%1：程式無法啟動</translation>
    </message>
    <message>
        <source>%1: cannot be opened, since %2 is not installed; install the Debian package %3</source>
        <translation>%1：無法開啟，因為沒有安裝 %2；請安裝 Debian 套件 %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1: the program is not installed</source>
        <translation>%1：沒有安裝這個程式</translation>
    </message>
    <message>
        <source>%1: none of these programs is installed</source>
        <translation>%1：這些程式都沒有安裝</translation>
    </message>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1：找不到這個檔案</translation>
    </message>
    <message>
        <source>the calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>the on-screen keyboard</source>
        <translation>螢幕鍵盤</translation>
    </message>
    <message>
        <source>the input method</source>
        <translation>輸入法</translation>
    </message>
    <message>
        <source>%1: no printer is installed on this computer</source>
        <translation>%1：這台電腦沒有安裝印表機</translation>
    </message>
    <message>
        <source>%1: cannot print %2</source>
        <translation>%1：無法列印 %2</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job; nothing was printed.</source>
        <translation>印表機 %1 沒有接下這份列印工作；什麼都沒有印出來。</translation>
    </message>
    <message>
        <source>%1: there is no such printer on this computer</source>
        <translation>%1：這台電腦沒有這個印表機</translation>
    </message>
</context>
<context>
    <name>TableBuilderTexts</name>
    <message>
        <source>%1: we cannot build tag %2 (%3)</source>
        <translation>%1：無法建立索引標籤 %2（%3）</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1，第 %2 筆</translation>
    </message>
    <message>
        <source>%1: the file would grow beyond 2 GB</source>
        <translation>%1：檔案會超過 2 GB</translation>
    </message>
    <message>
        <source>%1: the table is in use by another program or station; try again later</source>
        <translation>%1：資料表正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
</context>
<context>
    <name>TableFilesTexts</name>
    <message>
        <source>%1: it is a link, and tables are never opened through a link, since a pack or a repair would put a copy of its own in the link&apos;s place. Put the file itself there, or reach the folder that holds it through a drive (drives/X)</source>
        <translation>%1：這是一個連結，資料表一律不經由連結開啟，因為重整或修復會在連結的位置放上一份自己的複本。請把檔案本身放在那裡，或經由磁碟機（drives/X）連到存放它的資料夾</translation>
    </message>
    <message>
        <source>%1: the table is in use by another program or station; try again later</source>
        <translation>%1：資料表正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
</context>
<context>
    <name>TableHoldTexts</name>
    <message>
        <source>Table %1 is open for an order at station %2; it can change once that station has sent or left the order.</source>
        <translation>桌位 %1 正在點餐機 %2 點餐中；待該點餐機送出或離開點餐後才能變更。</translation>
    </message>
    <message>
        <source>Station %1 has table %2 open for an order. Take the table over? Only when that station has stopped: what it has not sent yet is lost.</source>
        <translation>點餐機 %1 正在桌位 %2 點餐。要接手這一桌嗎？請只在該點餐機已停止時接手：它尚未送出的點餐將會遺失。</translation>
    </message>
</context>
<context>
    <name>TableIndexRepairTexts</name>
    <message>
        <source>%1: the index is written anew, but we cannot evaluate its tag %2 (%3), so a write that may change it is still refused</source>
        <translation>%1：索引已重建，但無法計算其中的索引標籤 %2（%3），可能改變它的寫入仍會被拒絕</translation>
    </message>
    <message>
        <source>%1: another program or station has locked the file; try again later</source>
        <translation>%1：檔案已被其他程式或工作站鎖定，請稍後再試</translation>
    </message>
    <message>
        <source>tag %1 disagrees with the table</source>
        <translation>索引標籤 %1 與資料表不一致</translation>
    </message>
</context>
<context>
    <name>TableIndexTexts</name>
    <message>
        <source>%1: another program or station has locked the file; try again later</source>
        <translation>%1：檔案已被其他程式或工作站鎖定，請稍後再試</translation>
    </message>
    <message>
        <source>tag %1 disagrees with row %2</source>
        <translation>索引標籤 %1 與第 %2 筆記錄不一致</translation>
    </message>
    <message>
        <source>%1: we cannot keep up tag %2 (%3), which this write may change</source>
        <translation>%1：無法維護索引標籤 %2（%3），而這次寫入可能改變它</translation>
    </message>
</context>
<context>
    <name>TableLayoutTexts</name>
    <message>
        <source>the table&apos;s header is damaged: field %1 has no kind</source>
        <translation>資料表表頭已損壞：欄位 %1 沒有型態</translation>
    </message>
    <message>
        <source>field %1 is of kind %2, whose values of varying length we cannot read</source>
        <translation>欄位 %1 的型態為 %2，這種長度不定的欄位本系統無法讀取</translation>
    </message>
    <message>
        <source>field %1 is of kind %2, which we cannot read; the table is left as it is</source>
        <translation>欄位 %1 的型態為 %2，本系統無法讀取；資料表保持原狀</translation>
    </message>
    <message>
        <source>the table&apos;s header is damaged: it says that the rows begin at byte %1, but its fields end at byte %2; restore the table from a back-up</source>
        <translation>資料表表頭已損壞：表頭記載記錄從第 %1 位元組開始，但欄位定義結束於第 %2 位元組；請從備份還原這個資料表</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a field&apos;s name here</source>
        <translation>「%1」不能當作這裡的欄位名稱</translation>
    </message>
    <message>
        <source>field %1 cannot be %2</source>
        <translation>欄位 %1 不能是 %2</translation>
    </message>
    <message>
        <source>this is not a table file of a kind that we read; where its type byte is damaged, launcher do FixTable mends it</source>
        <translation>這不是本系統能讀取的資料表檔案；若是檔案類型位元組損壞，可用 launcher do FixTable 修復</translation>
    </message>
    <message>
        <source>the table&apos;s header is damaged: the list of fields has no end</source>
        <translation>資料表表頭已損壞：欄位清單沒有結尾</translation>
    </message>
    <message>
        <source>the table&apos;s header is damaged: field %1 is garbled</source>
        <translation>資料表表頭已損壞：第 %1 個欄位已損壞</translation>
    </message>
    <message>
        <source>the table&apos;s header is damaged: the fields do not add up to the row&apos;s length</source>
        <translation>資料表表頭已損壞：欄位長度合計與記錄長度不符</translation>
    </message>
    <message>
        <source>a table has 1 to 255 fields</source>
        <translation>資料表的欄位數必須是 1 到 255 個</translation>
    </message>
    <message>
        <source>the table would grow beyond 2 GB</source>
        <translation>資料表會超過 2 GB</translation>
    </message>
</context>
<context>
    <name>TableLocksTexts</name>
    <message>
        <source>%1: another program or station has locked %2; try again later</source>
        <translation>%1：%2已被其他程式或工作站鎖定，請稍後再試</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>這個資料表</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 筆</translation>
    </message>
    <message>
        <source>the table or one of its rows</source>
        <translation>這個資料表或其中的記錄</translation>
    </message>
</context>
<context>
    <name>TableMaintenanceTexts</name>
    <message>
        <source>%1: this needs the table opened exclusively, outside a transaction</source>
        <translation>%1：這項作業需要在交易之外獨占開啟資料表</translation>
    </message>
    <message>
        <source>%1: the index is damaged so that it no longer says which tags it holds, and cannot be rebuilt here; the program that made the table must make its index anew</source>
        <translation>%1：索引已損壞，無法得知其中有哪些索引標籤，本系統無法重建；須由建立這個資料表的程式重建索引</translation>
    </message>
    <message>
        <source>Rows %1 and %2 both hold it. The index is written anew and shows both; change or delete one of them.</source>
        <translation>第 %1 筆與第 %2 筆記錄都是這個鍵值。索引已重建，兩筆都在其中；請修改或刪除其中一筆。</translation>
    </message>
    <message>
        <source>%1: a table cannot be appended to itself</source>
        <translation>%1：資料表不能附加到自己</translation>
    </message>
</context>
<context>
    <name>TableMapTexts</name>
    <message>
        <source>Order</source>
        <translation>點餐</translation>
    </message>
    <message>
        <source>Touch a table to start its order</source>
        <translation>點選桌位開始點餐</translation>
    </message>
    <message>
        <source>Change table</source>
        <translation>換桌</translation>
    </message>
    <message>
        <source>Touch the table to move</source>
        <translation>點選要換桌的桌位</translation>
    </message>
    <message>
        <source>Now touch the free table to move to; you may change floors first</source>
        <translation>再點選要換去的空桌，可先換樓層</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清桌</translation>
    </message>
    <message>
        <source>Touch the tables to clear, then press Carry out</source>
        <translation>點選要清的桌位後按「執行」</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空桌</translation>
    </message>
    <message>
        <source>Merged, dining</source>
        <translation>併桌用餐</translation>
    </message>
    <message>
        <source>Area table map</source>
        <translation>區域桌位圖</translation>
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
        <source>station %1 has table %2 open for an order</source>
        <translation>點餐機 %1 正在為桌位 %2 點餐</translation>
    </message>
    <message>
        <source>1st floor</source>
        <translation>一樓</translation>
    </message>
    <message>
        <source>2nd floor</source>
        <translation>二樓</translation>
    </message>
    <message>
        <source>Carry out</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>: main table %1, merged %2</source>
        <translation>：主桌 %1，併入 %2</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>尚未選擇</translation>
    </message>
    <message>
        <source>: picked %1</source>
        <translation>：已選 %1</translation>
    </message>
    <message>
        <source>Now touch the free table to move to</source>
        <translation>再點選要換去的空桌</translation>
    </message>
    <message>
        <source>Split / undo</source>
        <translation>拆桌/還原</translation>
    </message>
    <message>
        <source>Touch a table to split it; touch the main table of a split to undo it</source>
        <translation>點選要拆的桌位；點選已拆的主桌可還原</translation>
    </message>
    <message>
        <source>Touch the tables, then press Carry out</source>
        <translation>點選桌位後按「執行」</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>併桌</translation>
    </message>
    <message>
        <source>Touch the main table and the tables to merge, then press Carry out</source>
        <translation>點選主桌與要併的桌位後按「執行」</translation>
    </message>
    <message>
        <source>Table map</source>
        <translation>桌位圖</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>排桌</translation>
    </message>
    <message>
        <source>Drag the chosen table, or use the arrow keys, to move or resize it</source>
        <translation>拖曳桌位，或用方向鍵，移動或縮放選取的桌位</translation>
    </message>
    <message>
        <source>Touch the table to lay out</source>
        <translation>點選要排的桌位</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>點餐員</translation>
    </message>
    <message>
        <source>Mei S01</source>
        <translation>小美 S01</translation>
    </message>
    <message>
        <source>Ming S02</source>
        <translation>阿明 S02</translation>
    </message>
    <message>
        <source>Hua S03</source>
        <translation>阿華 S03</translation>
    </message>
    <message>
        <source>Split %1</source>
        <translation>拆桌 %1</translation>
    </message>
    <message>
        <source>Into 2 tables</source>
        <translation>拆成 2 桌</translation>
    </message>
    <message>
        <source>Into 3 tables</source>
        <translation>拆成 3 桌</translation>
    </message>
    <message>
        <source>The map has no free room for %1 tables here; move the tables apart first.</source>
        <translation>桌位圖上這裡沒有足夠的空位放 %1 張桌子，請先把桌位移開。</translation>
    </message>
    <message>
        <source>Restaurant area map</source>
        <translation>餐廳區域桌位圖</translation>
    </message>
    <message>
        <source>Restaurant table map</source>
        <translation>餐廳桌位圖</translation>
    </message>
    <message>
        <source>Table %1 is in area %2 and in area %3. An open order names its table by number alone, so this table&apos;s order cannot be told from the other&apos;s: give the tables numbers of their own first.</source>
        <translation>桌號 %1 同時在區域 %2 與區域 %3。點餐資料只記桌號，無法分辨這一桌與另一桌的點餐：請先給各桌不同的桌號。</translation>
    </message>
    <message>
        <source>Station %1 has table %2 open for an order. Take the table over? Only when that station has stopped: what it has not sent yet is lost.</source>
        <translation>點餐機 %1 正在桌位 %2 點餐。要接手這一桌嗎？請只在該點餐機已停止時接手：它尚未送出的點餐將會遺失。</translation>
    </message>
    <message>
        <source>Table %1 is part of the split of table %2 and cannot be merged; undo the split first.</source>
        <translation>桌位 %1 屬於桌位 %2 的拆桌，不能併桌；請先還原拆桌。</translation>
    </message>
    <message>
        <source>station %1 took table %2 over while it was open here</source>
        <translation>點餐機 %1 在本機點餐期間接手了桌位 %2</translation>
    </message>
    <message>
        <source>another station took table %1 over, or cleared it, while it was open here</source>
        <translation>本機點餐期間，桌位 %1 已被其他點餐機接手或清桌</translation>
    </message>
</context>
<context>
    <name>TableModuleTexts</name>
    <message>
        <source>%1: field %2 of row %3 holds no finite number</source>
        <translation>%1：第 %3 筆的欄位 %2 不是有限的數值</translation>
    </message>
    <message>
        <source>%1: field %2 %3 cannot hold &apos;%4&apos;</source>
        <translation>%1：欄位 %2（%3）放不下「%4」</translation>
    </message>
    <message>
        <source>%1: a row&apos;s number cannot be set</source>
        <translation>%1：記錄編號不能指定</translation>
    </message>
</context>
<context>
    <name>TableReaderTexts</name>
    <message>
        <source>%1: its tags changed while it was read; try again</source>
        <translation>%1：讀取時索引標籤有變動，請再試一次</translation>
    </message>
</context>
<context>
    <name>TableRowsTexts</name>
    <message>
        <source>record %1</source>
        <translation>第 %1 筆</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: another program or station has changed %2 of the record with %3; read the record again</source>
        <translation>%1：記錄（%3）的%2已被其他程式或工作站修改，請重新讀取</translation>
    </message>
    <message>
        <source>the key or the deleted mark</source>
        <translation>鍵值或刪除標記</translation>
    </message>
    <message>
        <source>the field %1</source>
        <translation>欄位「%1」</translation>
    </message>
    <message>
        <source>%1: the table was made anew while a cursor stood on it</source>
        <translation>%1：資料表在使用中被重新建立了</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>%1: cannot write while the table is held</source>
        <translation>%1：資料表被占住時無法寫入</translation>
    </message>
    <message>
        <source>%1: field %2 of row %3</source>
        <translation>%1：第 %3 筆的欄位 %2</translation>
    </message>
    <message>
        <source>%1: there is no tag %2</source>
        <translation>%1：沒有索引標籤 %2</translation>
    </message>
    <message>
        <source>%1: we cannot evaluate tag %2 (%3)</source>
        <translation>%1：無法計算索引標籤 %2（%3）</translation>
    </message>
    <message>
        <source>%1: we cannot evaluate tag %2</source>
        <translation>%1：無法計算索引標籤 %2</translation>
    </message>
    <message>
        <source>%1: field %2 of row %3 holds bytes that code page %4 cannot read, and a new text made from what could be read would lose them; the row is left as it is (a blank text replaces them)</source>
        <translation>%1：第 %3 筆的欄位 %2 含有字碼頁 %4 讀不出的位元組，用讀得出的部分做成的新文字會遺失它們；這筆資料維持原樣（存入空白才會取代它們）</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1，第 %2 筆</translation>
    </message>
    <message>
        <source>%1: row %2 is garbled</source>
        <translation>%1：第 %2 筆記錄已損壞</translation>
    </message>
</context>
<context>
    <name>TerminalPromptsTexts</name>
    <message>
        <source>ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>TextTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ToolRoutinesTexts</name>
    <message>
        <source>&quot;%1&quot; is not an amount</source>
        <translation>「%1」不是金額</translation>
    </message>
</context>
<context>
    <name>TransactionTexts</name>
    <message>
        <source>the transaction has already ended</source>
        <translation>交易已經結束</translation>
    </message>
</context>
<context>
    <name>ValuesTexts</name>
    <message>
        <source>SQL cannot compute with %1 exactly: it has more than 15 digits</source>
        <translation>SQL 無法精確計算 %1：超過 15 位數</translation>
    </message>
    <message>
        <source>%1 has more than 15 digits: put it in quotes</source>
        <translation>%1 超過 15 位數：請加上引號</translation>
    </message>
</context>
<context>
    <name>WebPageTexts</name>
    <message>
        <source>%1: not a web address</source>
        <translation>%1：不是網址</translation>
    </message>
    <message>
        <source>%1: no reply in time; try again later</source>
        <translation>%1：等候逾時沒有回應，請稍後再試</translation>
    </message>
    <message>
        <source>%1: the page is too long</source>
        <translation>%1：網頁內容太長</translation>
    </message>
</context>
<context>
    <name>WeekdayCopyTexts</name>
    <message>
        <source>%1: the file is in use by another program or station; try again later</source>
        <translation>%1：檔案正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
    <message>
        <source>%1: another back-up is under way; try again when it has finished</source>
        <translation>%1：另一個備份正在進行中，請等它完成後再試</translation>
    </message>
    <message>
        <source>%1: something that is not a back-up stands where this weekday&apos;s copy goes; it is not ours to remove. Move it aside, then back up again.</source>
        <translation>%1：這一天備份的位置上有一個不是備份的東西，不是本系統可以移除的。請把它移開，再備份一次。</translation>
    </message>
    <message>
        <source>%1: there is nothing to back up</source>
        <translation>%1：沒有可以備份的資料</translation>
    </message>
</context>
<context>
    <name>WorkFilesTexts</name>
    <message>
        <source>%1: others keep removing the register of this program&apos;s work files</source>
        <translation>%1：本程式工作檔的登記檔一再被其他程式移除</translation>
    </message>
    <message>
        <source>%1: not a name that this program gave a work file; it is not noted for removal</source>
        <translation>%1：這不是本程式給工作檔的名稱，不登記為要移除的檔案</translation>
    </message>
</context>
<context>
    <name>WorkbookWriterTexts</name>
    <message>
        <source>%1: cannot make a work folder: %2</source>
        <translation>%1：無法建立暫存資料夾：%2</translation>
    </message>
    <message>
        <source>%1: the workbook cannot be written: %2</source>
        <translation>%1：無法寫入活頁簿：%2</translation>
    </message>
</context>
<context>
    <name>WorkspaceTexts</name>
    <message>
        <source>%1: there is no such table. It is one of our databases&apos; tables: run launcher do autondx and press Data update with the code BAK\, which builds it again, empty, and keeps the rows of the others</source>
        <translation>%1：找不到這個資料表。它是本系統資料庫的資料表：請執行 launcher do autondx，以暫存目錄 BAK\ 按「結構更新」，就會重新建立這個資料表（沒有資料），其他資料表的資料都會保留</translation>
    </message>
    <message>
        <source>%1: there is no such table</source>
        <translation>%1：找不到這個資料表</translation>
    </message>
    <message>
        <source>%1: the table is in use by another program or station; try again later</source>
        <translation>%1：資料表正由其他程式或工作站使用中，請稍後再試</translation>
    </message>
</context>
</TS>
