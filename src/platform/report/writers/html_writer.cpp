/*
 * Writes the document as one HTML page that needs no other files: a `section` of the paper's size
 * for each page, its texts and pictures placed in millimetres and the pictures embedded as data.
 * `writeHtml` appends the head, then each page as soon as `section` has built it, then the closing
 * tags, so the markup of one page is held at a time. Lines and boxes are gathered apart and drawn
 * in one SVG laid over the page.
 */
#include "platform/report/painting.h"
#include "platform/report/writers/writers.h"

#include <QImage>

namespace qn::report {
namespace {

// %1 is the title, %2 and %3 the paper's size, %4 the font and %5 the stroke width. The other
// percent signs are followed by a semicolon, so `arg` leaves them alone. The SVG covers the whole
// page, and without `pointer-events: none` the texts under it could not be selected.
constexpr const char* opening = R"(<!DOCTYPE html>
<html lang="zh-Hant"><head><meta charset="utf-8"><title>%1</title><style>
@page { size: %2mm %3mm; margin: 0 }
@media screen { body { background: #dde3ee } section { margin: 5mm auto; box-shadow: 0 0 2mm #789 } }
body { margin: 0; font: 10pt/1.25 "%4", "Microsoft JhengHei", sans-serif }
section { position: relative; width: %2mm; height: %3mm; overflow: hidden; background: white; break-inside: avoid }
section > * { position: absolute; margin: 0 }
p { display: flex; align-items: center; white-space: pre }
p.wrap { align-items: flex-start; white-space: pre-wrap; overflow-wrap: anywhere }
p.centre { justify-content: center; text-align: center }
p.right { justify-content: flex-end; text-align: right }
p.bold { font-weight: bold }
svg { left: 0; top: 0; width: 100%; height: 100%; fill: none; stroke: black; stroke-width: %5; pointer-events: none }
</style></head><body>
)";

// Six significant digits and a point in any locale, as CSS and SVG need: 12.3456789 gives 12.3457.
QString number(double value) {
    return QString::number(value);
}

/// Of a pattern with %1 to %4 for the left, top, width and height.
QString placed(const char* pattern, const QRectF& place) {
    return QString{pattern}.arg(number(place.x()), number(place.y()), number(place.width()), number(place.height()));
}

QString position(const QRectF& place) {
    return placed("left:%1mm;top:%2mm;width:%3mm;height:%4mm", place);
}

QString paragraph(const Item& item) {
    // The words become class names, so those for centre and right must match the rules in
    // `opening`.
    QString classes = alignWords.at(static_cast<std::size_t>(item.style.align));
    if (item.style.bold)
        classes += " bold";
    if (wraps(item))
        classes += " wrap";
    QString style = position(item.place);
    // The default size is left to the body's 10pt, so the two must stay equal.
    if (item.style.size != Style{}.size)
        style += ";font-size:" + number(item.style.size) + "pt";
    // `white-space: pre` would still break the line at a newline, so a text of one line gets a
    // space there.
    const QString text = wraps(item) ? item.text : QString{item.text}.replace(u'\n', u' ');
    return "<p class=\"" + classes + "\" style=\"" + style + "\">" + text.toHtmlEscaped() + "</p>\n";
}

QString section(const Page& page, QSizeF paper) {
    QString content;
    QString strokes;
    for (const Item& item : page) {
        if (item.kind == ItemKind::Line)
            strokes += placed(R"(<path d="M%1 %2l%3 %4"/>)", item.place);
        else if (item.kind == ItemKind::Box)
            strokes += placed(R"(<rect x="%1" y="%2" width="%3" height="%4"/>)", item.place);
        else if (const QImage picture = pictureOf(item); !picture.isNull())
            content += R"(<img alt="" style=")" + position(placeOf(picture, item)) +
                       R"(" src="data:image/png;base64,)" + asPng(picture).toBase64() + "\">\n";
        else if (!item.text.isEmpty())
            content += paragraph(item);
    }
    // The SVG comes last so that it lies above the texts. Its viewBox is the paper in millimetres,
    // such as "0 0 210 297", so strokes use the same numbers as the items.
    return "<section>\n" + content + placed(R"(<svg viewBox="%1 %2 %3 %4">)", {{}, paper}) + strokes +
           "</svg></section>\n";
}

} // namespace

Result<> writeHtml(const Document& document, FileReplacement& file, const Progress& progress) {
    // One call with all five values replaces them in a single pass; in a chain of calls, a title
    // containing "%2" would be filled in as well.
    const QString head = QString{opening}.arg(document.title.toHtmlEscaped(), number(document.paper.width()),
                                              number(document.paper.height()), QString{fontFamily}, number(lineWidth));
    TRY(file.append(viewOf(head.toUtf8())));
    for (const Page& page : document.pages) {
        progress();
        TRY(file.append(viewOf(section(page, document.paper).toUtf8())));
    }
    return file.append("</body></html>\n");
}

} // namespace qn::report
