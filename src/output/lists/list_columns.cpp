/*
 * Reads the text that describes a list column and decides which lines and fonts its cells get.
 * `ListColumn::parse` cuts by position up to the caption and by commas after it, and the font and
 * line types answer small questions about their codes.
 */
#include "output/lists/list_columns.h"

#include "platform/base/text.h"

namespace qn {
namespace {

constexpr int commas = 7;
constexpr double standardWidth = 8.38;

/// Positions count from 1, as a specification is written.
QString at(const QString& specification, int from, int to) {
    return specification.mid(from - 1, to - from + 1);
}

int digitsAt(const QString& specification, int from, int to) {
    return static_cast<int>(Decimal::leading(trim(at(specification, from, to))).toInteger().value_or(0));
}

} // namespace

QString FontCode::faceName() const {
    switch (face.unicode()) {
    case u'1':
        return "標楷體";
    case u'2':
        return "新細明體";
    case u'3':
        return "GRAMAN";
    default:
        return {};
    }
}

FontCode FontCode::orCaption() const {
    return {faceName().isEmpty() ? QChar{u'1'} : face, namesStyle() ? style : QChar{u'1'}};
}

// In "S,0,12.5,12,10,00,金額,amount" the width is characters 5 to 8, the font code 10 to 11 and the
// caption starts at character 19. A shorter entry must be padded, or all after it shifts. What
// follows the seventh comma stays whole, so an expression may hold commas itself.
Result<ListColumn> ListColumn::parse(const QString& written) {
    if (written.count(u',') < commas)
        return fail(Error::Invalid, written);
    qsizetype seventh = -1;
    for (int comma = 0; comma < commas; ++comma)
        seventh = written.indexOf(u',', seventh + 1);
    const double width = Decimal::leading(trim(at(written, 5, 8))).toDouble();
    return ListColumn{.type = written.front(),
                      .decimals = digitsAt(written, 3, 3),
                      .width = width > 0 ? width : standardWidth,
                      .font = FontCode::of(at(written, 10, 11)),
                      .size = digitsAt(written, 13, 14),
                      .spacing = at(written, 16, 17),
                      .caption = written.mid(18, seventh - 18),
                      .field = written.mid(seventh + 1)};
}

// Types 1 and 3 draw both sides of each cell, and type 2 only the outer sides of the row. With
// `top` and `bottom`, type 2 is thus a box round the row and 3 a full grid.
bool LineType::left(int column, int /*columns*/) const {
    return drawn() == 1 || drawn() == 3 || (drawn() == 2 && column == 1);
}

bool LineType::right(int column, int columns) const {
    return drawn() == 1 || drawn() == 3 || (drawn() == 2 && column == columns);
}

// Type 4 draws above and below without sides, 7 only above and 8 only below. A type named in none
// of these tests, such as 0, draws nothing.
bool LineType::top() const {
    return drawn() == 2 || drawn() == 3 || drawn() == 4 || drawn() == 7;
}

bool LineType::bottom() const {
    return drawn() == 2 || drawn() == 3 || drawn() == 4 || drawn() == 8;
}

} // namespace qn
