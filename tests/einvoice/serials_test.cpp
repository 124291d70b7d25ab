/*
 * Checks the two serial counters, getbotno with its one-letter prefix and getserno with its date,
 * through their answers and through what they leave stored. Peeking must leave the table as it
 * was, taking must store what it hands out, and a failure must change nothing. The last test lets
 * four processes take from both counters at once.
 */
#include "einvoice/ranges/serials.h"

#include "einvoice/range_fixture.h"
#include "support/processes.h"

#include <list>

namespace qn {
namespace {

using Serials = RangeTest;
using testing::ElementsAre;

TEST_F(Serials, CounterPeeksTakesAndGivesBack) {
    // Type 0 peeks, 1 takes and 2 gives back. Giving back A00041 while it is the stored serial
    // steps down to A00040; giving back another one leaves the counter and answers the next,
    // A00042. A new prefix does not restart the count: B after A00041 gives B00042.
    const struct {
        const char *stored, *prefix, *type, *given;
        Value answer;
        const char* left;
    } cases[] = {
        {"", "A", "1", "", "A00001", "A00001"},
        {"A00041", "B", "0", "", "B00042", "A00041"},
        {"A00041", "B", "1", "", "B00042", "B00042"},
        {" 12345", "", "1", "", " 12346", " 12346"},
        {"A00041", "A", "2", "A00041", "A00040", "A00040"},
        {"A00041", "A", "2", "A00042", "A00042", "A00041"},
        {"A00041", "A", "2", "A00040", "A00042", "A00041"},
        {"A00000", "A", "2", "A00000", "A00001", "A00000"},
        {"A00041", "A", "7", "", false, "A00041"},
        {"A99999", "A", "1", "", "failed", "A99999"},
        {"A00041", "AB", "1", "", "failed", "A00041"},
    };
    for (const auto& [stored, prefix, type, given, answer, left] : cases) {
        SCOPED_TRACE(std::string{stored} + " type " + type + ' ' + given);
        makeTable("taxseqno", {{{"recpseqno", stored}}});
        // An error becomes the text "failed", which keeps it apart from the plain false that an
        // unknown type answers.
        EXPECT_EQ(runtime.run("getbotno", {"taxseqno", "recpseqno", prefix, type, given}).value_or("failed"), answer);
        EXPECT_THAT(column("select recpseqno from taxseqno"), ElementsAre(left));
    }
}

TEST_F(Serials, EachDateCountsInARowOfItsOwn) {
    add("serseqno", {{"seqno", "2402289999"}});
    const auto serial = [&](const char* date, const char* type) {
        return runtime.run("getserno", {date, type}).value_or("failed");
    };
    EXPECT_EQ(serial("240229", "0"), "2402290001");
    // An unknown type answers like a peek here, unlike getbotno, and stores nothing.
    EXPECT_EQ(serial("240229", "7"), "2402290001");
    // 9999 is the last number of a day, so the row 2402289999 has no successor.
    EXPECT_EQ(serial("240228", "1"), "failed");
    EXPECT_EQ(serial("1130229", "1"), "failed");
    EXPECT_THAT(column("select seqno from serseqno"), ElementsAre("2402289999"));

    EXPECT_EQ(serial("240229", "1"), "2402290001");
    EXPECT_EQ(serial("240229", "1"), "2402290002");
    EXPECT_THAT(column("select seqno from serseqno"), ElementsAre("2402289999", "2402290002"));
}

TEST_F(Serials, FourProcessesNeverShareOne) {
    std::list<Child> stations;
    for (int station = 0; station < 4; ++station) {
        stations.emplace_back([&] {
            QStringList taken;
            for (int i = 0; i < 50; ++i) {
                taken << must(getbotno(runtime, "taxseqno", "recpseqno", "A", SerialUse::Take));
                taken << must(getserno(runtime, "240229", SerialUse::Take));
            }
            // A child process has its own memory, so its serials come back through a file named
            // after the station.
            folder.write("taken/" + QString::number(station), taken.join(u' ').toUtf8());
        });
    }
    for (Child& station : stations)
        ASSERT_TRUE(station.succeeded());

    QSet<QByteArray> different;
    for (const QByteArray& taken : folder.files("taken"))
        for (const QByteArray& serial : taken.split(' '))
            different << serial;
    // Four stations take 50 of each kind, 200 per counter. The two kinds differ in form and cannot
    // hide a duplicate of each other.
    EXPECT_EQ(different.size(), 2 * 200);
    EXPECT_THAT(column("select recpseqno from taxseqno"), ElementsAre("A00200"));
    EXPECT_THAT(column("select seqno from serseqno"), ElementsAre("2402290200"));
}

} // namespace
} // namespace qn
