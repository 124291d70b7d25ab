/*
 * Sends mail through SendMailByGmail to the server of the Smtp fixture and compares what Python
 * parsed with what was sent, then goes through the ways in which sending must fail. The last test
 * covers the splitting of text by M_Carray.
 */
#include "output/mail_server.h"

namespace qn {
namespace {

using testing::ElementsAre;

TEST_F(Smtp, AChineseMailWithTwoAttachmentsArrives) {
    // Seven bytes, thirty times: a zero, line ends around a lone dot, which would end an SMTP
    // message if sent bare, and a byte that is not UTF-8.
    const QByteArray binary = QByteArray{"\0\r\n.\r\n\xFF", 7}.repeated(30);
    folder.write("五月 發票.pdf", binary);
    folder.write("upd/b.csv", "1,2");
    const QString subject = "一一三年五月份電子發票明細表,許功蓋 𠮷野家 請查收";
    EXPECT_TRUE(SendMailByGmail(runtime, "大同商行 <shop@a.tw>", "\"Lin, Mei\" <lin@b.tw>; wu@c.tw", subject,
                                "您好\r.\n再見", "gone.pdf;五月 發票.pdf;UPD\\B.csv;;upd\\b.csv"));
    EXPECT_THAT(received(),
                ElementsAre("shop@a.tw > lin@b.tw wu@c.tw shop@a.tw", "大同商行 <shop@a.tw>",
                            "\"Lin, Mei\" <lin@b.tw>, wu@c.tw", subject, R"(text/plain '您好\r\n.\r\n再見')",
                            "五月 發票.pdf " + QString{binary.toHex()}, "b.csv 312c32"));
    EXPECT_EQ(prompts.boxes.back().title, "傳送成功");

    // With the settings' password now wrong, the mail arrives only if the login passed in is used.
    settings.set(setting::mailPassword, "other");
    EXPECT_TRUE(SendMailByGmail(runtime, "shop@a.tw", "wu@c.tw", "x", "<html>好", "", MailLogin{"shop", "s3cret"}));
    EXPECT_EQ(received().back(), "text/html '<html>好'");
}

TEST_F(Smtp, WhatDoesNotArriveIsAFailure) {
    constexpr int ourOwn = 0;
    constexpr int untrustedCertificate = 60;
    EXPECT_EQ(refusal("wu@c.tw\r\nRCPT TO:<spy@d.tw>"), ourOwn);
    EXPECT_EQ(refusal("wu@c.tw", "x\nBcc: spy@d.tw"), ourOwn);
    EXPECT_EQ(refusal("wu"), ourOwn);
    EXPECT_NE(refusal("wu@c.tw;nobody@c.tw"), ourOwn);
    EXPECT_NE(refusal("wu@c.tw", "x", MailLogin{"shop", "s3cret2"}), ourOwn);

    // The server is the same, but its certificate does not cover this name.
    settings.set(setting::mailServer, "localhost:" + port);
    EXPECT_EQ(refusal("wu@c.tw"), untrustedCertificate);
    settings.set(setting::mailServer, "127.0.0.1:" + port);
    makeCertificate("other");
    trust("other");
    EXPECT_EQ(refusal("wu@c.tw"), untrustedCertificate);
}

TEST(SplitText, GivesExactlySoManyParts) {
    // Missing parts are filled with empty ones and surplus parts dropped.
    EXPECT_THAT(M_Carray("x;y;", " ; ", 4), ElementsAre("x", "y", "", ""));
    EXPECT_THAT(M_Carray("a b c", "  ", 2), ElementsAre("a", "b"));
}

} // namespace
} // namespace qn
