#pragma once

#include "cmdbar/edit_cycle.h"
#include "cmdbar/record_moves.h"
#include "support/tables/catalogue_test.h"

namespace qn {

/// A form without widgets for the rules: it keeps the flags and notes the switches.
struct TestHost final : EntryHost, NavigatorHost {
    FormProperties& properties() override { return form; }
    Mode mode() const override { return mode_; }
    void setMode(Mode mode) override { mode_ = mode; }
    QString caption() const override { return "test"; }
    QString document() const override { return {}; }
    void switchBar(std::span<const char* const> codes) override {
        bar = QStringList(codes.begin(), codes.end()).join(' ');
    }
    void switchNavigator(std::span<const QString> codes) override {
        navigator = QStringList(codes.begin(), codes.end()).join(' ');
    }
    void enableNavigator(bool enabled) override { navigatorEnabled = enabled; }
    void focusKey() override {}
    void refresh() override {}
    void runSearch() override {}
    void runPrint() override {}
    void adjust() override {}
    void release() override {}
    Value shownKey() override { return key; }
    void switchButtons(int where) override { ends = where; }
    void bell() override { ++bells; }

    FormProperties form;
    Mode mode_ = Mode::Browse;
    QString bar, navigator;
    bool navigatorEnabled = true;
    Value key;
    int ends = 0;
    int bells = 0;
};

/// The rules over cursors of tables of its own: `head` with `no` and the soft-delete fields, `line` with `no`,
/// `pkno` and `line_no`.
class CycleTest : public CatalogueTest {
protected:
    CycleTest();

    /// Heads and, for each, two lines; the views stand on the first head.
    void makeHeads(const QStringList& numbers);
    /// "A1:1,2 A2:1,2", of the stored rows; "A1*" for a marked head.
    QString stored();

    std::shared_ptr<Cursor> head, lines;
    TestHost host;
    BarSetup bar;
    NavigatorSetup navigator;
    EditCycle cycle{runtime, host, bar};
    RecordMoves moves{runtime, host, navigator};
};

} // namespace qn
