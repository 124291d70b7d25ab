/*
 * Works out what each kind of tile shows, as plain data with no drawing and no state of its own.
 * Each face function takes the tile's properties, and some the form set's switches, and returns a
 * Face whose parts carry both text and a shown flag. A part can therefore hold text while hidden,
 * and only the flag decides. The small helpers hold the shared rules for blank prices, font sizes
 * and colours.
 */
#include "tiles/look.h"

#include "platform/base/text.h"
#include "sales/display_text.h"

namespace qn::tiles {

bool TileGoods::isEmpty() const {
    return trim(pgoodno).isEmpty();
}

// With pictures on, the name box is shown even if the file is missing, so the goods can still be
// recognised. With pictures off, the label carries the name. A zero price hides the price box but
// leaves its shape.
PictureLook pictureLook(const TileGoods& goods, const FormSet& formSet, bool pictureExists) {
    if (goods.isEmpty())
        return {};
    const bool pictures = formSet.pshowpic;
    const bool prices = formSet.pshowpri;
    return {pictures && pictureExists && !trim(goods.ppath).isEmpty(),
            !pictures,
            prices,
            prices && !goods.pprice.isZero(),
            pictures,
            pictures};
}

} // namespace qn::tiles

namespace qn::tiles {
namespace {

QString priceText(Decimal price, int decimals) {
    return price.isZero() ? QString{} : sales::numberText(price, 14, decimals);
}

// A blank size gives none, so the face sets no font size. Text that yields no whole number gives 0
// instead, which is a size that has been set.
std::optional<int> sizeOf(const QString& size) {
    if (trim(size).isEmpty())
        return {};
    return static_cast<int>(Decimal::leading(size).toInteger().value_or(0));
}

} // namespace

// The pointer leads into this face's own vector, so it is good only while the face lives and its
// parts are not changed. An unknown name gives null.
const Part* Face::part(const QString& name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? nullptr : &*found;
}

// Red is the lowest byte: 16114104 is 184 + 256 × 225 + 65536 × 245 and gives "184,225,245".
QString rgbOf(int colour) {
    return QString{"%1,%2,%3"}.arg(colour & 0xFF).arg(colour >> 8 & 0xFF).arg(colour >> 16 & 0xFF);
}

Face textTileFace(const TextTileGoods& tile, const FormSet& formSet, int priceDecimals) {
    const TileGoods& goods = tile.goods;
    const bool filled = !goods.isEmpty();
    return {{{"Stextbox1", goods.pprice.toString(priceDecimals), filled && formSet.pshowpri && !goods.pprice.isZero()},
             {"Stextbox2", goods.pgoodname, filled && formSet.pshowpic},
             {"Slabel1", goods.pgoodname, filled}},
            rgbOf(tile.pshowcolor),
            true,
            sizeOf(tile.pshowsize),
            trim(tile.pshowfname)};
}

// A label size of zero or less falls back to 12. An empty tile hides all its parts and cannot be
// touched.
Face pointsFace(const TileGoods& goods, Decimal ppoint, int pointDecimals, int priceDecimals, int labelSize) {
    const bool filled = !goods.isEmpty();
    return {{{"Slabel1", goods.pgoodname, filled},
             {"Stextbox2", priceText(goods.pprice, priceDecimals), filled},
             {"Stextbox1", ppoint.isZero() ? QString{} : sales::numberText(ppoint, 13, pointDecimals), filled}},
            {},
            true,
            labelSize > 0 ? labelSize : 12,
            {},
            {},
            filled};
}

Face serviceFace(const TileGoods& goods, Decimal ptunitqty, int priceDecimals, int labelSize) {
    Face face = pointsFace(goods, {}, 0, priceDecimals, labelSize);
    // Index 2 is `Stextbox1`, the points box, in the order that pointsFace builds. Reordering the
    // parts there would put the minutes into another member.
    face.parts[2].text = ptunitqty.isZero() ? QString{} : sales::numberText(ptunitqty, 10, 0);
    return face;
}

Face priceLabelFace(const PriceLabelGoods& tile, int priceDecimals) {
    const TileGoods& goods = tile.goods;
    QString price = priceText(goods.pprice, priceDecimals);
    // The unit is added only to a price that is there, so goods without a price do not show a lone
    // "/" and unit.
    if (!price.isEmpty() && !trim(tile.pwunit).isEmpty())
        price += "/" + trim(tile.pwunit);
    return {{{"Stextbox1", price, true}, {"Slabel1", goods.pgoodname, !goods.isEmpty()}},
            rgbOf(tile.pshowcolor),
            true,
            sizeOf(tile.pshowsize),
            trim(tile.pshowfname)};
}

Face marketFace(const TileGoods& goods, const FormSet& formSet, int priceDecimals) {
    const bool filled = !goods.isEmpty();
    // Unlike textTileFace, a filled tile shows its price even at zero, and a tile without a goods
    // number still shows one that is not zero.
    const bool price = formSet.pshowpri && (filled || !goods.pprice.isZero());
    return {{{"Stextbox1", goods.pprice.toString(priceDecimals), price}, {"Slabel1", goods.pgoodname, filled}},
            {},
            true,
            {},
            {},
            "jpg\\objps.png"};
}

Face pickFace(const TileGoods& goods, bool pictureExists, int priceDecimals) {
    const QString price = goods.pprice.isZero() ? QString{} : "$" + sales::numberText(goods.pprice, 14, priceDecimals);
    return {{{"Slabel3", price, true}, {"Slabel1", goods.pgoodno, true}, {"Slabel2", goods.pgoodname, true}},
            {},
            true,
            {},
            {},
            pictureExists ? trim(goods.ppath) : QString{}};
}

} // namespace qn::tiles
