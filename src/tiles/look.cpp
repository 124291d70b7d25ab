#include "tiles/look.h"

#include "platform/base/text.h"

namespace qn::tiles {

bool TileGoods::isEmpty() const {
    return trim(pgoodno).isEmpty();
}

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
