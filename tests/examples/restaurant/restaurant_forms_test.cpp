#include "core/ui/translations.h"
#include "examples/restaurant/screen_driving.h"
#include "orderpad/option_picker.h"
#include "orderpad/pad_store.h"
#include "orderpad/positions.h"
#include "restaurant/option_dialog.h"
#include "restaurant/order_screen.h"
#include "restaurant/pad_forms.h"
#include "restaurant/restaurant_data.h"
#include "sales/document.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace qn::restaurant {
namespace {

struct RestaurantForms : Looked, testing::Test, TestRuntime {
    RestaurantForms() {
        useRestaurantSettings(runtime);
        must(makeRestaurantTables(runtime));
        // The map has marked A5 for this station, as its order touch does before the ordering screen opens.
        must(orderpad::PadStore{runtime, false}.execute(
            "update tstable set opmark = 1, opuser = '_till' where areano = 'A' and tableno = 'A5'"));
    }

    /// Each line as its name, quantity, unit price and remark.
    static QStringList shown(const OrderScreen& order) {
        QStringList lines;
        for (int row = 0; row < order.lines()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << order.lines()->item(row, column)->text();
            lines << cells.join(u' ').trimmed();
        }
        return lines;
    }

    /// Table A5 has no order kept.
    void forgetOrders() {
        orderpad::PadStore store{runtime, false};
        must(store.execute("delete from toutpi"));
        must(store.execute("delete from toutp"));
    }

    /// Shows the ordering screen with its head at this rate and the invoice kind chosen.
    void startOrder(OrderScreen& order, int rate, const QString& invoice) {
        order.resize(1366, 768);
        order.show();
        must(must(sales::Document::open(runtime)).setHead({{"taxrate", rate}}));
        auto* kind = order.findChild<QComboBox*>("getkey11");
        kind->setFocus();
        QTest::keyClick(kind, invoice == "三聯" ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(kind->currentText(), invoice);
    }

    static void showPage(OrderScreen& order, int page) {
        QTabBar* tabs = order.pads()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        ASSERT_EQ(order.pads()->currentIndex(), page);
    }

    /// The amount, the tax and the total with tax, as the boxes show them.
    static std::string figures(const OrderScreen& order) {
        QStringList texts;
        for (const char* box : {"getkey6", "getkey7", "stextbox3"})
            texts << order.findChild<QLabel*>(box)->text();
        return texts.join(u' ').toStdString();
    }

    /// The head's desk, rate and total, then the seated table's state and total, as another reader finds them.
    QString sentTotals() {
        return runPython("from dbfread import DBF\n"
                         "for r in DBF('toutp.dbf', 'cp950', lowernames=True):\n"
                         "  print('%s %.4f %.4f' % (r['deskno'], r['taxrate'], r['tamount']))\n"
                         "for r in DBF('tstable.dbf', 'cp950', lowernames=True):\n"
                         "  if r['tableno'] == 'A5': print('%s %.4f' % (r['nowcond'], r['tamount']))\n",
                         folder.path("restaurant"))
            .trimmed();
    }

    /// Leaves without sending.
    void leave(OrderScreen& order) {
        prompts.answers.push_back(Answer::Yes);
        order.reject();
    }
};

TEST_F(RestaurantForms, TheTwoLevelPadTakesFlavoursWithinTheirSetsWeighsAndPairsAPromotion) {
    OrderScreen order{runtime, false, {"B2", "12:00", "B", "S02", "", false}, nullptr};
    order.resize(1366, 768);
    order.show();
    order.pads()->setCurrentIndex(1);
    touch(order.categories(), "餐點");

    whenShown("flavorform", [&](QWidget* form) {
        for (const char* taste : {"不辣", "小辣", "加蛋", "加麵"})
            clickCaption(form, taste);
        EXPECT_EQ(prompts.messages().value(0), "本調味組合最多複選3項,目前已選擇3項,請確認!");
        clickCaption(form, "Set F2"); // the set of at most two: the three chosen stay, a fourth is refused
        clickCaption(form, "加麵");
        EXPECT_EQ(prompts.messages().value(1), "本調味組合最多複選2項,目前已選擇3項,請確認!");
        shoot(form, "flavour-form");
        click(form, "okbtn");
    });
    touch(order.menuItems(), "乾拌麵");

    touch(order.menuItems(), "秤重滷味");
    EXPECT_EQ(prompts.messages().value(2), "讀取重量為0,請重試!");
    order.scale()->setValue(350);
    touch(order.menuItems(), "秤重滷味");

    whenShown("getpromo", [&](QWidget* form) {
        shoot(form, "promotion-form");
        click(form, "promo2");
    });
    touch(order.menuItems(), "牛肉麵");
    shoot(&order, "two-level-forms");
    EXPECT_EQ(shown(order), (QStringList{"乾拌麵 1 80 不辣,小辣,加蛋", "秤重滷味 0.35 300", "牛肉麵 1 160",
                                         "貢丸湯 1 35", "搭配促銷單品折讓 1 -10"}));
    leave(order);
}

// With two price places the flavour form's add price and the paired promotions' prices show two places: 加蛋 at 10.5
// and 牛肉麵's partners at a special price of 20.25 or a discount of 10.5.
TEST_F(RestaurantForms, TheFlavourAndPromotionFormsShowPricesWithThePricePlaces) {
    settings.setVariable("cPridec", "2");
    orderpad::PadStore store{runtime, false};
    must(store.execute("update taste set taprice = 10.5 where tasteno = '4'"));
    must(store.execute("update promo set mprice = 20.25 where promono = 'P01'"));
    must(store.execute("update promo set mdis = 10.5 where promono = 'P02'"));
    OrderScreen order{runtime, false, {"B2", "12:00", "B", "S02", "", false}, nullptr};
    order.resize(1366, 768);
    order.show();
    showPage(order, 1);
    touch(order.categories(), "餐點");
    QString summary;
    whenShown("flavorform", [&](QWidget* form) {
        clickCaption(form, "加蛋");
        summary = form->findChild<QLabel*>("stextbox2")->text();
        click(form, "okbtn");
    });
    touch(order.menuItems(), "乾拌麵");
    EXPECT_EQ(summary, "加蛋  add 10.50");
    QStringList offers;
    whenShown("getpromo", [&](QWidget* form) {
        for (const char* button : {"promo1", "promo2"})
            offers << form->findChild<QPushButton*>(button)->text();
        shoot(form, "promotion-form-price-places");
        click(form, "nopromo");
    });
    touch(order.menuItems(), "牛肉麵");
    EXPECT_EQ(offers, (QStringList{"P01  with 紅茶  special NT$20.25", "P02  with 貢丸湯  less NT$10.50"}));
    leave(order);
}

// The customer box sets the order's customer, whose price percent the next goods take.
TEST_F(RestaurantForms, AGoodsTakesThePricePercentOfTheCustomerInTheBox) {
    OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
    order.show();
    auto* customer = order.findChild<QLineEdit*>("fgetkey2");
    ASSERT_TRUE(customer);
    touch(order.menus(), "餐點");
    touch(order.kinds(), "主餐");
    touch(order.goods(), "雞腿飯");
    QTest::keyClicks(customer, "VIP");
    QTest::keyClick(customer, Qt::Key_Return);
    touch(order.goods(), "雞腿飯");
    EXPECT_EQ(shown(order), (QStringList{"雞腿飯 1 110", "雞腿飯 1 94"}));
    leave(order);
}

TEST_F(RestaurantForms, ADesktopRaisesTheQuantityPadAfterAGoodsThatAsksForIt) {
    OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
    order.show();
    touch(order.menus(), "餐點");
    touch(order.kinds(), "主餐");
    whenShown("shape7", [](QWidget* pad) {
        click(pad, "key3");
        shoot(pad, "quantity-pad");
        click(pad, "okbtn");
    });
    touch(order.goods(), "水餃");
    EXPECT_EQ(shown(order), QStringList{"水餃 3 80"});
    leave(order);
}

// A phone-sized station opens the mobile twins over its whole window, with bigger buttons, and raises no pad.
TEST_F(RestaurantForms, AMobileStationOrdersThroughTheMobileTwins) {
    settings.setVariable("_xMobilemark", 1);
    OrderScreen order{runtime, false, {"A6", "12:00", "A", "S01", "", false}, nullptr};
    // A phone-sized station window.
    order.setWindowState(Qt::WindowNoState);
    order.resize(414, 736);
    order.show();
    touch(order.menus(), "飲料");
    touch(order.kinds(), "茶飲");
    whenShown("mtsbomadd1", [&](QWidget* form) {
        EXPECT_EQ(form->geometry(), order.geometry());
        auto* options = static_cast<OptionDialog*>(form);
        EXPECT_GE(options->items()->button(1)->height(), 72);
        touch(options->sizes(), "大");
        touch(options->groups(), "甜度");
        touch(options->items(), "半糖");
        click(form, "okbtn");
    });
    touch(order.goods(), "紅茶");

    touch(order.menus(), "餐點");
    touch(order.kinds(), "套餐");
    whenShown("mtsbomadd2", [&](QWidget* form) {
        auto* meal = static_cast<OptionDialog*>(form);
        touch(meal->items(), "炸排骨");
        whenShown("mtqtyadd", [&](QWidget* pad) {
            EXPECT_EQ(pad->geometry(), order.geometry());
            click(pad, "key2");
            click(pad, "okbtn");
        });
        touch(meal->groups(), "飲品");
        touch(meal->items(), "柳橙汁");
        click(form, "okbtn");
    });
    touch(order.goods(), "午間套餐");
    touch(order.kinds(), "主餐");
    touch(order.goods(), "水餃"); // asks for the pad, which a mobile station does not raise
    EXPECT_EQ(shown(order),
              (QStringList{"紅茶 1 45 大/半糖", "午間套餐 1 195", "-炸排骨 1 0", "-柳橙汁 2 0", "水餃 1 80"}));
    leave(order);
}

// The option form is titled by the goods it is for, and its pagers speak the user's language, as the screen's do.
TEST_F(RestaurantForms, TheOptionFormNamesItsGoodsAndPagesInTheUsersLanguage) {
    Translations translations{runtime};
    QApplication::installTranslator(&translations);
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        settings.set(setting::english, english ? u'!' : u' ');
        OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
        order.show();
        EXPECT_EQ(order.goods()->nextButton()->text(), english ? "Next" : "下頁");
        touch(order.menus(), "飲料");
        touch(order.kinds(), "茶飲");
        QString title, pager;
        whenShown("tsbomadd1", [&](QWidget* form) {
            auto* options = static_cast<OptionDialog*>(form);
            title = form->windowTitle();
            pager = options->items()->backButton()->text();
            shoot(form, english ? "option-form-english" : "option-form");
            click(form, "cancelbtn");
        });
        touch(order.goods(), "紅茶");
        EXPECT_TRUE(title.startsWith("紅茶")) << qPrintable(title);
        EXPECT_EQ(pager, english ? "Previous" : "上頁");
        // The cancelled form added nothing, so the order is left without a question.
        EXPECT_EQ(order.lines()->rowCount(), 0);
        prompts.boxes.clear();
        order.reject();
        EXPECT_TRUE(prompts.boxes.empty()) << qPrintable(prompts.messages().join(u'|'));
        EXPECT_FALSE(order.isVisible());
    }
}

// A long remark wraps within its cell, whose row grows to hold it: the waiter reads it whole.
TEST_F(RestaurantForms, TheOrderLinesShowALongRemarkWhole) {
    OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
    order.resize(1366, 768);
    order.show();
    touch(order.menus(), "飲料");
    touch(order.kinds(), "茶飲");
    whenShown("tsbomadd1", [&](QWidget* form) {
        auto* options = static_cast<OptionDialog*>(form);
        touch(options->sizes(), "大");
        touch(options->groups(), "甜度");
        touch(options->items(), "半糖");
        touch(options->groups(), "冰量");
        touch(options->items(), "正常冰");
        touch(options->groups(), "加料");
        touch(options->items(), "珍珠");
        touch(options->items(), "布丁");
        click(form, "okbtn");
    });
    touch(order.goods(), "紅茶");
    QTableWidget* lines = order.lines();
    QApplication::processEvents();
    shoot(&order, "ordering-long-remark");
    QTableWidgetItem* remark = lines->item(0, 3);
    ASSERT_TRUE(remark);
    EXPECT_GE(remark->text().size(), 20) << qPrintable(remark->text());
    // The text as the cell draws it, inside the cell's own margins.
    const QRect cell = lines->visualItemRect(remark);
    const int margin = 2 * (lines->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lines) + 1);
    const QRect needed =
        lines->fontMetrics().boundingRect(QRect{0, 0, cell.width() - margin, 10'000}, Qt::TextWordWrap, remark->text());
    EXPECT_LE(needed.width(), cell.width() - margin) << qPrintable(remark->text());
    EXPECT_LE(needed.height(), cell.height()) << qPrintable(remark->text());
    EXPECT_LE(order.minimumSizeHint().width(), 1366);
    leave(order);
}

// A set-meal group counted by quantity adds each item's price times its quantity as an amount, rounded to the amount
// places before it is summed: two drinks of 0.1111 taken three times each add 0, 0.6 or 0.66, never 0.6666.
TEST_F(RestaurantForms, ASetMealItemCountedByQuantityAddsItsAmountRoundedToTheAmountPlaces) {
    orderpad::PadStore store{runtime, false};
    must(store.execute("update tststg set addmark = 1 where gtstno = 'DRINK'"));
    must(store.execute("update tststgi set addprice = 0.1111 where gtstno = 'DRINK'"));
    settings.setVariable("cPridec", "4");
    const struct {
        const char* places;
        Decimal sum;
    } cases[]{{"0", Decimal{}}, {"1", Decimal::parse("0.6").value()}, {"2", Decimal::parse("0.66").value()}};
    for (const auto& each : cases) {
        settings.setVariable("cAmodec", each.places);
        OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
        order.show();
        touch(order.menus(), "餐點");
        touch(order.kinds(), "套餐");
        QString shownSum;
        whenShown("tsbomadd2", [&](QWidget* form) {
            auto* meal = static_cast<OptionDialog*>(form);
            touch(meal->groups(), "飲品");
            for (const char* drink : {"紅茶", "柳橙汁"}) {
                whenShown("tqtyadd", [](QWidget* pad) {
                    click(pad, "key3");
                    click(pad, "okbtn");
                });
                touch(meal->items(), drink);
            }
            EXPECT_EQ(meal->options().setMealPrice, each.sum) << each.places;
            shownSum = meal->findChild<QLabel*>("stextbox3")->text();
            click(form, "okbtn");
        });
        touch(order.goods(), "午間套餐");
        EXPECT_EQ(shownSum, each.sum.toString(4)) << each.places;
        leave(order);
    }
}

// An order of 滷肉飯 at 45, taxed on the screen under a head of each rate: the three-level pad takes five percent
// unless the head's-rate switch is '!', the two-level pad always the head's rate; the tax is rounded to the amount
// places and shown with them, and only "三聯" carries it. Each order is sent from its pad's page: its head keeps its
// rate, and the head and the table keep the total shown.
TEST_F(RestaurantForms, EachPadTaxesTheOrderAtItsOwnRateRoundedToTheAmountPlaces) {
    const struct {
        bool twoLevel;
        char fromHead;
        int rate;
        const char *places, *invoice, *amount, *tax, *total;
    } cases[]{
        {false, ' ', 10, "0", "三聯", "45", "2", "47"},         {false, ' ', 0, "1", "三聯", "45.0", "2.3", "47.3"},
        {false, '!', 10, "0", "三聯", "45", "5", "50"},         {false, '!', 0, "1", "三聯", "45.0", "0.0", "45.0"},
        {false, '!', 5, "2", "三聯", "45.00", "2.25", "47.25"}, {false, '!', 10, "1", "二聯", "45.0", "0.0", "45.0"},
        {true, ' ', 10, "0", "三聯", "45", "5", "50"},          {true, ' ', 0, "1", "三聯", "45.0", "0.0", "45.0"},
        {true, '!', 10, "0", "三聯", "45", "5", "50"},          {true, ' ', 10, "0", "二聯", "45", "0", "45"},
        {true, ' ', 5, "2", "三聯", "45.00", "2.25", "47.25"},  {true, '!', 10, "1", "三聯", "45.0", "4.5", "49.5"},
    };
    for (const auto& each : cases) {
        const QString label = QString{"%1 pad, switch '%2', rate %3, %4 places, %5"}.arg(
            each.twoLevel ? "two-level" : "three-level", QChar{each.fromHead}, QString::number(each.rate), each.places,
            each.invoice);
        settings.set(setting::padTaxFromHead, QChar{each.fromHead});
        settings.setVariable("cAmodec", each.places);
        forgetOrders();
        OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
        startOrder(order, each.rate, each.invoice);
        if (each.twoLevel) {
            showPage(order, 1);
            touch(order.categories(), "餐點");
            touch(order.menuItems(), "滷肉飯");
        } else {
            touch(order.menus(), "餐點");
            touch(order.kinds(), "主餐");
            touch(order.goods(), "滷肉飯");
        }
        ASSERT_EQ(order.lines()->rowCount(), 1) << qPrintable(label) << qPrintable(prompts.messages().join(u'|'));
        EXPECT_EQ(figures(order), QString{"%1 %2 %3"}.arg(each.amount, each.tax, each.total).toStdString())
            << qPrintable(label);
        shoot(&order, QString{"order-%1-amount-places"}.arg(each.places));
        click(&order, "sendbtn");
        ASSERT_EQ(order.result(), QDialog::Accepted) << qPrintable(label) << qPrintable(prompts.messages().join(u'|'));
        EXPECT_EQ(sentTotals(), QString{"A5 %1 %2\n用餐中 %2"}.arg(Decimal{each.rate}.toString(4),
                                                                   Decimal::parse(QString{each.total})->toString(4)))
            << qPrintable(label);
    }
}

// A two-level order at head rate 10 with the switch off, one amount place and two price places: every edit of the
// screen shows it by the two-level pad's rule, a change to "二聯" adds no tax whatever the lines become (the box's
// figure is the screen's, not the user's), the three-level page shows the same lines at five percent, and what is sent
// is what was shown last.
TEST_F(RestaurantForms, EachEditOfAnOrderShowsItByThePadsRuleAndSendsWhatWasShown) {
    settings.set(setting::padTaxFromHead, ' ');
    settings.setVariable("cAmodec", "1");
    settings.setVariable("cPridec", "2");
    forgetOrders();
    OrderScreen order{runtime, false, {"A5", "12:00", "A", "S01", "", false, "_till"}, nullptr};
    startOrder(order, 10, "三聯");
    auto* kind = order.findChild<QComboBox*>("getkey11");
    showPage(order, 1);
    touch(order.categories(), "餐點");
    touch(order.menuItems(), "滷肉飯");
    EXPECT_EQ(figures(order), "45.0 4.5 49.5");
    click(&order, "qtyplus");
    EXPECT_EQ(figures(order), "90.0 9.0 99.0");
    EXPECT_EQ(shown(order), QStringList{"滷肉飯 2 45.00"});
    QTest::keyClick(kind, Qt::Key_Up);
    ASSERT_EQ(kind->currentText(), "二聯");
    EXPECT_EQ(figures(order), "90.0 0.0 90.0");
    touch(order.menuItems(), "滷肉飯");
    ASSERT_EQ(order.lines()->rowCount(), 2) << qPrintable(prompts.messages().join(u'|'));
    EXPECT_EQ(figures(order), "135.0 0.0 135.0");
    click(&order, "delline");
    EXPECT_EQ(figures(order), "90.0 0.0 90.0");
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(figures(order), "90.0 9.0 99.0");
    showPage(order, 0);
    EXPECT_EQ(figures(order), "90.0 4.5 94.5");
    touch(order.tastes(), "加蛋"); // the tastes stand beside both pads
    EXPECT_EQ(figures(order), "110.0 5.5 115.5");
    shoot(&order, "order-three-level-page");
    showPage(order, 1);
    EXPECT_EQ(figures(order), "110.0 11.0 121.0");
    click(&order, "qtyminus");
    EXPECT_EQ(figures(order), "55.0 5.5 60.5");
    shoot(&order, "order-two-level-edited");
    click(&order, "sendbtn");
    ASSERT_EQ(order.result(), QDialog::Accepted) << qPrintable(prompts.messages().join(u'|'));
    EXPECT_EQ(sentTotals(), QString{"A5 10.0000 60.5000\n用餐中 60.5000"});
}

TEST_F(RestaurantForms, TheMobileTwinsFitAPhonesWindow) {
    QWidget phone;
    phone.resize(414, 736);
    phone.show();
    orderpad::PadStore store{runtime, false};
    const orderpad::OptionRequest tea{"M1        ", 1, 1, false, orderpad::optionForm(false, 1), 1};
    const orderpad::OptionRequest lunch{"M2        ", 2, 1, false, orderpad::optionForm(true, 1), 1};
    OptionDialog sizes{store, OptionDialog::Kind::SizesAndSeasonings, tea, {}, "紅茶", &phone};
    OptionDialog meal{store, OptionDialog::Kind::SetMeal, lunch, {}, "午間套餐", &phone};
    QuantityForm quantity{orderpad::itemQuantityForm(1), 2, &phone};
    for (const auto& [form, name] : {std::pair<QDialog*, QString>{&sizes, "mobile-sizes-and-seasonings"},
                                     {&meal, "mobile-set-meal"},
                                     {&quantity, "mobile-quantity"}}) {
        form->show();
        EXPECT_EQ(form->geometry(), phone.geometry()) << qPrintable(name);
        EXPECT_LE(form->minimumSizeHint().width(), 414) << qPrintable(name) << " is not cut";
        shoot(form, name);
    }
    touch(sizes.sizes(), "大");
    EXPECT_EQ(sizes.options().sizeName, "大");
}

TEST_F(RestaurantForms, AnOrderSentFromTheScreenOpensAgainAndUnsentLinesAreDroppedOnlyWhenTheWaiterSaysSo) {
    const orderpad::OrderRequest request{"A5", "12:00", "A", "S01", "", false, "_till"};
    {
        OrderScreen order{runtime, false, request, nullptr};
        order.show();
        touch(order.menus(), "飲料");
        touch(order.kinds(), "咖啡");
        touch(order.goods(), "美式咖啡");
        click(&order, "sendbtn");
        EXPECT_EQ(order.result(), QDialog::Accepted);
    }
    OrderScreen again{runtime, false, request, nullptr};
    again.show();
    EXPECT_EQ(shown(again), QStringList{"美式咖啡 1 60"});
    touch(again.menus(), "飲料");
    touch(again.kinds(), "咖啡");
    touch(again.goods(), "拿鐵");
    prompts.answers.push_back(Answer::No);
    click(&again, "cancelbtn");
    EXPECT_TRUE(again.isVisible()) << "the waiter stays on the order";
    prompts.answers.push_back(Answer::Yes);
    click(&again, "cancelbtn");
    EXPECT_FALSE(again.isVisible());

    OrderScreen third{runtime, false, request, nullptr};
    EXPECT_EQ(shown(third), QStringList{"美式咖啡 1 60"});
}

} // namespace
} // namespace qn::restaurant
