#pragma once

#include "platform/base/decimal.h"
#include "tiles/host.h"

/// What a tile shows, by its properties and the host's switches.
namespace qn::tiles {

/// The properties that the host sets before it asks a tile to redraw.
struct TileGoods {
    QString pgoodno;
    QString pgoodname;
    Decimal pprice;
    QString ppath;

    bool isEmpty() const;
};

/// The members of a picture tile that are shown.
struct PictureLook {
    bool image = false; ///< `Image1`, with the picture
    bool label = false; ///< `Slabel1`, the name
    bool priceShape = false;
    bool priceBox = false;
    bool nameShape = false;
    bool nameBox = false;

    friend bool operator==(const PictureLook&, const PictureLook&) = default;
};

/// A tile with goods shows its picture, when the file is there, or its name, and the price when asked. An empty tile
/// shows nothing.
PictureLook pictureLook(const TileGoods& goods, const FormSet& formSet, bool pictureExists);

} // namespace qn::tiles
