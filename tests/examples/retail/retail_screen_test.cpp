/*
 * Drives the retail screen as a cashier would, with mouse clicks, keys and combo boxes, and
 * compares the sale grid, the totals, the pole display and the questions asked with fixed
 * expectations. One fixture holds a single screen for the whole test; the other builds a fresh one
 * for each language, because the language switch is set before the screen exists. Questions take
 * their replies from a queue filled beforehand and leave a record that the tests count. Modal
 * forms block the click that opens them, so small timer-driven helpers must already be running
 * when that click is sent. The helpers find the form through the application's active modal
 * widget, act on it and end it, after which the click returns and the checks go on.
 */
#include "core/decimals.h"
#include "core/ui/translations.h"
#include "forms/ui/look/look.h"
#include "retail/retail_screen.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "tiles/retail/retail.h"
#include "tiles/ui/goods_tile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace qn::retail {
namespace {

/// As the programs show it: the look comes before the first widget.
struct Looked {
    Looked() { applyLook(); }
};

// The position in tileKinds() doubles as the index in the "tilekind" box, so a name can be used
// wherever an index is wanted. An unknown name gives the size of the list, one past the last kind,
// and nothing here reports it.
int kindIndex(const QString& name) {
    const auto& kinds = tileKinds();
    return static_cast<int>(std::ranges::find(kinds, name, &TileKind::name) - kinds.begin());
}

// Bases are built in the order written and members after them: first the look, then the test and
// its runtime, and last the screen, which takes that runtime. Moving Looked back in the list would
// let widgets be made before the look is applied.
struct Screen : Looked, testing::Test, TestRuntime {
    // The click is delivered before this returns, so a check may follow at once. The tile must own
    // a button named "Shape3", since the search result is used without a test for null.
    void press(QWidget* tile) { QTest::mouseClick(tile->findChild<QPushButton*>("Shape3"), Qt::LeftButton); }
    // Row and column count from 0, and the cell must already hold an item, because item() gives
    // null for an empty place. The tests read column 1 as the goods key, 2 as the name, 3 as the
    // quantity, 4 as the price and 5 as the mark of the line.
    QString cell(int row, int column) const {
        return screen.findChild<QTableWidget*>("grid1")->item(row, column)->text();
    }
    QString text(const char* name) const { return screen.findChild<QLabel*>(name)->text(); }

    RetailScreen screen{runtime};
};

TEST_F(Screen, TilesOfEachKindSellOnTheSampleShop) {
    must(screen.openShop());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.findChild<QLineEdit*>("fgetkey2")->setText("C001");

    // Two touches of one tile add up in a single line, so row 0 shows quantity 2, and the third
    // touch, on another tile, starts row 1 with 0.51.
    press(screen.tiles()[0]);
    press(screen.tiles()[0]);
    press(screen.tiles()[8]);
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    EXPECT_EQ(cell(0, 3), "2");
    EXPECT_EQ(cell(0, 4), "27");
    EXPECT_EQ(cell(0, 5), "促");
    EXPECT_EQ(cell(1, 3), "0.51");
    EXPECT_TRUE(text("poletext").contains("小計:")) << text("poletext").toStdString();
    EXPECT_TRUE(dynamic_cast<tiles::GoodsTile*>(screen.tiles()[11])->look() == tiles::PictureLook{});

    // Pictures are saved only when the variable names a folder. The folder must exist, as save()
    // does not create it, and a failed save does not fail the test.
    if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
        screen.grab().save(shots + "/retail.png");

    // The sale holds two lines by now, so the change of kind asks once and this reply lets it go
    // on. The count of boxes at the end of the test shows that nothing else asked.
    prompts.answers = {Answer::Yes};
    screen.findChild<QComboBox*>("tilekind")->setCurrentIndex(static_cast<int>(tileKinds().size()) - 1);
    screen.findChild<QSpinBox*>("scale")->setValue(1409);
    press(screen.tiles()[0]);
    // The scale's 1409 grams make 1409 / 600 = 2.348 catties. In the traditional units that is 2
    // catties, then 0.348 * 16 = 5.57 taels, then 0.57 * 10 = 5.7, of which the 5 is kept: the
    // last place is cut, not rounded up to 6.
    EXPECT_EQ(cell(0, 3), "2.348");
    EXPECT_EQ(cell(0, 6), "2斤5兩5");
    EXPECT_TRUE(text("digittext").contains("2   5  [Total]")) << text("digittext").toStdString();
    if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
        screen.grab().save(shots + "/market.png");
    EXPECT_EQ(prompts.boxes.size(), 1U);
}

TEST_F(Screen, EveryKindOfTileCanBeChosenAndTouched) {
    must(screen.openShop());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The tile to touch of each kind, and what its first line or box then shows; none of them opens a form.
    const std::map<QString, std::pair<std::size_t, QString>> touches{
        {"thobj", {0, "A烏龍茶葉"}},    {"thobjps", {2, "A烏龍茶葉"}},    {"thobjp", {2, "A烏龍茶葉"}},
        {"thobjpst", {1, "A烏龍茶葉"}}, {"thobjpr", {1, "A烏龍茶葉"}},    {"thobjr", {0, "露營帳篷"}},
        {"thobjmp", {0, "兌換茶杯"}},   {"thobjmt", {0, "泡茶體驗90分"}}, {"thobjtax", {0, "A烏龍茶葉"}},
        {"gsobj", {0, "A烏龍茶葉"}},    {"mnobjps", {0, "高麗菜"}}};
    auto* kinds = screen.findChild<QComboBox*>("tilekind");
    // Each change of kind after a touch drops a sale of one line, which the user agrees to.
    prompts.answers.assign(touches.size(), Answer::Yes);
    // The box starts at index 0, so the first pass changes nothing and asks nothing. Kinds without
    // an entry in the table are still chosen and must show at least one tile.
    for (int kind = 0; kind < kinds->count(); ++kind) {
        kinds->setCurrentIndex(kind);
        const QString name = tileKinds()[static_cast<std::size_t>(kind)].name;
        ASSERT_FALSE(screen.tiles().empty()) << name.toStdString();
        if (const auto touched = touches.find(name); touched != touches.end()) {
            press(screen.tiles()[touched->second.first]);
            EXPECT_EQ(cell(0, 2), touched->second.second) << name.toStdString();
        }
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            screen.grab().save(shots + "/" + name + ".png");
    }
    // This change also asks if the last kind of the loop was touched, which makes the number of
    // questions equal to the number of touched kinds. The touch that follows is checked in the
    // entry boxes and not in the grid.
    kinds->setCurrentIndex(kindIndex("thobje"));
    press(screen.tiles()[0]);
    EXPECT_EQ(screen.findChild<QLineEdit*>("Spec")->text(), "里肌");
    EXPECT_EQ(screen.findChild<QLineEdit*>("Weight")->text(), "0.51");
    kinds->setCurrentIndex(kindIndex("gobj"));
    EXPECT_EQ(screen.tiles()[1]->findChild<QLabel*>("Stextbox3")->text(), "C001/王小明");
    // Eleven kinds are touched and eleven replies were laid in, so an empty queue means that no
    // change of kind dropped a sale without asking.
    EXPECT_TRUE(prompts.answers.empty());
}

// The drawn display shows each line as sent, whole, whatever its characters and its width.
TEST_F(Screen, ThePoleDisplayShowsEveryLineWhole) {
    must(screen.openShop());
    screen.resize(1366, 768);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    const tiles::RetailProfile retail;
    // This refers to the display's own list, so it follows later touches without being fetched
    // again. The cast to a reference throws if the screen holds another type of display.
    const auto& sent = dynamic_cast<const ScreenDisplay&>(screen.poleDisplay()).shown;
    const auto* pole = screen.findChild<QLabel*>("poletext");
    const struct {
        char16_t characters;
        const char* width;
    } layouts[]{{u'0', "20"}, {u'0', "40"}, {u'1', "20"}, {u'1', "30"}, {u'1', "40"}, {u'2', "30"}};
    for (const auto& [characters, width] : layouts) {
        // Emptying the sale first gives every layout the same content, one touch of the first
        // tile; otherwise the quantity would grow from one layout to the next.
        screen.newSale();
        settings.set(retail.poleCharacters, characters);
        settings.set(retail.poleWidth, width);
        press(screen.tiles()[0]);
        // The narrowing to char is exact here because the settings are plain digits; the first
        // layout is reported as "0 20".
        const std::string layout = std::string{char(characters)} + ' ' + width;
        ASSERT_EQ(sent.size(), characters == u'0' ? 2 : 3) << layout;
        // The label's first line is its caption, which section() skips by starting at field 1; the
        // rest must equal the sent lines joined in order.
        EXPECT_EQ(pole->text().section(u'\n', 1), sent.join(u'\n')) << layout;
        // The widths are measured in the label's own font, so a line of wide Chinese characters is
        // judged by the pixels it takes and not by its count of characters.
        const QFontMetrics metrics{pole->font()};
        for (const QString& line : sent)
            EXPECT_LE(metrics.horizontalAdvance(line), pole->contentsRect().width())
                << layout << ' ' << line.toStdString();
        EXPECT_LE(pole->text().count(u'\n') * metrics.lineSpacing(), pole->contentsRect().height()) << layout;
    }
}

TEST_F(Screen, AStrayEscapeKeepsTheSaleThatHoldsLines) {
    must(screen.openShop());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    press(screen.tiles()[0]);
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    // The same key that was ignored while the sale held a line must close the screen once the sale
    // is empty, so the two halves differ in this call alone.
    screen.newSale();
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

// The close box asks before it drops a sale that holds lines, as a change of goods keys does; an empty sale closes.
TEST_F(Screen, TheCloseBoxDropsASaleOnlyWhenTheUserAgrees) {
    must(screen.openShop());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    press(screen.tiles()[0]);
    prompts.answers = {Answer::No};
    // close() returns false when the widget refuses the close event, which is how the user's No
    // becomes visible here.
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_TRUE(prompts.boxes[0].text.contains("holds one line,")) << prompts.boxes[0].text.toStdString();
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(screen.close());
    EXPECT_FALSE(screen.isVisible());
    // Closing only hides the screen, which belongs to the fixture, so it can be shown and used
    // again. The sale is emptied explicitly before the next close, and no reply is queued because
    // no question may come.
    screen.show();
    screen.newSale();
    EXPECT_TRUE(screen.close());
    // The record of boxes runs on through the test: the refusal is the first, the agreement the
    // second, the empty close adds none, and the close with two lines below becomes boxes[2].
    EXPECT_EQ(prompts.boxes.size(), 2U);
    // Two lines are counted as such.
    screen.show();
    press(screen.tiles()[0]);
    press(screen.tiles()[1]);
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(screen.close());
    ASSERT_EQ(prompts.boxes.size(), 3U);
    EXPECT_TRUE(prompts.boxes[2].text.contains("holds 2 lines,")) << prompts.boxes[2].text.toStdString();
}

TEST_F(Screen, AnotherKindOfTilesDropsASaleOnlyWhenTheUserAgrees) {
    must(screen.openShop());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    auto* kinds = screen.findChild<QComboBox*>("tilekind");
    press(screen.tiles()[0]);
    // The replies are used in order, No for the first change and Yes for the second.
    prompts.answers = {Answer::No, Answer::Yes};
    kinds->setCurrentIndex(kindIndex("thobjps"));
    // After the No the box must go back to the kind still in use. Setting it back must not ask
    // again, or the Yes meant for the later change would be used up and the count of two boxes
    // below would fail.
    EXPECT_EQ(kinds->currentIndex(), 0);
    EXPECT_EQ(cell(0, 2), "A烏龍茶葉");
    // A further touch must join the line that was kept, giving quantity 2. The next question still
    // speaks of one line, because it counts lines and not pieces.
    press(screen.tiles()[0]);
    EXPECT_EQ(cell(0, 3), "2");
    kinds->setCurrentIndex(kindIndex("thobjps"));
    EXPECT_EQ(kinds->currentIndex(), kindIndex("thobjps"));
    EXPECT_EQ(screen.findChild<QTableWidget*>("grid1")->rowCount(), 0);
    ASSERT_EQ(prompts.boxes.size(), 2U);
    EXPECT_TRUE(prompts.boxes[0].text.contains("holds one line,")) << prompts.boxes[0].text.toStdString();
    EXPECT_TRUE(prompts.boxes[1].text.contains("holds one line,")) << prompts.boxes[1].text.toStdString();
    // An empty sale changes without a question.
    kinds->setCurrentIndex(kindIndex("thobjp"));
    EXPECT_EQ(prompts.boxes.size(), 2U);
}

/// A screen opened under the English switch or without it, as the till's settings say at its start, with the
/// program's catalogue.
struct Languages : Looked, testing::Test, TestRuntime {
    // The body runs after the members are built, so the catalogue exists when it is installed. The
    // destructor's body likewise runs before the members go, so the application never keeps a
    // pointer to a destroyed translator.
    Languages() { QApplication::installTranslator(&translations); }
    ~Languages() override { QApplication::removeTranslator(&translations); }

    /// The screen's own words: its labels, group titles and headings, without what the tiles show.
    static QStringList wordsOf(RetailScreen& till) {
        QStringList words;
        // Labels inside a tile show goods, whose names stay Chinese in both languages; they must
        // be left out or the search for Chinese characters in the English screen would fail.
        const auto isOnTile = [&](const QWidget* widget) {
            return std::ranges::any_of(till.tiles(), [&](const QWidget* tile) { return tile->isAncestorOf(widget); });
        };
        for (const QLabel* label : till.findChildren<QLabel*>())
            if (!isOnTile(label) && label->isVisible())
                words << label->text();
        for (const QGroupBox* group : till.findChildren<QGroupBox*>())
            words << group->title();
        const QTableWidget* grid = till.findChild<QTableWidget*>("grid1");
        for (int column = 0; column < grid->columnCount(); ++column)
            words << grid->horizontalHeaderItem(column)->text();
        words << till.windowTitle() << till.findChild<QPushButton*>("newsale")->text();
        return words;
    }

    /// Shown at the size of the till's screen.
    std::unique_ptr<RetailScreen> open(bool english) {
        // The switch has to be set before the screen is built, since the screen is tested as
        // opened under it. An exclamation mark turns English on and a blank turns it off.
        settings.set(setting::english, english ? u'!' : u' ');
        auto till = std::make_unique<RetailScreen>(runtime);
        must(till->openShop());
        till->resize(1366, 768);
        till->show();
        // An ASSERT macro returns without a value and so cannot stand in a function that returns a
        // pointer; this check records the failure and lets the function finish.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(till.get()));
        return till;
    }

    Translations translations{runtime};
};

TEST_F(Languages, TheScreenSpeaksTheShopkeepersWordsOrEnglish) {
    const struct {
        QString chinese, english;
    } words[] = {{"貨品鍵", "Goods keys"},
                 {"重量", "Weight"},
                 {"項次", "Item"},
                 {"客顯\n", "Pole display\n"},
                 {"顧客顯示器", "Customer displays"},
                 {"零售觸控銷售", "Retail touch sales"},
                 {"新單", "New sale"},
                 {"種類", "Kind"}};
    // The range holds the common Chinese characters but not full-width punctuation, so a
    // full-width colon alone would not be found.
    const QRegularExpression chinese{"[\\x{4e00}-\\x{9fff}]"};
    for (const bool english : {false, true}) {
        const std::unique_ptr<RetailScreen> shop = open(english);
        RetailScreen& till = *shop;
        const QStringList shown = wordsOf(till);
        // The list's contains() wants an entry that matches entirely, hence the line break kept in
        // the caption of the pole display. The joined string used below finds a word anywhere
        // inside a longer text.
        for (const auto& word : words)
            EXPECT_TRUE(shown.contains(english ? word.english : word.chinese)) << shown.join(", ").toStdString();
        for (const char* old : {"磁磚", "行號", "柱顯示器", "秤上"})
            EXPECT_FALSE(shown.join(u' ').contains(QString{old})) << old;
        if (english) {
            EXPECT_FALSE(shown.join(u' ').contains(chinese)) << shown.join(", ").toStdString();
        }
        // The entries of this box are not among the collected words, so they are checked here: the
        // translated name, two spaces, then the kind's own name, which is the same in both
        // languages.
        const QComboBox* kinds = till.findChild<QComboBox*>("tilekind");
        EXPECT_EQ(kinds->itemText(kindIndex("thobjpst")),
                  english ? "Bundle promotions  thobjpst" : "搭配促銷  thobjpst");
    }
}

TEST_F(Languages, ASaleOnEveryKindOfTileIsTaxedOnTheKindItOffers) {
    // The kind, the tile to touch, and the invoice kind that taxes it in Chinese and in English.
    const struct {
        const char* kind;
        std::size_t tile;
        QString chinese, english;
    } sales[] = {
        {"thobj", 0, "三聯", "三聯"},        {"thobjps", 2, "三聯", "Plus_tax"}, {"thobjp", 2, "三聯", "Plus_tax"},
        {"thobjpst", 1, "三聯", "Plus_tax"}, {"thobjpr", 1, "三聯", "Plus_tax"}, {"thobjr", 0, "三聯", "三聯"},
        {"thobjmp", 1, "三聯", "三聯"},      {"thobjtax", 0, "應稅", "應稅"},
    };
    for (const bool english : {false, true}) {
        const std::unique_ptr<RetailScreen> shop = open(english);
        RetailScreen& till = *shop;
        auto* invoice = till.findChild<QComboBox*>("getkey11");
        for (const auto& sale : sales) {
            const std::string said = std::string{sale.kind} + (english ? " in English" : " in Chinese");
            // The previous round ended with an empty sale, so this change of kind asks nothing;
            // the check after the loops that no box came up relies on it.
            till.choose(kindIndex(sale.kind));
            // findText() gives -1 when the kind of tile does not offer this invoice kind, and the
            // assertion stops the test before that could clear the selection.
            const int taxed = invoice->findText(english ? sale.english : sale.chinese);
            ASSERT_GE(taxed, 0) << said;
            invoice->setCurrentIndex(taxed);
            QTest::mouseClick(till.tiles()[sale.tile]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
            const Decimal amount = Decimal::parse(till.findChild<QLineEdit*>("Amount")->text()).value_or(Decimal{});
            // The fallbacks make unreadable text fail: an amount of 0 is not greater than 0, and a
            // tax of -1 cannot equal five percent of a positive amount.
            const Decimal tax = Decimal::parse(till.findChild<QLineEdit*>("Tax")->text()).value_or(Decimal{-1});
            EXPECT_GT(amount, 0) << said;
            // Five percent is rounded to the company's places for amounts, as the till does it; an
            // amount of 180 gives a tax of 9.
            EXPECT_EQ(tax, (amount * 5).dividedBy(100, decimalsOf(runtime.settings()).amount)) << said;
            EXPECT_EQ(till.findChild<QLineEdit*>("Due")->text(), (amount + tax).toString()) << said;
            // The kind of a two-part invoice adds no tax.
            till.newSale();
            invoice->setCurrentIndex(invoice->findText("二聯"));
            QTest::mouseClick(till.tiles()[sale.tile]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
            EXPECT_EQ(till.findChild<QLineEdit*>("Due")->text(), till.findChild<QLineEdit*>("Amount")->text()) << said;
            till.newSale();
        }
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            till.grab().save(shots + (english ? "/retail_english.png" : "/retail_chinese.png"));
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// The tax box shows the tiles' figure, which the screen never hands back as the user's: after "三聯", a touch under
// "二聯" adds no tax, as the same sale begun under "二聯" does.
TEST_F(Languages, AKindWithoutATaxAddsNoneAfterATaxedKind) {
    for (const bool english : {false, true}) {
        const std::unique_ptr<RetailScreen> shop = open(english);
        RetailScreen& till = *shop;
        auto* invoice = till.findChild<QComboBox*>("getkey11");
        // Reads the three boxes anew at every call and joins them as amount, tax and due, so that
        // one comparison covers the whole sum.
        const auto shown = [&] {
            QStringList texts;
            for (const char* box : {"Amount", "Tax", "Due"})
                texts << till.findChild<QLineEdit*>(box)->text();
            return texts.join(u' ');
        };
        invoice->setCurrentIndex(invoice->findText("三聯"));
        QTest::mouseClick(till.tiles()[3]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
        // One piece at 180 carries 9 of tax, which makes 189.
        EXPECT_EQ(shown(), "180 9 189");
        invoice->setCurrentIndex(invoice->findText("二聯"));
        QTest::mouseClick(till.tiles()[3]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
        // The second piece brings the amount to 360, and the tax of the first touch must vanish
        // with the change of invoice kind. Had the 9 been kept, the due would be 369, the figure
        // that the pole display is searched for below.
        EXPECT_EQ(shown(), "360 0 360");
        EXPECT_TRUE(till.findChild<QLabel*>("poletext")->text().contains("360")) << english;
        EXPECT_FALSE(till.findChild<QLabel*>("poletext")->text().contains("369")) << english;
    }
}

/// Ticks the first option of the processing form and accepts it.
struct OptionTicker {
    OptionTicker() {
        // The modal form runs its own event loop, which keeps this timer firing while the click
        // that opened the form is still waiting. The timer is a member, so the handler cannot be
        // called after the object is gone.
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget* form = QApplication::activeModalWidget();
            // Ticks without a form, before it is visible, or with a form of another name are
            // passed over, and the timer tries again.
            if (!form || !form->isVisible() || !form->objectName().startsWith("prbom1"))
                return;
            // The form must hold at least one check box, since taking the front of an empty list
            // is undefined.
            form->findChildren<QCheckBox*>().front()->setChecked(true);
            if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
                form->grab().save(shots + "/process_options.png");
            qobject_cast<QDialog*>(form)->accept();
        });
        watch_.start(10);
    }

private:
    QTimer watch_;
};

// A noodle bowl with one option counts one bowl in either language, and its option line shows its kind whole.
TEST_F(Languages, AProcessGoodsWithAnOptionCountsOneInEitherLanguage) {
    for (const bool english : {false, true}) {
        const std::unique_ptr<RetailScreen> shop = open(english);
        RetailScreen& till = *shop;
        till.choose(kindIndex("thobjpr"));
        // It must stand before the click: the click returns only after the form is accepted, so a
        // helper made later would never run.
        OptionTicker ticker;
        QTest::mouseClick(till.tiles()[0]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
        const QTableWidget* grid = till.findChild<QTableWidget*>("grid1");
        ASSERT_EQ(grid->rowCount(), 2) << english;
        EXPECT_EQ(grid->item(1, 2)->text(), "-大碗");
        EXPECT_EQ(grid->item(1, 5)->text(), english ? "Attach" : "附");
        // The bowl and its option take two lines, but the option's line is left out of the total
        // quantity. Its mark differs by language, so counting that relied on the Chinese word
        // would show 2 in English.
        EXPECT_EQ(till.findChild<QLineEdit*>("Total quantity")->text(), "1") << english;
        EXPECT_EQ(till.findChild<QLineEdit*>("Lines")->text(), "2") << english;
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            till.grab().save(shots + (english ? "/process_english.png" : "/process_chinese.png"));
    }
}

/// Notes the title of each form that the screen opens, and closes it with Escape.
struct FormCloser {
    FormCloser() {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget* form = QApplication::activeModalWidget();
            // A form may still be the active one at the next tick, so the one already handled is
            // remembered and skipped. The pointer is only compared, never followed.
            if (!form || !form->isVisible() || form == closed_)
                return;
            closed_ = form;
            titles << form->windowTitle();
            // The title is added before the picture is taken, so the first picture is numbered 1.
            if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
                form->grab().save(QString{"%1/form_%2.png"}.arg(shots).arg(titles.size()));
            QTest::keyClick(form, Qt::Key_Escape);
        });
        watch_.start(10);
    }

    QStringList titles;

private:
    QTimer watch_;
    QWidget* closed_ = nullptr;
};

TEST_F(Languages, TheHostsFormsSpeakTheLanguageInForce) {
    // The kind, its tile, and the form that its touch opens.
    const struct {
        const char* kind;
        std::size_t tile;
        QString chinese, english;
    } forms[] = {{"thobjp", 0, "包裝單位", "Package units"},
                 {"thobjpst", 0, "搭配促銷", "Bundle promotions"},
                 {"thobjpr", 0, "加工選項", "Processing options"}};
    for (const bool english : {false, true}) {
        const std::unique_ptr<RetailScreen> shop = open(english);
        RetailScreen& till = *shop;
        for (const auto& form : forms) {
            till.choose(kindIndex(form.kind));
            FormCloser closer;
            QTest::mouseClick(till.tiles()[form.tile]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
            // Each touch has its own helper, so the comparison with a list of one title fails both
            // when no form opens and when a second one follows.
            EXPECT_EQ(closer.titles, QStringList{english ? form.english : form.chinese}) << form.kind;
        }
    }
}

/// Notes the forms that come up, as the user sees them, and answers each: the processing form with a unit price.
struct FormReader {
    // The price matters only for the processing form; the other forms are rejected, so the default
    // of 0 is enough for them.
    explicit FormReader(double price = 0) : price_(price) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { read(); });
        watch_.start(10);
    }

    struct Seen {
        QString title;
        QStringList texts; ///< its labels and the texts of its boxes
        bool titleShowsWhole = false;
    };
    std::vector<Seen> seen;

private:
    void read() {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible() || form == read_)
            return;
        read_ = form;
        // A title bar holds an icon and three buttons beside the title, some 120 pixels at this look.
        constexpr int titleBar = 120;
        // The title counts as whole when the form is at least as wide as the title's text in the
        // form's font plus the allowance for the title bar; a title of 100 pixels needs a form of
        // 220.
        Seen shown{form->windowTitle(),
                   {},
                   form->width() >= form->fontMetrics().horizontalAdvance(form->windowTitle()) + titleBar};
        for (const QLabel* label : form->findChildren<QLabel*>())
            shown.texts << label->text();
        // The processing form asks for a quantity and then a unit price.
        const QList<QDoubleSpinBox*> numbers = form->findChildren<QDoubleSpinBox*>();
        // Two number boxes mark the processing form. Their texts are taken before the price is
        // set, so they show the values and decimal places with which the form opens.
        if (numbers.size() == 2)
            shown.texts << "quantity=" + numbers[0]->text() << "price=" + numbers[1]->text();
        seen.push_back(shown);
        if (numbers.size() == 2) {
            // The box rounds the price to its own decimal places as it is set: 12.345 stays as it
            // is with three places and becomes 12 with none. Accepting afterwards passes on the
            // rounded figure.
            numbers[1]->setValue(price_);
            form->accept();
        } else {
            form->reject();
        }
    }

    double price_;
    QTimer watch_;
    QDialog* read_ = nullptr;
};

// The host's own forms show their titles whole at the till's screen, speak the user's language, and count quantities
// and prices in the company's places, whatever they are.
TEST_F(Languages, TheHostsFormsShowTheirTitlesWholeAndCountInTheCompanysPlaces) {
    for (const bool english : {false, true})
        for (const int places : {0, 3}) {
            // The setting is a single digit character, so this way of writing it holds for 0 to 9
            // only. Both settings are written before loadDecimals() reads them, and all of that
            // comes before the screen is opened.
            settings.set(setting::priceDecimals, QChar(u'0' + places));
            settings.set(setting::quantityDecimals, QChar(u'0' + places));
            loadDecimals(settings);
            const std::unique_ptr<RetailScreen> shop = open(english);
            RetailScreen& till = *shop;
            const std::string said = (english ? "English, " : "Chinese, ") + std::to_string(places) + " places";

            till.choose(kindIndex("thobjpst"));
            {
                // The inner block ends this reader before the next one starts. Two running at once
                // would compete for the same form, and the count of exactly one form per reader
                // would no longer hold.
                FormReader reader;
                QTest::mouseClick(till.tiles()[0]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
                ASSERT_EQ(reader.seen.size(), 1u) << said;
                EXPECT_EQ(reader.seen[0].title, english ? "Bundle promotions" : "搭配促銷") << said;
                EXPECT_TRUE(reader.seen[0].titleShowsWhole) << said;
            }

            {
                till.choose(kindIndex("thobjpr"));
                till.newSale();
                FormReader reader{12.345};
                QTest::mouseClick(till.tiles()[0]->findChild<QPushButton*>("Shape3"), Qt::LeftButton);
                ASSERT_EQ(reader.seen.size(), 1u) << said;
                const FormReader::Seen& processing = reader.seen[0];
                EXPECT_TRUE(processing.titleShowsWhole) << said;
                EXPECT_TRUE(processing.texts.contains(places == 0 ? "price=0" : "price=0.000")) << said;
                EXPECT_TRUE(processing.texts.contains(places == 0 ? "quantity=1" : "quantity=1.000")) << said;
                // The price is taken as the form shows it, not in two places.
                const QTableWidget* grid = till.findChild<QTableWidget*>("grid1");
                ASSERT_GE(grid->rowCount(), 1) << said;
                EXPECT_EQ(grid->item(0, 4)->text(), places == 0 ? "12" : "12.345") << said;
            }

            FormReader tare;
            till.gettare();
            ASSERT_EQ(tare.seen.size(), 1u) << said;
            EXPECT_EQ(tare.seen[0].title, english ? "Tare" : "載具重") << said;
            EXPECT_TRUE(tare.seen[0].texts.contains(english ? "Tare (catties):" : "載具重（斤）：")) << said;

            // The fixture and its record of boxes last through all four passes of the loops, so
            // the record is emptied to make the next box the first.
            prompts.boxes.clear();
            till.openGoods("T02");
            ASSERT_EQ(prompts.boxes.size(), 1u) << said;
            EXPECT_EQ(prompts.boxes[0].text, english ? "Here the main program would open its goods form, showing the "
                                                       "goods T02."
                                                     : "此處會由主程式開啟貨品主檔表單，顯示貨品 T02。")
                << said;
        }
}

/// Plays the user of the add-on form: presses its arrow up (or down) so many times and then OK, and notes the most
/// that the form lets be chosen.
struct AddOnUser {
    explicit AddOnUser(int presses) : presses_(presses) {
        QObject::connect(&watch_, &QTimer::timeout, [this] { act(); });
        watch_.start(10);
    }

    int forms = 0;
    int maximum = -1;

private:
    void act() {
        auto* form = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Only an input dialog is answered, and each one once, so that a form still closing does
        // not receive a second round of keys or count twice.
        if (!form || !form->isVisible() || form == answered_)
            return;
        answered_ = form;
        ++forms;
        auto* quantity = form->findChild<QSpinBox*>();
        // The limit is read before a key is pressed and kept in the helper, because the form is
        // gone by the time the test can look at it.
        maximum = quantity->maximum();
        // The sign chooses the arrow and the size the number of presses; 0 presses none and
        // accepts the quantity with which the form opens.
        for (int press = 0; press < std::abs(presses_); ++press)
            QTest::keyClick(quantity, presses_ > 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(quantity, Qt::Key_Return);
    }

    int presses_;
    QTimer watch_;
    QInputDialog* answered_ = nullptr;
};

TEST_F(Screen, TheAddOnFormOffersNoMoreThanThePromotionGrants) {
    must(screen.openShop());
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Two of 凍頂烏龍 earn up to two 茶點小酥 at 10. The form opens at 1; the arrows go down to 0 and up past 2.
    const struct {
        int presses;
        QString addOn; ///< the add-on line's quantity, blank for none
    } answers[] = {{-1, ""}, {0, "1"}, {1, "2"}, {5, "2"}};
    for (const auto& [presses, addOn] : answers) {
        screen.newSale();
        // One helper serves all three touches of the round, so its count also shows whether the
        // first or the third touch opened a form.
        AddOnUser user{presses};
        press(screen.tiles()[1]);
        press(screen.tiles()[1]);
        EXPECT_EQ(user.forms, 1) << presses;
        EXPECT_EQ(user.maximum, 2) << presses;
        const int lines = screen.findChild<QTableWidget*>("grid1")->rowCount();
        // One press down from 1 gives 0, which adds no line, so only the bought goods remain. Five
        // presses up stop at the limit of 2 and end like a single press.
        ASSERT_EQ(lines, addOn.isEmpty() ? 1 : 2) << presses;
        if (!addOn.isEmpty()) {
            EXPECT_EQ(cell(1, 1), "S01");
            EXPECT_EQ(cell(1, 3), addOn);
            EXPECT_EQ(cell(1, 4), "10");
        }
        // A third touch offers nothing: the add-on was taken, or three bought earn none by the promotion's count.
        press(screen.tiles()[1]);
        // The wait lets the helper's timer, which fires every 10 milliseconds, run a few more
        // times, so a form that came up late would be counted before the check.
        QTest::qWait(50);
        EXPECT_EQ(user.forms, 1) << presses;
        EXPECT_EQ(screen.findChild<QTableWidget*>("grid1")->rowCount(), lines) << presses;
    }
}

} // namespace
} // namespace qn::retail
