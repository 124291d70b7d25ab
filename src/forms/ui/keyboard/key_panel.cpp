/*
 * Builds one panel of the on-screen keyboard as a grid of push buttons, and offers the same plain
 * key for use outside the panels. The panel is made by walking a table of spans row by row,
 * looking up the key of each cell and laying its button over as many half-key columns as the span
 * is wide. Each button holds its own copy of its key and of the callback, and a tap passes that
 * key to the callback.
 */
#include "forms/ui/keyboard/key_panel.h"

#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/tr.h"

#include <QGridLayout>
#include <QPushButton>

namespace qn {
namespace {

struct KeyboardTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyboardTexts)
};

using keyboard::Key;

/// Cells side by side. Widths are in halves of a letter key, 32 to a row.
struct Span {
    int first;
    int last;
    int width;
};

// The widths of a row must add up to 32, and each cell from 1 to 62 stands in one span. The first
// row gives 1 x 2 + 13 x 2 + 1 x 4 = 32.
const std::vector<Span> rows[] = {
    {{1, 1, 2}, {4, 16, 2}, {3, 3, 4}},
    {{2, 2, 3}, {17, 29, 2}, {30, 30, 3}},
    {{43, 43, 4}, {31, 41, 2}, {42, 42, 6}},
    {{62, 62, 4}, {44, 53, 2}, {60, 61, 4}},
    {{54, 55, 3}, {56, 56, 16}, {57, 58, 3}, {59, 59, 4}},
};
constexpr int halvesPerRow = 32;
constexpr QSize letterKey{56, 52};
constexpr int keyGap = 4;
// Two halves and the gap between them make up a letter key: 26 + 4 + 26 = 56.
constexpr int halfKey = (letterKey.width() - keyGap) / 2;
constexpr QColor commandKeyColor{0xDC, 0xE5, 0xF5};

constexpr int commandFont = 18;
constexpr int smallestFont = 11;
constexpr int captionMargin = 10;

/// The font size at which every line of the caption fits the width; 0 when none does.
int fittingSize(const QFont& font, const QString& caption, int width) {
    for (int size = commandFont; size >= smallestFont; --size) {
        QFont sized = font;
        sized.setPixelSize(size);
        const QFontMetrics metrics{sized};
        if (std::ranges::all_of(caption.split(u'\n'),
                                [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; }))
            return size;
    }
    return 0;
}

/// A command key's caption in the language in force, on two lines where one is too wide for the key.
void captionCommandKey(QPushButton& button, const QString& english, int width) {
    QString caption = KeyboardTexts::tr(english.toUtf8().constData());
    int size = fittingSize(button.font(), caption, width - captionMargin);
    // Only the first space becomes a line break, and only if that allows a larger font. A caption
    // that fits at no size is still shown, at the smallest.
    if (size < commandFont && caption.contains(u' ')) {
        QString broken = caption;
        broken[broken.indexOf(u' ')] = u'\n';
        if (const int brokenSize = fittingSize(button.font(), broken, width - captionMargin); brokenSize > size) {
            caption = broken;
            size = brokenSize;
        }
    }
    setKeyCaption(button, caption);
    setFontSize(button, size == 0 ? smallestFont : size);
}

QPushButton* cellButton(const Key& key, int cell, int width, const std::function<void(const Key&)>& touch) {
    QPushButton* button = keyButton("Shape" + QString::number(cell), key.text, [key, touch] { touch(key); });
    // The grid alone sets the size; a long caption cannot widen its columns.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setEnabled(key.action != Key::None);
    // These keys go on acting while they are held down.
    button->setAutoRepeat(key.action == Key::Backspace || key.action == Key::Left || key.action == Key::Right);
    if (key.action != Key::Type && key.action != Key::Compose) {
        setBackColor(*button, commandKeyColor);
        captionCommandKey(*button, key.text, width);
    }
    return button;
}

} // namespace

QPushButton* keyButton(const QString& name, const QString& caption, std::function<void()> touch) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button is auto-default otherwise, and the Enter key could press it.
    button->setAutoDefault(false);
    setKeyCaption(*button, caption);
    setFontSize(*button, 22);
    QObject::connect(button, &QPushButton::clicked, button, std::move(touch));
    return button;
}

void setKeyCaption(QPushButton& key, const QString& caption) {
    // Qt takes a single ampersand for a shortcut mark and hides it.
    key.setText(QString{caption}.replace('&', "&&"));
}

QWidget* keyPanel(keyboard::Panel panel, const std::function<void(const Key&)>& touch) {
    QGridLayout* keys = layout::grid({});
    keys->setSpacing(keyGap);
    for (int half = 0; half < halvesPerRow; ++half)
        keys->setColumnMinimumWidth(half, halfKey);
    for (int row = 0; row < std::ssize(rows); ++row) {
        keys->setRowMinimumHeight(row, letterKey.height());
        int half = 0;
        for (const Span& span : rows[row]) {
            // The gaps that a wide key covers belong to it: 16 halves give 16 x 26 + 15 x 4 = 476
            // pixels.
            const int width = span.width * halfKey + (span.width - 1) * keyGap;
            for (int cell = span.first; cell <= span.last; ++cell, half += span.width)
                keys->addWidget(cellButton(keyboard::keyAt(panel, cell), cell, width, touch), row, half, 1, span.width);
        }
    }
    return layout::panel("Container" + QString::number(std::to_underlying(panel) + 1), keys);
}

} // namespace qn
