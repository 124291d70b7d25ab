/*
 * Runs the table look-ups against a small open price table and checks what a matching key, an
 * unmatched key and a closed table give. The fixture fills the table and keeps its cursor, which
 * the single-row look-ups move to the row they find. getbfldname evaluates an expression over
 * several rows of one key and joins the results.
 */
#include "core/look_ups.h"

#include "core/scripts.h"
#include "core/table_access.h"
#include "platform/script/script_engine.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

namespace qn {
namespace {

class LocalLookUps : public testing::Test, public TestRuntime {
protected:
    LocalLookUps() {
        // A10 comes first and begins with A1, and the first A1 row is deleted below, so a look-up
        // that matched prefixes or saw deleted rows would return the wrong name.
        must(runtime.sql().execute("insert into price values ('A10', 'S', 1, 'ten', 10, '2024-01-10', 1), "
                                   "('A1', 'S', 1, 'gone', 0, '', 1), ('A1', 'S', 1, '茶', 1.5, '2024-01-01', 1), "
                                   "('A1', 'L', 1, 'large', 2, '2024-01-02', 1), ('A1', 'L', 2, 'two', 3, '', 1)"));
        must(runtime.sql().execute("delete from price where name = 'gone'"));
    }

    std::shared_ptr<Cursor> prices = must(createdbf(
        runtime, "price", {"no C(8)", "size C(1)", "pack N(2)", "name C(10)", "cost N(8,2)", "day D", "sold L"}));
};

TEST_F(LocalLookUps, GiveTheFirstRowOfAWholeKeyOrATypedBlank) {
    EXPECT_EQ(must(getfldname(runtime, "A1  ", "price", "no", "name")), "茶");
    EXPECT_EQ(must(get2fldname(runtime, "A1", "L", "price", "no", "size", "cost")), 2);
    EXPECT_EQ(must(get3fldname(runtime, "A1", "L", 2, "price", "no", "size", "pack", "name")), "two");
    // The look-up moved the shared cursor to 'two', the fifth row inserted; the deleted row still
    // counts in the numbering.
    EXPECT_EQ(prices->rowNumber(), 5);

    for (const Change& blank : Changes{{"name", ""}, {"cost", 0}, {"day", QDate{}}, {"sold", false}})
        EXPECT_EQ(must(getfldname(runtime, "A", "price", "no", blank.field)), blank.value);
    EXPECT_TRUE(prices->atEnd());
    EXPECT_TRUE(failed(getfldname(runtime, "A1", "closed", "no", "name"), Error::Missing, "closed"));
}

TEST_F(LocalLookUps, ServeInAnExpression) {
    ScriptEngine engine;
    offerRuntime(engine, runtime);
    EXPECT_EQ(must(engine.evaluate("getfldname(no + '0', 'price', 'no', 'name')", Row{prices->structure(), 1, {"A1"}})),
              "ten");
}

TEST_F(LocalLookUps, JoinTheFirstRowsOfAKey) {
    runtime.environment().dateForm = DateForm::YearMonthDay;
    const auto joined = [&](const char* key, const char* fields, const char* type, int count) {
        return getbfldname(runtime, key, "price", "no", fields, type, count);
    };
    EXPECT_EQ(must(joined("A1", "size+name", "C", 2)), "S茶,Llarge,");
    EXPECT_EQ(must(joined("A1", "day", "D", 1)), "2024/01/01");
    // The three rows give 1.5+1, 2+1 and 3+2; the result is the 5 of the last row, not the total
    // 10.5.
    EXPECT_EQ(must(joined("A1", "cost + pack", "N", 9)), 5);
    EXPECT_EQ(must(joined("' or '1", "cost", "N", 1)), "");
    // A blank key gives an empty text even though the field does not exist.
    EXPECT_EQ(must(joined(" ", "missing", "C", 1)), "");
    EXPECT_TRUE(failed(joined("A1", "(select 1)", "C", 1), Error::Invalid));
}

} // namespace
} // namespace qn
