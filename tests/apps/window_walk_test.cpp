#include "apps/sample_in_process.h"
#include "apps/window_users.h"
#include "common/program.h"
#include "core/decimals.h"
#include "core/positions.h"
#include "core/ui/translations.h"
#include "core/ui/window_prompts.h"
#include "schema/ui/routines.h"
#include "support/folder.h"
#include "support/processes.h"
#include "support/runtime/test_runtime.h"

#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabBar>

#include <set>

namespace qn {
namespace {

/// Every text value that the tables of the working folder store, as code page 950 reads it: names of goods,
/// customers, tables and the company, which show as they are stored in either language.
QString storedTexts(const QString& folder) {
    QString stored;
    QDirIterator files{folder, {"*.DBF", "*.dbf"}, QDir::Files, QDirIterator::Subdirectories};
    while (files.hasNext()) {
        QFile file{files.next()};
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.size() < 32)
            continue;
        const int headerLength = static_cast<uchar>(bytes[8]) | static_cast<uchar>(bytes[9]) << 8;
        QStringDecoder big5{"Big5"};
        stored += QString{big5(bytes.mid(headerLength))} + u'\n';
    }
    // The tables' states are words of ours that the rows keep: they show in the user's language.
    for (const char* state : {"保留中", "用餐中", "待結帳", "已結帳"})
        stored.replace(QString::fromUtf8(state), "\n");
    return stored;
}

/// One text of a window as a user reads it, and where.
struct Shown {
    QString widget;
    QString text;
};

void add(std::vector<Shown>& shown, const QWidget& widget, const QString& text) {
    if (!text.trimmed().isEmpty())
        shown.push_back({widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName(), text});
}

/// The texts of a window that are on the screen now: its title, and what its visible widgets show or hint.
std::vector<Shown> textsOf(QWidget& window) {
    std::vector<Shown> shown;
    add(shown, window, window.windowTitle());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(shown, *label, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(shown, *button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(shown, *group, group->title());
        else if (auto* line = qobject_cast<QLineEdit*>(widget); line && line->text().isEmpty())
            add(shown, *line, line->placeholderText());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(shown, *tabs, tabs->tabText(tab));
        else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
            for (int item = 0; item < combo->count(); ++item)
                add(shown, *combo, combo->itemText(item));
        else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
            for (int section = 0; section < header->count(); ++section)
                if (!header->isSectionHidden(section))
                    add(shown, *header,
                        header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString());
    }
    return shown;
}

/// What may stand in an English word under Chinese: names, codes, units, keys and what the system's own texts quote.
const std::set<QString>& latinAllowed() {
    static const std::set<QString> words{// Names of things and formats that are no words of a language.
                                         "PDF", "pdf", "XML", "Excel", "Word", "HTML", "RTF", "TXT", "CSV", "XLS",
                                         "XLSX", "JPG", "PNG", "BMP", "SQL", "Server", "ODBC", "DSN", "ID", "IP", "URL",
                                         "SMTP", "CDO", "MAPI", "Email", "Mail", "USB", "COM", "LPT", "RGB", "Turnkey",
                                         "QN", "BACK", "OK", "Sql", "SELLERID", "POSID", "POSSN", "Big", "GB", "MIG",
                                         "dbf", "DBF", "CDX", "FPT",
                                         // Keys as the keyboard names them.
                                         "Enter", "Esc", "Del", "Tab", "Shift", "Ctrl", "Alt", "Space", "Home", "End",
                                         "PgUp", "PgDn", "Ins", "F", "abc", "ABC",
                                         // The range keyboard's keys, as the system captions them.
                                         "CAPS", "Backspace",
                                         // The scheduler's resting button, as the system captions it.
                                         "FOCUS"};
    return words;
}

/// The system's own words that stand as they are in either language: the invoice kinds, which the rows also keep,
/// and the customer display's subtotal, which is sent to the display as it stands.
const std::set<QString>& chineseAllowed() {
    static const std::set<QString> words{"三聯", "二聯", "應稅", "小計"};
    return words;
}

/// Where an English word of ours shows under Chinese, or a Chinese character of ours under English.
QStringList wrongLanguage(const QString& window, const std::vector<Shown>& shown, bool english, const QString& stored) {
    static const QRegularExpression word{"[A-Za-z]{2,}"};
    // The tiles' class names, which name kinds of tile beside their captions.
    static const QRegularExpression className{"^[a-z]*obj[a-z]*$"};
    static const QRegularExpression chinese{"[\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}]+"};
    QStringList wrong;
    // File names, such as a script's or a manual's, are names.
    static const QRegularExpression fileName{"[\\w/\\\\:-]+\\.[A-Za-z]{2,4}\\b",
                                             QRegularExpression::UseUnicodePropertiesOption};
    for (const auto& [widget, shownText] : shown) {
        const QString text = QString{shownText}.remove(fileName);
        bool fault = false;
        if (english) {
            for (const QRegularExpressionMatch& run : chinese.globalMatch(text))
                fault = fault || run.capturedLength() < 2 ||
                        !(stored.contains(run.captured()) || chineseAllowed().contains(run.captured()));
        } else {
            for (const QRegularExpressionMatch& found : word.globalMatch(text))
                fault = fault ||
                        (!latinAllowed().contains(found.captured()) && !className.match(found.captured()).hasMatch() &&
                         !stored.contains(QRegularExpression{"\\b" + found.captured() + "\\b"}));
        }
        if (fault)
            wrong << QString{"%1: %2: %3"}.arg(window, widget, shownText);
    }
    return wrong;
}

/// The program's own forms, and the forms that they open, which keep their Chinese under the English switch as the
/// system keeps them; only their message boxes follow the switch.
const std::set<QString>& chineseUnderEnglish() {
    static const std::set<QString> forms{
        "calendar",    "qncalendar",  "lookyear", "lookpdf", "ebook",   "recpall2",     "auturnrecp", "recpseqset",
        "lookrecpseq", "seekrecpseq", "advmark",  "setmark", "recpadd", "advmark_more", "autondx",    "setunimark"};
    return forms;
}

/// Qt's own dialogs, which Qt's catalogue translates.
bool isQts(const QWidget& window) {
    return QString{window.metaObject()->className()}.startsWith(u'Q') && window.objectName().isEmpty();
}

struct Walk : testing::TestWithParam<std::tuple<QString, bool>>, SampleInProcess {
    Walk() : SampleInProcess{everyRoutine()} {}
};

QString nameOf(const QWidget& window) {
    return window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName();
}

// A user who opens a window, and each window and box that its own buttons open, reads every text in the language
// of the switch: no English word of ours under Chinese, no Chinese of ours under English. Stored rows show as stored.
TEST_P(Walk, ShowsEveryTextInTheUsersLanguage) {
    const auto& [name, english] = GetParam();
    runtime.settings().set(setting::english, english ? u'!' : u' ');
    const Routine& routine = *registry.find(name);
    QStringList wrong, leaving;
    std::set<QString> reported;
    if (english && chineseUnderEnglish().contains(name))
        GTEST_SKIP() << "kept in Chinese under English";
    const auto walk = [&](QWidget& window) {
        if (isQts(window) || (english && chineseUnderEnglish().contains(nameOf(window))))
            return;
        // The tables as they stand now: a screen may make its own as it opens.
        for (const QString& fault : wrongLanguage(nameOf(window), textsOf(window), english, storedTexts(folder.path())))
            if (reported.insert(fault).second)
                wrong << fault;
    };
    // Each opening learns one more button that releases the window; those are left out of the next.
    for (int opening = 0; opening < 6; ++opening) {
        Player player{leaving, true, 1};
        player.afterPress = walk;
        Closer user;
        user.onShown = walk;
        user.playsAnyWindow = true;
        user.playWith = [&](QWidget& window) { player.play(window); };
        {
            const MainWindow backdrop{runtime};
            (void)routine.run(runtime, argumentsFor(runtime, routine.name));
            prompts.clearWait();
        }
        QApplication::processEvents();
        if (player.released.isEmpty())
            break;
        leaving << player.released;
    }
    EXPECT_EQ(wrong, QStringList{}) << (english ? "under English" : "under Chinese");
}

INSTANTIATE_TEST_SUITE_P(Every, Walk, testing::Combine(testing::ValuesIn(everyWindow()), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<QString, bool>>& window) {
                             return std::get<0>(window.param).toStdString() +
                                    (std::get<1>(window.param) ? "_English" : "_Chinese");
                         });

} // namespace
} // namespace qn
