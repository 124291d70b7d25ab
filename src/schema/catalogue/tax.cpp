/*
 * Describes the database "tax": invoices and allowances with their lines, number ranges, phrases,
 * code lists and the schedule. Tables come first, then the views on them, and database() joins the
 * two. Several tables form pairs of a head and its lines, such as "outp" with "opitem", and these
 * pairs return below as a master view and a detail view. The link between the two is a key field
 * of the same name and width in both tables, so a change to one of them has to be made in the
 * other.
 */
#include "schema/catalogue/notation.h"

namespace qn {

DatabaseDefinition taxDatabase() {
    using namespace notation;
    // QT_TRANSLATE_NOOP only marks the text for translation under the context "FieldCaptions" and
    // leaves it in English, so whoever shows a caption has to translate it then. The captions hold
    // plain pointers, which is sound because a string literal lives as long as the program. The
    // text is shared by the recpno fields of "opitem" and "outp".
    const char* invoiceNumber = QT_TRANSLATE_NOOP("FieldCaptions", "invoice number");
    std::vector tables{
        table("recpseq",
              "tradeno C(10), datadate D, titleno C(10), brecpmoth C(6), erecpmoth C(6), rphead3 C(2), rphead2 C(2), "
              "init3 C(8), init2 C(8), final3 C(8), final2 C(8), nowcount3 C(8), nowcount2 C(8), monthno C(10), "
              "rpdate3 D, rpdate2 D, rfixmark I, clsmark I, machno C(10), premark I",
              {{"recpseqd", "datadate"}, {"recpseqn", "tradeno"}}),
        table("rphead", "monthno C(10), rpbdate D, rpedate D", {{"rpheadn", "monthno"}}),
        table("rphitem", "monthno C(10), rpbdate D, rpedate D, line_no N(5,1), taxtype C(1), recphead C(2), rem C(20)",
              {{"rphitemn", "monthno"}}),
        table("usermark", "logno C(10), logid C(20), smark I", {{"usern", "logno"}}),
        table("wordset", "wdname C(10), s1..5 C(10)", {{"wordsetn", "wdname"}}),
        table("wordset8", "wdname1..8 C(10), line_no I"),
        captioned(table("phmst", "phmstno C(40), imaxno I, datadate D", {candidate("phmstn", "phmstno")}),
                  {{"phmstno", QT_TRANSLATE_NOOP("FieldCaptions", "phrase group")}}),
        table("phrase", "phraseno C(20), phrasename C(60), phmstno C(40), pkno I",
              {{"phrasen", "phmstno+STR(pkno,10,0)", liveRowsOnly}}),
        table("taxseqno", "recpseqno C(10), obrseqno C(10)"),
        table("blankrecp", "monthno C(10), datadate D, total N(14), imaxno I, titleno C(10)", {{"blrecpn", "monthno"}}),
        table("blankrecpi",
              "monthno C(10), recpno C(10), otradeno C(10), titleno C(10), pkno I, datadate D, bridno C(8), "
              "tradeno C(10), rphead3 C(2), init3 C(8), final3 C(8)",
              {{"brecpin", "monthno"}}),
        captioned(
            table("opitem",
                  "recpno C(10), recpdate D, line_no N(5,1), goodno C(20), tradeqty N(13,3), saleprice N(14,4), "
                  "amount N(14,4), rem C(60), pkno I, tax2price N(14,4), dtype C(2), stax N(14,4), oprice N(14,4), "
                  "oamount N(14,4)",
                  {{"outritemn", "line_no"}, candidate("opitempk", "recpno+STR(pkno,5,0)")}),
            {{"recpno", invoiceNumber}, {"pkno", QT_TRANSLATE_NOOP("FieldCaptions", "line serial")}}),
        captioned(
            table(
                "outp",
                "recpno C(10), recpdate D, recptype N(1), ctmno C(10), ctmname C(80), addressr C(60), taxmark N(1), "
                "titleno C(10), idno C(9), outmark N(1), amount N(14,4), tax N(10), tamount N(14,4), brecpmoth C(6), "
                "erecpmoth C(6), monthno C(10), tradeno C(25), taxrate N(10,4), tax2 N(14,4), chkcode C(4), "
                "tradetime C(8), brecpdate D, btime C(8), badrem C(50), saleamo N(14,4), freeamo N(14,4), "
                "zeroamo N(14,4), tax3 N(14,4), prtmark I, uptmark I, transmark I, btransmark I, donamark I, remark M, "
                "imaxno I, loveid C(10), carryid1 C(10), carryid2 C(10), upbtmark I, moneypay N(14,4), cashpay "
                "N(14,4), "
                "retcash N(14,4), debtamt N(14,4), staxamo N(14,4), taxamount N(14,4), taxamount0 N(14,4), "
                "muamt N(14,4), oclass I, exrate N(10,4), curtype C(3), oamount N(14,4), otradeno C(25), serno C(10), "
                "rem1..5 C(60), importway I, salerrem C(26), amt1..5 N(14,4), totamt N(14,4)",
                {{"outpd", "recpdate"}, candidate("outpn", "recpno"), {"outprt", "recpno+tradeno"}}),
            {{"recpno", invoiceNumber}, {"imaxno", QT_TRANSLATE_NOOP("FieldCaptions", "highest line serial")}}),
        table("obrecp",
              "tradeno C(10), datadate D, recpno C(10), recpdate D, tradetime C(8), ctmno C(10), ctmname C(80), "
              "titleno C(10), idno C(10), addressr C(60), recptype N(1), taxmark I, amount N(14,4), tax N(14,4), "
              "tamount N(14,4), transmark I, uptmark I, imaxno I, tax2 N(14,4), tax3 N(14,4), btransmark I, "
              "upbtmark I, outmark N(1), buptmark I, brecpdate D, btime C(8), badrem C(50), reason C(50), "
              "taxrate N(10)",
              {{"obrecpn", "tradeno"}}),
        table("obritem",
              "tradeno C(10), recpno C(10), datadate D, line_no N(5,1), goodno C(20), tradeqty N(13,3), "
              "saleprice N(14,4), amount N(14,4), rem C(60), pkno I, tax2price N(14,4), dtype C(2)",
              {{"obritemn", "tradeno"}}),
        table("obrseqno", "seqno C(10)"),
        table("lovecode", "loveid C(10), vat C(10), lovename C(100), shortname C(60), cityname C(30)",
              {{"lovecoden", "loveid"}}),
        table("serseqno", "seqno C(10)"),
        table("trecitem",
              "billno C(10), line_no N(5,1), recpfmt C(2), recpdate D, recphead C(2), recpno3 C(8), erecpno C(10), "
              "amount N(12), taxno C(1), tax N(10), idno C(8), recpnoe C(8), tmark N(1), staxno C(1), smoke N(1), "
              "tradeno C(10), ttype C(2), wakerno C(10), rapdate D, rckdate D, rnote C(20), mnote C(20), ctmno C(10), "
              "pkno I",
              {{"trecitemn", "line_no"}}),
        table("trecp", "billno C(10), titleno C(10), monthno C(10), datadate D, imaxno I", {{"trecpn", "billno"}}),
        table("rpfmt", "line_no N(5,1), recpfmt C(2), rem C(100)", {{"rpfmtn", "line_no"}}),
        table("rpfmt2", "line_no N(5,1), recpfmt C(2), rem C(100)", {{"rpfmtn", "line_no"}}),
        table("saletype", "typeno C(2), tname C(10)", {{"saletypen", "typeno"}}),
        table("stax", "line_no N(5,1), staxno C(1), staxname C(80)", {{"staxn", "line_no"}}),
        table("tax", "line_no N(5,1), taxno C(1), taxname C(20)", {{"taxn", "line_no"}}),
        table("datype", "line_no N(5,1), datatype C(1), rem C(50)", {{"datypen", "line_no"}}),
        table("elsrecp",
              "billno C(10), titleno C(10), monthno C(10), datadate D, inpamt N(14,4), taxamt N(14,4), imaxno I, "
              "recpdate D",
              {{"elserecpn", "billno"}}),
        table("elsritem",
              "line_no N(5,1), recpdate D, datatype C(1), recphead C(2), recpno3 C(8), erecpno C(10), amount N(12), "
              "idno C(8), supname C(60), totbill N(8), tmark N(1), tradeno C(10), rem C(40), seatax C(14), pkno I, "
              "billno C(10), titleno C(10), recpfmt C(2), tax N(10), taxno C(1), recpno C(10)",
              {{"elsritemn", "line_no"}, {"elsritemhr", "recphead+recpno3"}}),
        table("taxmark", "taxno N(1), taxname C(10)"),
        table("schedule", "uptime1..4 C(8), buptime1 C(8), buptime2 C(8), upday C(2), updir C(60), upmodule I"),
    };
    // Each detail view names its master as text, so the compiler does not catch a wrong name, and
    // the master may stand later in the list, as "outp_v" does for "opitem_v". Lines of "opitem_v"
    // are sorted by line_no but identified by recpno and pkno, so a line can be renumbered without
    // losing its identity. An empty order, as in "blankrecp_sv", asks for no sorting. "trecp_sv"
    // is filtered by titleno yet sorted by billno. The two views written as plain definitions need
    // row rules that the helper functions do not offer; their values stand for name, table, rows,
    // field and order.
    std::vector views{
        locked({"wordset8_tv", "wordset8", Rows::NotEmpty, "line_no"}),
        lookupView("usermark_sv", "usermark", "logno", {"logno"}),
        listView("usermark_bv", "usermark", "logno"),
        detailView("phrase_v", "phrase", "phmst_v", "phmstno", {"phrasename"}),
        lookupView("phrase_sv", "phrase", "phmstno", {"phrasename"}),
        masterView("phmst_v", "phmst", "phmstno"),
        locked(lookupView("recpseq_sv", "recpseq", "tradeno", {"tradeno"})),
        masterView("blankrecp_v", "blankrecp", "monthno"),
        detailView("blankrecpi_v", "blankrecpi", "blankrecp_v", "monthno", {"monthno", "recpno"}),
        locked(lookupView("blankrecp_sv", "blankrecp", "monthno", {})),
        locked(lookupView("outp_sv", "outp", "recpno", {"recpno"})),
        detailView("opitem_v", "opitem", "outp_v", "recpno", {"line_no"}),
        locked(lookupView("obrecp_sv", "obrecp", "tradeno", {"tradeno"})),
        detailView("obritem_v", "obritem", "obrecp_v", "tradeno", {"line_no"}),
        masterView("obrecp_v", "obrecp", "tradeno"),
        masterView("trecp_v", "trecp", "billno"),
        locked(lookupView("trecp_sv", "trecp", "titleno", {"billno"})),
        detailView("trecitem_v", "trecitem", "trecp_v", "billno", {"billno"}),
        listView("tax_cv", "tax", "line_no"),
        listView("rpfmt_cv", "rpfmt", "line_no"),
        listView("rpfmt2_cv", "rpfmt2", "line_no"),
        locked({"elsrecp_sv", "elsrecp", Rows::BeginningWithParameter, "billno", {"billno"}}),
        masterView("elsrecp_v", "elsrecp", "billno"),
        detailView("elsritem_v", "elsritem", "elsrecp_v", "billno", {"billno", "line_no"}),
        listView("datype_cv", "datype", "line_no"),
        masterView("outp_v", "outp", "recpno"),
    };
    // Marks each table with "TAX.DBC". The views get no such mark and are passed on as they are.
    return database("tax", std::move(tables), std::move(views));
}

} // namespace qn
