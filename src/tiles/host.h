#pragma once

#include "platform/table/cursor.h"
#include "sales/scale.h"
#include "sales/serial_port.h"

#include <optional>

/// What a goods tile needs of the screen that hosts it. The screen is another program's: it lays the tiles out, keeps
/// the document open and saves it. A tile reaches it only through `Host`, whose boxes, clicks and forms are named as
/// the host's members are.
namespace qn::tiles {

/// The boxes of the host's `form1`; what each holds depends on the screen.
enum class Box {
    fgetkey2,
    getkey1,
    getkey2,
    getkey3,
    getkey4,
    getkey5,
    getkey6,
    getkey7,
    getkey8,
    getkey11,
    stextbox1,
    stextbox2,
    stextbox3,
    stextbox4,
    stextbox5,
    stextbox8,
    stextbox9,
    stextbox10,
    stextbox11,
    scmdbtn28, ///< a button that takes the focus
};

/// The shapes and buttons of `form1` whose click a tile raises. A tile that clicks `scmdbtn2` prints its own label
/// (the host's `printchotype` is "1" during that click).
enum class Click { shape48, shape9, shape64, scmdbtn2 };

/// What a tile redraws after its touch.
enum class Redraw { grid, form, formSet };

/// Properties of the host's form set.
struct FormSet {
    bool pshowpic = false;
    bool pshowpri = false;
    bool psqlquery = false;
    bool pnoweight = false;
    int pdispport = 0;
};

/// What `getitemg` is shown of a quantity promotion's add-on.
struct AddOnOffer {
    QString goodsName;
    QString addOnGoodno;
    QString addOnName;
    Decimal addOnCost;
    Decimal addOnListPrice;
    Decimal maximum;
};

/// Its answer; unconfirmed unless the user said yes.
struct AddOnChoice {
    Decimal quantity = 1;
    bool confirmed = false;
};

/// What `prbom1` (or `prbom1k`) gives back for a process goods.
struct ProcessChoice {
    bool accepted = false; ///< `lnCancelmk` not 0
    Decimal quantity;      ///< `lnPrtradeqty`
    Decimal price;         ///< `lnPramount`
    QString pklist2, pklist3;
};

/// One option row of a process goods as the form sees it: `chomk` and `mkspec` are its to set.
struct ProcessOption {
    Row row;
    bool chosen = false;
    QString mkspec;
};

class Host {
public:
    virtual ~Host() = default;

    virtual const FormSet& formSet() const = 0;

    /// Null when the screen has no such box.
    virtual Value box(Box box) const = 0;
    virtual void setBox(Box box, const Value& value) = 0;
    virtual void focus(Box) {}
    virtual void click(Click click) = 0;
    virtual void redraw(Redraw what) = 0;

    /// `qnmscom`, whose port a tile opens for each output.
    virtual sales::SerialPort& poleDisplay() = 0;
    /// `qnmscom2`, which the host keeps open.
    virtual sales::SerialPort& digitDisplay() = 0;
    /// `readweight` on `qnmscomqty`.
    virtual sales::Scale& scale() = 0;

    /// `nPshowipicx`, when the host defines it as a number.
    virtual std::optional<int> photoSwitch() const { return {}; }
    /// Into `gphoto.image3`: a file's real path, or the company's logo.
    virtual void showPhoto(const QString&) {}

    // The host's forms. Each runs modally and answers when it closes; a host that lacks one answers as a user who
    // closed it without a choice.
    virtual AddOnChoice getitemg(const AddOnOffer&) { return {}; }
    virtual void bomadd() {}
    /// The head count that the user gives; 0 without one.
    virtual Decimal peopleadd() { return 0; }
    /// A `promono` of the candidates, or blank.
    virtual QString getpromo(const std::vector<Row>&) { return {}; }
    /// The goods number of the chosen unit; `goodno` when none is chosen.
    virtual QString lookpgood(const QString& goodno, const std::vector<Row>&) { return goodno; }
    /// `form` is "prbom1" or "prbom1k".
    virtual ProcessChoice processOptions(const QString&, std::vector<ProcessOption>&) { return {}; }
    /// `lnGw`, the tare.
    virtual Decimal gettare() { return 0; }
    /// True when the item was lent out (`lChkmark` turned false).
    virtual bool borrowadd(const QString&, const QString&) { return false; }
    /// True when the item was taken back.
    virtual bool retboradd(const QString&, const QString&, const QString&) { return false; }
    /// The goods master form at a goods.
    virtual void openGoods(const QString&) {}
};

} // namespace qn::tiles
