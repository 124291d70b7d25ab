/*
 * Shows a list of rows page by page on a fixed set of buttons that are made once and then only
 * relabelled, restyled, shown or hidden. The loader reads the list at each fill, turn and refresh,
 * the page functions cut one GridPage from it, and show() puts that page into page_ and onto the
 * buttons. A touch finds its row in page_ by the button's number, so page_ and the buttons must
 * change together. Errors of a load go back to the caller, except that the two pager buttons emit
 * them as `failed`.
 */
#include "orderpad/ui/pad_grid.h"

#include "platform/base/tr.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace qn::orderpad {
namespace {

struct PadGridTexts {
    Q_DECLARE_TR_FUNCTIONS(PadGridTexts)
};

constexpr int fingerHeight = 64;

// The lowest byte is red: 255 gives "#ff0000" and 16711680 gives "#0000ff".
QString cssColour(int rgb) {
    return QColor{rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}.name();
}

/// A chosen button keeps the grid's chosen look over the row's colours.
QString styleSheetOf(const ButtonStyle& style) {
    QString sheet;
    // A 0 leaves the grid's own background.
    if (style.back != 0)
        sheet += "QPushButton:!checked { background: " + cssColour(style.back) + "; }";
    QString rules;
    if (style.text != 0)
        rules += "color: " + cssColour(style.text) + ";";
    if (!style.font.isEmpty())
        rules += "font-family: \"" + style.font + "\";";
    if (style.size > 0)
        rules += QString{"font-size: %1pt;"}.arg(style.size);
    return rules.isEmpty() ? sheet : sheet + "QPushButton { " + rules + " }";
}

} // namespace

// The last place is shared by a button and the pager, so a size below 2 would leave no room for a
// row beside the pager. `columns` divides the numbers into places and must not be 0: with 4
// columns, button 6 stands in row 1, column 1, both counted from 0.
PadGrid::PadGrid(const QString& prefix, int size, int columns, QWidget* parent)
    : QWidget(parent), size_(std::max(size, 2)), pager_(new QWidget{this}),
      back_(new QPushButton{PadGridTexts::tr("Previous"), pager_}),
      next_(new QPushButton{PadGridTexts::tr("Next"), pager_}) {
    setStyleSheet("QPushButton { font-size: 15px; }"
                  "QPushButton:checked { background: #ffd27f; border: 2px solid #c07800; border-radius: 4px; }");
    auto* grid = new QGridLayout{this};
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int number = 1; number <= size_; ++number) {
        auto* button = new QPushButton{this};
        button->setObjectName(prefix + QString::number(number));
        button->setMinimumHeight(fingerHeight);
        QSizePolicy policy{QSizePolicy::Expanding, QSizePolicy::Expanding};
        policy.setRetainSizeWhenHidden(true); // a short page keeps its buttons at their places
        button->setSizePolicy(policy);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, number, button] {
            // A checkable button has already toggled itself when `clicked` comes, so this puts its
            // mark back.
            button->setChecked(!button->isChecked()); // the memo decides, through `remark`
            if (number <= std::ssize(page_.rows))
                Q_EMIT touched(page_.rows[number - 1]);
        });
        grid->addWidget(button, (number - 1) / columns, (number - 1) % columns);
        buttons_.push_back(button);
    }
    pager_->setObjectName("point1");
    auto* pagerLayout = new QHBoxLayout{pager_};
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    pagerLayout->setSpacing(2);
    for (QPushButton* turn : {back_, next_}) {
        turn->setMinimumHeight(fingerHeight);
        turn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pagerLayout->addWidget(turn);
    }
    back_->setObjectName("backbtn");
    next_->setObjectName("nextbtn");
    back_->setIcon(QIcon::fromTheme("go-previous"));
    next_->setIcon(QIcon::fromTheme("go-next"));
    back_->setToolTip(back_->text());
    next_->setToolTip(next_->text());
    // This is the cell of the last button too; show() hides that button whenever the pager is
    // visible.
    grid->addWidget(pager_, (size_ - 1) / columns, (size_ - 1) % columns);
    pager_->hide();
    connect(back_, &QPushButton::clicked, this, [this] {
        if (const Result<> turned = turn(Turn::Back); !turned)
            Q_EMIT failed(turned.error().message);
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (const Result<> turned = turn(Turn::Next); !turned)
            Q_EMIT failed(turned.error().message);
    });
}

QPushButton* PadGrid::button(int number) const {
    return number >= 1 && number <= size_ ? buttons_[number - 1] : nullptr;
}

void PadGrid::setPagerCaptions(const QString& back, const QString& next) {
    back_->setText(back);
    next_->setText(next);
    back_->setToolTip(back);
    next_->setToolTip(next);
}

void PadGrid::clear() {
    // Without a loader, turn() and refresh() do nothing and succeed.
    loader_ = {};
    show({});
}

Result<> PadGrid::fill(Loader loader) {
    // Emptied first, so that a failed load leaves no rows of the old list to touch. The new loader
    // is stored before it runs, so refresh() can try it again.
    show({});
    loader_ = std::move(loader);
    show(firstPage(TRY(loader_()), size_));
    return {};
}

Result<> PadGrid::turn(Turn direction) {
    if (!loader_)
        return {};
    // show({}) overwrites page_, so the old page and page count are kept for the step.
    const GridPage before = page_;
    show({});
    show(turned(TRY(loader_()), size_, before.pageCount, before.page, direction));
    return {};
}

Result<> PadGrid::refresh() {
    if (!loader_)
        return {};
    const GridPage before = page_;
    // Here the old page stays on the buttons until the load has succeeded, and a failure leaves it
    // as it was.
    show(pageAt(TRY(loader_()), size_, before.pageCount, before.page));
    return {};
}

void PadGrid::show(GridPage page) {
    page_ = std::move(page);
    for (int number = 1; number <= size_; ++number) {
        QPushButton* button = buttons_[number - 1];
        const bool filled = number <= std::ssize(page_.rows);
        button->setVisible(filled);
        button->setText(filled && caption_ ? caption_(page_.rows[number - 1]) : QString{});
        button->setStyleSheet(filled && style_ ? styleSheetOf(style_(page_.rows[number - 1])) : QString{});
    }
    pager_->setVisible(page_.showsPager());
    // This must follow the loop, which shows the last button when the page has a row for it.
    if (page_.showsPager())
        buttons_.back()->hide();
    remark();
}

// Relies on a page holding no more rows than there are buttons. Without a chosen function the
// marks are cleared.
void PadGrid::remark() {
    for (qsizetype at = 0; at < std::ssize(page_.rows); ++at)
        buttons_[at]->setChecked(chosen_ && chosen_(page_.rows[at]));
}

} // namespace qn::orderpad
