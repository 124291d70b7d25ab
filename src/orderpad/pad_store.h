#pragma once

#include "sales/catalogue.h"

namespace qn {
class Runtime;
class Transactional;
} // namespace qn

namespace qn::orderpad {

using sales::HostTable;

/// The pad's tables. On the server the menus and options carry `ts_`, the goods, customers and the table map `st_`.
namespace table {
inline constexpr HostTable tsmenu{"tsmenu", "ts_"}, tsmmk{"tsmmk", "ts_"}, tsmmg{"tsmmg", "ts_"},
    tsmmgs{"tsmmgs", "ts_"}, tsmmgt{"tsmmgt", "ts_"}, tsmmkt{"tsmmkt", "ts_"}, tsmmgp{"tsmmgp", "ts_"},
    tstst{"tstst", "ts_"}, tststm{"tststm", "ts_"}, tststg{"tststg", "ts_"}, tststgi{"tststgi", "ts_"},
    tsmenui{"tsmenui", "ts_"}, taste{"taste", "ts_"}, tsfset{"tsfset", "ts_"}, holitem{"holitem", "sa_"};
inline constexpr HostTable goods{"goods", "st_"}, ctm{"ctm", "st_"}, tstable{"tstable", "st_"}, tsarea{"tsarea", "st_"},
    toutp{"toutp", "st_"};
/// The lines of the tables' open orders, keyed by the `tradeno` of their head in `toutp`.
inline constexpr HostTable toutpi{"toutpi", "st_"};
/// The older map's layout of one row an area: `tstable` in its folder, `ts_tstable` on the server.
inline constexpr HostTable areaMap{"tstable", "ts_"};
} // namespace table

/// One place that knows whether the pad works on the local tables or on `_xconnectionid`, and how each table is
/// called there. Reads go through the catalogue; statements name their tables with `nameOf` and bind every value.
class PadStore {
public:
    PadStore(Runtime& runtime, bool onServer) : runtime_(runtime), catalogue_(runtime, onServer) {}

    Runtime& runtime() const { return runtime_; }
    bool onServer() const { return catalogue_.onServer(); }
    QString nameOf(HostTable table) const { return catalogue_.nameOf(table); }
    /// The operators of the logins, `psusermark`, is `ts_usermark` on the server.
    QString userMarks() const { return onServer() ? "ts_usermark" : "psusermark"; }

    /// Keys match whole; the rows come sorted by `order`, stably.
    Result<std::vector<Row>> rows(HostTable table, const Changes& keys, const QStringList& order = {},
                                  const QStringList& fields = {});
    Result<std::optional<Row>> first(HostTable table, const Changes& keys, const QStringList& fields = {});
    Result<std::vector<Row>> query(const QString& statement, const Parameters& parameters = {});
    /// The rows that it met.
    Result<std::int64_t> execute(const QString& statement, const Parameters& parameters = {});
    /// For a `Transaction` that makes several statements all or nothing.
    Result<Transactional*> store();

    sales::Catalogue& catalogue() { return catalogue_; }

private:
    Result<Database*> database();

    Runtime& runtime_;
    sales::Catalogue catalogue_;
};

} // namespace qn::orderpad
