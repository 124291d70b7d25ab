#pragma once

#include "platform/base/decimal.h"
#include "tiles/host.h"

#include <optional>
#include <vector>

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

/// One member of a tile drawn from text: a label or a box, with what it shows.
struct Part {
    QString name;
    QString text;
    bool shown = true;

    friend bool operator==(const Part&, const Part&) = default;
};

/// What a text tile shows, member by member in their order.
struct Face {
    std::vector<Part> parts;
    QString background; ///< "r,g,b", or empty for the host's
    bool opaque = true;
    std::optional<int> fontSize;
    QString fontName;
    QString picture; ///< a stored path; empty for none
    bool touchable = true;

    const Part* part(const QString& name) const;
};

/// `pshowcolor` and the like: red + 256 × green + 65536 × blue.
QString rgbOf(int colour);

/// `thobjpst`: the name on a coloured face.
struct TextTileGoods {
    TileGoods goods;
    int pshowcolor = 16114104;
    QString pshowsize, pshowfname;
};
Face textTileFace(const TextTileGoods& tile, const FormSet& formSet, int priceDecimals);

/// `thobjmp` and `thobjmt`: the name, the price and the points (`ppoint`) or the minutes per unit (`ptunitqty`), in
/// the size that the settings give.
Face pointsFace(const TileGoods& goods, Decimal ppoint, int pointDecimals, int priceDecimals, int labelSize);
Face serviceFace(const TileGoods& goods, Decimal ptunitqty, int priceDecimals, int labelSize);

/// `thobjpl`: the name and the price for each weight unit.
struct PriceLabelGoods {
    TileGoods goods;
    QString pwunit;
    int pshowcolor = 16777215;
    QString pshowsize, pshowfname;
};
Face priceLabelFace(const PriceLabelGoods& tile, int priceDecimals);

/// `mnobjps`: its fixed picture, the name and the price.
Face marketFace(const TileGoods& goods, const FormSet& formSet, int priceDecimals);

/// `gsobj`: the goods number and name, the picture when there is one, and the price.
Face pickFace(const TileGoods& goods, bool pictureExists, int priceDecimals);

} // namespace qn::tiles
