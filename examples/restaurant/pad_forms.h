#pragma once

#include "orderpad/pad_host.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace qn::orderpad {
class FlavourPicker;
class PadStore;
} // namespace qn::orderpad

namespace qn::restaurant {

QLabel* formHeading(const QString& text, QWidget* parent);
/// Confirm (`okbtn`) and cancel (`cancelbtn`), each as big as a finger needs; `confirmed` runs before the form accepts.
QDialogButtonBox* confirmOrCancel(QDialog* form, const std::function<void()>& confirmed);

/// A mobile station's twin of a form, which is opened at 0, 0.
bool isPhoneForm(const orderpad::FormCall& form);
/// A phone form takes the whole window of the screen that opens it and bigger buttons; a desktop one its own size.
void placeForm(QDialog& form, const orderpad::FormCall& call, QSize desktopSize);

/// The quantity forms `tqtyadd`, `mtqtyadd` and `qtyadd`, and the screen's quantity pad: a keypad for a whole quantity
/// of 0 to 99999 that starts from the quantity given.
class QuantityForm : public QDialog {
    Q_OBJECT

public:
    QuantityForm(const orderpad::FormCall& form, int quantity, QWidget* parent);

    int quantity() const { return quantity_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(const QString& key);

    int quantity_;
    bool typed_ = false;
    QLabel* shown_;
};

/// What the quantity form leaves: the quantity when confirmed, `cancelled` otherwise.
int askQuantity(QWidget* parent, const orderpad::FormCall& form, int quantity, int cancelled);

/// The flavour form `flavorform`: the flavour sets of a goods and 35 taste buttons `gflavbtn1` to `gflavbtn35`, chosen
/// within the limits of the set on show.
class FlavourForm : public QDialog {
    Q_OBJECT

public:
    FlavourForm(orderpad::PadStore& store, const QString& category, std::int64_t goods, const QString& name,
                QWidget* parent);
    ~FlavourForm() override;

    /// `lTastemark` and the memo, names and add price; unconfirmed when the form was left.
    orderpad::Flavours flavours() const;
    QPushButton* flavour(int number) const;

private:
    void showSet(const QString& set);
    void remark();

    orderpad::PadStore& store_;
    std::vector<QPushButton*> buttons_;
    QStringList codes_;
    std::unique_ptr<orderpad::FlavourPicker> picker_;
    orderpad::Flavours chosen_; ///< as the last touch left them, whichever set was on show
    QLabel* names_;
};

/// The promotion form `getpromo`: the paired promotions that hold now, one button each (`promo1` and on), or none.
class PromotionForm : public QDialog {
    Q_OBJECT

public:
    PromotionForm(orderpad::PadStore& store, const std::vector<Row>& promotions, QWidget* parent);

    /// `lcPromono`: blank when none was chosen.
    const QString& chosen() const { return chosen_; }

private:
    QString chosen_;
};

} // namespace qn::restaurant
