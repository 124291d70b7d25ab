#pragma once

#include "cmdbar/entry_setup.h"
#include "forms/form_properties.h"

namespace qn {

/// The navigator's properties beside the cursors.
struct NavigatorSetup : EntryCursors {
    QString pmainkey = "ctmno";
    /// A script expression over the form's controls that gives the key shown.
    QString psqlpkobj = "ooKey.fgetkey1.text1.value";
    /// The host's form and the item grids of its pages (`pgridname`, `pgridname2` to `pgridname9`, `pgridnamea`),
    /// for the host's own use: the buttons act on neither.
    QString pformname = "form1";
    std::array<QString, 10> pgridnames{"xbrowse1"};
};

/// What the navigator needs of the form that holds it.
class NavigatorHost {
public:
    virtual ~NavigatorHost() = default;

    /// `pDispkey` and `pcsview`.
    virtual FormProperties& properties() = 0;
    /// The value of `psqlpkobj`.
    virtual Value shownKey() = 0;
    /// `onoffbtn`.
    virtual void switchButtons(int where) = 0;
    virtual void bell() = 0;
    virtual void refresh() = 0;
};

/// The four moves of the record navigator, in its three modes: keys found by local SQL (`pcsview`), the master's
/// own rows (local tables and views), or keys found by the server (`pSqlview`).
class RecordMoves {
public:
    RecordMoves(Runtime& runtime, NavigatorHost& host, const NavigatorSetup& setup)
        : runtime_(runtime), host_(host), setup_(setup) {}

    void top() { move(Move::Top); }
    void back() { move(Move::Back); }
    void next() { move(Move::Next); }
    void end() { move(Move::End); }

private:
    enum class Move { Top, Back, Next, End };

    void move(Move move);
    /// False when the move stops.
    bool byKeys(Move move, const std::shared_ptr<Cursor>& master, bool server);
    bool byRows(Move move, Cursor& master);
    void warn(const QString& chinese, const QString& english);

    Runtime& runtime_;
    NavigatorHost& host_;
    const NavigatorSetup& setup_;
};

} // namespace qn
