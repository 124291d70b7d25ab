/*
 * Runs the on-screen keyboard as a form that edits one value and releases itself with the answer.
 * Every key of the four panels goes through one switch, which edits the text box, changes the
 * panel, feeds the composer or ends the form. Phonetic keys build a composition in the composer;
 * its words are then offered on five keys and, on request, in a longer list. A chosen word goes
 * into the text box and the composition starts afresh. The value first given is kept until the
 * end, as it is the close key's answer and sets the type of Enter's.
 */
#include "forms/ui/keyboard/qn_keyboard.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/entry/stext_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/keyboard/key_panel.h"
#include "forms/ui/keyboard/word_list.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/tr.h"

#include <QBoxLayout>
#include <QStackedLayout>

namespace qn {
namespace {

struct KeyboardTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyboardTexts)
};

using keyboard::Key;
using keyboard::Panel;

constexpr int longestText = 250;
constexpr int wideBox = 794;
constexpr int narrowBox = 429;
constexpr int boxHeight = 48;
constexpr int wordWidth = 46;
constexpr int markerSize = 22;

} // namespace

QnKeyboard::QnKeyboard(Runtime& runtime)
    : StdForms{runtime, "qnkeyboard", runtime.text("鍵盤輸入視窗", "Keyboard input")}, composer_(runtime.tables()) {
    setCondflag(Mode::Edit);
    // A title without the window's buttons: only the close key and Enter close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// The test keeps a form that is already released, by Enter for instance, from being released again
// with the old value.
void QnKeyboard::closeEvent(QCloseEvent* event) {
    // A window manager that offers a close box anyway closes it as the close key does.
    if (!isReleased())
        touch({Key::Close});
    StdForms::closeEvent(event);
}

Result<> QnKeyboard::build() {
    typed_ = add<STextBox>("Stextbox1");
    // Typing stops at the longest text, while a longer value given to the keyboard is kept whole: the limit follows
    // such a value down as it is shortened, and never rises while it is typed into.
    typed_->setMaxLength(longestText);
    connect(typed_, &QLineEdit::textChanged, typed_, [this](const QString& text) {
        // A given text of 300 characters starts with a limit of 300. Cut to 290, it has a limit of
        // 290; cut to 200, it has 250 and stays there.
        const int limit = std::max<int>(longestText, text.size());
        if (limit < typed_->maxLength()) {
            // A new limit puts the caret at the end.
            const int caret = typed_->cursorPosition();
            typed_->setMaxLength(limit);
            typed_->setCursorPosition(caret);
        }
    });
    setFontSize(*typed_, 22);
    panels_ = new QStackedLayout;
    suggestions_ = buildSuggestions();
    list_ = add<WordList>("Showgrid1", [this](const QString& word) {
        chooseWord(word);
        showList(false);
    });
    list_->hide();

    using namespace layout;
    QBoxLayout* top = row({typed_, suggestions_});
    top->setAlignment(typed_, Qt::AlignHCenter);
    setLayout(column({top, panel("panels", panels_), list_}));
    // The order must match the values of the enumeration, because showPanel uses a panel's value
    // as its index in the stack.
    for (const Panel panel : {Panel::Upper, Panel::Lower, Panel::Symbols, Panel::Phonetic})
        panels_->addWidget(keyPanel(panel, [this](const Key& key) { touch(key); }));
    // The window follows its contents, so it grows and shrinks as the word list is shown and
    // hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    showPanel(Panel::Upper);
    return {};
}

QWidget* QnKeyboard::buildSuggestions() {
    composition_ = add<STextBox>("composition");
    composition_->setEnabled(false);
    setForeColor(*composition_, look::ink);
    setFontSize(*composition_, 20);
    composition_->setFixedSize(110, boxHeight);
    QBoxLayout* line = layout::row({composition_});
    line->setSpacing(look::gap / 2);
    const auto addKey = [line](QPushButton* key) {
        // With their own widths ignored and an equal stretch, the keys stay equally wide whatever
        // words they show.
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        line->addWidget(key, 1);
        return key;
    };
    for (int i = 0; i < std::ssize(wordKeys_); ++i) {
        // The word is looked up at the tap, not now, since the words change with each composition.
        // Past the last word the lookup gives an empty string.
        const auto choose = [this, i] { chooseWord(composer_.words().value(i)); };
        wordKeys_[i] = addKey(keyButton("txWord" + QString::number(i + 1), "", choose));
    }
    setFontSize(*addKey(keyButton("Shape68", KeyboardTexts::tr("More"), [this] { toggleList(); })), 16);

    listMarker_ = label("Image1", "");
    listMarker_->setPixmap(pictureIcon(runtime().paths(), "chardown.jpg").pixmap(markerSize));
    QSizePolicy keepsRoom = listMarker_->sizePolicy();
    // The hidden marker keeps its place, or the keys beside it would change width whenever the
    // list opens or closes.
    keepsRoom.setRetainSizeWhenHidden(true);
    listMarker_->setSizePolicy(keepsRoom);
    line->addWidget(listMarker_);
    QWidget* suggestions = layout::panel("suggestions", line);
    suggestions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    listMarker_->hide();
    return suggestions;
}

Result<> QnKeyboard::init(const Arguments& arguments) {
    if (!arguments.empty())
        lcRetvalue_ = arguments.front();
    if (arguments.size() > 1 && arguments[1].logical())
        typed_->setEchoMode(QLineEdit::Password);
    const QString given = keyboard::textOf(lcRetvalue_, runtime().dateForm());
    // The limit has to be raised before the text is set, or the box would cut a longer one.
    typed_->setMaxLength(std::max<int>(longestText, given.size()));
    typed_->setValue(given);
    typed_->setFocus();
    // With everything selected, the first key typed replaces the given text.
    typed_->selectAll();
    centre();
    return {};
}

void QnKeyboard::touch(const Key& key) {
    switch (key.action) {
    case Key::Type:
        return typed_->insert(key.text);
    case Key::Compose:
        // A key that composes must have a text, as its first character is taken. The suggestions
        // are redrawn even if the composer refuses it.
        succeeded(runtime(), composer_.sendchar(key.text.front()));
        return showSuggestions();
    case Key::ClearComposition:
        return clearComposition();
    case Key::Backspace:
        return typed_->backspace();
    // A selection collapses to its near end rather than moving the caret by one. With "abcd" all
    // selected and the caret at 4, Left goes to 0, not to 3.
    case Key::Left:
        return typed_->hasSelectedText() ? typed_->setCursorPosition(typed_->selectionStart())
                                         : typed_->cursorBackward(false);
    case Key::Right:
        return typed_->hasSelectedText() ? typed_->setCursorPosition(typed_->selectionEnd())
                                         : typed_->cursorForward(false);
    case Key::Clear:
        return typed_->clear();
    case Key::Enter:
        // The text is turned back into the type of the value that was given; without an argument
        // that is the empty text set in the header.
        return releaseWith(keyboard::valueOf(typed_->text(), lcRetvalue_.type(), runtime().dateForm()));
    case Key::Close:
        return releaseWith(lcRetvalue_);
    case Key::TouchKeyboard:
        if (!runtime().desktop().startTouchKeyboard())
            msgbox(runtime(), "S無法啟動WINDOWS鍵盤!", "SThe Windows keyboard cannot be started!");
        return;
    case Key::SwitchToEnd:
        typed_->end(false);
        [[fallthrough]];
    case Key::Switch:
        return showPanel(key.target);
    case Key::None:
        return;
    }
}

void QnKeyboard::showPanel(Panel panel) {
    panels_->setCurrentIndex(std::to_underlying(panel));
    // The box gives up 365 pixels on the phonetic panel, where the suggestions share its row.
    typed_->setFixedSize(panel == Panel::Phonetic ? narrowBox : wideBox, boxHeight);
    suggestions_->setVisible(panel == Panel::Phonetic);
}

void QnKeyboard::showSuggestions() {
    composition_->setValue(composer_.composition());
    const QStringList words = composer_.words();
    for (int i = 0; i < std::ssize(wordKeys_); ++i) {
        const QString word = words.value(i);
        setKeyCaption(*wordKeys_[i], word);
        // One or two characters get 46 / 2 = 23 pixels, three get 15 and four get 11, so that
        // longer words still fit the key.
        setFontSize(*wordKeys_[i], wordWidth / std::max<int>(word.size(), 2));
    }
}

void QnKeyboard::clearComposition() {
    composer_.clear();
    showSuggestions();
}

void QnKeyboard::chooseWord(const QString& word) {
    // Inserting nothing would still rub out the selection.
    if (!word.isEmpty())
        typed_->insert(word);
    // This happens for an empty word too, so a tap on a blank word key drops the composition.
    clearComposition();
}

void QnKeyboard::toggleList() {
    if (list_->isVisible())
        showList(false);
    else if (!composer_.composition().isEmpty())
        showList(succeeded(runtime(), list_->setWords(composer_.wordRows())));
}

void QnKeyboard::showList(bool open) {
    const QPoint before = pos();
    list_->setVisible(open);
    listMarker_->setVisible(open);
    // The new size must be in force before the window is placed; otherwise the placing would
    // reckon with the old one.
    layout()->activate();
    // The list may push the window up to stay on the screen; closed, it goes back where it stood, unless it was
    // moved meanwhile.
    if (open) {
        placeAt(before);
        // If opening moves the window from y 500 to 400, both points are kept. Closing at 400
        // returns it to 500, but a window dragged to 300 meanwhile stays at 300.
        pushed_ = pos() == before ? std::nullopt : std::optional{std::pair{before, pos()}};
    } else {
        placeAt(pushed_ && pushed_->second == before ? pushed_->first : before);
        pushed_.reset();
    }
}

} // namespace qn
