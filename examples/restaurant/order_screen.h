#pragma once

#include "orderpad/open_orders.h"
#include "orderpad/order_totals.h"
#include "orderpad/pad_host.h"
#include "orderpad/pad_store.h"
#include "orderpad/table_map.h"
#include "platform/base/result.h"
#include "sales/document.h"
#include "sales/serial_port.h"
#include "sales/touch_guard.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace qn::orderpad {
class PadGrid;
}

namespace qn::restaurant {

/// The serial port of a till that has no display: every output is skipped as for a port that does not open.
class NoPort final : public sales::SerialPort {
public:
    Result<> open(int) override;
    Result<> write(const QByteArray&) override;
    void close() override {}
};

/// The ordering screen of one table (the order form `output4`): the order's lines and totals on the left, the
/// three-level pad (menus, kinds, goods) and the two-level pad (categories, goods) on the right, the tastes below.
/// It opens on the table's order as last sent. Sending keeps the order's lines and seats the table with its diners
/// and amount; leaving without sending drops what was added since. The screen hosts the pads in order_screen.cpp; its
/// lines widget is built in order_lines.cpp and its pad tabs in order_pads.cpp.
class OrderScreen final : public QDialog, public orderpad::PadHost {
    Q_OBJECT

public:
    OrderScreen(Runtime& runtime, bool onServer, const orderpad::OrderRequest& request, QWidget* parent);

    orderpad::PadGrid* menus() const { return menus_; }
    orderpad::PadGrid* kinds() const { return kinds_; }
    orderpad::PadGrid* goods() const { return goods_; }
    orderpad::PadGrid* categories() const { return categories_; }
    orderpad::PadGrid* menuItems() const { return menuItems_; }
    orderpad::PadGrid* tastes() const { return tastes_; }
    QTableWidget* lines() const { return lines_; }
    QTabWidget* pads() const { return pads_; }
    QSpinBox* scale() const { return scale_; }

    /// How sending the order seats its table (see `sendTableOrder`).
    void setSeating(orderpad::Seating seating) { seating_ = std::move(seating); }

    // The pad's host.
    orderpad::GoodsOptions chooseSizeAndSeasonings(const orderpad::OptionRequest& request,
                                                   orderpad::GoodsOptions options) override;
    orderpad::GoodsOptions chooseSetMeal(const orderpad::OptionRequest& request,
                                         orderpad::GoodsOptions options) override;
    int askItemQuantity(const orderpad::FormCall& form, int quantity) override;
    void openQuantityPad() override;
    int mobileMark() const override;
    Decimal askQuantity(const orderpad::FormCall& form) override;
    orderpad::Flavours chooseFlavours(const QString& category, std::int64_t goods, const QString& name) override;
    Decimal readWeight(int port) override;
    QString choosePromotion(const std::vector<Row>& promotions) override;
    orderpad::AddOnOffer offerAddOn(orderpad::AddOnOffer offer) override;
    orderpad::PartnerOffer offerPartners(orderpad::PartnerOffer offer) override;
    QString invoiceKind() const override;
    Decimal taxBox() const override;
    void showFigures(const orderpad::OrderFigures& figures) override;
    void showLastGoods(const QString& name, Decimal quantity) override;
    sales::SerialPort& pole() override { return noPort_; }
    int polePort() const override { return 1; }
    sales::SerialPort& eightDigitDisplay() override { return noPort_; }

    /// Asks first when lines were added or changed since the order was opened or sent.
    void reject() override;

private:
    QWidget* buildLines();
    QWidget* buildThreeLevel();
    QWidget* buildTwoLevel();
    /// The tastes' grid, which stands beside both pads.
    orderpad::PadGrid* buildTastes();
    void touchGoods(const Row& goods);
    void touchMenuItem(const Row& goods);
    void touchTaste(const Row& taste);
    void changeQuantity(int step);
    /// Of the current line, at least 1.
    Result<> setQuantity(Decimal quantity);
    void removeLine();
    void showLines();
    void currentLineChanged();
    void send();
    /// The pad whose rule the boxes follow: the one on the page showing.
    orderpad::Pad shownPad() const;
    void offerInvoiceKinds();
    /// The order's figures by that pad's rule, as the screen shows them and sends them.
    orderpad::OrderFigures figures();
    void refigure();
    /// A touch that changes the order's lines.
    void change(const std::function<Result<>()>& touch);
    void run(const std::function<Result<>()>& touch);
    QString goodsPrice(const Row& goods);

    Runtime& runtime_;
    orderpad::PadStore store_;
    orderpad::OrderRequest request_;
    std::optional<orderpad::OpenOrder> order_; ///< none when the kept order could not be read
    bool unsent_ = false;
    Decimal keptTax_; ///< of a kept order sent under an invoice kind without a tax of its own
    std::optional<sales::Document> document_;
    sales::TouchGuard guard_;
    NoPort noPort_;
    QString menu_;
    std::int64_t kind_ = 0;
    Row kindRow_;
    QString tasteMemo_;
    orderpad::Seating seating_;

    QTableWidget* lines_;
    QTabWidget* pads_ = nullptr;
    orderpad::PadGrid *menus_, *kinds_, *goods_, *categories_, *menuItems_, *tastes_;
    QLabel *lastGoods_, *lastQuantity_, *quantity_, *amount_, *discount_, *tax_, *total_, *lineCount_;
    QComboBox* invoiceKind_;
    QSpinBox *diners_, *scale_;
    QLineEdit* customer_;
};

} // namespace qn::restaurant
