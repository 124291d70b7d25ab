#include "examples/entry/entry_screen.h"

#include "core/init.h"
#include "core/positions.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/look.h"
#include "schema/ui/routines.h"
#include "support/processes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace qn {
namespace {

/// What a station does to a line of the invoice in its entry: "delete", "add" (goods and quantity), "quantity" or
/// "price".
struct LineChange {
    QString kind;
    int row = 0;
    QString text;
    QString goods = {};
};

void make(EntryForm& form, const LineChange& change) {
    QTableView& table = form.xbrowse1->Grid1->table();
    if (change.kind == "delete") {
        user::clickCell(table, change.row, 0);
        user::click(form.xbrowse1->Scmdbtn2);
    } else if (change.kind == "add") {
        user::clickCell(table, change.row - 1, 0);
        user::press(Qt::Key_Down);
        user::type(change.goods);
        user::press(Qt::Key_Tab);
        user::type(change.text);
        user::press(Qt::Key_Tab);
    } else {
        user::clickCell(table, change.row, change.kind == "quantity" ? 1 : 2);
        user::type(change.text);
        user::press(Qt::Key_Tab);
    }
}

/// The invoice as a station shows it: "AB1 1575 | T001 2x630 W001 1x315".
QString document(EntryForm& form) {
    const auto head = form.cursor("outp_v");
    QStringList lines;
    for (const Row& line : must(form.cursor("opitem_v")->rows()))
        lines << line["goodno"].text() + ' ' + line["tradeqty"].number().toString() + 'x' +
                     line["saleprice"].number().toString();
    return head->value("recpno").text() + ' ' + head->value("amount").number().toString() + " | " + lines.join(' ');
}

constexpr int aLongWhile = 60'000;

struct Case {
    const char* name;
    LineChange other, here;
    QString otherFirst, hereFirst; ///< the stored invoice when that station saves first
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

const Case cases[] = {
    {"DeleteThereQuantityHere",
     {"delete", 1, {}},
     {"quantity", 0, "3"},
     "AB1 1260 | T001 2x630",
     "AB1 2205 | T001 3x630 W001 1x315"},
    {"AddThereQuantityHere",
     {"add", 2, "2", "W001"},
     {"quantity", 0, "3"},
     "AB1 2205 | T001 2x630 W001 1x315 W001 2x315",
     "AB1 2205 | T001 3x630 W001 1x315"},
    {"PriceThereQuantityHere",
     {"price", 0, "600"},
     {"quantity", 1, "4"},
     "AB1 1515 | T001 2x600 W001 1x315",
     "AB1 2520 | T001 2x630 W001 4x315"},
    {"QuantityThereDeleteHere",
     {"quantity", 1, "5"},
     {"delete", 0, {}},
     "AB1 2835 | T001 2x630 W001 5x315",
     "AB1 315 | W001 1x315"},
};

/// Two stations, each a process of its own with its own runtime, open the invoice AB1 for an edit at the same time,
/// change its lines each in its own way, and save one after the other: the other station first, or this one.
class TwoStations : public EntryScreen, public testing::WithParamInterface<std::tuple<Case, bool>> {
protected:
    TwoStations() {
        settings.set(setting::browseAfterSave, u'1');
        makeTaxInclusiveInvoice("AB1", "09:00:00");
    }

    /// The other station: the example screen in a process of its own, over the same folder (the test below).
    std::unique_ptr<QProcess> otherStation(const LineChange& change) {
        auto other = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QN_STATION_FOLDER", folder.path());
        environment.insert("QN_STATION_CHANGE",
                           QStringList{change.kind, QString::number(change.row), change.text, change.goods}.join(u','));
        other->setProcessEnvironment(environment);
        other->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=OtherStation.DISABLED_EditsAndSavesWhenTold", "--gtest_also_run_disabled_tests"});
        EXPECT_TRUE(other->waitForStarted());
        return other;
    }

    /// The invoice as stored, in the form of `document`.
    QString storedDocument() {
        const Cursor head = must(runtime.sql().query("select recpno, amount from outp where recpno = 'AB1'"));
        const Cursor lines = must(runtime.sql().query(
            "select goodno, tradeqty, saleprice from opitem where recpno = 'AB1' order by line_no"));
        QStringList listed;
        must(lines.forEach([&](const Row& line) {
            listed << line["goodno"].text() + ' ' + line["tradeqty"].number().toString() + 'x' +
                          line["saleprice"].number().toString();
        }));
        return head["recpno"].text() + ' ' + head["amount"].number().toString() + " | " + listed.join(' ');
    }

    /// The invoice's head against the sum of its stored lines: "1575 0 1575 = 1575".
    QString storedTotals() {
        const Cursor head = must(runtime.sql().query("select amount, tax, tamount from outp where recpno = 'AB1'"));
        const Cursor lines = must(runtime.sql().query("select sum(amount) as n from opitem where recpno = 'AB1'"));
        return head["amount"].number().toString() + ' ' + head["tax"].number().toString() + ' ' +
               head["tamount"].number().toString() + " = " + lines["n"].number().toString();
    }

    /// The amount of the invoice in its message, as the real launcher's writer puts it there.
    QString salesAmountInTheMessage() {
        const ProgramRun run =
            runProgram(QN_PROGRAMS "/launcher", {"do", "recptranxml", "AB1", "C0401"}, folder.path());
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        const QString message = QString::fromUtf8(folder.read("xml/C0401/C0401_v31_AB1.xml"));
        const QRegularExpressionMatch found = QRegularExpression{"<SalesAmount>([^<]*)<"}.match(message);
        return found.hasMatch() ? found.captured(1) : message;
    }
};

/// The other station of the test below, run by it as a program of its own: it opens AB1 for an edit, makes its
/// change and says so; when told, it saves, and writes what it was told and what it shows.
TEST(OtherStation, DISABLED_EditsAndSavesWhenTold) {
    const QString folder = qEnvironmentVariable("QN_STATION_FOLDER");
    const QStringList change = qEnvironmentVariable("QN_STATION_CHANGE").split(u',');
    if (folder.isEmpty() || change.size() != 4)
        GTEST_SKIP() << "run by the test of two stations";
    TestClock clock;
    TestPrompts told;
    TestDesktop desktop;
    Registry registry;
    Runtime station{folder, {clock, told, desktop, registry, folder + "/key/secrets.key"}};
    StartUp startUp = startUpWithSchema();
    startUp.buildDatabases = {};
    must(Init(station, startUp));
    applyProgramValues(station);
    applyLook();
    station.settings().set(setting::browseAfterSave, u'1');
    EntryForm other{station};
    FormTest::show(other);
    entry::press(other, "topbtn");
    entry::press(other, "editbtn");
    make(other, {change[0], change[1].toInt(), change[2], change[3]});
    const auto write = [&](const QString& name, const QString& content) {
        QFile file{folder + u'/' + name};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content.toUtf8()) >= 0);
    };
    write("other.ready", document(other));
    ASSERT_TRUE(user::waitUntil([&] { return QFile::exists(folder + "/other.save"); }));
    entry::press(other, "savebtn");
    write("other.told", told.messages().join('\n') + "\n--\n" + document(other));
}

TEST_P(TwoStations, TheSecondToSaveIsToldAndShownTheStoredInvoiceAndTheHeadKeepsToItsLines) {
    const auto& [each, otherFirst] = GetParam();
    open();
    press("topbtn");
    press("editbtn");
    const std::unique_ptr<QProcess> other = otherStation(each.other);
    ASSERT_TRUE(user::waitUntil([&] { return folder.exists("other.ready"); }));
    make(*form, each.here);
    const auto saveThere = [&] {
        folder.write("other.save", {});
        ASSERT_TRUE(other->waitForFinished(aLongWhile));
        ASSERT_EQ(other->exitCode(), 0);
    };
    if (otherFirst)
        saveThere();
    press("savebtn");
    if (!otherFirst)
        saveThere();

    const QString stored = otherFirst ? each.otherFirst : each.hereFirst;
    EXPECT_EQ(storedDocument(), stored);
    const QStringList there = QString::fromUtf8(folder.read("other.told")).split("\n--\n");
    ASSERT_EQ(there.size(), 2);
    const QString toldHere = prompts.messages().join('\n');
    // The station that saved second is told, in the bar's words, and shown the invoice as it is stored.
    const QString toldSecond = otherFirst ? toldHere : there[0];
    EXPECT_TRUE(toldSecond.startsWith("存檔不成功!請檢查及重新輸入!(")) << toldSecond.toStdString();
    EXPECT_TRUE(toldSecond.endsWith("\nAnother station has changed this document since it was read here. Nothing "
                                    "of this entry was saved; the document is shown as it is stored now."))
        << toldSecond.toStdString();
    EXPECT_EQ(otherFirst ? there[0] : toldHere, "");
    EXPECT_EQ(otherFirst ? document(*form) : there[1], stored);
    EXPECT_EQ(form->pCondflag(), Mode::Browse);

    const QString amount = stored.section(' ', 1, 1);
    EXPECT_EQ(storedTotals(), amount + " 0 " + amount + " = " + amount);
    EXPECT_EQ(salesAmountInTheMessage(), amount);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoStations, testing::Combine(testing::ValuesIn(cases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Case, bool>>& param) {
                             return std::string{std::get<0>(param.param).name} +
                                    (std::get<1>(param.param) ? "_SavedThereFirst" : "_SavedHereFirst");
                         });

} // namespace
} // namespace qn
