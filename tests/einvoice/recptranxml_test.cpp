/*
 * Runs `recptranxml` against small tables and compares the XML files it leaves: C0401 and C0501
 * for an invoice and its cancellation, D0401 and D0501 for an allowance, E0402 for a month's blank
 * ranges. Tests add rows, write a message, then read the file back, either whole through
 * `document` or by selected elements through `contents`. Expected amounts depend on the decimals
 * setting, so tests that check rounding set it first. Refusals are checked by their reason and by
 * the absence of a file.
 */
#include "einvoice/recptranxml.h"

#include "einvoice/fixture.h"
#include "platform/base/file.h"
#include "support/faults.h"

#include <QRegularExpression>

namespace qn {
namespace {

// Shared by the invoice and the allowance, whose rows must therefore give the same buyer. Details
// that are not known are still written, as empty elements.
const QString parties =
    "<Seller><Identifier>12345675</Identifier><Name>青山茶行</Name><Address>迪化街1號</Address>"
    "<PersonInCharge></PersonInCharge><TelephoneNumber>02-2555</TelephoneNumber><FacsimileNumber></FacsimileNumber>"
    "<EmailAddress></EmailAddress><CustomerNumber></CustomerNumber><RoleRemark></RoleRemark></Seller>"
    "<Buyer><Identifier>04595257</Identifier><Name>許記</Name><Address></Address><PersonInCharge></PersonInCharge>"
    "<TelephoneNumber></TelephoneNumber><FacsimileNumber></FacsimileNumber><EmailAddress></EmailAddress>"
    "<CustomerNumber></CustomerNumber><RoleRemark></RoleRemark></Buyer>";

QString document(const QString& type, const QString& root, const QString& children) {
    // The three texts are filled in by one `arg` call, so a percent sign inside the children is
    // not taken for a placeholder.
    return QString{R"(<?xml version="1.0" encoding="UTF-8"?><%2 xmlns="urn:GEINV:eInvoiceMessage:%1:3.1" )"
                   R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
                   R"(xsi:schemaLocation="urn:GEINV:eInvoiceMessage:%1:3.1 %1.xsd">%3</%2>)"}
        .arg(type, root, children);
}

/// The contents of the elements with these names, in the message's order, joined by '|'.
QString contents(const QString& xml, const QString& names) {
    QStringList found;
    // Matches only elements without children: for "Amount" the line's amount is found, and the
    // block of totals with the same name is passed over. An empty element adds an empty part, a
    // missing one adds nothing. The names must not contain capturing groups, since the content is
    // read as group 2.
    const QRegularExpression element{"<(" + names + ")>([^<]*)</"};
    for (const QRegularExpressionMatch& match : element.globalMatch(xml))
        found << match.captured(2);
    return found.join(u'|');
}

struct Writer : InvoiceTest {
    QString file(const QString& type, const QString& number) const {
        const QByteArray bytes = folder.read("xml/" + type + u'/' + type + "_v31_" + number + ".xml");
        // The file must begin with the three-byte UTF-8 mark, which is cut off before the
        // comparison.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<"));
        return QString::fromUtf8(bytes.mid(3));
    }

    QString write(const QString& number, const QString& type) {
        // The blanks after the number must be ignored: the file is looked up under the bare
        // number.
        must(recptranxml(runtime, number + "  ", type));
        return file(type, number);
    }

    void setDecimals(const QString& digits) {
        // One digit each for the decimals of quantity, unit price and amount. "120" writes 1.25 as
        // 1.3, 81.205 as 81.21 and 101.50625 as 102.
        settings.set(SettingField{Mark::One, 250, 3}, digits);
        loadDecimals(settings);
    }

    void addLine(const QString& recpno, Decimal lineNo, const Changes& more) {
        // The counter gives each line of a test its own pkno, rising in the order of adding.
        add("opitem", Changes{{"recpno", recpno}, {"line_no", lineNo}, {"pkno", ++pkno}} + more);
    }

    int pkno = 0;
};

TEST_F(Writer, InvoiceAndItsCancellationAreExactlyTheseBytes) {
    setDecimals("120");
    // Halves round away from zero: 100.5 gives 101 and -2.5 gives -3, while -0.4 gives 0 without a
    // sign. The rate of 12.5 percent becomes 0.125 and is written as 0.13. The two remarks are
    // trimmed and joined, keeping the line break inside, and carryid2 is passed over in favour of
    // carryid1.
    addInvoice("AB1", {{"tradetime", "08:15"},
                       {"idno", "04595257"},
                       {"ctmname", " 許記"},
                       {"taxmark", 2},
                       {"salerrem", "外銷 "},
                       {"remark", " 空運\r\n急件 "},
                       {"importway", 2},
                       {"donamark", 1},
                       {"loveid", "919"},
                       {"carryid1", "/AB+1234"},
                       {"carryid2", "other"},
                       {"chkcode", " 12"},
                       {"saleamo", 100.5_d},
                       {"freeamo", -2.5_d},
                       {"zeroamo", -0.4_d},
                       {"taxrate", 12.5_d},
                       {"tax3", 5},
                       {"tamount", 1234567},
                       {"brecpdate", QDate{2024, 6, 1}},
                       {"btime", "11:05:30"},
                       {"badrem", "開錯"}});
    // Added out of order, the lines are written by line_no but numbered 001 and 002. Amounts come
    // from the unrounded quantity and tax2price, 1.25 x 81.205 = 101.50625, so 102; the stored
    // amount and saleprice of 9 must not show.
    addLine("AB1", 10, {{"goodno", "W1"}, {"tradeqty", -1}, {"tax2price", 0.5_d}, {"amount", 9}});
    addLine("AB1", 2, {{"goodno", "T1"}, {"tradeqty", 1.25_d}, {"tax2price", 81.205_d}, {"saleprice", 9}});
    // Belongs to another invoice whose number merely begins with AB1, and must not be picked up.
    addLine("AB10", 1, {{"goodno", "T1"}});

    EXPECT_EQ(write("AB1", "C0401"),
              document("C0401", "Invoice",
                       "<Main><InvoiceNumber>AB1</InvoiceNumber><InvoiceDate>20240517</InvoiceDate>"
                       "<InvoiceTime>08:15:00</InvoiceTime>" +
                           parties +
                           "<MainRemark>外銷空運\r\n急件</MainRemark><CustomsClearanceMark>2</CustomsClearanceMark>"
                           "<InvoiceType>07</InvoiceType><DonateMark>1</DonateMark><CarrierType>3J0002</CarrierType>"
                           "<CarrierId1>/AB+1234</CarrierId1><CarrierId2>/AB+1234</CarrierId2><PrintMark>N</PrintMark>"
                           "<NPOBAN>919</NPOBAN><RandomNumber> 12 </RandomNumber></Main><Details>"
                           "<ProductItem><Description>烏龍茶</Description><Quantity>1.3</Quantity>"
                           "<UnitPrice>81.21</UnitPrice><Amount>102</Amount><SequenceNumber>001</SequenceNumber>"
                           "</ProductItem><ProductItem><Description>蓋碗</Description><Quantity>-1.0</Quantity>"
                           "<UnitPrice>0.50</UnitPrice><Amount>-1</Amount><SequenceNumber>002</SequenceNumber>"
                           "</ProductItem></Details><Amount><SalesAmount>101</SalesAmount>"
                           "<FreeTaxSalesAmount>-3</FreeTaxSalesAmount><ZeroTaxSalesAmount>0</ZeroTaxSalesAmount>"
                           "<TaxType>9</TaxType><TaxRate>0.13</TaxRate><TaxAmount>5</TaxAmount>"
                           "<TotalAmount>1234567</TotalAmount></Amount>"));
    EXPECT_EQ(write("AB1", "C0501"),
              document("C0501", "CancelInvoice",
                       "<CancelInvoiceNumber>AB1</CancelInvoiceNumber><InvoiceDate>20240517</InvoiceDate>"
                       "<BuyerId>04595257</BuyerId><SellerId>12345675</SellerId><CancelDate>20240601</CancelDate>"
                       "<CancelTime>11:05:30</CancelTime><CancelReason>開錯</CancelReason><Remark></Remark>"));
    // Writing the messages leaves both marks of the invoice as they were.
    EXPECT_EQ(column("select transmark + btransmark from outp"), QStringList{"0"});
}

TEST_F(Writer, AllowanceAndItsCancellationAreExactlyTheseBytes) {
    setDecimals("020");
    addAllowance("D1", {{"datadate", QDate{2024, 5, 20}},
                        {"recpno", "AB1"},
                        {"idno", "04595257"},
                        {"ctmname", "許記"},
                        {"tax3", 5},
                        {"tamount", 106}});
    // Of two rows with the same number, the first supplies the message.
    addAllowance("D1", {{"ctmname", "the second row"}});
    // Here the price is saleprice: 3 x 33.5 = 100.5 is written as 101. The tax is taken before
    // that rounding, 100.5 x 0.05 = 5.025, so 5.03; from 101 it would be 5.05.
    add("obritem", {{"tradeno", "D1"},
                    {"line_no", 7},
                    {"goodno", "T1"},
                    {"tradeqty", 3},
                    {"saleprice", 33.5_d},
                    {"tax2price", 35.175_d}});

    EXPECT_EQ(write("D1", "D0401"),
              document("D0401", "Allowance",
                       "<Main><AllowanceNumber>D1</AllowanceNumber><AllowanceDate>20240520</AllowanceDate>" + parties +
                           "<AllowanceType>2</AllowanceType></Main><Details><ProductItem>"
                           "<OriginalInvoiceDate>20240517</OriginalInvoiceDate>"
                           "<OriginalInvoiceNumber>AB1</OriginalInvoiceNumber>"
                           "<OriginalSequenceNumber>001</OriginalSequenceNumber>"
                           "<OriginalDescription>烏龍茶</OriginalDescription><Quantity>3</Quantity>"
                           "<UnitPrice>33.50</UnitPrice><Amount>101</Amount><Tax>5.03</Tax>"
                           "<AllowanceSequenceNumber>001</AllowanceSequenceNumber><TaxType>9</TaxType></ProductItem>"
                           "</Details><Amount><TaxAmount>5</TaxAmount><TotalAmount>101</TotalAmount></Amount>"));
    // Now the price is tax2price: 3 x 35.175 = 105.525 gives 106, and its tax of 5.27625 gives
    // 5.28. The emptied idno also accounts for the buyer of zeros in the cancellation below.
    execute("update obrecp set recptype = 2, idno = ''");
    EXPECT_EQ(contents(write("D1", "D0401"), "UnitPrice|Amount|Tax"), "35.18|106|5.28");
    // At ten percent the same 105.525 gives 10.5525, written as 10.55.
    execute("update obrecp set taxrate = 10");
    EXPECT_EQ(contents(write("D1", "D0401"), "Tax"), "10.55");
    EXPECT_EQ(write("D1", "D0501"),
              document("D0501", "CancelAllowance",
                       "<CancelAllowanceNumber>D1</CancelAllowanceNumber><AllowanceDate>20240520</AllowanceDate>"
                       "<BuyerId>00000000</BuyerId><SellerId>12345675</SellerId><CancelDate></CancelDate>"
                       "<CancelTime>09:30:00</CancelTime><CancelReason></CancelReason><Remark></Remark>"));
}

TEST_F(Writer, BlankRangesGiveOneFileEach) {
    add("company", {{"titleno", "B02"}, {"idno", "10458575"}});
    // The last number has only three digits. It is padded with blanks to eight and not filled with
    // zeros, as the expected "149     " shows.
    const Changes range{{"monthno", "11304"}, {"rphead3", "AB"}, {"init3", "00000137"}, {"final3", "149"}};
    add("blankrecpi", range + Changes{{"titleno", "B02"}, {"pkno", 12}, {"bridno", "22099131"}});
    add("blankrecpi", range + Changes{{"titleno", "A01"}, {"pkno", 1}});
    add("blankrecpi", range + Changes{{"titleno", "X"}, {"pkno", 2}});
    // A range of another month, which must not add a fourth file.
    add("blankrecpi", {{"monthno", "11306"}, {"titleno", "A01"}, {"pkno", 1}});

    // Whichever operation fails, success is answered only with all three files.
    for (int operation = 1;; ++operation) {
        emptyMessageFolders();
        // Strikes once, at the operation with this number. The number grows until a run finishes
        // before reaching it; that run is undisturbed, and its files are the ones checked below.
        std::optional<Fault> fault{std::in_place, Fault::Once, operation};
        const Result<> written = recptranxml(runtime, "11304", "E0402");
        const bool struck = fault->struck();
        // Lifted before the messages are counted, so that the fault cannot hit the test's own
        // reading. Whether it struck has to be asked first.
        fault.reset();
        ASSERT_TRUE(!written || messages().size() == 3) << operation;
        if (!struck)
            break;
    }
    // The name joins titleno, month and pkno, with pkno 12 appearing as 10012.
    EXPECT_EQ(file("E0402", "B021130410012"),
              document("E0402", "BranchTrackBlank",
                       "<Main><HeadBan>10458575</HeadBan><BranchBan>22099131</BranchBan><InvoiceType>07</InvoiceType>"
                       "<YearMonth>11304</YearMonth><InvoiceTrack>AB</InvoiceTrack></Main><Details>"
                       "<BranchTrackBlankItem><InvoiceBeginNo>00000137</InvoiceBeginNo>"
                       "<InvoiceEndNo>149     </InvoiceEndNo></BranchTrackBlankItem></Details>"));
    // Without a bridno the branch takes the company's number. X is no known company, so both
    // numbers become zeros.
    EXPECT_EQ(contents(file("E0402", "A011130410001"), "HeadBan|BranchBan"), "12345675|12345675");
    EXPECT_EQ(contents(file("E0402", "X1130410002"), "HeadBan|BranchBan"), "00000000|00000000");
}

TEST_F(Writer, PrintingOverridesCarrierAndDonation) {
    // A carrier of eight characters after trimming gets 3J0002; those of seven and ten get CQ0001.
    // A loveid counts only together with donamark. In the last case prtmark 3 wins over both: no
    // carrier, DonateMark 0, and NPOBAN left out instead of written empty.
    const std::vector<std::pair<Changes, QString>> cases{
        {{}, "0||||N"},
        {{{"carryid1", "1234567"}, {"loveid", "919"}}, "0|CQ0001|1234567|1234567|N"},
        {{{"carryid1", " 12345678"}}, "0|3J0002|12345678|12345678|N"},
        {{{"carryid1", "1234567890"}}, "0|CQ0001|1234567890|1234567890|N"},
        {{{"donamark", 1}, {"loveid", "919"}}, "1||||N|919"},
        {{{"donamark", 1}, {"loveid", "919"}, {"carryid1", "12345678"}, {"prtmark", 3}}, "0||||Y"},
    };
    int serial = 0;
    for (const auto& [row, expected] : cases) {
        const QString number = QString::number(++serial);
        addInvoice(number, row);
        const QString xml = write(number, "C0401");
        EXPECT_EQ(contents(xml, "DonateMark|Carrier\\w+|PrintMark|NPOBAN|MainRemark|Customs\\w+"), expected);
        // An invoice without lines still has its Details element, empty, and a buyer without a
        // number is written as zeros.
        EXPECT_EQ(contents(xml, "Identifier|Details|TaxRate"), "12345675|00000000||0.05");
    }
}

TEST_F(Writer, TextsStayWellFormed) {
    // A ">" is escaped only where it would complete "]]>". Dropping the control characters 01 and
    // 1F pulls "]", "]" and ">" together, so escaping has to follow the dropping. The second byte
    // of 許 is a backslash in this encoding and must stay part of the character, while the lone
    // last byte is dropped.
    addInvoice("AB1", {{"ctmname", QByteArray{"A&B <c> \"]]>\" ]\x01]\x1F> \xB3\x5C\t\xA4"}},
                       {"taxmark", 2},
                       {"salerrem", "]]"},
                       {"remark", ">"}});
    EXPECT_EQ(contents(write("AB1", "C0401"), "Name|MainRemark"),
              "青山茶行|A&amp;B &lt;c> \"]]&gt;\" ]]&gt; 許\t|]]&gt;");
}

TEST_F(Writer, EachLiveLineIsWrittenOnce) {
    // A second row for the same goods must neither double the line nor change its name. With W1
    // deleted, the line falls back on the goodno as its description.
    add("goods", {{"goodno", "T1"}, {"goodname", "a second row"}});
    execute("delete from goods where goodno = 'W1'");
    addInvoice("AB1");
    Transaction transaction{runtime.tables()};
    addLine("AB1", 1, {{"goodno", "T1"}});
    addLine("AB1", 1, {{"goodno", "W1"}});
    // Would sort first, but is deleted before the message is written, so it must neither appear
    // nor use up a sequence number.
    addLine("AB1", 0.5_d, {{"goodno", "gone"}});
    // With the two lines before them these make 1001. The sequence number keeps three digits, so
    // after 999 come 000 and 001. No goods are called "T", and T1 must not match by its beginning.
    for (int i = 0; i < 999; ++i)
        addLine("AB1", 2, {{"goodno", "T"}});
    must(transaction.commit());
    execute("delete from opitem where goodno = 'gone'");

    const QString lines = contents(write("AB1", "C0401"), "Description|SequenceNumber");
    EXPECT_TRUE(lines.startsWith("烏龍茶|001|W1|002|T|003|"));
    EXPECT_TRUE(lines.endsWith("|T|999|T|000|T|001"));
    EXPECT_EQ(lines.count(u'|') + 1, 2 * 1001);
}

TEST_F(Writer, WritesNothingForWhatHasNoForm) {
    setDecimals("044");
    // The odd names are added as real invoices, so their refusal is about the file name and not
    // about a missing record.
    for (const char* number : {"../AB1", "A\\B", "C:AB", "A\tB", "", "FINE", "GONE"})
        addInvoice(number);
    execute("delete from outp where recpno = 'GONE'");
    addInvoice("WIDE");
    // The product is 1,000,000,000, which with the four decimals set above needs fourteen digits.
    addLine("WIDE", 1, {{"tradeqty", 100'000}, {"tax2price", 10'000}});
    addInvoice("DIGIT", {{"donamark", 10}});
    addAllowance("D3", {{"recptype", 3}});
    addInvoice("STARS", {{"tamount", 7654321}});
    const QString outp = open("outp")->path();
    // Overwrites the stored digits in the table's file with as many asterisks, so that the field
    // holds no number while the rest of the file keeps its place.
    must(must(File::open(outp, File::Update)).write(must(readFile(outp)).find("7654321"), "*******"));
    // One good name and one bad in the same month: the whole month is refused, with no file for
    // A01 either.
    for (const char* titleno : {"A01", "../x"})
        add("blankrecpi", {{"monthno", "11302"}, {"titleno", titleno}});
    // Two ranges that differ only in their first number lead to the same file name, and one would
    // overwrite the other.
    for (const char* first : {"00000001", "00000051"})
        add("blankrecpi", {{"monthno", "11304"}, {"init3", first}});

    // "FIN" shows that the beginning of a number is not enough to find FINE, and FINE as D0401
    // that an invoice is not taken for an allowance.
    const std::vector<std::array<QString, 3>> cases{
        {"../AB1", "C0401", "file name"}, {"A\\B", "C0501", "file name"},
        {"C:AB", "C0401", "file name"},   {"A\tB", "C0401", "file name"},
        {"", "C0401", "file name"},       {"FIN", "C0401", "no such record"},
        {"GONE", "C0401", "no such"},     {"FINE", "D0401", "no such"},
        {"FINE", "A0101", "A0101"},       {"WIDE", "C0401", "WIDE, line 1 of opitem: the message's Amount"},
        {"DIGIT", "C0401", "DonateMark"}, {"D3", "D0401", "recptype"},
        {"STARS", "C0401", "tamount"},    {"11302", "E0402", "file name"},
        {"11304", "E0402", "share"},      {"11306", "E0402", "no blank range"},
    };
    const auto expectRefusal = [&](const QString& number, const QString& type, const QString& reason) {
        const Result<> result = recptranxml(runtime, number, type);
        EXPECT_TRUE(!result && result.error().message.contains(reason)) << number.toStdString();
    };
    for (const auto& [number, type, reason] : cases)
        expectRefusal(number, type, reason);

    // This company has an idno but no titleno. It must not stand in as the seller for A01, whose
    // own idno is emptied next.
    add("company", {{"idno", "10458575"}});
    execute("update company set idno = '' where titleno = 'A01'");
    expectRefusal("FINE", "C0401", "seller");
    expectRefusal("11304", "E0402", "seller");
    // Checked once at the end, this covers all the refusals above.
    EXPECT_EQ(folder.files("xml").size(), 0);
}

TEST_F(Writer, TakesAStoredTimeWithItsSecondsAndRefusesOneThatNamesNoTime) {
    // The stored time and the one written; an empty second part means that the message is refused.
    // A missing hour digit or missing seconds are filled in, so "8:05" becomes "08:05:00".
    const std::pair<const char*, const char*> cases[] = {
        {"08:15", "08:15:00"}, {"10:00:25", "10:00:25"}, {"8:05", "08:05:00"}, {"", ""}, {"25:00", ""}, {"10.30", ""},
    };
    // The time of issue and the time of a cancellation alike.
    const std::tuple<const char*, const char*, const char*> messages[] = {
        {"C0401", "tradetime", "InvoiceTime"},
        {"C0501", "btime", "CancelTime"},
    };
    // Runs on across both messages, so that each case has its own invoice and a file from an
    // earlier case cannot satisfy a later check.
    int serial = 0;
    for (const auto& [message, field, element] : messages)
        for (const auto& [stored, written] : cases) {
            SCOPED_TRACE(std::string{message} + " " + stored);
            const QString number = "T" + QString::number(++serial);
            addInvoice(number, {{field, stored}});
            const Result<> result = recptranxml(runtime, number, message);
            if (*written) {
                ASSERT_TRUE(result) << result.error().message.toStdString();
                EXPECT_EQ(contents(file(message, number), element), written);
            } else {
                // The reason must name both the invoice and the field, so that the bad row can be
                // found.
                EXPECT_TRUE(!result && result.error().message.contains(number) &&
                            result.error().message.contains(field));
                EXPECT_FALSE(folder.exists(QString{"xml/%1/%1_v31_%2.xml"}.arg(message, number)));
            }
        }
}

TEST_F(Writer, FolderSettingIsAPrefix) {
    addInvoice("AB1");
    // Creates the folder that the second prefix must find, although the setting spells it in
    // capitals and with a drive letter.
    folder.write("drives/D/Turnkey/keep", "");
    // The setting is put straight before the file name with no separator added, so "xml\my" gives
    // "xml/myC0501_v31_AB1.xml".
    for (const auto& [prefix, path] :
         {std::pair{"", ""}, {"d:\\TURNKEY\\", "drives/D/Turnkey/"}, {"xml\\my", "xml/my"}}) {
        settings.set(setting::c0501Folder, prefix);
        must(recptranxml(runtime, "AB1", "C0501"));
        EXPECT_TRUE(folder.exists(path + QString{"C0501_v31_AB1.xml"})) << prefix;
    }
    // A folder that does not exist is reported with its full path and is not created.
    settings.set(setting::c0501Folder, "nowhere\\");
    EXPECT_TRUE(failed(recptranxml(runtime, "AB1", "C0501"), Error::Missing, folder.path("nowhere")));
}

} // namespace
} // namespace qn
