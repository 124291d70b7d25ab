// 資料匯出格式檔的範本 / The template of a form's export program.
//
// gotop(), skip(), eof()        在報表的資料中移動 / move through the report's rows
// field(name)                   目前這一筆的欄位值 / a value of the current row
// fieldcount(), fieldname(n)    欄位數,第 n 個欄位的名稱 / the fields, counted from 1
// addrow(cell, cell, ...)       加入一列 / adds a row to the sheet
// opensheet()                   以試算表程式開啟 / opens the sheet in the spreadsheet program
//
// 只要部分欄位時,請改寫 names,例如 / For some fields only, write for instance:
//     const names = ["recpno", "recpdate", "tamount"];

const names = [];
for (let n = 1; n <= fieldcount(); ++n)
    names.push(fieldname(n));

addrow(...names);
for (gotop(); !eof(); skip())
    addrow(...names.map(name => field(name)));
opensheet();
