#pragma once

#include "core/positions.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace qn {
class SettingsForm;
}

/// A settings page as a table, which `SettingsForm` lays out, loads and stores:
///
///     simplePage("排程精靈", {options("Opkey1", "[01]排程精靈", setting::schedulerOn, {"不使用", "啟動"}),
///                             bound("Stextbox7", "[03]上傳日期含", "schedule.upday").noted("天前開立資料")});
namespace qn::page {

/// Where a setting is kept: in a stretch of a settings string, or in a public variable.
struct Place {
    Place() = default;
    Place(Mark mark, int position, int width = 1) : field{mark, position, width} {}
    Place(Switch at) : Place{at.mark, at.position} {}
    Place(SettingField at) : field{at} {}
    Place(QString variable, int width) : field{Mark::One, 0, width}, variable(std::move(variable)) {}

    bool operator==(const Place& other) const {
        return field.mark == other.field.mark && field.position == other.field.position && variable == other.variable;
    }

    SettingField field{};
    QString variable;
};

using Action = std::function<void(SettingsForm&)>;

/// One control, with the label before it and the note after it. Entries of one place show each other's changes.
struct Entry {
    enum Kind { Options, Check, Digit, Numbers, Text, Bound, Button, Picture, Words };

    bool holdsSetting() const { return kind <= Text; }

    // Each gives a changed copy.
    Entry noted(const QString& text) const { return with(&Entry::note, text); }
    Entry trimmed() const { return with(&Entry::trims, true); }
    Entry columns(int count) const { return with(&Entry::shownWidth, count); }
    Entry stacked() const { return with(&Entry::isStacked, true); }
    Entry hidden() const { return with(&Entry::isHidden, true); }
    Entry noKeyboard() const { return with(&Entry::takesKeyboard, false); }
    Entry onChange(const Action& changed) const { return with(&Entry::action, changed); }
    /// A bound box checks a changed text with it: why the text is refused, or empty to let it pass.
    Entry refusing(const std::function<QString(const QString&)>& why) const { return with(&Entry::refusal, why); }

    Kind kind = Words;
    QString name;
    QString label;
    Place place;
    QString source;       ///< the "alias.field" of a bound box; the file of a picture
    QStringList captions; ///< of the options, or the control's own
    Action action;        ///< a click, or a change that the user makes
    QString note;
    std::function<QString(const QString& typed)> refusal;
    int most = 0;              ///< the highest digit or number on offer
    int shownWidth = 0;        ///< in Latin characters; 0 leaves it to the box
    bool trims = false;        ///< a text loses its leading blanks too
    bool isStacked = false;    ///< the options stand under each other
    bool isHidden = false;     ///< still loaded and stored
    bool takesKeyboard = true; ///< the focus makes the box the target of a form's keyboard picture

private:
    template <typename T>
    Entry with(T Entry::*member, const T& value) const {
        Entry changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// Stored as the chosen option's number, from 0.
Entry options(const QString& name, const QString& label, const Place& place, const QStringList& captions);
Entry check(const QString& name, const QString& caption, const Place& place);
/// A spinner from 0 to `most`, between two pictures that step it round.
Entry digit(const QString& name, const QString& label, const Place& place, int most);
/// A list of the numbers from 1 to `most`, stored right-aligned; 0 is none.
Entry numbers(const QString& name, const QString& label, const Place& place, int most);
/// Masked when its place is a secret.
Entry text(const QString& name, const QString& label, const Place& place);
/// Writes "alias.field" when it is left changed, and is no part of the save. Disabled while there is no row.
Entry bound(const QString& name, const QString& label, const QString& source);
Entry button(const QString& name, const QString& caption, Action click);
Entry picture(const QString& name, const QString& file, const QString& tip, Action click);
Entry label(const QString& text);
Entry note(const QString& text);

/// Entries side by side.
struct Line {
    Line(Entry entry) : entries{std::move(entry)} {}
    Line(std::initializer_list<Entry> entries) : entries(entries) {}

    std::vector<Entry> entries;
};

/// Lines whose first labels stand under each other.
struct Section {
    QString title;        ///< with one, the section has a frame
    bool isTable = false; ///< each entry of a line has a column of its own
    QStringList headings; ///< of a table's columns
    std::vector<Line> lines;
    int column = 0; ///< of the page
};

struct Page {
    QString caption;
    std::vector<Section> sections;
};

/// A section without a frame, and one in a frame under its title; `column` is the page's column.
Section lines(std::vector<Line> lines, int column = 0);
Section framed(const QString& title, std::vector<Line> lines, int column = 0);
/// A page of one section without a frame.
Page simplePage(const QString& caption, std::vector<Line> lines);

} // namespace qn::page
