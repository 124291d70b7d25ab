// 發票上傳作業的調整程式:每次開啟畫面時執行。ooKey 是畫面,其下的控制項以名稱取用。
// 要列印清單,可顯示列印工具列:
// ooKey.prtseter1.visible = true;
