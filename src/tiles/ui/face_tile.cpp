/*
 * Builds a tile from a face at run time: showFace makes a centred label for each part name it has
 * not met and reuses that label for later faces, then sets the background, the picture and the
 * button. Three layers share the widget, the picture at the back, the labels in the layout and a
 * transparent button in front, whose clicks become the tile's signals. Picture and button stand
 * outside the layout, so resizeEvent sizes them by hand.
 */
#include "tiles/ui/face_tile.h"

#include "platform/base/paths.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qn::tiles {

FaceTile::FaceTile(const Paths& paths, QWidget* parent)
    : QWidget(parent), paths_(paths), image_(new QLabel(this)), layout_(new QVBoxLayout(this)),
      touchArea_(new QPushButton(this)) {
    setMinimumSize(110, 80);
    // Without this attribute a QWidget subclass with no paintEvent of its own does not draw its
    // style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    image_->setObjectName("Image1");
    image_->setScaledContents(true);
    touchArea_->setObjectName("Shape3");
    touchArea_->setFocusPolicy(Qt::StrongFocus);
    touchArea_->setContextMenuPolicy(Qt::CustomContextMenu);
    touchArea_->setStyleSheet("QPushButton { background: transparent; border: none; }"
                              "QPushButton:focus { border: 2px solid #268bd2; border-radius: 6px; }"
                              "QPushButton:pressed { background: rgba(38, 139, 210, 60); }");
    connect(touchArea_, &QPushButton::clicked, this, &FaceTile::touched);
    connect(touchArea_, &QPushButton::customContextMenuRequested, this, &FaceTile::rightClicked);
}

QLabel* FaceTile::member(const QString& name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : found->second;
}

void FaceTile::showFace(const Face& face) {
    for (const Part& part : face.parts) {
        // The reference points into the map: a new name starts as null, and the label made below
        // is stored through it.
        QLabel*& label = members_[part.name];
        if (!label) {
            label = new QLabel(this);
            label->setObjectName(part.name);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(part.name == "Slabel1");
            layout_->addWidget(label);
        }
        label->setText(part.text);
        label->setVisible(part.shown);
        if (part.name == "Slabel1") {
            QFont font = label->font();
            if (face.fontSize)
                font.setPointSize(*face.fontSize);
            if (!face.fontName.isEmpty())
                font.setFamily(face.fontName);
            label->setFont(font);
        }
    }
    const QString background =
        face.opaque && !face.background.isEmpty() ? "rgb(" + face.background + ")" : "transparent";
    // The selector names this class alone, so the labels inside do not take on the background and
    // the rounded corners.
    setStyleSheet("qn--tiles--FaceTile { background: " + background + "; border-radius: 6px; }");
    const bool picture = !face.picture.isEmpty() && paths_.exists(face.picture);
    if (picture)
        image_->setPixmap(QPixmap{paths_.real(face.picture)});
    else
        image_->clear();
    image_->setVisible(picture);
    touchArea_->setVisible(face.touchable);
    touchArea_->setToolTip(face.parts.empty() ? QString{} : face.parts.back().text);
    // Labels made above are younger siblings and would lie over the button, catching its clicks.
    touchArea_->raise();
}

void FaceTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    image_->setGeometry(rect());
    image_->lower();
    touchArea_->setGeometry(rect());
    touchArea_->raise();
}

} // namespace qn::tiles
