#pragma once

#include "tiles/host.h"

#include <functional>
#include <vector>

namespace qn {
class Runtime;
class Settings;
} // namespace qn

namespace qn::retail {

/// A kind of tile that the screen offers, with the switches it is shown with.
struct TileKind {
    enum class Look { Picture, Text, Points, Service, PriceLabel, Market, Lending, Pick };
    enum class Document { Sale, Rental, None };

    const char* caption; ///< in English, for the catalogue
    QString name;        ///< the tile's class
    Look look = Look::Picture;
    Document document = Document::Sale;
    std::function<void(Settings&)> prepare;
    /// Null for the lending and pick tiles, whose touch works on the tile or the screen.
    std::function<Result<>(Runtime&, tiles::Host&, const QString& pgoodno)> touch;
    /// The boxes that this kind fills, with what they hold on its screen, in English for the catalogue.
    std::vector<std::pair<tiles::Box, const char*>> boxes;
    /// The goods of its tiles.
    QStringList goods;
    /// Under the English switch its lines are taxed on the invoice kind "Plus_tax" rather than "三聯".
    bool taxedInEnglish = false;
};

const std::vector<TileKind>& tileKinds();

} // namespace qn::retail
