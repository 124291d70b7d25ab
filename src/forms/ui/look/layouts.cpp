/*
 * Builds layouts from nested lists of items and derives the tab order from the result. Rows and
 * columns share one builder, grids and fields another, and both tell widget, nested layout and
 * stretch apart by the variant that an Item holds. orderTabs works on a finished window: it walks
 * the layouts again, gathers the innermost widgets in order and chains them, so it has to run
 * after the layouts are set.
 */
#include "forms/ui/look/layouts.h"

#include "forms/ui/look/look.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>

namespace qn::layout {
namespace {

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel{text};
    // Otherwise QLabel would guess the format and could take a text with tags for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QBoxLayout* line(QBoxLayout::Direction direction, const Items& items) {
    auto* box = new QBoxLayout{direction};
    box->setContentsMargins({});
    box->setSpacing(look::gap);
    for (const Item& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.held))
            box->addWidget(*widget);
        else if (const auto* nested = std::get_if<QLayout*>(&item.held))
            box->addLayout(*nested);
        else
            box->addStretch(1);
    }
    return box;
}

QGridLayout* table(const std::vector<Items>& rows, Qt::Alignment alignment) {
    auto* cells = new QGridLayout;
    cells->setContentsMargins({});
    for (int y = 0; y < std::ssize(rows); ++y) {
        // A stretch leaves its cell empty, but lets the whole column, in all rows, take up spare
        // width.
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (const auto* widget = std::get_if<QWidget*>(&rows[y][x].held))
                cells->addWidget(*widget, y, x, alignment);
            else if (const auto* nested = std::get_if<QLayout*>(&rows[y][x].held))
                cells->addLayout(*nested, y, x, alignment);
            else
                cells->setColumnStretch(x, 1);
        }
    }
    return cells;
}

// Declared ahead because the two overloads call each other.
void collectStops(QWidget& widget, QWidgetList& stops);

void collectStops(QLayout& layout, QWidgetList& stops) {
    // An item that is neither widget nor layout is spacing and offers no stop.
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            collectStops(*widget, stops);
        else if (QLayout* nested = layout.itemAt(i)->layout())
            collectStops(*nested, stops);
    }
}

void collectStops(QWidget& widget, QWidgetList& stops) {
    // The tab bar, which is the tab widget's focus proxy, comes before the pages. Pages out of
    // sight are walked too, so their order is right once they are shown.
    if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        stops << pages->focusProxy();
        for (int i = 0; i < pages->count(); ++i)
            collectStops(*pages->widget(i), stops);
    } else if (auto* scrolled = qobject_cast<QScrollArea*>(&widget); scrolled && scrolled->widget()) {
        collectStops(*scrolled->widget(), stops);
    } else if (widget.layout()) {
        collectStops(*widget.layout(), stops);
    } else {
        // A widget without a layout ends the descent. Labels are gathered as well, which does no
        // harm since their focus policy is put back afterwards.
        stops << &widget;
    }
}

} // namespace

Item::Item(const QString& label) : held(plainLabel(label)) {}

QBoxLayout* row(const Items& items) {
    return line(QBoxLayout::LeftToRight, items);
}

QBoxLayout* column(const Items& items) {
    return line(QBoxLayout::TopToBottom, items);
}

QGridLayout* grid(const std::vector<Items>& rows) {
    return table(rows, {});
}

QGridLayout* fields(const std::vector<Items>& rows) {
    // Alignment stops the cells from stretching their controls; the last column then absorbs the
    // spare width.
    QGridLayout* cells = table(rows, Qt::AlignLeft | Qt::AlignVCenter);
    cells->setHorizontalSpacing(look::margin);
    cells->setColumnStretch(cells->columnCount() - 1, 1);
    return cells;
}

QWidget* group(const QString& title, QLayout* content) {
    auto* frame = new QGroupBox{title};
    // The builders set the margins to zero, so the frame has to supply them.
    content->setContentsMargins(look::margin, look::gap, look::margin, look::gap);
    frame->setLayout(content);
    return frame;
}

QWidget* panel(const QString& name, QLayout* content) {
    auto* container = new QWidget;
    container->setObjectName(name);
    container->setLayout(content);
    return container;
}

void orderTabs(QWidget& window) {
    QWidgetList stops;
    collectStops(window, stops);
    // Qt passes over what takes no focus at present, as an entry box in browse mode.
    QList<Qt::FocusPolicy> policies;
    // All policies are changed before the first pair is chained, since setTabOrder ignores a pair
    // in which either widget takes no focus. They are restored by index, so the list of stops must
    // stay unchanged in between.
    for (QWidget* stop : stops) {
        policies << stop->focusPolicy();
        stop->setFocusPolicy(Qt::StrongFocus);
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    for (qsizetype i = 0; i < stops.size(); ++i)
        stops[i]->setFocusPolicy(policies[i]);
}

} // namespace qn::layout
