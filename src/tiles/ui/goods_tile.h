#pragma once

#include "tiles/look.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn {
class Paths;
}

namespace qn::tiles {

/// A goods tile with a picture: the members `Image1`, `Slabel1`, `Shape1`, `Stextbox1`, `Shape2`, `Stextbox2` and, over
/// them all, the touch area `Shape3`, which is a button that a finger or the keyboard presses.
class GoodsTile : public QWidget {
    Q_OBJECT

public:
    GoodsTile(const Paths& paths, int priceDecimals, QWidget* parent = nullptr);

    TileGoods goods;
    bool pshowpic = false;
    bool pshowpri = false;
    bool pshowname = false;

    /// Takes the host's switches and shows the goods.
    void refresh(const FormSet& formSet);
    PictureLook look() const;

Q_SIGNALS:
    /// With `pgoodno` as it stands.
    void touched(const QString& pgoodno);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Paths& paths_;
    int priceDecimals_;
    QLabel* image_;
    QLabel* label_;
    QFrame* priceShape_;
    QLineEdit* priceBox_;
    QFrame* nameShape_;
    QLineEdit* nameBox_;
    QPushButton* touchArea_;
};

} // namespace qn::tiles
