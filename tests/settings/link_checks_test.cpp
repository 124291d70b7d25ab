/*
 * Checks that qrCodeKey returns exactly the 32 characters after the QRCode tag, ignores what
 * follows them, and gives nothing for 31 or without the tag's brackets.
 */
#include "settings/link_checks.h"

#include "support/checks.h"

namespace qn {
namespace {

TEST(QrCodeKey, TakesThe32CharactersAfterTheTagOrNothing) {
    const QString key = "0123456789ABCDEF0123456789ABCDEF";
    EXPECT_EQ(qrCodeKey("<Reply><QRCode>" + key + "GHIJKLMN</QRCode>"), key);
    EXPECT_EQ(qrCodeKey("QRCode=" + key), std::nullopt);
    EXPECT_EQ(qrCodeKey("<QRCode>" + key.left(31)), std::nullopt);
}

} // namespace
} // namespace qn
