/*
 * Checks that errHandler joins the five values it is given into one prompt, parted by carriage
 * returns, and shows it as a wait rather than a box.
 */
#include "schema/error_handler.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

namespace qn {
namespace {

struct ErrorHandler : testing::Test, TestRuntime {};

TEST_F(ErrorHandler, WaitsForAKeyUnderTheFiveLinesInEnglish) {
    errHandler(runtime, 1234, "File does not exist.", "USE sales", "SALES.PRG", 42);
    // front() needs an element, so an empty list must end the test here.
    ASSERT_EQ(prompts.waits.size(), 1);
    EXPECT_EQ(prompts.waits.front(), "Error number: 1234\rError message: File does not exist.\r"
                                     "Line of code with error: USE sales\rLine number of error: 42\r"
                                     "Program with error: SALES.PRG");
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
} // namespace qn
