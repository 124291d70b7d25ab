/*
 * Paints an image stretched over the frame's inner area, without keeping its proportions, and
 * offers the file prompt that the photo panels share.
 */
#include "forms/ui/panels/picture_view.h"

#include "core/runtime.h"

#include <QPainter>

namespace qn {

PictureView::PictureView() {
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The background goes first, so a null image, for which drawImage draws nothing, leaves an
    // empty box.
    painter.fillRect(contentsRect(), palette().base());
    painter.drawImage(contentsRect(), picture_);
    drawFrame(&painter);
}

QString choosePicture(Runtime& runtime, const QString& type) {
    // For "BMP" this gives "BMP (*.bmp *.BMP)", so both spellings match where case counts.
    const QString filter = QString{"%1 (*.%2 *.%1)"}.arg(type, type.toLower());
    return runtime.prompts().chooseFile({.nameLabel = "請選一張圖形檔:", .openButton = "選擇", .filter = filter});
}

} // namespace qn
