/*
 * Checks that transcode trims blanks, percent-encodes UTF-8 and answers "unknow" for a lone
 * surrogate.
 */
#include "forms/transcode.h"

#include "support/checks.h"

namespace qn {
namespace {

TEST(Transcode, EncodesAsAUriComponent) {
    EXPECT_EQ(transcode(" a b/茶\\'-_.!~*()+% "), "a%20b%2F%E8%8C%B6%5C'-_.!~*()%2B%25");
    EXPECT_EQ(transcode(QChar{0xD800}), "unknow");
}

} // namespace
} // namespace qn
