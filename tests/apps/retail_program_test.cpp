#include "apps/fixture.h"
#include "platform/base/text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace qn {
namespace {

constexpr int aWhile = 60'000;

/// The pole display at the other end of a pseudo-terminal, which the shop's COM1 links to.
class PoleDisplay {
public:
    explicit PoleDisplay(const QString& folder) {
        if (openpty(&ours_, &theirs_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error{"no pseudo-terminal"};
        QDir{folder}.mkpath("ports");
        QFile::link(ttyname(theirs_), folder + "/ports/COM1");
    }
    PoleDisplay(const PoleDisplay&) = delete;
    PoleDisplay& operator=(const PoleDisplay&) = delete;
    ~PoleDisplay() {
        ::close(theirs_);
        ::close(ours_);
    }

    /// What arrives until the display has been quiet for a while.
    QString read() const {
        constexpr int quiet = 2'000;
        std::string bytes;
        pollfd waiting{ours_, POLLIN, 0};
        std::array<char, 256> buffer{};
        while (poll(&waiting, 1, quiet) == 1) {
            const ssize_t got = ::read(ours_, buffer.data(), buffer.size());
            if (got <= 0)
                break;
            bytes.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return cp950::decode(bytes);
    }

private:
    int ours_ = -1, theirs_ = -1;
};

/// The retail example as `./run retail` starts it: the program in the sample company's folder, which holds the
/// company's settings, on a screen of 1366 by 768.
struct RetailProgram : Programs {
    ~RetailProgram() override {
        for (QProcess* till : {&program, &other}) {
            till->kill();
            till->waitForFinished();
        }
        screen.terminate();
        screen.waitForFinished();
    }

    void start(int places, bool english) {
        for (const int position : {250, 251, 252})
            setSwitch("_xsysmark", position, QChar{static_cast<char16_t>(u'0' + places)});
        setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
        startScreen();
        startTill(program);
    }

    void startScreen() {
        screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
        while (!screen.canReadLine())
            ASSERT_TRUE(screen.waitForReadyRead(aWhile));
        display = "DISPLAY=:" + screen.readLine().trimmed();
    }

    void startTill(QProcess& till) const {
        static const QString retail = QN_PROGRAMS "/retail";
        till.setWorkingDirectory(folder.path());
        till.start("env", {"-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", display,
                           "QN_KEY_FILE=" + folder.path("key/secrets.key"),
                           "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0", retail});
    }

    /// How many windows of that title show.
    qsizetype windowsTitled(const QString& title) const {
        const ProgramRun found = xdotool({"search", "--onlyvisible", "--name", title});
        return found.status == 0 ? found.output.trimmed().split('\n').size() : 0;
    }

    ProgramRun xdotool(const QStringList& arguments) const {
        return runProgram("env", QStringList{display, "timeout", "30", "xdotool"} + arguments);
    }

    /// The place and size of the window of that title, once it shows; a null rectangle when none comes.
    QRect awaitWindow(const QString& title) const {
        const ProgramRun found = xdotool({"search", "--sync", "--onlyvisible", "--name", title});
        if (found.status != 0)
            return {};
        const ProgramRun geometry = xdotool({"getwindowgeometry", "--shell", found.output.split('\n').front()});
        QRect place;
        for (const QString& line : geometry.output.split('\n')) {
            const int value = line.section(u'=', 1).toInt();
            if (line.startsWith("X="))
                place.moveLeft(value);
            else if (line.startsWith("Y="))
                place.moveTop(value);
            else if (line.startsWith("WIDTH="))
                place.setWidth(value);
            else if (line.startsWith("HEIGHT="))
                place.setHeight(value);
        }
        return place;
    }

    bool shows(const QString& title) const { return xdotool({"search", "--onlyvisible", "--name", title}).status == 0; }

    /// Within the screen's window: the tiles lie four to a row from its top left, the kind of tiles above them and
    /// the new sale at the right end of that row.
    void clickTile(int tile) const { click(QPoint{75 + 118 * (tile % 4), 151 + 138 * (tile / 4)}); }
    void clickNewSale() const { click(QPoint{window.width() - 68, 39}); }
    void click(QPoint within) const {
        const QPoint at = window.topLeft() + within;
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }
    void press(const QStringList& keys) const { xdotool(QStringList{"key", "--delay", "100"} + keys); }

    bool made = makeSampleCompany(folder.path());
    PoleDisplay pole{folder.path()};
    QString display = "DISPLAY=";
    QProcess screen;
    QProcess program, other;
    QRect window;
};

/// The amount as shown at that many places, not as a part of a longer number.
QRegularExpression amount(const char* value, int places) {
    const QString shown = Decimal::parse(value).value_or(Decimal{}).toString(places);
    return QRegularExpression{"(?<![0-9.])" + QRegularExpression::escape(shown) + "(?![0-9])"};
}

class RetailAtItsStart : public RetailProgram, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(RetailAtItsStart, SellsInTheCompanysPlacesTaxesOnTheKindItOffersAndBoundsTheAddOn) {
    const auto [places, english] = GetParam();
    start(places, english);
    const QString addOnForm = english ? "Add-on purchase" : "加購";
    window = awaitWindow(english ? "Retail touch sales" : "零售觸控銷售");
    ASSERT_FALSE(window.isNull()) << program.readAllStandardError().toStdString();

    // Two of 凍頂烏龍 at 120 earn up to two 茶點小酥 at 10, taxed on "三聯" in either language. Taken none of, the
    // third bought earns none and no form asks; the pole shows the quantity in the company's places too.
    clickTile(1);
    EXPECT_TRUE(pole.read().contains(amount("126", places)));
    clickTile(1);
    ASSERT_FALSE(awaitWindow(addOnForm).isNull());
    press({"Down", "Return"});
    QString shown = pole.read();
    EXPECT_TRUE(shown.contains(amount("252", places))) << shown.toStdString();
    clickTile(1);
    shown = pole.read();
    EXPECT_FALSE(shows(addOnForm));
    EXPECT_TRUE(shown.contains(amount("3", places)) && shown.contains(amount("378", places))) << shown.toStdString();
    // On a new sale the arrow stops at two.
    clickNewSale();
    clickTile(1);
    clickTile(1);
    ASSERT_FALSE(awaitWindow(addOnForm).isNull());
    press({"Up", "Up", "Up", "Up", "Up", "Return"});
    shown = pole.read();
    EXPECT_TRUE(shown.contains(amount("273", places))) << shown.toStdString();

    // The commission tiles, after the user agrees to drop the sale: the invoice box's first kind taxes them.
    click({200, 39});
    press({"Down", "Return"});
    QTest::qWait(1'000);
    press({"Return"});
    clickTile(2);
    shown = pole.read();
    EXPECT_TRUE(shown.contains(amount("35", places))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(amount(places == 1 ? "36.8" : "36.75", places))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PlacesAndLanguages, RetailAtItsStart,
                         testing::Combine(testing::Values(1, 2), testing::Bool()));

// Two tills of a new company started at the same moment: one makes the shop's tables while the other waits for it, and
// both open their screens on the same tables, whose goods are there once.
TEST_F(RetailProgram, TwoTillsStartedAtOnceOnANewCompanyBothOpenTheirScreens) {
    startScreen();
    for (int round = 0; round < 6; ++round) {
        const bool english = round % 2 == 1;
        SCOPED_TRACE(round);
        setSwitch("_xsysmark0", 97, english ? u'!' : u' ');
        ASSERT_TRUE(QDir{folder.path("retail")}.removeRecursively());
        startTill(program);
        startTill(other);
        ASSERT_TRUE(program.waitForStarted() && other.waitForStarted());
        const QString title = english ? "Retail touch sales" : "零售觸控銷售";
        QElapsedTimer waited;
        waited.start();
        while (windowsTitled(title) < 2 && waited.elapsed() < 20'000 && program.state() == QProcess::Running &&
               other.state() == QProcess::Running)
            QTest::qWait(200);
        EXPECT_EQ(windowsTitled(title), 2)
            << program.readAllStandardError().toStdString() << other.readAllStandardError().toStdString();
        for (QProcess* till : {&program, &other}) {
            till->kill();
            till->waitForFinished();
        }
        EXPECT_EQ(runPython("from dbfread import DBF\n"
                            "print(sum(1 for r in DBF('goods.dbf', 'cp950', lowernames=True) if r['goodno'] == 'T01'))",
                            folder.path("retail"))
                      .trimmed(),
                  "1");
    }
}

} // namespace
} // namespace qn
