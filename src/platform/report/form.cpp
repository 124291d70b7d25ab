/*
 * Checks and builds forms: it reads the paper keys, turns an element's options into words and
 * back, and adds bands and elements within their limits. The table and text readers both build
 * through `addBand` and `addElement`, so a limit set here holds for either. An element joins the
 * band added last, so a band must come before its elements.
 */
#include "platform/report/form.h"
#include "platform/base/tr.h"

#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <utility>

namespace qn::report {
namespace {

struct FormTexts {
    Q_DECLARE_TR_FUNCTIONS(FormTexts)
};

bool isLength(double length) {
    return length >= 0 && length <= longestLength;
}

using Keys = std::map<QString, double>;

Keys keysOf(const QString& lines) {
    // At most six digits before the point are taken, which keeps the later casts to int in range.
    // A negative value does not match, so its key counts as missing; of a repeated key the last
    // value wins.
    static const QRegularExpression line{R"((?:^|[\r\n]) *(\w+)=(\d{1,6}(?:\.\d+)?))"};
    Keys keys;
    for (const QRegularExpressionMatch& match : line.globalMatch(lines))
        keys[match.captured(1)] = match.captured(2).toDouble();
    return keys;
}

// Indexing the map adds a missing key as 0, hence the reference that is not const. A width or
// length of 0 gives the default sheet.
QSizeF sheetOf(Keys& keys) {
    if (const QPageSize::PageSizeId known = QPageSize::id(static_cast<int>(keys["PAPERSIZE"]));
        known != QPageSize::Custom)
        return QPageSize::size(known, QPageSize::Millimeter);
    const QSizeF given{keys["PAPERWIDTH"] / 10, keys["PAPERLENGTH"] / 10};
    return given.isEmpty() ? Paper{}.size : given;
}

} // namespace

Result<Paper> Paper::parse(const QString& lines) {
    Keys keys = keysOf(lines);
    Paper paper;
    paper.size = keys["ORIENTATION"] == 1 ? sheetOf(keys).transposed() : sheetOf(keys);
    // Asked for by name because a margin of 0 is a valid choice, unlike 0 columns or copies.
    if (keys.contains("MARGIN"))
        paper.margin = keys["MARGIN"];
    paper.columns = std::max(static_cast<int>(keys["COLUMNS"]), 1);
    paper.copies = std::max(static_cast<int>(keys["COPIES"]), 1);
    paper.source = static_cast<int>(keys["DEFAULTSOURCE"]);
    if (!isLength(paper.size.width()) || !isLength(paper.size.height()))
        return fail(Error::Invalid, FormTexts::tr("the paper is too large"));
    // Keeps the column width in the pagination above zero: a sheet 50 by 30 takes a margin of 14
    // but not of 15.
    if (2 * paper.margin >= std::min(paper.size.width(), paper.size.height()))
        return fail(Error::Invalid, FormTexts::tr("the margins leave no room on the paper"));
    return paper;
}

QString Element::options() const {
    QStringList words;
    if (style.size != Style{}.size)
        words << "size=" + QString::number(style.size);
    if (style.bold)
        words << "bold";
    if (style.align != Align::Left)
        words << alignWords.at(std::to_underlying(style.align));
    if (!picture.isEmpty())
        words << "picture=" + picture;
    if (sum)
        words << "sum";
    return words.join(u' ');
}

Result<> Element::setOptions(const QString& words) {
    // Starts from the defaults, so options not named are reset, and replaces the element only at
    // the end: a bad word leaves it as it was.
    Element changed{kind, place, text};
    // A size that is no number reads as 0 and ends as an error. A picture keeps all after its
    // first '=', so `picture==f` gives the expression `=f`.
    for (const QString& word : words.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (const std::optional<Align> align = named<Align>(alignWords, word))
            changed.style.align = *align;
        else if (word == "bold")
            changed.style.bold = true;
        else if (word == "sum")
            changed.sum = true;
        else if (word.startsWith("picture="))
            changed.picture = word.section(u'=', 1);
        else if (const double size = word.mid(5).toDouble();
                 word.startsWith("size=") && size >= 1 && size <= largestFont)
            changed.style.size = size;
        else
            return fail(Error::Invalid, FormTexts::tr("\"%1\" is not an option").arg(word));
    }
    *this = changed;
    return {};
}

const Band* Form::band(BandKind kind) const {
    const auto found = std::ranges::find(bands, kind, &Band::kind);
    return found == bands.end() ? nullptr : &*found;
}

Result<> Form::addBand(BandKind kind, double height) {
    const QString word = bandWords.at(std::to_underlying(kind));
    if (band(kind))
        return fail(Error::Invalid, FormTexts::tr("a second band \"%1\"").arg(word));
    // The other bands may be 0 high, but details of no height would put every row at the same
    // spot.
    if (!isLength(height) || (kind == BandKind::Detail && height < 1))
        return fail(Error::Invalid, FormTexts::tr("%1: the height is out of range").arg(word));
    bands.push_back({kind, height});
    return {};
}

Result<> Form::addElement(Element element) {
    const QString word = itemWords.at(std::to_underlying(element.kind));
    const QRectF& place = element.place;
    if (bands.empty())
        return fail(Error::Invalid, FormTexts::tr("%1: there is no band above it").arg(word));
    if (!std::ranges::all_of(std::array{place.x(), place.y(), place.width(), place.height()}, isLength))
        return fail(Error::Invalid, FormTexts::tr("%1: the place or size is out of range").arg(word));
    bands.back().elements.push_back(std::move(element));
    return {};
}

Form blankForm(FormKind kind) {
    if (kind == FormKind::Label)
        return {"PAPERSIZE=256\rPAPERWIDTH=500\rPAPERLENGTH=300\rMARGIN=2\rCOLUMNS=1\r", {{BandKind::Detail, 26}}};
    // On this sheet 277 millimetres lie between the margins; less 20 for the head and 10 for the
    // foot, 247 remain, or 41 details of 6.
    return {"PAPERSIZE=9\rPAPERWIDTH=2100\rPAPERLENGTH=2970\rORIENTATION=0\rMARGIN=10\rDEFAULTSOURCE=0\rCOPIES=1\r",
            {{BandKind::Title, 0},
             {BandKind::PageHead, 20},
             {BandKind::Detail, 6},
             {BandKind::PageFoot, 10},
             {BandKind::Summary, 0}}};
}

} // namespace qn::report
