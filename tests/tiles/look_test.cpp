/*
 * Checks the functions that decide how a tile looks, from plain values alone: no runtime, host or
 * widget is involved. Goods and display options go in, and a PictureLook or a Face with named
 * parts comes out, each part having its own text and visibility. Blank goods numbers and zero
 * prices are tried throughout, because they decide what is hidden.
 */
#include "support/checks.h"
#include "tiles/lending/lending.h"
#include "tiles/look.h"

namespace qn::tiles {
namespace {

TEST(PictureLook, FollowsTheHostsSwitchesAndHidesAnEmptyTile) {
    const TileGoods tea{"T1", "茶", 35, "jpg\\tea.png"};
    using L = PictureLook;
    // Each row holds the pictures switch, the prices switch, whether the picture file exists, the
    // price, and the look expected. A price of 0 changes the look even with prices on, and so does
    // a missing file with pictures on.
    const std::tuple<bool, bool, bool, Decimal, L> cases[]{
        {false, false, true, 35, L{false, true, false, false, false, false}},
        {false, true, true, 35, L{false, true, true, true, false, false}},
        {false, true, true, 0, L{false, true, true, false, false, false}},
        {true, false, true, 35, L{true, false, false, false, true, true}},
        {true, false, false, 35, L{false, false, false, false, true, true}},
        {true, true, true, 35, L{true, false, true, true, true, true}},
    };
    for (const auto& [pictures, prices, exists, price, expected] : cases) {
        TileGoods goods = tea;
        goods.pprice = price;
        EXPECT_EQ(pictureLook(goods, {pictures, prices}, exists), expected) << pictures << prices << exists;
        // Blanks count as an empty number, and the tile then falls back to the default look
        // whatever the switches say.
        goods.pgoodno = "  ";
        EXPECT_EQ(pictureLook(goods, {pictures, prices}, exists), PictureLook{});
    }
}

TEST(Faces, TextTilesShowWhatTheirPropertiesSay) {
    const TileGoods rice{"R1", "米", Decimal::parse("12.5").value(), {}};
    const Face label = priceLabelFace({rice, "kg", 255, "14", ""}, 2);
    // The price is padded to the two decimals passed in, so 12.5 reads 12.50.
    EXPECT_EQ(label.part("Stextbox1")->text, "12.50/kg");
    // The colour number carries red in its lowest byte, so 255 is pure red.
    EXPECT_EQ(label.background, "255,0,0");
    EXPECT_EQ(label.fontSize, 14);
    EXPECT_TRUE(priceLabelFace({{}, "kg"}, 2).part("Stextbox1")->shown);
    EXPECT_FALSE(priceLabelFace({{}, "kg"}, 2).part("Slabel1")->shown);

    EXPECT_EQ(textTileFace({rice}, {false, true}, 0).background, "184,225,245");
    EXPECT_FALSE(textTileFace({{}}, {true, true}, 0).part("Slabel1")->shown);
    EXPECT_EQ(pointsFace(rice, -50, 0, 0, 0).part("Stextbox1")->text, "-50");
    EXPECT_EQ(pointsFace(rice, 0, 0, 0, 0).fontSize, 12);
    EXPECT_FALSE(pointsFace({}, 1, 0, 0, 9).touchable);
    EXPECT_EQ(serviceFace(rice, 90, 0, 9).part("Stextbox1")->text, "90");
    // A price of 0 gives an empty text instead of $0, as the next case shows.
    EXPECT_EQ(pickFace({"G", "貨", 25, {}}, false, 0).part("Slabel3")->text, "$25");
    EXPECT_EQ(pickFace({"G", "貨", 0, {}}, false, 0).part("Slabel3")->text, "");
    EXPECT_TRUE(marketFace({{}, {}, 5, {}}, {false, true}, 0).part("Stextbox1")->shown);
    EXPECT_FALSE(marketFace({{}, {}, 0, {}}, {false, true}, 0).part("Stextbox1")->shown);
}

TEST(Faces, ALentItemShowsItsBorrowerUnlessCompact) {
    const LentItem lent{"B1", "書", "M1", "林", "L9", {}, false};
    // Joins only the visible parts, in the order the face holds them, so one comparison covers
    // visibility, text and order.
    const auto shown = [](const Face& face) {
        QStringList names;
        for (const Part& part : face.parts)
            if (part.shown)
                names << part.name + "=" + part.text;
        return names.join(u' ');
    };
    EXPECT_EQ(shown(lendingFace(lent, mgobj, "2024.05.20")),
              "Slabel1=貨號: Stextbox1=B1 Slabel2=貨名: Stextbox2=書 Slabel3=會員: Stextbox3=M1/林 "
              "Slabel4=預計歸還: Stextbox4=2024.05.20");
    EXPECT_FALSE(lendingFace(lent, gobj, "").opaque);
    LentItem compact = lent;
    // With pshow set, the member and the expected return date are hidden although the item is
    // still lent.
    compact.pshow = true;
    EXPECT_EQ(shown(lendingFace(compact, gobj, "")), "Slabel1=貨號: Stextbox1=B1 Slabel2=貨名: Stextbox2=書");
    compact.pgoodno.clear();
    EXPECT_EQ(shown(lendingFace(compact, gobj, "")), "");
    EXPECT_TRUE(lendingFace({"B1", "", "", "", "", {}, true}, gobj, "").opaque);
    // Member number and name are joined by a slash, which remains when both are empty.
    EXPECT_EQ(lendingFace({}, gobj, "").part("Stextbox3")->text, "/");
}

} // namespace
} // namespace qn::tiles
