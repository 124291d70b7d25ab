/*
 * Turns each page into RTF in a fixed order: an anchor paragraph that holds the drawings, the
 * frames at their places on the page, a second anchor, and then one paragraph for each line from
 * `textLinesOf`. `wraps` decides whether a text goes to `framed` or to `paragraph`, so it appears
 * once. Frames carry absolute positions, whereas the running paragraphs have only their spacing
 * and height, which `paragraph` works out from `reached`, in twips from the top of the page.
 */
#include "platform/base/text.h"
#include "platform/report/painting.h"
#include "platform/report/writers/text_grid.h"
#include "platform/report/writers/writers.h"

#include <QImage>

#include <algorithm>
#include <utility>

// A line of the report is one paragraph with a tab stop for each text, so that the document can be edited as any
// other. Pictures and texts of several lines are frames, and strokes are drawings.
namespace qn::report {
namespace {

/// The paragraph that holds a page's drawings, and the one that ends its frames, are this high.
constexpr int anchorTwips = 20;

// A twip is a twentieth of a point, so an inch of 25.4 mm gives 1440.
int twips(double millimetres) {
    return qRound(millimetres / millimetresPerPoint * 20);
}

std::string word(const char* name, int number) {
    return name + std::to_string(number);
}

std::string escaped(const QString& text) {
    std::string rich;
    for (const QChar c : text) {
        if (c == u'\n')
            rich += "\\line ";
        else if (c.unicode() >= 0x7F)
            rich += word("\\u", static_cast<std::int16_t>(c.unicode())) + '?';
        else if (c == u'\\' || c == u'{' || c == u'}')
            rich += {'\\', c.toLatin1()};
        else
            rich += c.toLatin1();
    }
    return rich;
}

// `\fs` counts half points, so 10.5 pt is 21. The space ends the last control word and is not
// shown, and the braces keep size, bold and scaling from reaching the next text.
std::string run(const Item& item, const QString& text, int percentWide = 100) {
    return word("{\\fs", qRound(item.style.size * 2)) + (item.style.bold ? "\\b" : "") +
           (percentWide < 100 ? word("\\charscalex", percentWide) : "") + ' ' + escaped(text) + '}';
}

/// A text that ran past its tab stop would push the rest of its line aside. We cannot measure the reader's font.
int percentThatFits(const Item& item) {
    // Half a em would be 0.5; the extra tenth leaves room for a wider font. A text of width 20 at
    // 10 pt is reckoned at 38.8 mm, so in a place of 30 mm it is set at 77 percent. `paragraph`
    // skips empty texts beforehand, for which the division would be by zero.
    constexpr double halfEm = 0.55;
    const double width = cp950::width(item.text) * halfEm * item.style.size * millimetresPerPoint;
    return static_cast<int>(std::clamp(100 * item.place.width() / width, 10.0, 100.0));
}

// Stops at an edge lie one twip inside the place. Where a right-aligned text ends at 1000 and a
// left-aligned one begins there, they get 999 and 1001 instead of sharing one stop.
std::string tabStop(const Item& item) {
    if (item.style.align == Align::Right)
        return word("\\tqr\\tx", twips(item.place.right()) - 1);
    if (item.style.align == Align::Centre)
        return word("\\tqc\\tx", twips(item.place.center().x()));
    return word("\\tx", twips(item.place.left()) + 1);
}

/// `reached` is how far down the page the paragraphs before it go.
std::string paragraph(const TextLine& line, int& reached) {
    // Each text adds one stop and one `\tab`, in the same order, so that the nth tab lands on the
    // nth stop. Skipping a text must skip both.
    std::string stops;
    std::string runs;
    QRectF place;
    for (const Item* item : line) {
        if (item->text.isEmpty() || wraps(*item))
            continue;
        stops += tabStop(*item);
        runs += "\\tab" + run(*item, QString{item->text}.replace(u'\n', u' '), percentThatFits(*item));
        place |= item->place;
    }
    if (runs.empty())
        return {};
    // With 40 reached and texts from 400 to 640, the space before is 360, the height 240, and 640
    // is reached. A line that begins above `reached` gets no space before, and a height of at
    // least `anchorTwips`.
    const int before = std::max(twips(place.top()) - reached, 0);
    const int height = std::max(twips(place.bottom()) - reached - before, anchorTwips);
    reached += before + height;
    // A negative `\sl` is an exact height. A taller font cannot stretch the line, so `reached`
    // stays true for the lines below.
    return word("\\pard\\sb", before) + word("\\sl", -height) + "\\slmult0" + stops + runs + "\\par\n";
}

// Measured from the page, not from the paragraph. No height is given, so the frame grows with its
// content.
std::string frame(const QRectF& place) {
    return word("\\pard\\pvpg\\phpg\\overlay\\posx", twips(place.left())) + word("\\posy", twips(place.top())) +
           word("\\absw", twips(place.width()));
}

// Empty for what belongs elsewhere: texts of one line, strokes, and pictures that cannot be read.
std::string framed(const Item& item) {
    constexpr std::array alignments{"\\ql", "\\qc", "\\qr"};
    if (item.isText() && wraps(item) && !item.text.isEmpty())
        return frame(item.place) + alignments.at(std::to_underlying(item.style.align)) + run(item, item.text) +
               "\\par\n";
    const QImage picture = pictureOf(item);
    if (picture.isNull())
        return {};
    // `\picw` and `\pich` give the pixels, the goals the size on paper in twips.
    const QRectF place = placeOf(picture, item);
    return frame(place) + word("{\\pict\\pngblip\\picw", picture.width()) + word("\\pich", picture.height()) +
           word("\\picwgoal", twips(place.width())) + word("\\pichgoal", twips(place.height())) + ' ' +
           asPng(picture).toHex().toStdString() + "}\\par\n";
}

std::string property(const char* name, int value) {
    return std::string{"{\\sp{\\sn "} + name + word("}{\\sv ", value) + "}}";
}

/// Behind the text, which does not flow round it.
std::string drawing(const Item& item) {
    constexpr int rectangle = 1;
    constexpr int line = 20;
    // Shape properties count lengths in these finer units, while the shape's bounds are in twips.
    constexpr int unitsPerMillimetre = 36'000;
    if (item.kind != ItemKind::Line && item.kind != ItemKind::Box)
        return {};
    const QRectF& place = item.place;
    return word("{\\shp{\\*\\shpinst\\shpleft", twips(place.left())) + word("\\shptop", twips(place.top())) +
           word("\\shpright", twips(place.right())) + word("\\shpbottom", twips(place.bottom())) +
           "\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1" +
           property("shapeType", item.kind == ItemKind::Box ? rectangle : line) + property("fFilled", 0) +
           property("lineColor", 0) + property("lineWidth", qRound(lineWidth * unitsPerMillimetre)) + "}}\n";
}

std::string richPage(const Page& page, bool isFirst) {
    const std::string anchor = word("\\pard\\sl", -anchorTwips) + "\\slmult0";
    // The break belongs to the first paragraph of a page, so that no empty page follows the last
    // one.
    std::string rich = anchor + (isFirst ? " " : "\\pagebb ");
    for (const Item& item : page)
        rich += drawing(item);
    rich += "\\par\n";
    for (const Item& item : page)
        rich += framed(item);
    rich += anchor + "\\par\n";
    // The two anchor paragraphs stand in the flow above the first line; the frames between them
    // take no room there.
    int reached = 2 * anchorTwips;
    for (const TextLine& line : textLinesOf(page))
        rich += paragraph(line, reached);
    return rich;
}

} // namespace

Result<> writeRichText(const Document& document, FileReplacement& file, const Progress& progress) {
    const QSizeF paper = document.paper;
    TRY(file.append(std::string{"{\\rtf1\\ansi\\ansicpg950\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset136 "} +
                    fontFamily + "{\\*\\falt Microsoft JhengHei};}}\n" + word("\\paperw", twips(paper.width())) +
                    word("\\paperh", twips(paper.height())) + (paper.width() > paper.height() ? "\\landscape" : "") +
                    "\\margl0\\margr0\\margt0\\margb0\\f0\n"));
    for (const Page& page : document.pages) {
        progress();
        TRY(file.append(richPage(page, &page == &document.pages.front())));
    }
    return file.append("}\n");
}

} // namespace qn::report
