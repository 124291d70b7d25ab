/*
 * Checks the tile widgets themselves, without a sale: what a `GoodsTile` shows after a refresh and
 * which members a `FaceTile` builds from a face.
 */
#include "support/checks.h"
#include "support/runtime/test_runtime.h"
#include "tiles/look.h"
#include "tiles/ui/face_tile.h"
#include "tiles/ui/goods_tile.h"

#include <QLabel>

namespace qn::tiles {
namespace {

struct Tiles : testing::Test, TestRuntime {};

TEST_F(Tiles, APictureThatGoesIsClearedAndTheSwitchesComeFromTheHost) {
    QImage{8, 8, QImage::Format_RGB32}.save(folder.path() + "/tea.png");
    GoodsTile tile{runtime.paths(), 0};
    tile.goods = {"T1", "茶", 0, "tea.png"};
    tile.pshowpri = true;
    // The host's switches overwrite the tile's own, so the `pshowpri` set above is gone
    // afterwards.
    tile.refresh({true, false});
    EXPECT_EQ(tile.look(), (PictureLook{true, false, false, false, true, true}));
    EXPECT_FALSE(tile.pshowpri);
    EXPECT_TRUE(tile.pshowname);
    tile.refresh({false, true});
    // The goods still names its picture, yet with the first switch off the image has to be
    // emptied, not just covered.
    EXPECT_TRUE(tile.findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_EQ(tile.look(), (PictureLook{false, true, true, false, false, false}));
}

TEST_F(Tiles, AFaceTileMakesItsMembersAndTakesItsColour) {
    FaceTile tile{runtime.paths()};
    tile.showFace(textTileFace({{"R1", "米", 30, {}}, 255, "15", ""}, {false, true}, 0));
    // Stops the test here if the label is missing, as the next line would use a null pointer.
    ASSERT_TRUE(tile.member("Slabel1"));
    EXPECT_EQ(tile.member("Slabel1")->font().pointSize(), 15);
    // `isHidden` tells whether the member itself was hidden; `isVisible` would be false for all
    // members, since the tile is never shown.
    EXPECT_TRUE(tile.member("Stextbox2")->isHidden());
    EXPECT_EQ(tile.member("Stextbox1")->text(), "30");
    // The colour 255 has to come out as red: the lowest byte is the red part.
    EXPECT_TRUE(tile.styleSheet().contains("rgb(255,0,0)"));
}

} // namespace
} // namespace qn::tiles
