#pragma once

#include "platform/table/row.h"

#include <optional>
#include <vector>

namespace qn::orderpad {

class PadStore;
class TableHolds;

/// What a touch on a table does, the host's `pcmdtype`.
enum class TableCommand { Order = 0, Clear, Reserve, Change, Split, Merge, MergeCheckout };

/// What the host knows of a button when it is touched.
struct TableButton {
    std::int64_t pkno = 0;
    QString tableno;
    QString state; ///< as last drawn
    int bind = 0;  ///< `tablebind`
    bool layoutMode = false;
    QString master; ///< on the area map, `btrem<n>`: the master table of a merged one
};

/// The border of a touch area.
enum class TableMark { None, Layout, Picked, Member };

/// The order form `output4` and what it is given.
struct OrderRequest {
    QString tableno, time, area, operatorNo, schedule;
    bool addMode = false;
    /// The occupant mark (`opuser`) that the order's station holds on the table while the order form is open.
    QString station;
};

/// A table that the split form lays out; the one with the main table's number is the main table itself.
struct SplitTable {
    QString tableno;
    Decimal top, left, width, height;
    int people = 0;
};

/// The table-map screen, seen from its commands. Each form is modal and gives its answer back.
class TableMapHost {
public:
    struct Operator {
        QString number, schedule; ///< `cUserno`, `cSchno`
    };

    virtual ~TableMapHost() = default;
    /// `class2`, or `class3` when `second`.
    virtual Operator checkOperator(bool second) = 0;
    /// Returns when the order form has closed.
    virtual void takeOrder(const OrderRequest& request) = 0;
    /// `sptable`; none when the user gives the split up.
    virtual std::optional<std::vector<SplitTable>> splitTable(const QString& tableno, const QString& area,
                                                              std::int64_t pkno) = 0;
    virtual void setTimer(bool on) = 0;
    virtual void mark(std::int64_t pkno, TableMark mark) = 0;
    /// The rows changed: draw the buttons of the area again, adding and removing as the rows say.
    virtual void tablesChanged() = 0;
    /// The layout editor's row of a table (`tstable_v`), which may hold changes not saved yet; none when it has none.
    virtual std::optional<Row> layoutRow(std::int64_t /*pkno*/) { return std::nullopt; }
    /// Fills the layout editor (`getkey2` to `getkey11`) from that row.
    virtual void showLayout(const Row& /*table*/) {}
    /// Whether the user asked for the checkout-lock handling (`stextbox1` "鎖定處理"); the map ends it.
    virtual bool isHandlingLocks() const { return false; }
    virtual void endLockHandling() {}
    virtual QString computerName() const = 0;
};

/// The command state that the host's form set keeps between touches.
struct TableMapState {
    TableCommand command = TableCommand::Order;
    QString area;  ///< `pNowareano`
    QString picks; ///< `pPklist`: ",3,7,12"
    std::int64_t oldPkno = 0;
    QString oldTradeno, oldTableno, oldArea;
    QString mergeTableno;
    std::int64_t mergePkno = 0;
    bool addMode = false;
    bool resizing = false; ///< `pTablesize` or `pTablemove`
    std::int64_t layoutPkno = 0;
};

/// The start that the touches of both maps share: the paid-table guard, then the layout mode, in which the touch
/// marks the table and, when `fillsEditor`, gives the editor's row of it to `showLayout`. While the host resizes or
/// moves tables a layout touch selects nothing. False when the touch ends there.
bool startTouch(PadStore& store, TableMapHost& host, TableMapState& state, const TableButton& button, bool fillsEditor);
/// Clear: a table is picked once, with a message when it is picked again. False when it was picked already.
bool pickOnce(PadStore& store, TableMapHost& host, TableMapState& state, std::int64_t pkno);

/// The other areas that have a table of this number. An open order (`toutp`) names its table by number alone, so
/// such a table's order cannot be told from theirs.
Result<QStringList> areasSharing(PadStore& store, const QString& area, const QString& tableno);
/// Refuses a table whose number another area has too, with a message that names the areas. True when refused.
Result<bool> refuseSharedNumber(PadStore& store, const QString& area, const QString& tableno);

/// Seats the table of an order that is sent, inside the send's transaction: its state, seating time, diners and
/// amount. Refused, saying why, while another area has a table of its number, or once the order's station no longer
/// holds the table's mark (another station took the table over): the order would be stored beside another's.
Result<> seatTable(PadStore& store, const OrderRequest& request, Decimal total, int diners);
/// Drops the open orders of a table that is cleared, their heads and their lines, inside the clearing's transaction,
/// so that a head never goes without its lines.
Result<> dropTableOrders(PadStore& store, const QString& tableno);

/// The commands of a touch on a table of the map whose rows are one a table (`tstable`).
/// Each command's writes are all or nothing; a failure is returned, to be shown alone.
class TableMap {
public:
    TableMap(PadStore& store, TableMapHost& host) : store_(store), host_(host) {}

    TableMapState state;

    Result<> touch(const TableButton& button);
    /// "執行": carries out the picks of a clear, a reserve or a merge, all or nothing.
    Result<> carryOut();

private:
    Result<> order(const TableButton& button);
    Result<> clear(const TableButton& button);
    Result<> change(const TableButton& button);
    Result<> merge(const TableButton& button);
    Result<> splitOrUndo(const TableButton& button);
    Result<> split(const Row& main, TableHolds& holds);
    Result<> undoSplit(const Row& main, TableHolds& holds);

    Result<std::optional<Row>> read(const QString& tableno);
    Result<std::optional<Row>> read(std::int64_t pkno);
    Result<QString> operatorOfLogin();
    Result<> lockHandling(const QString& tableno, const Row& table, bool checked, const QString& mark, bool& refused);
    Result<> startSecondScreen();
    Result<> redrawMergedGroup(const QString& tableno);
    Result<bool> refuseMerging(const Row& table);
    void endChange();
    QString name() const;
    /// The occupant mark that this station writes: its id, and after it the name that the cashiers know it by.
    QString station() const;

    PadStore& store_;
    TableMapHost& host_;
};

} // namespace qn::orderpad
