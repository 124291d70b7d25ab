/*
 * Checks that inserting or copying a line which cannot be stored leaves the lines and the current
 * row as they were, and what the operations do without a current row.
 */
#include "forms/lines.h"
#include "forms/lines_fixture.h"

namespace qn {
namespace {

TEST_F(ItemLines, AnOperationThatFailsChangesNothing) {
    Cursor unbuffered = must(runtime.tables().cursor("opitem"));
    EXPECT_TRUE(failed(copyLine(unbuffered), Error::Duplicate));
    EXPECT_EQ(listed(unbuffered), "[A1] B2 C2.1 D3");
    EXPECT_EQ(stored(), "[A1] B2 C2.1 D3");

    // A tenth line does not fit a number of one digit.
    Cursor nine = Cursor::inMemory(must(Structure::parse({"goodno C(5)", "no N(1)"})), {9, {"A", 7}});
    const QString before = listed(nine, "no");
    EXPECT_FALSE(insertLine(nine));
    EXPECT_FALSE(copyLine(nine));
    EXPECT_EQ(listed(nine, "no"), before);
}

TEST(Lines, WithoutACurrentRowAndWithMemos) {
    Cursor lines =
        Cursor::inMemory(must(Structure::parse({"goodno C(5)", "no I", "rem M"})), {{"A", 5, "a"}, {"B", 7, "b"}});
    // Row 0 is no row: the insert then succeeds without adding a line, and the delete removes none
    // but renumbers 5 and 7 to 1 and 2.
    must(lines.goTo(0));
    must(insertLine(lines));
    EXPECT_EQ(ItemLines::listed(lines, "no"), "A5 B7");
    must(deleteLine(lines, true));
    EXPECT_EQ(ItemLines::listed(lines, "no"), "A1 [B2]");
    // The copy of B takes no memo along, so its text is empty.
    must(copyLine(lines));
    EXPECT_EQ(ItemLines::listed(lines, "rem"), "Aa Bb [B]");
}

} // namespace
} // namespace qn
