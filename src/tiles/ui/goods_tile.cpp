/*
 * Shows one goods record on a fixed set of child widgets. The host fills goods and calls refresh,
 * which copies the texts and lets pictureLook choose the widgets to show; look reads that choice
 * back from the widgets themselves. There is no layout: resizeEvent places everything, and the
 * button on top covers the whole tile and reports a press through touched.
 */
#include "tiles/ui/goods_tile.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qn::tiles {
namespace {

// The object name is what the style sheet's selectors, such as #Shape1, match; the tile owns the
// member as its parent.
template <typename Member>
Member* member(QWidget* tile, const char* name) {
    auto* made = new Member(tile);
    made->setObjectName(name);
    return made;
}

// A disabled line edit serves as plain text that takes neither typing nor focus; the :disabled
// rule in the style sheet keeps it black and lets the shape behind it show through.
QLineEdit* box(QWidget* tile, const char* name) {
    auto* made = member<QLineEdit>(tile, name);
    made->setEnabled(false);
    made->setFrame(false);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

} // namespace

GoodsTile::GoodsTile(const Paths& paths, int priceDecimals, QWidget* parent)
    : QWidget(parent), paths_(paths), priceDecimals_(priceDecimals), image_(member<QLabel>(this, "Image1")),
      label_(member<QLabel>(this, "Slabel1")), priceShape_(member<QFrame>(this, "Shape1")),
      priceBox_(box(this, "Stextbox1")), nameShape_(member<QFrame>(this, "Shape2")), nameBox_(box(this, "Stextbox2")),
      touchArea_(member<QPushButton>(this, "Shape3")) {
    setMinimumSize(110, 80);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("qn--tiles--GoodsTile { background: #fdf6e3; border-radius: 6px; }"
                  "QFrame#Shape1, QFrame#Shape2 { background: #eee8d5; }"
                  "QLineEdit:disabled { color: black; background: transparent; }"
                  "QPushButton#Shape3 { background: transparent; border: none; }"
                  "QPushButton#Shape3:focus { border: 2px solid #268bd2; border-radius: 6px; }"
                  "QPushButton#Shape3:pressed { background: rgba(38, 139, 210, 60); }");
    image_->setScaledContents(true);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    // A font set in pixels reports a point size of -1, so it is enlarged by its pixels instead: 10
    // points become 12, and 16 pixels become 96 / 5 = 19.
    QFont bigger = label_->font();
    if (bigger.pointSizeF() > 0)
        bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    else
        bigger.setPixelSize(bigger.pixelSize() * 6 / 5);
    label_->setFont(bigger);
    touchArea_->setFocusPolicy(Qt::StrongFocus);
    // The number is read at the moment of the press, so it follows goods even when refresh has not
    // run since.
    connect(touchArea_, &QPushButton::clicked, this, [this] { Q_EMIT touched(goods.pgoodno); });
    refresh({});
}

PictureLook GoodsTile::look() const {
    // isHidden tells what refresh chose even while the tile itself is not on screen, where
    // isVisible would be false for every member. The values are matched to PictureLook by
    // position.
    return {!image_->isHidden(),    !label_->isHidden(),     !priceShape_->isHidden(),
            !priceBox_->isHidden(), !nameShape_->isHidden(), !nameBox_->isHidden()};
}

void GoodsTile::refresh(const FormSet& formSet) {
    label_->setText(goods.pgoodname);
    priceBox_->setText(goods.pprice.toString(priceDecimals_));
    nameBox_->setText(goods.pgoodname);
    pshowpic = formSet.pshowpic;
    pshowpri = formSet.pshowpri;
    pshowname = formSet.pshowpic;

    const QString picture = trim(goods.ppath);
    const bool exists = !picture.isEmpty() && paths_.exists(picture);
    const PictureLook shown = pictureLook(goods, formSet, exists);
    if (shown.image)
        image_->setPixmap(QPixmap{paths_.real(picture)});
    else
        image_->clear();
    image_->setVisible(shown.image);
    label_->setVisible(shown.label);
    priceShape_->setVisible(shown.priceShape);
    priceBox_->setVisible(shown.priceBox);
    nameShape_->setVisible(shown.nameShape);
    nameBox_->setVisible(shown.nameBox);
    touchArea_->setToolTip(goods.pgoodname);
    touchArea_->setAccessibleName(goods.pgoodname);
}

void GoodsTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect all = rect();
    // A quarter of the height, but at least 24: a tile 80 high gets 24, one 160 high gets 40.
    const int strip = std::max(all.height() / 4, 24);
    image_->setGeometry(all);
    label_->setGeometry(all.adjusted(4, 4, -4, -4));
    // QRect::right() is the last column inside, hence the + 1: at width 110 the strip starts at
    // 109 - 55 = 54 and is 56 wide, ending at column 109.
    priceShape_->setGeometry(all.right() - all.width() / 2, 0, all.width() / 2 + 1, strip);
    priceBox_->setGeometry(priceShape_->geometry());
    nameShape_->setGeometry(0, all.bottom() - strip + 1, all.width(), strip);
    nameBox_->setGeometry(nameShape_->geometry());
    touchArea_->setGeometry(all);
    touchArea_->raise();
}

} // namespace qn::tiles
