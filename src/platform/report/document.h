#pragma once

#include "platform/base/result.h"
#include "platform/base/value.h"

#include <QRectF>

#include <array>
#include <functional>
#include <vector>

// Lengths are millimetres throughout, and font sizes points.
namespace qn::report {

enum class BandKind { Title, PageHead, Detail, PageFoot, Summary };
enum class ItemKind { Label, Field, Line, Box, Picture };
enum class Align { Left, Centre, Right };

// The words for them in a form's text and in a saved document.
inline constexpr std::array bandWords{"title", "head", "detail", "foot", "summary"};
inline constexpr std::array itemWords{"label", "field", "line", "box", "picture"};
inline constexpr std::array alignWords{"left", "centre", "right"};

/// The member of an enumeration for one of these words.
template <typename Enum, std::size_t Count>
std::optional<Enum> named(const std::array<const char*, Count>& words, QStringView word) {
    for (std::size_t i = 0; i < Count; ++i)
        if (word == QLatin1String{words[i]})
            return static_cast<Enum>(i);
    return {};
}

inline constexpr const char* fontFamily = "WenQuanYi Zen Hei";
inline constexpr double millimetresPerPoint = 25.4 / 72;
inline constexpr double lineWidth = 0.2;
/// No paper, place or size is larger.
inline constexpr double longestLength = 3000;
inline constexpr double largestFont = 200;

struct Style {
    double size = 10;
    bool bold = false;
    Align align = Align::Left;

    auto operator<=>(const Style&) const = default;
};

/// One thing on a page. A line runs from the top left of its place to the bottom right.
struct Item {
    ItemKind kind = ItemKind::Label;
    BandKind band = BandKind::Detail;
    QRectF place; ///< from the corner of the paper
    Style style;
    QString text; ///< as it is shown
    /// The number (as stored, not rounded as shown) or the date behind a field's text, or the bytes of a picture's
    /// file.
    Value value;

    bool isText() const { return kind == ItemKind::Label || kind == ItemKind::Field; }
};

using Page = std::vector<Item>;

/// Pages count from 1. When either bound is 0, all are meant.
struct PageRange {
    int first = 0;
    int last = 0;
};

/// A report laid out: what the screen, the printer and every export are made from.
struct Document {
    QString title;
    QSizeF paper{210, 297};
    int copies = 1;
    int paperSource = 0; ///< the printer's own when 0
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    /// Drops the other pages. Fails, dropping none, when none would be left.
    Result<> keepOnly(PageRange range);
};

/// Called at short intervals during long work, so that the caller can keep its windows alive.
using Progress = std::function<void()>;

} // namespace qn::report
