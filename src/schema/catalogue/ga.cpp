/*
 * Describes the database "ga": one table, "company", and one view that looks its rows up by
 * titleno.
 */
#include "schema/catalogue/notation.h"

namespace qn {

DatabaseDefinition gaDatabase() {
    using namespace notation;
    // Both tags index titleno, so either name gives the same order.
    std::vector tables{
        table("company",
              "titleno C(10), datadate D, titlename C(60), titlepath C(20), prntype N(2), addresss C(60), tel1 C(20), "
              "fax1 C(20), indo C(8), president C(20), taxno C(10), idno C(14), areano C(10), clsdate D, clsdate1 D, "
              "busitypeno C(1), tpayno C(1), chkrpno N(2), recpform N(2), ap401no C(8), cpytype C(1), cpyidno C(10), "
              "cpyname C(12), cpyareano C(4), cpytel C(11), cpyext C(5), cpynote C(50), remark M",
              {{"titlen", "titleno"}, {"companyn", "titleno"}}),
    };
    // Filtered and ordered by the same field, which the two tags above index.
    std::vector views{
        lookupView("company_sv", "company", "titleno", {"titleno"}),
    };
    return database("ga", std::move(tables), std::move(views));
}

} // namespace qn
