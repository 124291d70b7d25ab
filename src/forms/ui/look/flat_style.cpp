/*
 * Enlarges, places and paints controls, and leaves to the Fusion base whatever it does not handle
 * itself. Measuring, placing and painting must agree: sizeFromContents adds the width that
 * subControlRect hands out to the steppers, and drawComplexControl asks subControlRect where to
 * paint their signs. Painting goes through a short-lived Drawing, which puts the painter back as
 * it was. Whether a control looks open depends on both its enabled state and the closed property
 * of its widget, so an enabled control can still be painted as closed.
 */
#include "forms/ui/look/flat_style.h"

#include "forms/ui/look/look.h"

#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace qn {
namespace {

// Both sizeFromContents and subControlRect count on this width; a spin box reserves it twice, a
// combo box uses it once for its arrow.
constexpr int stepperWidth = 36;

/// A spin box without buttons is stepped by pictures beside it.
bool hasSteppers(const QStyleOptionComplex* option) {
    // The cast gives null for an option of another kind, which then counts as having steppers.
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    return !spin || spin->buttonSymbols != QAbstractSpinBox::NoButtons;
}

/// Smooth lines for as long as it lives.
class Drawing {
public:
    // The save here is paired with the restore in the destructor, so a Drawing must not be copied:
    // a second restore would have no save of its own. The functions that take one by value are
    // given a temporary, which is built directly in the parameter.
    explicit Drawing(QPainter* painter) : painter_(*painter) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    ~Drawing() { painter_.restore(); }

    void box(const QRectF& area, const QBrush& fill, const QColor& line, qreal width = 1, qreal radius = 5) {
        painter_.setPen({line, width});
        painter_.setBrush(fill);
        // A pen paints half its width to either side of the path. Moving the path inwards by that
        // half keeps the line within the area: a width of 2 insets it by 1 pixel on every side.
        painter_.drawRoundedRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    }

    // The points are offsets from the centre, with y growing downwards.
    void stroke(QPointF centre, const QPolygonF& points, const QColor& color) {
        painter_.setPen({color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
        painter_.drawPolyline(points.translated(centre));
    }

private:
    QPainter& painter_;
};

bool has(const QStyleOption& option, QStyle::StateFlag flag) {
    return option.state.testFlag(flag);
}

// Without a widget the enabled state alone decides. A widget that never had the property set
// yields an invalid variant, which reads as false and so as not closed.
bool takesInput(const QStyleOption& option, const QWidget* widget) {
    return has(option, QStyle::State_Enabled) && !(widget && widget->property(look::closedProperty).toBool());
}

bool isFramed(const QStyleOption* option) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

// Focus outranks the disabled state in the choice of line: a focused panel gets the accent at 2
// pixels, another one a line of 1 pixel.
void drawPanel(Drawing& drawing, const QStyleOption& option, const QBrush& fill) {
    const bool focused = has(option, QStyle::State_HasFocus);
    const QColor line = has(option, QStyle::State_Enabled) ? look::outline : look::outline.lighter(112);
    drawing.box(option.rect, fill, focused ? look::accent : line, focused ? 2 : 1);
}

// An open entry takes its fill from the palette, so a colour set on the widget shows; a closed one
// gives that up for the shared closed colour.
void drawEntry(Drawing drawing, const QStyleOption& option, const QWidget* widget) {
    drawPanel(drawing, option, takesInput(option, widget) ? option.palette.base() : look::closedEntry);
}

void drawButton(Drawing drawing, const QStyleOption& option, const QWidget* widget) {
    // The order of the cases matters: a closed button looks neither pressed nor hovered, and a
    // pressed or checked one does not change under the mouse. The closed case thins the button's
    // own colour instead of replacing it, so a coloured button stays recognisable.
    QColor fill = option.palette.button().color();
    if (!takesInput(option, widget))
        fill.setAlpha(110);
    else if (has(option, QStyle::State_Sunken) || has(option, QStyle::State_On))
        fill = look::accent.lighter(215);
    else if (has(option, QStyle::State_MouseOver))
        fill = fill.darker(105);
    drawPanel(drawing, option, fill);
}

void drawIndicator(Drawing drawing, const QStyleOption& option, const QWidget* widget, bool round) {
    const bool open = takesInput(option, widget);
    const QColor mark = open ? look::accent : look::faintInk;
    const QColor blank = open ? Qt::white : look::closedEntry;
    const QRectF area = option.rect;
    // Half the width turns the square into a circle: 22 pixels across give a radius of 11. The dot
    // of a chosen radio button is the same shape, inset by 5 on every side.
    const qreal radius = round ? area.width() / 2 : 4;
    if (!has(option, QStyle::State_On)) {
        drawing.box(area, blank, look::faintInk, 1, radius);
    } else if (round) {
        drawing.box(area, blank, mark, 2, radius);
        drawing.box(area.adjusted(5, 5, -5, -5), mark, mark, 1, radius);
    } else {
        drawing.box(area, mark, mark, 1, radius);
        drawing.stroke(area.center(), {{{-5, 0}, {-1.5, 4}, {5, -4}}}, Qt::white);
    }
}

void drawTab(Drawing drawing, const QStyleOption& option) {
    // The free 3 pixels at the right separate neighbouring tabs, whose overlap pixelMetric sets to
    // 0. The 4 below part them from the page, and sizeFromContents adds those 4 to the height.
    const QRectF area = QRectF{option.rect}.adjusted(0, 0, -3, -4);
    if (has(option, QStyle::State_Selected))
        drawing.box(area, Qt::white, look::accent, 2);
    else
        drawing.box(area, QColor{255, 255, 255, 90}, look::outline);
}

} // namespace

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
    case PM_ScrollBarExtent:
        return 22;
    case PM_SliderThickness:
    case PM_SliderLength:
        return 28;
    // Layouts without a spacing of their own, such as those of layout::grid, can take it from
    // here.
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return look::gap;
    case PM_FocusFrameHMargin:
        // Item views take the margin of their texts from this.
        return widget && widget->inherits("QAbstractItemView") ? 6 : QProxyStyle::pixelMetric(metric, option, widget);
    case PM_TabBarTabOverlap:
    case PM_TabBarBaseOverlap:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* answer) const {
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ItemView_ActivateItemOnSingleClick:
        return 0;
    case SH_LineEdit_PasswordCharacter:
        return '*';
    // The hint travels as an int, so the colour is packed into its RGB value.
    case SH_Table_GridLineColor:
        return static_cast<int>(look::outline.lighter(118).rgb());
    default:
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Adds to the width that the base style worked out, and raises the height to a finger's if it
    // is less; a taller control keeps its height.
    const auto widened = [&](int by) { return QSize{size.width() + by, std::max(size.height(), look::finger)}; };
    switch (type) {
    case CT_PushButton:
    case CT_LineEdit:
    case CT_ComboBox:
        return widened(2 * look::gap);
    // Room for two steppers, 72 pixels, is added whether or not the spin box shows them.
    case CT_SpinBox:
        return widened(2 * stepperWidth);
    case CT_TabBarTab:
        return widened(2 * look::gap) + QSize{0, 4};
    case CT_ToolButton:
    case CT_CheckBox:
    case CT_RadioButton:
        return widened(look::gap / 2);
    // A separator, being only a few pixels high, keeps its size; stretching it to a finger's
    // height would leave a hole in the menu.
    case CT_MenuItem:
        return contents.height() > look::gap ? widened(0) : size;
    // Rows and headers get at least 40 - 8 = 32 pixels in height. The 0 leaves their width as it
    // is.
    case CT_ItemViewItem:
    case CT_HeaderSection:
        return size.expandedTo({0, look::finger - look::gap});
    default:
        return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    // The whole control answers to a touch, not just the mark and its text.
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
        return option->rect;
    const QRect area = QProxyStyle::subElementRect(element, option, widget);
    // Unframed line edits get no inset here; the one inside a spin box already has its margin from
    // subControlRect.
    return element == SE_LineEditContents && isFramed(option) ? area.adjusted(5, 0, -5, 0) : area;
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    const QRect all = option->rect;
    // QRect::right() is the last pixel inside, hence the + 1. In a control 200 wide starting at 0,
    // stepper(1) begins at 199 + 1 - 36 = 164 and stepper(2) at 128, so the two meet without a
    // gap.
    const auto stepper = [&](int fromRight) {
        return QRect{all.right() + 1 - fromRight * stepperWidth, all.top(), stepperWidth, all.height()};
    };
    if (control == CC_SpinBox && part == SC_SpinBoxUp)
        return stepper(1);
    if (control == CC_SpinBox && part == SC_SpinBoxDown)
        return stepper(2);
    if (control == CC_SpinBox && part == SC_SpinBoxEditField)
        return all.adjusted(6, 3, hasSteppers(option) ? -2 * stepperWidth : -6, -3);
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return stepper(1);
    // The text may run 8 pixels into the arrow's 36. The arrow itself is 10 wide and centred
    // there, so it starts 23 pixels from the right edge, clear of the text, which ends 28 from it.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return all.adjusted(7, 3, -stepperWidth + look::gap, -3);
    const QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    return control == CC_GroupBox && part == SC_GroupBoxLabel ? area.translated(look::margin, 4) : area;
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonTool:
        return drawButton(Drawing{painter}, *option, widget);
    case PE_PanelLineEdit:
        if (isFramed(option))
            return drawEntry(Drawing{painter}, *option, widget);
        // Such a line edit sits in a control that paints the entry itself, so painting a second
        // background would cover the outer one. What counts is that the parent has the property at
        // all, even when it is false.
        if (widget && widget->parentWidget() && widget->parentWidget()->property(look::closedProperty).isValid())
            return;
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
    case PE_IndicatorRadioButton:
        return drawIndicator(Drawing{painter}, *option, widget, element == PE_IndicatorRadioButton);
    case PE_FrameTabWidget:
    case PE_FrameGroupBox:
        return Drawing{painter}.box(option->rect, Qt::NoBrush, look::outline, 1, 2);
    case PE_FrameFocusRect:
        // Buttons already show focus by the accent line of drawPanel.
        if (widget && (widget->inherits("QPushButton") || widget->inherits("QToolButton")))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_TabBarTabShape)
        return drawTab(Drawing{painter}, *option);
    if (element != CE_HeaderSection && element != CE_HeaderEmptyArea)
        return QProxyStyle::drawControl(element, option, painter, widget);
    // The section is first filled with the line colour, then covered except for its last column
    // and row of pixels. That leaves a line at the right and the bottom only, so neighbouring
    // sections do not double it.
    painter->fillRect(option->rect, look::outline.lighter(112));
    painter->fillRect(option->rect.adjusted(0, 0, -1, -1), look::closedEntry);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (control != CC_SpinBox && control != CC_ComboBox)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    drawEntry(Drawing{painter}, *option, widget);
    // The sign is centred in the rectangle that subControlRect returns for the part, so picture
    // and touch area cannot drift apart.
    const auto sign = [&](SubControl part, const QPolygonF& points) {
        Drawing{painter}.stroke(QRectF{subControlRect(control, option, part, widget)}.center(), points,
                                takesInput(*option, widget) ? look::accent : look::outline);
    };
    if (control == CC_ComboBox)
        return sign(SC_ComboBoxArrow, QList<QPointF>{{-5, -2}, {0, 3}, {5, -2}});
    if (!hasSteppers(option))
        return;
    sign(SC_SpinBoxDown, QList<QPointF>{{-5, 0}, {5, 0}});
    // One unbroken line draws the plus: across, back to the centre, up, then down through the
    // centre.
    sign(SC_SpinBoxUp, QList<QPointF>{{-5, 0}, {5, 0}, {0, 0}, {0, -5}, {0, 5}});
}

} // namespace qn
