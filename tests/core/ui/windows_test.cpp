/*
 * Checks the main window, the helpers that act on the active form, and the printer chooser, all
 * with real widgets. Menus and dialogs block their caller, so timers set up beforehand operate
 * them from inside. The runtime supplies settings and remembers the main window, while the chooser
 * needs only the desktop object.
 */
#include "core/ui/focus_aids.h"
#include "core/ui/main_window.h"
#include "platform/desktop/ui/windowed_desktop.h"
#include "support/checks.h"
#include "support/runtime/test_runtime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace qn {
namespace {

struct OnScreen : testing::Test, TestRuntime {};

TEST_F(OnScreen, TheMainWindowNamesTheCompanyAndIsThereForForms) {
    // The blanks around and inside the name must all go before it appears in the title.
    settings.setVariable("_xtitle", " 大 同 商行 ");
    {
        // The inner block destroys the window, so that the check after it can see the runtime
        // forget the pointer.
        const MainWindow window{runtime};
        EXPECT_EQ(window.windowTitle(), "澄曜電子發票管理系統 公司名稱:大同商行   軟體版本:V06.00.0056");
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(runtime.mainWindow(), &window);
    }
    EXPECT_EQ(runtime.mainWindow(), nullptr);
}

TEST_F(OnScreen, TheFocusAidsActOnTheActiveForm) {
    QWidget form;
    QWidget panel{&form};
    QSpinBox box{&panel};
    panel.setObjectName("Panel1");
    box.setObjectName("Spin1");
    box.setValue(5);
    form.show();
    box.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    for (const auto& [key, mode] : {std::pair{13, 1}, {13, 2}, {13, 3}, {32, 1}})
        appendkey(key, mode);
    QApplication::processEvents();
    // The box started at 5 and must read 3 once the appended keys are processed. Object and
    // property names match in any letter case: "panel1.spin1.VALUE" finds `Panel1` and `Spin1`.
    EXPECT_EQ(isSenabled("panel1.spin1.VALUE"), 3);
    EXPECT_EQ(isSenabled("enabled"), true);
    // A path that leads nowhere, or is empty, gives false instead of an error.
    for (const QString path : {"panel2.spin1.value", "panel1.nothing", ""})
        EXPECT_EQ(isSenabled(path), false);

    // In a menu just opened, Up goes to the last entry and Return chooses it.
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    tool_menu_model(runtime);
    // The typed digit replaces the old value only if the menu entry selected the whole text;
    // otherwise it would be added to it.
    QTest::keyClick(&box, '8');
    EXPECT_EQ(box.text(), "8") << "all was selected";
}

TEST(SystemDesktop, ItsPrinterChooserConfirmsTheChoiceInsteadOfPrinting) {
    // With the stock translation installed, the dialog's own button texts are Chinese too, so a
    // print caption left in place would show up.
    QTranslator stock;
    ASSERT_TRUE(stock.load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&stock);
    WindowedDesktop desktop;
    QStringList captions;
    int shown = 0;
    QTimer look;
    // Looks every 10 ms, because the dialog appears only after the blocking call has begun.
    // Rejecting it lets that call return, with an empty name from `askPrinterName`.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        captions << dialog->windowTitle();
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            captions << button->text();
        if (const QString shots = qEnvironmentVariable("QN_SCREENSHOTS"); !shots.isEmpty())
            dialog->grab().save(shots + "/printer_chooser_" + QString::number(++shown) + ".png");
        dialog->reject();
    });
    look.start(10);
    EXPECT_EQ(desktop.askPrinterName(), "");
    desktop.choosePrinter();
    QApplication::removeTranslator(&stock);
    // Two choosers were opened, and each contributes one confirming button.
    EXPECT_EQ(captions.count("確定"), 2) << captions.join(", ").toStdString();
    EXPECT_FALSE(captions.join(u' ').contains("列印")) << captions.join(", ").toStdString();
    // In English, as with the English switch on.
    captions.clear();
    // With the translator removed, Qt's texts are in English again. The title is noted before the
    // buttons, so it is the first caption.
    desktop.choosePrinter();
    EXPECT_TRUE(captions.contains("OK") && !captions.contains("&Print")) << captions.join(", ").toStdString();
    EXPECT_EQ(captions.value(0), "Choose a printer");
}

} // namespace
} // namespace qn
