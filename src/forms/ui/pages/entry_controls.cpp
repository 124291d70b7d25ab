/*
 * Makes the widget for one page entry, with makeControl picking the maker by the entry's kind. The
 * result names the control that carries the value and the widget to lay out; they differ only for
 * the spinner, which sits in a panel between its two pictures. Bound boxes are tied to their
 * cursor here, while settings are filled in by the caller.
 */
#include "forms/ui/pages/entry_controls.h"

#include "core/runtime.h"
#include "forms/pages/stored_values.h"
#include "forms/ui/entry/choices.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "forms/ui/pages/settings_form.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QBoxLayout>
#include <QEvent>

namespace qn::page {
namespace {

struct EntryControlsTexts {
    Q_DECLARE_TR_FUNCTIONS(EntryControlsTexts)
};

/// The wheel is for the page, and must not change what happens to pass under the pointer.
class WheelGuard final : public QObject {
public:
    // The guard is a child of the control, so Qt deletes the two together and nobody else has to
    // keep it.
    explicit WheelGuard(QWidget& control) : QObject{&control} { control.installEventFilter(this); }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return false;
        // Returning true keeps the wheel from the control, and leaving the event ignored lets Qt
        // offer it to the parent, so the page can still scroll.
        event->ignore();
        return true;
    }
};

Control spinner(SettingsForm& form, const Entry& entry) {
    const auto stored = shownValue(entry, read(form.runtime().settings(), entry.place)).integer();
    // The range is widened to a stored value above the entry's limit; otherwise QSpinBox would cut
    // it down on loading. With a limit of 9 and 12 stored, the range is 0 to 12.
    auto* spin = form.add<Spin>(entry.name, 0, std::max(entry.most, static_cast<int>(stored)));
    spin->setButtonSymbols(QSpinBox::NoButtons);
    spin->setAlignment(Qt::AlignCenter);
    spin->setFixedWidth(look::finger + look::gap);
    new WheelGuard{*spin};
    const auto stepper = [&](const QString& name, const QString& file, const QString& tip, int by) {
        const auto step = [spin, by, most = entry.most] {
            // The qualified calls reach QSpinBox's own int functions, whatever Spin declares under
            // the same names.
            const int next = spin->QSpinBox::value() + by;
            // Steps wrap round at the entry's limit, not at the widened range. With a limit of 9,
            // up from 9 gives 0 and down from 0 gives 9. From a stored 12, down gives 11, but up
            // gives 0.
            spin->QSpinBox::setValue(next < 0 ? most : next > most && by > 0 ? 0 : next);
        };
        PictureButton* button = form.picture(entry.name + name, file, step)->compact()->setCaption(tip);
        // A click on a picture must not take the focus away from the control being edited.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    QBoxLayout* line =
        layout::row({stepper("Down", "left.png", "減少", -1), spin, stepper("Up", "right.png", "增加", 1)});
    line->setSpacing(look::gap / 2);
    return {spin, layout::panel({}, line)};
}

QWidget* numberList(SettingsForm& form, const Entry& entry) {
    QStringList items;
    // The choices start at 1, so a limit of 3 offers 1, 2 and 3, and a limit of 0 leaves the list
    // empty.
    for (int number = 1; number <= entry.most; ++number)
        items << QString::number(number);
    auto* list = form.add<Combo>(entry.name, items);
    list->setMaxVisibleItems(entry.most);
    new WheelGuard{*list};
    return list;
}

STextBox* box(SettingsForm& form, const Entry& entry) {
    auto* box = form.add<STextBox>(entry.name);
    if (entry.shownWidth > 0)
        box->setColumns(entry.shownWidth);
    return box;
}

QWidget* textBox(SettingsForm& form, const Entry& entry) {
    constexpr int widest = 40;
    const int width = entry.place.field.width;
    // Without a width of its own, the box follows the field between 2 and 40 columns. A field of
    // 60 is shown 40 wide but still takes 60 characters, since the maximum length below uses the
    // field's width.
    STextBox* made = box(form, entry.shownWidth > 0 ? entry : entry.columns(std::clamp(width, 2, widest)));
    made->setMaxLength(width);
    if (isSecret(entry.place))
        made->setEchoMode(QLineEdit::Password);
    return made;
}

Result<Control> boundBox(SettingsForm& form, const Entry& entry) {
    STextBox* made = box(form, entry);
    // The source reads "alias.field": the part before the dot finds the cursor and the part after
    // it names the field.
    const std::shared_ptr<Cursor> rows = form.cursor(entry.source.section('.', 0, 0));
    if (rows)
        TRY(made->bind(entry.source));
    // Without a cursor the box is still made, so the page keeps its layout, but it is disabled and
    // unbound. A cursor without a row disables it too.
    made->setEnabled(rows && rows->hasRow());
    if (entry.refusal && rows) {
        // What is stored already stands until it is changed.
        made->check = [rows, field = entry.source.section('.', 1), why = entry.refusal](const Value& typed) -> Verdict {
            const QString text = trim(typed.text());
            if (text == trim(rows->value(field).text()))
                return {};
            const QString refusal = why(text);
            return refusal.isEmpty() ? Verdict{} : Verdict{Refusal{refusal}};
        };
    }
    return made;
}

} // namespace

Result<Control> makeControl(SettingsForm& form, const Entry& entry) {
    // The action is copied into the handler, so a later click does not depend on the entry still
    // existing.
    const auto click = [&form, action = entry.action] { action(form); };
    switch (entry.kind) {
    case Entry::Options:
        return form.add<OpKey>(entry.name, entry.captions, entry.isStacked ? Qt::Vertical : Qt::Horizontal);
    case Entry::Check:
        return form.add<ChkBox>(entry.name, entry.captions.front());
    case Entry::Digit:
        return spinner(form, entry);
    case Entry::Numbers:
        return numberList(form, entry);
    case Entry::Text:
        return textBox(form, entry);
    case Entry::Bound:
        return boundBox(form, entry);
    case Entry::Button:
        return form.button(entry.name, entry.captions.front(), click);
    case Entry::Picture:
        return form.picture(entry.name, entry.source, click)->compact()->setCaption(entry.captions.front());
    // Words are only labels, so asking for their control is an error and ends in the failure
    // below.
    case Entry::Words:
        break;
    }
    return fail(Error::Invalid, EntryControlsTexts::tr("%1: not a control").arg(entry.label));
}

} // namespace qn::page
