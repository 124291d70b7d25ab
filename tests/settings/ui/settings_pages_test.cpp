/*
 * Checks that each settings form writes back exactly what it loaded, and that changing one control
 * touches that control's place alone. The forms describe their own controls through pages(), and
 * settingEntries turns that into the list that drives both tests. filled() first gives every
 * position a recognisable value, a form is then opened and saved through clicks, and the strings
 * and variables are compared with what expectedAfterSave foretells.
 */
#include "settings_fixture.h"

#include "forms/pages/stored_values.h"
#include "forms/ui/entry/choices.h"
#include "settings/ui/settings_forms.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace qn {
namespace {

using page::Entry;

// One form under test. The maker is a function because the tests need a new form again and again,
// sometimes merely to list its controls.
struct FormCase {
    const char* name;
    std::function<std::unique_ptr<PagedForm>(Runtime&)> make;
    std::optional<Mark> endsAt400; ///< the string that the save ends at position 400
};

// The two link forms leave the last member empty, so their save must not shorten any string.
const FormCase formCases[] = {
    {"advmark", [](Runtime& runtime) { return std::make_unique<AdvancedSettingsForm>(runtime); }, Mark::Seven},
    {"setmark", [](Runtime& runtime) { return std::make_unique<SystemSettingsForm>(runtime); }, Mark::One},
    {"advmark_more",
     [](Runtime& runtime) { return std::make_unique<LinkSettingsForm>(runtime, LinkSettingsForm::Link::Import); },
     {}},
    {"setunimark",
     [](Runtime& runtime) { return std::make_unique<LinkSettingsForm>(runtime, LinkSettingsForm::Link::Uni); },
     {}},
};

const QStringList variables{"_xtemppath", "_xbkdisk", "_xbkdir", "_xcpyaeskey"};
// 許, 功 and 蓋 end in a backslash byte in Big5, which catches code that takes the bytes one by one.
// Z is left out, so that the Z typed by change() always differs from the character it replaces.
const QString alphabet = "甲乙丙丁戊己庚辛壬癸許功蓋ABCDEFGHJKLMNPQRSTUVWXY0123456789#$%&";

/// The controls of a form that hold a setting, once for each place.
std::vector<Entry> settingEntries(const PagedForm& form) {
    std::vector<Entry> entries;
    // Where several controls share a place, the first one found stands for it.
    for (const page::Page& page : form.pages())
        for (const page::Section& section : page.sections)
            for (const page::Line& line : section.lines)
                for (const Entry& entry : line.entries)
                    if (entry.holdsSetting() &&
                        std::ranges::none_of(entries, [&](const Entry& held) { return held.place == entry.place; }))
                        entries.push_back(entry);
    return entries;
}

/// A value that the control can show, which differs from a fresh one and, for texts, from all the others.
QString validValue(const Entry& entry, int i) {
    const int width = entry.place.field.width;
    switch (entry.kind) {
    case Entry::Options:
        // The last option is never chosen: four captions give 1, 2, 3 and then 1 again. A group of
        // a single caption gets 0.
        return QString::number(entry.captions.size() > 1 ? 1 + i % (entry.captions.size() - 1) : 0);
    case Entry::Check:
        return "1";
    case Entry::Digit:
        // Runs from 1 to entry.most and never gives 0: with a most of 9, i = 8 gives 9 and i = 9
        // gives 1.
        return QString::number(1 + i % entry.most);
    case Entry::Numbers:
        return QString::number(1 + i % entry.most).rightJustified(width);
    default:
        break;
    }
    if (entry.place.variable == "_xtemppath")
        return "D:\\暫存\\" + QString::number(i) + "\\";
    // A place in a string is filled to its whole width, while a variable gets 12 characters at
    // most.
    const int length = entry.place.variable.isEmpty() ? width : std::min(width, 12);
    if (page::isSecret(entry.place))
        return ("秘" + QString::number(i)).leftJustified(length, u'S');
    QString text;
    // Each control starts seven characters further on in the alphabet, and from four characters up
    // a blank stands in the middle, to prove that inner blanks survive. At length 4, i = 0 gives
    // "甲丁 癸" and i = 1 gives "辛許 D".
    for (int k = 0; k < length; ++k)
        text += k == length / 2 && length >= 4 ? QChar{u' '} : alphabet[(i * 7 + k * 3) % alphabet.size()];
    return text;
}

/// Every string full of characters that no control would write, and every control's place with its valid value.
Settings filled(Settings settings, const std::vector<Entry>& entries) {
    for (const Mark mark : mainMarks) {
        QString string;
        // A string gets 500 consecutive code points and repeats none, so text that moved by even
        // one position shows up in a comparison.
        for (int k = 0; k < 500; ++k)
            string += QChar(0x4E00 + static_cast<int>(mark) * 500 + k);
        settings.setVariable(variableOf(mark), string);
    }
    for (const QString& variable : variables)
        settings.setVariable(variable, "x");
    // The valid values go in last, since setting a whole string would wipe them out. The index
    // decides the value, so whoever calls validValue later must number the entries in the same
    // order.
    for (int i = 0; i < std::ssize(entries); ++i)
        page::write(settings, entries[i].place, validValue(entries[i], i));
    return settings;
}

// For a form with endsAt400, a filled string of 500 characters is expected to keep its first 400.
// After a restart it is expected at 500 again, the last 100 being blanks.
Settings expectedAfterSave(Settings settings, const FormCase& form, bool restarted) {
    if (form.endsAt400) {
        const QString kept = settings.string(*form.endsAt400).left(400);
        settings.setVariable(variableOf(*form.endsAt400), restarted ? kept.leftJustified(500) : kept);
    }
    if (restarted) {
        // The programs set these two at every start.
        settings.set(setting::lookUpByQuery, u'1');
        settings.set(setting::browseAfterSave, u'1');
    }
    return settings;
}

void expectSame(const Settings& actual, const Settings& expected, const QString& context) {
    for (const Mark mark : mainMarks)
        EXPECT_EQ(actual.string(mark), expected.string(mark))
            << context.toStdString() << " in " << variableOf(mark).toStdString();
    for (const QString& variable : variables)
        EXPECT_EQ(actual.variable(variable).text(), expected.variable(variable).text()) << context.toStdString();
}

/// As a user would: another option, the other state of a box, a step, another port, another last character.
void change(PagedForm& form, const Entry& entry) {
    QWidget* control = form.controlAt(entry.place);
    ASSERT_TRUE(control) << entry.name.toStdString();
    SettingsTest::bringIntoSight(*control);
    switch (entry.kind) {
    case Entry::Options: {
        auto* group = dynamic_cast<OpKey*>(control);
        const int count = static_cast<int>(entry.captions.size());
        // Steps round the group until an enabled option comes: from 3 of 3 the next is 3 % 3 + 1 =
        // 1. At least one option must be enabled, or the loop does not end.
        int next = static_cast<int>(group->value().integer());
        do
            next = next % count + 1;
        while (!group->option(next)->isEnabled());
        user::click(group->option(next));
        break;
    }
    case Entry::Check:
        user::click(control);
        break;
    case Entry::Digit:
        user::click(control->parentWidget()->findChild<QAbstractButton*>(entry.name + "Up"));
        break;
    case Entry::Numbers: {
        form.focus(control);
        // On the last row the Down key would change nothing, so there the step goes up.
        const bool last = dynamic_cast<Combo*>(control)->currentIndex() == entry.most - 1;
        user::press(last ? Qt::Key_Up : Qt::Key_Down);
        break;
    }
    default:
        user::click(control);
        user::press(Qt::Key_End);
        user::press(Qt::Key_Backspace);
        user::type("Z");
    }
}

/// The positions of each string at which the two differ, by string.
std::map<Mark, std::vector<int>> differences(const Settings& before, const Settings& after) {
    // Positions count from 1. Past the end of a string mid() gives an empty text, so a longer tail
    // counts as different: "ab" and "abc" differ at 3. Strings that are equal get no entry in the
    // map.
    std::map<Mark, std::vector<int>> found;
    for (const Mark mark : mainMarks) {
        const QString a = before.string(mark), b = after.string(mark);
        for (int k = 0; k < std::max(a.size(), b.size()); ++k)
            if (a.mid(k, 1) != b.mid(k, 1))
                found[mark].push_back(k + 1);
    }
    return found;
}

using SettingsPagesTest = SettingsTest;

TEST_F(SettingsPagesTest, EveryFormSavesWhatItLoadedUnchanged) {
    for (const FormCase& formCase : formCases) {
        const Settings fresh = settings;
        // The probe serves to list the controls. The form to be tested is made after the filling,
        // so that it loads the filled values.
        std::unique_ptr<PagedForm> probe = formCase.make(runtime);
        settings = filled(fresh, settingEntries(*probe));
        const Settings before = settings;
        std::unique_ptr<PagedForm> form = formCase.make(runtime);
        show(*form);
        const std::vector<Entry> entries = settingEntries(*form);
        for (const Entry& entry : entries) {
            if (page::isSecret(entry.place)) {
                EXPECT_EQ(dynamic_cast<QLineEdit*>(form->controlAt(entry.place))->echoMode(), QLineEdit::Password)
                    << entry.name.toStdString();
            }
        }
        user::click(form->control("Image4"));
        // A form that refused to save stays open, and its prompts then tell why.
        ASSERT_TRUE(form->isReleased()) << formCase.name << ": " << prompts.messages().join('\n').toStdString();
        expectSame(settings, expectedAfterSave(before, formCase, false), formCase.name);
        const QString file = QString::fromUtf8(folder.read("sysinit.ovl"));
        for (int i = 0; i < std::ssize(entries); ++i) {
            // A secret must not stand readable in the settings file, so its valid value is
            // searched for there.
            if (page::isSecret(entries[i].place)) {
                EXPECT_FALSE(file.contains(validValue(entries[i], i).trimmed())) << entries[i].name.toStdString();
            }
        }
        must(restart());
        expectSame(settings, expectedAfterSave(before, formCase, true), QString{formCase.name} + " after a restart");
        // The next form starts from the same fresh settings.
        settings = fresh;
    }
}

TEST_F(SettingsPagesTest, ChangingOneControlChangesOnlyItsOwnPositions) {
    const Settings fresh = settings;
    for (const FormCase& formCase : formCases) {
        const std::vector<Entry> entries = settingEntries(*formCase.make(runtime));
        // The yardstick is what a save without any change would leave. Against the filled settings
        // themselves, the positions cut off after 400 would count as changes too.
        const Settings before = expectedAfterSave(filled(fresh, entries), formCase, false);
        for (const Entry& entry : entries) {
            if (entry.isHidden)
                continue;
            const QString context = QString{"%1 %2 at %3"}.arg(formCase.name, entry.name, entry.label);
            // Filled anew for each control, so that changes do not pile up.
            settings = filled(fresh, entries);
            std::unique_ptr<PagedForm> form = formCase.make(runtime);
            show(*form);
            // Grows the form to the screen's size where it is smaller, and never shrinks it.
            form->resize(QSize{1366, 768}.expandedTo(form->size()));
            change(*form, entry);
            user::click(form->control("Image4"));
            ASSERT_TRUE(form->isReleased()) << context.toStdString();

            const auto changed = differences(before, settings);
            // A control at position 20 with width 3 may change 20, 21 and 22 of its own string,
            // and must change at least one of them. A control that holds a variable must leave the
            // strings alone.
            if (entry.place.variable.isEmpty()) {
                ASSERT_EQ(changed.size(), 1U) << context.toStdString();
                EXPECT_EQ(changed.begin()->first, entry.place.field.mark) << context.toStdString();
                for (const int position : changed.begin()->second) {
                    EXPECT_GE(position, entry.place.field.position) << context.toStdString();
                    EXPECT_LT(position, entry.place.field.position + entry.place.field.width) << context.toStdString();
                }
            } else {
                EXPECT_TRUE(changed.empty()) << context.toStdString();
                EXPECT_NE(settings.variable(entry.place.variable), before.variable(entry.place.variable))
                    << context.toStdString();
            }
        }
    }
}

} // namespace
} // namespace qn
