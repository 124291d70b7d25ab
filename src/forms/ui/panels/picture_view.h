#pragma once

#include <QFrame>
#include <QImage>

namespace qn {

class Runtime;

/// Shows a picture stretched to its size, or nothing.
class PictureView : public QFrame {
public:
    PictureView();

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    QSize sizeHint() const override { return {240, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

/// Asks for a file of a type such as "BMP", and gives its real path; empty when the user cancels.
QString choosePicture(Runtime& runtime, const QString& type);

} // namespace qn
