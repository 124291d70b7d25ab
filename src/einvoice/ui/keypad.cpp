#include "einvoice/ui/keypad.h"

#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QGridLayout>

namespace qn {
namespace {

struct KeypadTexts {
    Q_DECLARE_TR_FUNCTIONS(KeypadTexts)
};

constexpr QSize keySize{64, 52};
constexpr int lettersInRow = 8;

} // namespace

Keypad::Keypad(StdForms& form) : QObject{&form}, form_(form) {}

void Keypad::serve(EntryBox& box) {
    box.behaviour().setPiece(EntryBehaviour::SelectAll, false);
    box.behaviour().onEnter = [this, &box] { pobjname_ = &box; };
}

QLayout* Keypad::digits(int first, int backspace) {
    QGridLayout* keys = layout::grid({});
    for (int place = 0; const QChar digit : QString{"789456123"}) {
        keys->addWidget(characterKey(first + place, digit), place / 3, place % 3);
        ++place;
    }
    keys->addWidget(characterKey(first + 10, u'0'), 3, 0);
    // The two keys keep the captions that their users know; their tips speak the user's language.
    SCmdBtn* rubOut = key(backspace, "Backspace", [this] { edit(1, {}); });
    rubOut->setToolTip(KeypadTexts::tr("Removes the last character"));
    keys->addWidget(rubOut, 3, 1, 1, 2);
    return keys;
}

QLayout* Keypad::letters(int first) {
    QGridLayout* keys = layout::grid({});
    std::vector<SCmdBtn*> characters;
    int place = 0;
    for (const QChar character : QString{"ABCDEFGHIJKLMNOPQRSTUVWXYZ()."}) {
        characters.push_back(characterKey(first + place, character));
        keys->addWidget(characters.back(), place / lettersInRow, place % lettersInRow);
        ++place;
    }
    SCmdBtn* caps = key(first + place, "CAPS", {});
    caps->setToolTip(KeypadTexts::tr("Capitals or small letters"));
    caps->setCheckable(true);
    caps->setChecked(true);
    connect(caps, &SCmdBtn::toggled, this, [characters](bool pcapmark) {
        for (SCmdBtn* character : characters)
            character->setCaption(pcapmark ? character->caption().toUpper() : character->caption().toLower());
    });
    keys->addWidget(caps, place / lettersInRow, place % lettersInRow, 1, -1);
    return keys;
}

SCmdBtn* Keypad::key(int number, const QString& caption, std::function<void()> press) {
    SCmdBtn* button = form_.button("Scmdbtn" + QString::number(number), caption, std::move(press));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(keySize);
    setFontSize(*button, 20);
    return button;
}

SCmdBtn* Keypad::characterKey(int number, QChar character) {
    SCmdBtn* button = key(number, character, {});
    button->setFixedSize(keySize);
    connect(button, &SCmdBtn::clicked, this, [this, button] { edit(0, button->caption()); });
    return button;
}

void Keypad::edit(int removed, const QString& added) {
    EntryBox* box = pobjname_;
    if (!box || !box->isEnabled())
        return;
    box->setFocus();
    QString text = trim(box->value().text());
    text.chop(removed);
    box->enter(text);
    box->setCursorPosition(static_cast<int>(text.size()));
    box->insert(added);
}

} // namespace qn
