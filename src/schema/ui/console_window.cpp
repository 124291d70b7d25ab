/*
 * Draws a character screen with Qt widgets and asks questions on it as if they were plain blocking
 * calls. `read` places a label and a box for each entry, then runs a local event loop until the
 * last Enter, Escape or the closing of the window ends it. Key presses reach the boxes through
 * `eventFilter`, which hands them to `handleKey`. An emptied `reading_` is the sign that the
 * answers were taken, and `closed_` makes later reads fail at once.
 */
#include "schema/ui/console_window.h"

#include "core/runtime.h"
#include "platform/base/text.h"
#include "schema/console.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace qn {
namespace {

constexpr int screenRows = 20;
constexpr int screenColumns = 70;
constexpr int menuColumns = 3;
constexpr int promptRow = 16;
// Rows 15 and 18, which leaves rows 16 and 17 between the rules for the two lines of entries.
constexpr std::array ruleRows{promptRow - 1, promptRow + 2};
constexpr int footerRow = screenRows - 1;

/// Its Chinese characters are exactly two columns wide.
QFont screenFont() {
    QFont font{"WenQuanYi Zen Hei Mono"};
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(22);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QPalette screenColours() {
    QPalette palette{QColor{0x2B, 0x45, 0x6B}, QColor{0x10, 0x24, 0x42}};
    palette.setColor(QPalette::WindowText, QColor{0xE8, 0xEE, 0xF6});
    palette.setColor(QPalette::Base, QColor{0x2B, 0x45, 0x6B});
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor{0xFF, 0xD5, 0x4F});
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

} // namespace

// The window lives on this stack frame for as long as `runConsole` runs; closing it merely hides
// it and ends the reads.
Result<> qntool(Runtime& runtime) {
    ConsoleWindow window{runtime.text("參數設定管理系統", "Parameter settings management system")};
    window.show();
    window.activateWindow();
    return runConsole(runtime, window);
}

ConsoleWindow::ConsoleWindow(const QString& title) : output_(new QPlainTextEdit{this}) {
    setObjectName("qntool");
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFont(screenFont());
    setPalette(screenColours());
    // Measured after `setFont`, since every position and the window's fixed size are multiples of
    // this cell.
    cell_ = {fontMetrics().horizontalAdvance(u'0'), fontMetrics().height() + 2};
    setFixedSize(cells(0, 0, screenColumns, screenRows).size());
    move(screen()->availableGeometry().center() - rect().center());

    output_->setObjectName("output");
    output_->setReadOnly(true);
    output_->setFocusPolicy(Qt::NoFocus);
    output_->setFrameShape(QFrame::NoFrame);
    output_->setGeometry(cells(0, 0, screenColumns, ruleRows.front()));
    output_->hide();
}

// Defined here, where QLabel and QLineEdit are complete types, as the unique pointers need to
// delete them.
ConsoleWindow::~ConsoleWindow() = default;

void ConsoleWindow::showMenu(const QStringList& captions, const QString& footer) {
    entries_.clear();
    texts_.clear();
    output_->hide();
    // Rounded up, and filled column by column: 10 captions give 4 to a column, so the one with
    // index 5 stands in row 4, column 26. Above the rule at row 15 there is room for 7 to a
    // column, 21 in all.
    const int perColumn = (captions.size() + menuColumns - 1) / menuColumns;
    for (int i = 0; i < captions.size(); ++i)
        texts_.push_back(print(2 + i % perColumn * 2, 4 + i / perColumn * 22, captions[i]));
    texts_.push_back(print(footerRow, 1, footer));
}

// Needs at least one entry, since the first box gets the focus. The span is the caller's and is
// written to only when all answers are accepted; false means that the user backed out or closed
// the window.
bool ConsoleWindow::read(std::span<ConsoleEntry> entries) {
    if (closed_)
        return false;
    for (const ConsoleEntry& entry : entries)
        add(entry);
    QEventLoop loop;
    // Set only after all boxes are added, because `box` counts back from the end of `entries_`.
    reading_ = entries;
    loop_ = &loop;
    focusEntry(0);
    loop.exec();
    // Has to be asked before `reading_` is reset below, which would make every outcome look
    // filled.
    const bool filled = reading_.empty();
    loop_ = nullptr;
    reading_ = {};
    // Answered boxes stay visible but can no longer be changed or take the focus.
    for (const ShownEntry& entry : entries_)
        entry.box->setEnabled(false);
    return filled;
}

// Takes the last prompt and its box off the screen, so the next entry can have their place. There
// must be one.
void ConsoleWindow::dropEntry() {
    entries_.pop_back();
}

void ConsoleWindow::showOutput(const Result<QString>& output) {
    // Output keeps its lines whole and is scrolled sideways; an error message is wrapped to be
    // read at once.
    output_->setLineWrapMode(output ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    output_->setPlainText(output ? *output : output.error().message);
    output_->show();
    // The menu's labels lie in the same area and are not removed, so the output has to be on top
    // of them.
    output_->raise();
}

void ConsoleWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    painter.setPen(palette().color(QPalette::WindowText));
    for (const int row : ruleRows) {
        const QRect rule = cells(row, 1, screenColumns - 2);
        painter.drawLine(rule.left(), rule.center().y(), rule.right(), rule.center().y());
    }
}

void ConsoleWindow::closeEvent(QCloseEvent* /*event*/) {
    closed_ = true;
    if (loop_)
        loop_->exit();
}

// Escape leaves a question also when no box has the focus, as before the window has been activated.
void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && loop_) {
        loop_->exit();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Only boxes of the current question are looked at. The return inside the loop matters, as
// `handleKey` may have emptied `reading_`; false lets the box handle the key itself.
bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        for (std::size_t i = 0; i < reading_.size(); ++i)
            if (watched == &box(i))
                return handleKey(i, *static_cast<QKeyEvent*>(event));
    return false;
}

QRect ConsoleWindow::cells(int row, int column, int columns, int rows) const {
    return {column * cell_.width(), row * cell_.height(), columns * cell_.width(), rows * cell_.height()};
}

std::unique_ptr<QLabel> ConsoleWindow::print(int row, int column, const QString& text) {
    auto label = std::make_unique<QLabel>(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(cells(row, column, cp950::width(text) + 1));
    // A child made after its parent is visible stays hidden until it is shown.
    label->show();
    return label;
}

void ConsoleWindow::add(const ConsoleEntry& entry) {
    const int row = promptRow + (entry.onSecondLine ? 1 : 0);
    int column = 1;
    // The second line begins below the first prompt after the choice.
    if (!entries_.empty())
        column = (entries_.back().row == row ? entries_.back() : entries_.front()).endColumn + 1;
    ShownEntry shown{print(row, column, entry.prompt), std::make_unique<QLineEdit>(this), row};
    column += cp950::width(entry.prompt);
    // One more than asked for, in which the cursor stands after the last character.
    const int columns = std::min(entry.columns + 1, screenColumns - 1 - column);
    // The first column after the box. A prompt 6 wide at column 1 with 10 columns asked for puts
    // the box at 7, 11 wide, and this at 18; the next entry on the row starts at 19.
    shown.endColumn = column + columns;

    QLineEdit& box = *shown.box;
    box.setObjectName(entry.name);
    box.setAccessibleName(entry.prompt);
    box.setFrame(false);
    box.setEchoMode(entry.style == ConsoleEntry::Concealed ? QLineEdit::Password : QLineEdit::Normal);
    // The limit is set before the text and is never below its size, since QLineEdit would cut the
    // text to fit. A length of 0 sets no limit.
    if (entry.length > 0)
        box.setMaxLength(std::max<int>(entry.length, entry.text.size()));
    box.setText(entry.text);
    box.setGeometry(cells(row, column, columns).adjusted(0, 1, 0, -1));
    box.installEventFilter(this);
    box.show();
    entries_.push_back(std::move(shown));
}

// Valid only during a read. With 5 entries shown and 2 being read, index 0 is `entries_[3]`.
QLineEdit& ConsoleWindow::box(std::size_t index) const {
    return *entries_[entries_.size() - reading_.size() + index].box;
}

// An overtyped entry starts with the cursor on its first character; in the others everything is
// selected, so that typing replaces it.
void ConsoleWindow::focusEntry(std::size_t index) {
    box(index).setFocus();
    if (reading_[index].style == ConsoleEntry::Overtyped)
        box(index).home(false);
    else
        box(index).selectAll();
}

bool ConsoleWindow::handleKey(std::size_t index, const QKeyEvent& key) {
    const bool isLast = index + 1 == reading_.size();
    switch (key.key()) {
    case Qt::Key_Escape:
        loop_->exit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        isLast ? finishReading() : focusEntry(index + 1);
        return true;
    case Qt::Key_Down:
        focusEntry(isLast ? index : index + 1);
        return true;
    case Qt::Key_Up:
        focusEntry(index == 0 ? index : index - 1);
        return true;
    default:
        // Selecting the character under the cursor makes the box replace it with the typed one, so
        // the text keeps its length. An existing selection is left alone and is replaced as a
        // whole.
        const bool types = !key.text().isEmpty() && key.text().front().isPrint();
        if (types && reading_[index].style == ConsoleEntry::Overtyped && !box(index).hasSelectedText())
            box(index).cursorForward(true);
        return scrollOutput(key);
    }
}

// Left and Right without Alt are not taken, as they move the cursor in the box.
bool ConsoleWindow::scrollOutput(const QKeyEvent& key) {
    const bool withAlt = key.modifiers().testFlag(Qt::AltModifier);
    const bool sideways = withAlt && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right);
    if (!sideways && key.key() != Qt::Key_PageUp && key.key() != Qt::Key_PageDown)
        return false;
    const bool back = key.key() == Qt::Key_Left || key.key() == Qt::Key_PageUp;
    (sideways ? output_->horizontalScrollBar() : output_->verticalScrollBar())
        ->triggerAction(back ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
    return true;
}

// All answers are checked before the first is stored, so a refusal leaves the caller's entries
// untouched and puts the focus on the refused box. An entry without `accepts` takes any text.
void ConsoleWindow::finishReading() {
    for (std::size_t i = 0; i < reading_.size(); ++i) {
        if (reading_[i].accepts && !reading_[i].accepts(box(i).text())) {
            QApplication::beep();
            focusEntry(i);
            return;
        }
    }
    for (std::size_t i = 0; i < reading_.size(); ++i)
        reading_[i].text = box(i).text();
    // Tells `read` that the question was answered and not abandoned.
    reading_ = {};
    loop_->exit();
}

} // namespace qn
