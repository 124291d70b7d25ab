#include "forms/key_search.h"

#include "core/runtime.h"
#include "support/tables/catalogue_test.h"

namespace qn {
namespace {

using Found = std::optional<RowNumber>;

/// Customers stored out of the order of their keys.
class KeySearchTest : public CatalogueTest {
protected:
    KeySearchTest() {
        makeTable("ctm", {{{"ctmno", "C002"}}, {{"ctmno", "C001"}}, {{"ctmno", "C123456789"}}, {{"ctmno", "D1"}}});
    }

    Found find(const Value& code, KeySearch search, const KeySource& source = {}) {
        return must(findKey(runtime, source, code, search));
    }
};

TEST_F(KeySearchTest, FindsTheRowOfAWholeKeyOrOfItsBeginning) {
    const struct {
        Value code;
        KeySearch search;
        Found row;
    } cases[] = {
        {"C001", KeySearch::Whole, 2},
        {"C001  ", KeySearch::Whole, 2},
        {"C00", KeySearch::Whole, {}},
        {" C001", KeySearch::Whole, {}},
        {"C00", KeySearch::Prefix, 2},
        {"C1", KeySearch::Prefix, 3},
        {"E", KeySearch::Prefix, {}},
        {"C002", KeySearch::Seek, 1},
        {"C0", KeySearch::Seek, {}},
        // A code longer than the field is cut to it, as it would be when stored.
        {"C1234567890", KeySearch::Whole, 3},
        {"C12345678", KeySearch::Whole, {}},
    };
    for (const auto& given : cases)
        EXPECT_EQ(find(given.code, given.search), given.row)
            << given.code.text().toStdString() << " " << static_cast<int>(given.search);
}

TEST_F(KeySearchTest, LooksAmongTheRowsOfAnOpenCursorAndMovesNone) {
    const auto picked = runtime.cursors().add(
        "picked", Cursor::inMemory(must(Structure::parse({"code C(4)"})), {{"P1"}, {"C001"}, {"P3"}}));
    must(picked->last());
    const KeySource source{.pshowselect = "picked", .pshowkey = "code"};
    EXPECT_EQ(find("C001", KeySearch::Whole, source), Found{2});
    EXPECT_EQ(find("P", KeySearch::Prefix, source), Found{1});
    EXPECT_EQ(find("C002", KeySearch::Whole, source), Found{}) << "only in the table";
    EXPECT_EQ(picked->value("code"), Value{"P3"});

    // An alias that stands on the table itself is searched in the table, which it does not move either.
    const auto table = must(runtime.tables().open("ctm"));
    const auto customers = runtime.cursors().add("ctm", must(cursorOver(table)), table);
    must(customers->last());
    EXPECT_EQ(find("C002", KeySearch::Seek), Found{1});
    EXPECT_EQ(find("C001", KeySearch::Whole), Found{2});
    EXPECT_EQ(customers->value("ctmno"), Value{"D1"});
}

} // namespace
} // namespace qn
