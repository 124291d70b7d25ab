/*
 * Describes the database "st", with the tables for customers, sales persons and goods and a few
 * smaller ones, and the views that read them. The function only builds definitions and touches no
 * file. Field lists are written as text that table() expands and parses, so a mistake in them
 * shows when the function runs, not when it is compiled. Views name their table and fields as text
 * as well, and a renamed field has to be changed in both lists.
 */
#include "schema/catalogue/notation.h"

namespace qn {

DatabaseDefinition stDatabase() {
    using namespace notation;
    // Fields are made in the order written, also where numbers run out of step: attention1 comes
    // after attention9, and birthdate1 after birthdate9. A range yields one field for each number,
    // so the four clauses of "posgset" make 33 fields. Names such as photo01 and sysfld01 are
    // written out because a range would drop the zero. The tenth list price is spelled listpric10
    // and stands outside the range, since "listprice10" would have eleven characters and a DBF
    // field name holds ten. Each line of text but the last must end in a comma and a blank, or two
    // clauses run together.
    std::vector tables{
        table("ctm",
              "ctmno C(10), ctmname C(50), shortname C(50), tel1 C(20), tel2 C(20), fax1 C(20), fax2 C(20), "
              "mobtel C(20), email C(50), addresss C(60), addresss2 C(60), addresss3 C(60), addressc C(60), "
              "addressr C(60), attention C(30), attention2..9 C(30), attention1 C(30), president C(30), payment C(40), "
              "paytype N(1), payday N(3), idno C(10), debtday N(2), credit N(10), usecredit N(10), debt N(14,3), "
              "rem M, initdebt N(14,3), discrate N(10,4), areano C(10), salesno C(10), outside N(2), placeno C(10), "
              "datadate D, kindno C(10), ctmkindno N(1), ectmname C(50), abbrname C(10), contact1 C(20), "
              "contact2 C(20), contact3 C(20), sendtel1 C(20), sendtel2 C(20), sendtel3 C(20), addr1..4 C(80), "
              "basevalue N(10), startdate D, curtype C(3), tbkname M, taccount C(20), cur_p C(3), prepay N(14,4), "
              "dts C(12), website C(50), gradeno C(10), markno C(10), comeinno C(10), okrate N(14,4), countryno C(10), "
              "seqno C(4), atel2..10 C(100), aemail2..10 C(100), taxmark N(1), ctmtype N(1), birthdate D, sex N(1), "
              "enddate D, smark N(1), srem C(40), cidno C(10), tax N(10), ctmkname C(20), udcname1..5 C(20), "
              "photo01 C(50), photo02 C(50), photo03 C(50), photo04 C(50), ctmnote C(50), ctmnamer C(80), "
              "ctmnamer2 C(80), ctmnamer3 C(80), ctmidno C(10), ctmidno2 C(10), ctmidno3 C(10), sender C(10), "
              "deptno C(10), paymday N(5), tax3in I, paytrem C(20), salesno2 C(10), deptno2 C(10), dtgno C(20), "
              "ctmno2 C(10), ctmname2 C(80), sysfld01 C(30), sysfld02 C(30), sysfld03 C(30), sysfld04 C(30), "
              "blood N(1), marrymk N(1), hobby C(50), aceseundem C(10), eundem C(20), birthplace C(30), qseqno C(4), "
              "pointqty N(13,3), rctmno1 C(10), rctmno2 C(10), csmark I, sex2..10 I, birthdate2..9 D, birthdate1 D, "
              "pidno C(10), recpmk I, crgradeno C(10), crareano C(10), crjobname C(20), crcomeinno C(10), tellist M, "
              "vipno C(40), password C(25), stdate D, baspoint N(13,3)",
              {{"ctmm", "ctmname"}, {"ctmt", "tel1"}, {"ctmad", "addressc"}, {"ctmn", "ctmno"}, {"ctmid", "idno"}}),
        table("sales",
              "salesno C(10), salesname C(10), tel C(20), mobile C(20), saddr C(60), startdate D, emptype C(30), "
              "rem M, leftdate D, photopath C(40), comrate N(10,4), stopmark I, dtgno C(20), email C(60), "
              "deptno C(10), salesno2 C(10), srate N(10,4)",
              {{"salesn", "salesno"}}),
        table("seqno", "ctmseqno C(10), outseqno C(10), goodseqno C(10), outpseqno C(10), inpseqno C(10)"),
        table("goods",
              "goodno C(20), goodname C(98), spec C(98), quantity N(13,3), safeqty N(13,3), stocks C(15), "
              "listprice N(14,4), cur_c C(3), cost N(14,4), cur_s C(3), unit C(4), unitf C(4), supno C(10), "
              "kindno C(25), initqty N(13,3), pquan N(10,4), pquan1 N(10,4), punit1 C(4), pquan2 N(10,4), punit2 C(4), "
              "desc1 M, desc2 M, lastout D, lastin D, rem M, nw N(8,3), gw N(8,3), gwunit C(4), gweight N(8,3), "
              "meas N(8,3), photopath C(50), discrate N(10,4), listprice1..5 N(14,4), sgoodno C(30), gbarcode C(25), "
              "poday N(10), poqty N(13,3), lowqty N(13,3), upqty N(13,3), lastpri N(14,4), lastcost N(14,4), "
              "artcost N(14,4), mancost N(14,4), manucost N(14,4), oemcost N(14,4), levelman N(14,4), "
              "levelmau N(14,4), leveloem N(14,4), model C(40), size1 C(40), mark1 C(40), cur_li C(3), cur_lc C(3), "
              "totcost N(14,4), totlevel N(14,4), grate N(10,4), packing C(40), dts C(12), datadate D, "
              "measunit N(10,4), scost N(14,4), pkqty N(13,4), stopmark N(1), desc11 M, desc12 M, packing2 C(40), "
              "pdcost N(14,3), pdcost1 N(14,3), udcname1..15 C(20), unitgw N(14,4), ugwexpress C(50), "
              "limitprice N(14,4), udcname16..30 C(20), mgoodno C(20), listprice6..9 N(14,4), listpric10 N(14,4), "
              "cobmk I, scqty N(13,3), rgoodno C(20), lminqty N(13,3), gverno C(20), mpqty N(13,3), uniqty N(13,3), "
              "cccode C(30), maxqty1..10 N(13,3), discrate1..10 N(10,4), mprice1..10 N(14,4), selfmark I, gtaxmark I, "
              "pgmark N(1), curtype1..6 C(3), cprice1..6 N(14,4), pointtype I, pointqty N(14,4), mgrate N(14,5), "
              "notaxmk I, staxmk I, stax N(14,4), shmark I, nonqty N(13,3), atvday I, gmark I, zmark I",
              {{"goodn", "goodno"}, {"goodbc", "gbarcode"}, {"goodna", "goodname"}}),
        table("addr", "serno C(6), fatherno C(6), name C(16), areano C(5), type C(4), scoop C(100)"),
        table("posgset", "thno C(10), thname C(20), goodno1..30 C(20), tindex C(4)", {{"posgsetn", "thno"}}),
    };
    // The lookup views filter and sort by the same field, the one that identifies a row of their
    // table. Those of goods and posgset are locked as well, so no field of them is marked as
    // updatable. The last view is written as a plain definition, whose values stand for name,
    // table and rows in that order: it has the fields of "ctm" but takes no rows from it.
    std::vector views{
        locked(lookupView("goods_sv", "goods", "goodno", {"goodno"})),
        lookupView("ctm_sv", "ctm", "ctmno", {"ctmno"}),
        lookupView("addr_sv", "addr", "serno", {"serno"}),
        lookupView("sales_sv", "sales", "salesno", {"salesno"}),
        locked(lookupView("posgset_sv", "posgset", "thno", {"thno"})),
        locked({"delivery_tv", "ctm", Rows::None}),
    };
    // Moves both lists in, and marks each table as belonging to "ST.DBC". None of the tags above
    // is made with candidate(), so these tables do not themselves refuse a second row with the
    // same ctmno or goodno; code that adds rows has to see to that.
    return database("st", std::move(tables), std::move(views));
}

} // namespace qn
