#include "platform/report/painting.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace qn::report {
namespace {

// Text is set at one fine size and then scaled, so that it breaks and fits alike on every device.
constexpr double unitsPerPoint = 4;
constexpr double unitsPerMillimetre = unitsPerPoint / millimetresPerPoint;
/// Qt does not embolden a larger font.
constexpr double largestPixelSize = 60;
constexpr double lineSpacing = 1.25;

QRectF inUnits(const QRectF& place) {
    return {place.topLeft() * unitsPerMillimetre, place.size() * unitsPerMillimetre};
}

/// How much larger a text is drawn than it is set.
double magnification(const Style& style) {
    return std::max(style.size * unitsPerPoint / largestPixelSize, 1.0);
}

QFont fontOf(const Style& style) {
    QFont font{fontFamily};
    font.setPixelSize(qRound(style.size * unitsPerPoint / magnification(style)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Without ligatures, what is copied from a PDF is what was printed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
}

/// Gives the size of the block of lines, which is at least as wide as the place.
QSizeF breakLines(QTextLayout& layout, const Item& item, double width) {
    QTextOption option;
    option.setWrapMode(wraps(item) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    QSizeF block{width, 0};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const double room = std::max(width - line.naturalTextWidth(), 0.0);
        line.setPosition({room * shareBefore(item.style.align), block.height()});
        block = {std::max(block.width(), line.naturalTextWidth()), block.height() + line.height()};
    }
    layout.endLayout();
    return block;
}

/// Qt emboldens a face that has no bold of its own by a stroke that it reckons from the size the text is set at,
/// though on a picture it draws the glyphs at the size they are shown: the smaller the picture, the more the stroke
/// fills them in. Drawn as outlines, the stroke is scaled with the text, as in a PDF.
bool drawsOutlines(QPainter& painter, const QFont& font) {
    return font.bold() && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

void draw(QPainter& painter, const QTextLayout& layout, QPointF corner) {
    if (!drawsOutlines(painter, layout.font()))
        return layout.draw(&painter, corner);
    QPainterPath outlines;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype at = 0; at < glyphs.size(); ++at)
            outlines.addPath(font.pathForGlyph(glyphs[at]).translated(corner + positions[at]));
    }
    painter.fillPath(outlines, painter.pen().color());
}

void paintText(QPainter& painter, const Item& item, const QFont& font) {
    const QRectF place = inUnits(item.place);
    QTextLayout layout{QString{item.text}.replace(u'\n', wraps(item) ? QChar::LineSeparator : QChar::Space), font};
    const double scale = magnification(item.style);
    const QSizeF block = breakLines(layout, item, place.width() / scale);
    const double across = place.width() / block.width();
    const double down = wraps(item) ? std::min(place.height() / block.height(), scale) : scale;
    const QPointF corner{place.left(), wraps(item) ? place.top() : place.center().y() - down * block.height() / 2};
    if (across == 1 && down == 1)
        return draw(painter, layout, corner);
    painter.save();
    painter.translate(corner);
    painter.scale(across, down);
    draw(painter, layout, {});
    painter.restore();
}

} // namespace

void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerMillimetre / unitsPerMillimetre, pixelsPerMillimetre / unitsPerMillimetre);
    painter.setPen(QPen{Qt::black, lineWidth * unitsPerMillimetre});
    painter.setBrush(Qt::NoBrush);
    std::map<Style, QFont> fonts;
    for (const Item& item : page) {
        const QRectF place = inUnits(item.place);
        if (item.kind == ItemKind::Line) {
            painter.drawLine(place.topLeft(), place.bottomRight());
        } else if (item.kind == ItemKind::Box) {
            painter.drawRect(place);
        } else if (item.kind == ItemKind::Picture) {
            if (const QImage picture = pictureOf(item); !picture.isNull())
                painter.drawImage(inUnits(placeOf(picture, item)), picture);
        } else if (!item.text.isEmpty() && place.width() > 0) {
            if (!fonts.contains(item.style))
                fonts[item.style] = fontOf(item.style);
            paintText(painter, item, fonts[item.style]);
        }
    }
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const Document& document, const Progress& progress) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Page& page : document.pages) {
        progress();
        if (&page != &document.pages.front() && !device.newPage())
            return false;
        paintPage(painter, page, device.logicalDpiX() / 25.4);
    }
    return painter.end();
}

QPageLayout pageLayoutOf(const Document& document) {
    // A wide label is not a turned sheet: only standard paper is fed upright.
    const QPageSize turned{document.paper.transposed(), QPageSize::Millimeter};
    if (document.paper.width() > document.paper.height() && turned.id() != QPageSize::Custom)
        return {turned, QPageLayout::Landscape, {}};
    return {QPageSize{document.paper, QPageSize::Millimeter}, QPageLayout::Portrait, {}};
}

bool wraps(const Item& item) {
    return item.value.isNull() && item.place.height() >= 2 * lineSpacing * item.style.size * millimetresPerPoint;
}

QImage pictureOf(const Item& item) {
    return item.kind == ItemKind::Picture ? QImage::fromData(item.value.bytes()) : QImage{};
}

QRectF placeOf(const QImage& picture, const Item& item) {
    QRectF place{{}, QSizeF{picture.size()}.scaled(item.place.size(), Qt::KeepAspectRatio)};
    place.moveCenter(item.place.center());
    return place;
}

QByteArray asPng(const QImage& picture) {
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

} // namespace qn::report
