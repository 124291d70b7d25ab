#pragma once

#include "platform/base/decimal.h"
#include "platform/base/result.h"
#include "platform/base/value.h"

#include <utility>
#include <vector>

namespace qn {

/// A font code of a list: a face digit and a style digit. A digit that names nothing leaves that much of the font.
struct FontCode {
    QChar face;
    QChar style;

    static FontCode of(const QString& code) {
        return {code.size() > 0 ? code[0] : QChar{}, code.size() > 1 ? code[1] : QChar{}};
    }
    QString faceName() const; ///< empty for none
    bool bold() const { return style == u'2'; }
    bool italic() const { return style == u'3'; }
    bool namesStyle() const { return style >= u'1' && style <= u'3'; }
    /// As the caption row takes it: an unknown face is 標楷體, an unknown style regular.
    FontCode orCaption() const;
};

/// One column of a list, from a text of the form "S,0,12.5,12,10,00,金額,amount": type, decimals of the sums,
/// width, font code, font size, spacing, caption and what fills the column, at fixed positions up to the caption.
struct ListColumn {
    QChar type;
    int decimals = 0;
    double width = 0;
    FontCode font;
    int size = 0;
    QString spacing; ///< kept, never used
    QString caption;
    QString field; ///< a field's name or an expression over the row

    Decimal asubsum;
    Decimal atotsum;

    /// A column as the caller writes it. Fewer than seven commas is refused; the error's message is that text.
    static Result<ListColumn> parse(const QString& written);
    bool summed() const { return type == u'S' || type == u'T'; }
    bool hidden() const { return type == u'X'; }
};

/// What a cell of a list row gets. A value goes in as it is: whatever its characters, it is never evaluated.
struct ListItem {
    enum Kind {
        Untouched,  ///< the cell is left as it was, though its lines are drawn
        Nothing,    ///< as the cell's value, with the row's font
        Given,      ///< `value`: a number, a text or a date
        Expression, ///< the column's own `field`, over the current row
    };

    Kind kind = Untouched;
    FontCode font;
    int size = 0;
    Value value;
    QString expression;

    static ListItem of(const ListColumn& column, Value value) {
        return {Given, column.font, column.size, std::move(value), {}};
    }
    static ListItem text(const ListColumn& column, const QString& text) { return of(column, text); }
};
using ListRow = std::vector<ListItem>;

/// The lines of a row, each thin. A negative type draws those of its value and wraps every cell at the top.
struct LineType {
    int type = 1;

    bool wraps() const { return type < 0 && type != noLines; }
    /// The blank right of the last column, which a row with lines gets.
    bool padsRow() const { return type != 0 && type != noLines; }
    bool left(int column, int columns) const;
    bool right(int column, int columns) const;
    bool top() const;
    bool bottom() const;

    static constexpr int noLines = -99;

private:
    int drawn() const { return type < 0 ? -type : type; }
};

} // namespace qn
