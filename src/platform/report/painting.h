#pragma once

#include "platform/report/document.h"

class QImage;
class QPagedPaintDevice;
class QPageLayout;
class QPainter;

namespace qn::report {

/// From the painter's origin. A text too large for its place is condensed, never cut.
void paintPage(QPainter& painter, const Page& page, double pixelsPerMillimetre);
/// Every page, onto a device that has `pageLayoutOf` the document. False when the device refuses.
bool paintPages(QPagedPaintDevice& device, const Document& document, const Progress& progress);
/// The whole sheet, without margins.
QPageLayout pageLayoutOf(const Document& document);

/// Whether a text's place is high enough for it to be broken into lines.
bool wraps(const Item& item);

/// Null for an item without a readable picture.
QImage pictureOf(const Item& item);
/// As large as it fits the item's place, in the middle of it.
QRectF placeOf(const QImage& picture, const Item& item);
QByteArray asPng(const QImage& picture);

} // namespace qn::report
