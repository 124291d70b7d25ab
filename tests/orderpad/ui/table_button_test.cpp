/*
 * Paints one table of the map in six sizes and shapes and checks the rectangles that the widget
 * reports. Each case builds a row and a look, calls draw and grab, and only then reads drawn().
 * The checks compare rectangles with each other and with the figure instead of fixed coordinates,
 * so a changed font or margin passes as long as nothing overlaps or sticks out.
 */
#include "forms/ui/look/look.h"
#include "orderpad/table_look.h"
#include "orderpad/ui/table_map_view.h"
#include "support/checks.h"
#include "support/sales/shop.h"

#include <QPainterPath>

namespace qn::orderpad {
namespace {

// Whatever its size and shape, a table shows its seating time, diners and amount, keeps its lights off its number and
// its bar and lights inside its figure.
TEST(TableButton, EveryPartOfATableStaysReadableAndInsideItsShape) {
    applyLook(); // the programs' fonts
    struct Case {
        int width, height, rounding;
        bool lights;
    };
    const Structure columns = structureOf("pkno I, tableno C(20), tablebind N(1), btableno C(20), tbtype N(2), "
                                          "tbfont C(30), tbleft N(10,4), tbtop N(10,4), tbwidth N(10,4), "
                                          "tbheight N(10,4), qnmark N(1), actwidth N(10,4)");
    for (const Case& each : {Case{60, 60, 0, false},
                             {66, 64, 0, true},
                             {60, 110, 0, true},
                             {150, 110, 99, true},
                             {80, 80, 99, true},
                             {120, 60, 50, true}}) {
        SCOPED_TRACE(QString{"%1x%2 rounded %3"}.arg(each.width).arg(each.height).arg(each.rounding).toStdString());
        // The values go by position and must keep the order of the columns above; the rounding
        // travels in tbtype.
        const Row table{columns, 1, {11, "A4-1", 2, "", each.rounding, "", 0, 0, each.width, each.height, 1, 0}};
        TableLook look;
        look.caption = "A4-1";
        look.seated = "11:40";
        look.diners = "2人$180";
        look.state = state::dining;
        look.colour = 0x60B0F0;
        // Above 1 on purpose: the bar must still end inside the figure.
        look.barRatio = 1.4;
        look.firstLight = look.secondLight = look.printLight = each.lights;
        TableButtonWidget button{table, nullptr};
        button.draw(table, look);
        // Paints the widget at once without showing it, so the parts can be read next.
        button.grab();
        const TableButtonWidget::Drawn& drawn = button.drawn();
        const QString shown = drawn.lines.join(u' ');
        EXPECT_TRUE(shown.contains("11:40") && shown.contains("2人$180")) << qPrintable(shown);
        const QRect area = button.figure();
        // Rounding 99 takes half the shorter side, which makes 80x80 a circle of radius 40; 50 on
        // 120x60 gives about 15, and 0 a plain rectangle.
        const qreal radius = std::min(area.width(), area.height()) / 2.0 * each.rounding / 99.0;
        QPainterPath shape;
        shape.addRoundedRect(area, radius, radius);
        EXPECT_TRUE(shape.contains(QRectF{drawn.bar})) << drawn.bar.x() << ',' << drawn.bar.y();
        // The margin on the left, taken twice, leaves the width, so the margin on the right must
        // equal it.
        EXPECT_EQ(drawn.bar.width(), area.width() - 2 * (drawn.bar.left() - area.left())) << "the bar runs full";
        EXPECT_LE(drawn.caption.bottom(), drawn.details.top()) << "the details under the number";
        EXPECT_LT(drawn.details.bottom(), drawn.bar.top()) << "and above the bar";
        EXPECT_EQ(drawn.lights.size(), each.lights ? 3u : 0u);
        for (const QRect& light : drawn.lights) {
            EXPECT_FALSE(light.intersects(drawn.caption)) << "a light on the number";
            EXPECT_FALSE(light.intersects(drawn.details)) << "a light on the details";
            EXPECT_TRUE(shape.contains(QRectF{light})) << "a light outside the figure";
        }
    }
}

} // namespace
} // namespace qn::orderpad
