#pragma once

#include "platform/report/document.h"

namespace qn::report {

/// What the lines KEY=value of a form's header say. Other keys are passed over.
struct Paper {
    /// PAPERSIZE is the printers' code, such as 9 for A4. For 256, or one that we do not know, PAPERWIDTH and
    /// PAPERLENGTH count, in tenths of a millimetre. ORIENTATION=1 turns the sheet.
    QSizeF size{210, 297};
    double margin = 10; ///< MARGIN, on all four sides
    int columns = 1;    ///< COLUMNS: a label form's detail bands side by side
    int copies = 1;     ///< COPIES
    int source = 0;     ///< DEFAULTSOURCE

    static Result<Paper> parse(const QString& lines);
};

struct Element {
    ItemKind kind = ItemKind::Label;
    QRectF place; ///< within its band
    /// A label's text, a field's expression, or an expression for a picture's stored path or bytes. Beside the row's
    /// fields and the caller's variables an expression sees `pageno`, `pagecount`, `recno` and `reccount`.
    QString text;
    Style style;
    /// For a number: the places after its point are the decimals, and a comma groups the thousands. No digit before
    /// the point is ever cut. One that begins with '=' is an expression that gives the picture.
    QString picture;
    /// The field shows the sum over the rows so far; in the page foot, over the rows of that page.
    bool sum = false;

    /// The options as words: `size=12`, `bold`, `left`, `centre`, `right`, `sum`, `picture=9,999.99`.
    QString options() const;
    Result<> setOptions(const QString& words);
};

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 0;
    std::vector<Element> elements;
};

/// A report form or a label form.
struct Form {
    QString header; ///< see `Paper`; each line ends in a carriage return
    std::vector<Band> bands;

    /// Null when it has none.
    const Band* band(BandKind kind) const;
    /// Refuses a second band of a kind.
    Result<> addBand(BandKind kind, double height);
    /// To the band that was added last.
    Result<> addElement(Element element);
};

enum class FormKind { Report, Label };

/// A4 with the five bands, or one label of 50 by 30.
Form blankForm(FormKind kind);

} // namespace qn::report
