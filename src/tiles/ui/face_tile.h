#pragma once

#include "tiles/look.h"

#include <QWidget>

#include <map>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qn {
class Paths;
}

namespace qn::tiles {

/// A tile drawn from text: its members are made by the names of its face, and over them lies the touch area
/// `Shape3`, a button that a finger or the keyboard presses. The right button asks for the goods master.
class FaceTile : public QWidget {
    Q_OBJECT

public:
    explicit FaceTile(const Paths& paths, QWidget* parent = nullptr);

    void showFace(const Face& face);
    /// The member of that name; null before a face has named it.
    QLabel* member(const QString& name) const;

Q_SIGNALS:
    void touched();
    void rightClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Paths& paths_;
    QLabel* image_;
    QVBoxLayout* layout_;
    std::map<QString, QLabel*> members_;
    QPushButton* touchArea_;
};

} // namespace qn::tiles
