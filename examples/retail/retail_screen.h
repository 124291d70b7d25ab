#pragma once

#include "core/registry.h"
#include "core/settings.h"
#include "retail/screen_devices.h"
#include "retail/tile_kinds.h"
#include "sales/touch_guard.h"
#include "tiles/lending/lending.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace qn {
class Runtime;
}

namespace qn::retail {

class DisplayText;

/// A touch sales screen of a tea shop: a page of goods tiles of the chosen kind, the open sale's lines and totals, and
/// what the customer's displays show. The sale is kept in memory; a new sale starts an empty one.
class RetailScreen final : public QDialog, public tiles::Host {
public:
    explicit RetailScreen(Runtime& runtime);
    ~RetailScreen() override;

    /// Also makes the shop's tables when they are missing.
    Result<> openShop();
    /// Shows the tiles of another kind, which starts a new sale.
    void choose(int kind);
    void newSale();
    /// The close box: asks first while the sale holds lines, which closing drops.
    void reject() override;
    /// The tiles of the page; each has its touch area `Shape3`.
    const std::vector<QWidget*>& tiles() const { return tiles_; }

    const tiles::FormSet& formSet() const override { return formSet_; }
    Value box(tiles::Box box) const override;
    void setBox(tiles::Box box, const Value& value) override;
    void click(tiles::Click click) override;
    void redraw(tiles::Redraw what) override;
    sales::SerialPort& poleDisplay() override { return pole_; }
    sales::SerialPort& digitDisplay() override { return digits_; }
    sales::Scale& scale() override { return scale_; }

    // The host's forms, in screen_forms.cpp.
    tiles::AddOnChoice getitemg(const tiles::AddOnOffer& offer) override;
    void bomadd() override;
    Decimal peopleadd() override;
    QString getpromo(const std::vector<Row>& candidates) override;
    QString lookpgood(const QString& goodno, const std::vector<Row>& units) override;
    tiles::ProcessChoice processOptions(const QString& form, std::vector<tiles::ProcessOption>& options) override;
    Decimal gettare() override;
    bool borrowadd(const QString& goodno, const QString& ctmno) override;
    bool retboradd(const QString& goodno, const QString& ctmno, const QString& tradeno) override;
    void openGoods(const QString& goodno) override;

protected:
    /// A stray Escape closes the screen only while the sale holds no line, which would be lost with it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// As `choose`, after the user has agreed to drop a sale that holds lines.
    void chooseAsked(int kind);
    QWidget* buildTop();
    QWidget* buildTotals();
    void fillTiles();
    void refreshTile(std::size_t index);
    void showLines();
    void showDisplays();
    void touch(std::size_t index);
    Result<> writeLoan(const QString& goodno, const Changes& loan);

    Runtime& runtime_;
    Settings saved_;
    QStringList savedSearchPath_;
    tiles::FormSet formSet_{false, true, false, false, 1};
    ScreenDisplay pole_, digits_;
    ScreenScale scale_;
    sales::TouchGuard guard_;
    const TileKind* kind_ = nullptr;
    std::vector<Row> goods_;             ///< of the tiles
    std::vector<tiles::LentItem> items_; ///< of the lending tiles
    tiles::PickBuffer picked_;

    QComboBox* kinds_;
    QLineEdit* customer_;
    QComboBox* invoiceKind_;
    QSpinBox* grams_;
    QWidget* page_;
    QGridLayout* grid_;
    std::vector<QWidget*> tiles_;
    QTableWidget* lines_;
    std::vector<std::pair<QLabel*, QLineEdit*>> places_;
    std::map<tiles::Box, QLineEdit*> boxes_;
    std::map<tiles::Box, Value> values_;
    DisplayText* poleText_;
    DisplayText* digitText_;
    QLabel* clicked_;
};

} // namespace qn::retail

namespace qn {

/// `retail`, the screen, as a form that can be opened by name.
Routine retailRoutine();

} // namespace qn
