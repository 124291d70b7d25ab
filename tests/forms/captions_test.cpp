/*
 * Checks that withHotKey turns the \< marker into Qt's ampersand, bracketing a letter that ends a
 * Chinese caption and doubling a literal ampersand.
 */
#include "forms/captions.h"

#include "support/checks.h"

namespace qn {
namespace {

TEST(Captions, MarkTheirHotKey) {
    EXPECT_EQ(withHotKey("存檔\\<S"), "存檔(&S)");
    EXPECT_EQ(withHotKey("R&D \\<list"), "R&&D &list");
}

} // namespace
} // namespace qn
