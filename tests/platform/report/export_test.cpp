/*
 * Lays out one sample document, writes it in each export format, and reads the result back with
 * outside tools, with Python or with the program's own reader. The fixture adds a picture and an
 * awkward label to the page head, so escaping is tested along with layout. Expected numbers follow
 * from 250 rows on seven pages, which have six breaks between them. The last tests make an export
 * fail or die, and check what is left in the folder.
 */
#include "fixture.h"
#include "platform/base/durable_file.h"
#include "platform/base/text.h"
#include "platform/report/export.h"
#include "support/faults.h"
#include "support/processes.h"

#include <QDir>
#include <QImage>
#include <QThread>

namespace qn::report {
namespace {

using testing::ElementsAre;

// A leading = could be taken for a formula in a workbook, <b>& for markup in HTML, and the braces
// and backslash for control characters in rich text.
constexpr const char* hostile = "=1+1 <b>&{\\}";

/// On the seven pages of the sample, with a picture and a text that every format must escape.
class Export : public ReportTest {
protected:
    Export() {
        QImage logo{40, 20, QImage::Format_RGB32};
        logo.fill(Qt::red);
        logo.save(folder.path("logo.png"));
        // The additions go right behind "head 26", so they belong to the head band and are
        // repeated on each page.
        const QString more = QString{"head 26\npicture 0 0 30 15 | 'logo.png'\nlabel 35 11 60 6 | "} + hostile;
        document = must(laidOut(sampleForm().replace("head 26", more), sampleRows()));
    }

    // The name is relative to the test folder. Both passwords are empty unless a test gives them.
    Result<> write(Format format, const QString& name, const QString& user = {}, const QString& owner = {}) {
        return exportDocument(document, format, folder.path(name), {folder.path(), user, owner});
    }

    // Runs inside the test folder, so tools can be given bare file names.
    ProgramRun run(const QString& program, const QStringList& arguments) const {
        return runProgram(program, arguments, folder.path());
    }

    Document document;
};

TEST_F(Export, EachRowOfThePdfIsOnItsPage) {
    must(write(Format::Pdf, "out.pdf"));
    const QStringList pages = run("pdftotext", {"-layout", "out.pdf", "-"}).output.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 7);
    for (int row = 1; row <= 250; ++row) {
        // Rows count from 1 and pages from 0, hence the row - 1 before the whole-number division.
        // Exactly one line of that page may hold the number.
        const QStringList lines = pages[(row - 1) / sampleRowsPerPage].split(u'\n').filter(sampleNumber(row));
        ASSERT_EQ(lines.size(), 1) << row;
        // The space after the number keeps row 1 from matching row 10.
        EXPECT_TRUE(lines[0].contains(QString{"許功蓋商行%1 "}.arg(row))) << lines[0].toStdString();
    }
    // Spaces are removed first, because -layout puts in spaces to imitate the positions on the
    // page.
    for (const char* text : {"發票明細表", "第7頁,共7頁", "31,375,156.88"})
        EXPECT_EQ(QString{pages[6]}.remove(u' ').count(text), 1) << text;
    EXPECT_TRUE(run("pdfinfo", {"out.pdf"}).output.contains("(A4)"));
}

TEST_F(Export, PasswordsProtectThePdf) {
    const auto opens = [&](const QString& password) {
        return run("qpdf", {"--password=" + password, "--check", "out.pdf"}).status == 0;
    };
    must(write(Format::Pdf, "out.pdf", "密碼1"));
    // With just a user password set, the file must not open without one.
    EXPECT_FALSE(opens(""));
    EXPECT_TRUE(opens("密碼1"));

    must(write(Format::Pdf, "out.pdf", "reader", "owner"));
    EXPECT_FALSE(opens("wrong"));
    const QString shown = run("qpdf", {"--password=owner", "--show-encryption", "out.pdf"}).output;
    for (const char* line : {"Supplied password is owner password", "AESv3", "modify anything: not allowed"})
        EXPECT_TRUE(shown.contains(line)) << shown.toStdString();
    // The user password is enough to read the text, although changes are not allowed.
    EXPECT_TRUE(run("pdftotext", {"-upw", "reader", "out.pdf", "-"}).output.contains(sampleNumber(250)));
}

TEST_F(Export, TheWorkbookHasNumbersDatesAndNoFormula) {
    must(write(Format::Workbook, "out.xlsx"));
    // Prints five lines: row and break counts, headings, the last data row with its cell types,
    // the awkward label, and the total.
    const QString found = runPython(R"(
import openpyxl
sheet = openpyxl.load_workbook("out.xlsx").active
rows = list(sheet.rows)
data = [row for row in rows if str(row[0].value).startswith("AB")]
print(len(data), len(sheet.row_breaks.brk))
print(*[cell.value for cell in rows[2]])
print(*[f"{cell.data_type}:{cell.value}" for cell in data[-1]], data[-1][4].number_format)
print(rows[1][1].data_type, rows[1][1].value)
print(rows[-2][0].value, rows[-2][4].value))",
                                    folder.path());
    // The cells hold full values, such as 12500.0625, and leave rounding to the number format. The
    // label has type s, so it was stored as text and not as a formula.
    EXPECT_THAT(found.trimmed().split(u'\n'),
                ElementsAre("250 6", "發票號碼 日期 買受人 稅額 金額",
                            "s:AB00000250 d:2024-05-11 00:00:00 s:許功蓋商行250 n:12500.0625 n:250001.25 #,##0.00",
                            QString{"s "} + hostile, "總計 31375156.875"));
    // Nothing but the finished workbook may be added to the folder.
    EXPECT_THAT(folder.files().keys(), ElementsAre("logo.png", "out.xlsx"));
}

TEST_F(Export, TheTextIsAligned) {
    must(write(Format::Text, "out.txt"));
    const QString text = QString::fromUtf8(folder.read("out.txt"));
    // The form feeds stand between the pages, so seven pages have six.
    EXPECT_EQ(text.count(u'\f'), 6);
    const QStringList rows = text.split("\r\n").filter("AB0");
    ASSERT_EQ(rows.size(), 250);
    // The total row sets the width. It is measured in code page 950 bytes, where a Chinese
    // character counts as two columns.
    const int width = cp950::width(text.split("\r\n").filter("總計").value(0));
    for (const QString& row : rows) {
        EXPECT_EQ(cp950::width(row), width);
        EXPECT_EQ(row.indexOf("許"), rows[0].indexOf("許"));
    }
}

TEST_F(Export, HtmlAndRichTextEscapeWhatTheyHold) {
    must(write(Format::Html, "out.html"));
    must(write(Format::RichText, "out.rtf"));
    // Rich text writes a character as a signed 16-bit number, so the script takes it modulo 65536:
    // -1 stands for 65535. Escaped braces are removed before counting, as only the structural ones
    // have to balance.
    const QString found = runPython(R"(
import html.parser, re
class Reader(html.parser.HTMLParser):
    tags, texts = [], []
    def handle_starttag(self, tag, attributes): self.tags.append(tag)
    def handle_data(self, text): self.texts.append(text)
Reader().feed(open("out.html", encoding="utf-8").read())
print([Reader.tags.count(tag) for tag in ("section", "img", "b")], "許功蓋商行250" in Reader.texts,
      r"=1+1 <b>&{\}" in Reader.texts)
rich = open("out.rtf", encoding="ascii").read()
plain = re.sub(r"\\u(-?\d+)\?", lambda code: chr(int(code[1]) % 65536), rich)
bare = re.sub(r"\\[\\{}]", "", rich)
print(rich.count(r"\pagebb"), bare.count("{") == bare.count("}"), "許功蓋商行250" in plain, r"&\{\\\}" in rich))",
                                    folder.path());
    // Seven sections and seven pictures match the pages. No b tag is found, so the one in the
    // label came through as text.
    EXPECT_THAT(found.trimmed().split(u'\n'), ElementsAre("[7, 7, 0] True True", "6 True True True"));
}

TEST_F(Export, ASavedDocumentOpensByItsExtension) {
    folder.write("xml/.keep", {});
    must(write(Format::OwnDocument, "xml/out.XFF"));
    must(write(Format::Xml, "out.XML"));
    for (const char* name : {"xml/out.XFF", "out.XML"}) {
        const Document read = must(readDocument(folder.path(name)));
        EXPECT_EQ(read.paper, document.paper);
        ASSERT_EQ(read.pageCount(), 7);
        // Compares the last page item by item. Both length and order must agree, as
        // std::ranges::equal checks them.
        EXPECT_TRUE(std::ranges::equal(read.pages[6], document.pages[6], [](const Item& a, const Item& b) {
            return a.kind == b.kind && a.band == b.band && a.place == b.place && a.style == b.style &&
                   a.text == b.text && a.value == b.value;
        }));
    }
}

TEST_F(Export, AGarbledOrHostileDocumentIsRefused) {
    must(write(Format::OwnDocument, "good.xff"));
    const QByteArray root = R"(<report version="1" width="210" height="297">)";
    // The cases cover an external entity, input cut short, a place with a number missing and one
    // far too large, a foreign root element, an empty file and a changed byte. Each must end in an
    // error that names the file, not in a partly read document.
    const std::pair<const char*, QByteArray> cases[] = {
        {"entity.xml", R"(<!DOCTYPE report [<!ENTITY e SYSTEM "file:///etc/passwd">]>)" + root +
                           R"(<page><label band="head" place="0 0 9 9">&e;</label></page></report>)"},
        {"cut.xml", root + "<page/><page>"},
        {"place.xml", root + R"(<page><line band="head" place="0 0 1e300"/></page></report>)"},
        {"other.xml", "<Invoice/>"},
        {"empty.xff", ""},
        {"cut.xff", folder.read("good.xff").left(900)},
        {"bomb.xff", folder.read("good.xff").replace(10, 1, "\x7F")},
    };
    for (const auto& [name, content] : cases) {
        folder.write(name, content);
        EXPECT_TRUE(failed(readDocument(folder.path(name)), Error::Damaged, name)) << name;
    }
}

TEST_F(Export, AFullDiskLeavesTheOlderFile) {
    // One page is enough here and keeps the repeated exports short.
    must(document.keepOnly({1, 1}));
    for (const Format format : {Format::Pdf, Format::Workbook, Format::RichText, Format::Html, Format::Text,
                                Format::OwnDocument, Format::Xml}) {
        folder.write("out", "older");
        const Result<> written = [&] {
            // The fault lives only inside this lambda, so the checks that follow work on a normal
            // disk.
            const Fault fault{Fault::DiskFull, 2};
            return write(format, "out", "secret");
        }();
        EXPECT_TRUE(failed(written, Error::Failed, folder.path("out")));
        EXPECT_EQ(folder.read("out"), "older");
        // The unfinished new file must be gone as well.
        EXPECT_THAT(folder.files().keys(), ElementsAre("logo.png", "out"));
    }
}

TEST_F(Export, WhatAKilledExportLeftGoesWithTheNextButALiveOnesStays) {
    must(document.keepOnly({1, 1}));
    const auto hidden = [&](const QString& name) {
        return QDir{folder.path()}.entryList({'.' + name + ".*.new"}, QDir::Files | QDir::Hidden);
    };
    // Another export that is still being written.
    Child live{[&] {
        FileReplacement file = must(FileReplacement::begin(folder.path("live.pdf")));
        must(file.append("half"));
        must(file.flush());
        // Keeps this export alive, with its file unfinished, until the kill at the end of the
        // test.
        QThread::sleep(600);
    }};
    // The loop below counts on this file, so it has to exist first.
    while (hidden("live.pdf").isEmpty())
        QThread::msleep(10);
    for (const auto& [format, name] : {std::pair{Format::Pdf, "x.PDF"},
                                       {Format::Workbook, "x.xlsx"},
                                       {Format::Html, "x.html"},
                                       {Format::RichText, "x.rtf"}}) {
        // A kill at an early operation may come before there is a file to leave, so the number
        // rises until one stays behind.
        for (int operation = 1; hidden(name).isEmpty(); ++operation) {
            ASSERT_LT(operation, 50) << name;
            Child{[&] {
                const Fault fault{Fault::Kill, operation};
                ignore(write(format, name));
            }}.succeeded();
        }
        // The next export has another name, yet it must clear what the killed one left in the same
        // folder.
        must(write(format, QString{"next-"} + name));
        EXPECT_EQ(hidden(name), QStringList{}) << name;
        // The file of the export still running must survive that cleaning.
        EXPECT_EQ(hidden("live.pdf").size(), 1) << name;
    }
    live.kill();
}
} // namespace
} // namespace qn::report
