/*
 * Lays a form out over its rows as pages of placed items. `layOut` has all bands paginated first,
 * because `pagecount` must be known before the first expression runs; one Filler then goes through
 * the pages in order, takes a row for each detail band and evaluates the elements. The row
 * position and the running sums carry over from page to page, so pages cannot be filled out of
 * order or twice. `sketch` shares the placing but shows the expressions themselves and runs no
 * script.
 */
#include "platform/report/layout.h"

#include "platform/base/file.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"
#include "platform/report/file_limits.h"
#include "platform/report/pagination.h"
#include "platform/script/script_engine.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <utility>

namespace qn::report {
namespace {

struct LayoutTexts {
    Q_DECLARE_TR_FUNCTIONS(LayoutTexts)
};

constexpr std::size_t sketchedRows = 3;

// `9,999.99` gives 2, and a picture without a point gives 0.
int decimalsOf(const QString& picture) {
    return static_cast<int>(std::ranges::count_if(picture.section(u'.', 1), [](QChar c) { return c.isDigit(); }));
}

QString withThousands(QString plain) {
    const qsizetype firstDigit = plain.startsWith(u'-') ? 1 : 0;
    // Works leftwards, so an inserted comma does not shift the places still to come: 1234567.50
    // gets commas at 4 and then 1 and becomes 1,234,567.50. Stopping at the first digit keeps -123
    // from becoming -,123.
    for (qsizetype at = plain.section(u'.', 0, 0).size() - 3; at > firstDigit; at -= 3)
        plain.insert(at, u',');
    return plain;
}

/// The only control character left is the line feed: most formats cannot carry the others.
QString printable(const QString& text) {
    const auto isControl = [](QChar c) { return c != u'\n' && (c < u' ' || c.unicode() >= 0xFFFE); };
    QString shown = trimRight(text);
    // Tests first, so that ordinary text is not rewritten. A CR LF pair is replaced before a lone
    // CR, or it would end as two line feeds.
    if (std::ranges::any_of(std::as_const(shown), isControl))
        std::ranges::replace_if(shown.replace("\r\n", "\n").replace(u'\r', u'\n'), isControl, u' ');
    return shown;
}

Item itemOf(const Element& element, const PlacedBand& placed) {
    return {element.kind, placed.band->kind, element.place.translated(placed.corner), element.style};
}

/// Walks the rows in step with the placed bands, and gives every element its content.
class Filler {
public:
    // The sums are keyed by the elements' addresses, so the form must stay unchanged while the
    // filler is in use.
    Filler(const Form& form, std::span<const Row> rows, const Row& blank, const Setting& setting)
        : rows_(rows), blank_(blank), setting_(setting), hasDetail_(form.band(BandKind::Detail)) {
        for (const Band& band : form.bands)
            for (const Element& element : band.elements)
                if (element.kind == ItemKind::Field && element.sum)
                    sums_[&element].perPage = band.kind == BandKind::PageFoot;
    }

    Result<Page> fill(const std::vector<PlacedBand>& bands) {
        for (auto& [element, sum] : sums_)
            if (sum.perPage)
                sum.value = 0;
        // Title and head see the page's first row, foot and summary the last one taken. With 45
        // rows at 41 a page, page 2 has `recno` 42 in its head and 45 in its foot.
        standOn(taken_);
        Page page;
        // The paginator placed one detail band for each row, so rows and detail bands run out
        // together. In a form without that band, the first placed band of a later kind takes all
        // the rows at once.
        for (const PlacedBand& placed : bands) {
            if (placed.band->kind == BandKind::Detail)
                TRY(takeRow());
            // A form of totals only still sums its rows.
            while (!hasDetail_ && placed.band->kind > BandKind::Detail && taken_ < rows_.size())
                TRY(takeRow());
            for (const Element& element : placed.band->elements)
                TRY(fill(page.emplace_back(itemOf(element, placed)), element));
        }
        page.shrink_to_fit();
        return page;
    }

private:
    struct Sum {
        Decimal value;
        bool perPage = false;
    };

    /// Past the last row, on the last.
    void standOn(std::size_t index) {
        // `recno` counts from 1 and is 0 when there are no rows; the blank row then stands in.
        const std::size_t number = std::min(index + 1, rows_.size());
        row_ = number == 0 ? &blank_ : &rows_[number - 1];
        setting_.script.setVariable("recno", number);
    }

    Result<> takeRow() {
        standOn(taken_++);
        // Every sum grows here, once for each row, and not where its field is shown. A sum in a
        // detail band thus includes its own row, and one in the page head only the rows of earlier
        // pages.
        for (auto& [element, sum] : sums_) {
            const Value value = TRY(evaluate(element->text));
            if (!value.isNull() && value.type() != Value::Type::Number)
                return fail(Error::Invalid, LayoutTexts::tr("%1: only numbers can be summed").arg(element->text));
            sum.value += value.number();
        }
        return {};
    }

    Result<Value> evaluate(const QString& expression) const {
        return isBlank(expression) ? Value{""} : setting_.script.evaluate(expression, *row_);
    }

    Result<> fill(Item& item, const Element& element) {
        if (element.kind == ItemKind::Label)
            item.text = printable(element.text);
        else if (element.kind == ItemKind::Picture)
            item.value = pictureBytes(TRY(evaluate(element.text)));
        else if (element.kind == ItemKind::Field)
            return show(item, element.sum ? sums_[&element].value : TRY(evaluate(element.text)), element.picture);
        return {};
    }

    Result<> show(Item& item, const Value& value, QString picture) const {
        if (value.type() == Value::Type::Number) {
            // A picture that is an expression is worked out against the current row, so each value
            // can have its own decimals.
            if (picture.startsWith(u'='))
                picture = TRY(evaluate(picture.mid(1))).text();
            showNumber(item, value.number(), picture);
        } else if (value.date().isValid()) {
            item.text = formatDate(value.date(), setting_.dateForm);
            item.value = value;
        } else if (value.dateTime().isValid()) {
            item.text = formatMoment(value.dateTime(), setting_.dateForm);
            item.value = value;
        } else {
            item.text = value.isNull() ? setting_.nullText : printable(value.toString());
        }
        return {};
    }

    static void showNumber(Item& item, Decimal number, const QString& picture) {
        // Without a picture the number shows its own decimals. With `9,999.99`, 1234.5 is shown as
        // 1,234.50 and its value stays 1234.5.
        const int decimals = picture.isEmpty() ? std::max(number.places(), 0) : decimalsOf(picture);
        item.text = number.toString(decimals);
        if (picture.contains(u','))
            item.text = withThousands(item.text);
        // The text rounds; the value stays as stored, so that what a workbook adds up agrees with the sums.
        if (number.isValid())
            item.value = number;
    }

    /// A picture that is not there leaves its place empty: the figures matter more than a logo.
    QByteArray pictureBytes(const Value& source) {
        // A text is taken as a path; with none, the source's bytes are the picture itself.
        const QString name = trim(source.text());
        if (name.isEmpty())
            return source.bytes();
        // Misses are remembered too, so a logo on every page is looked for and read only once.
        if (!pictures_.contains(name)) {
            const std::optional<QString> path = setting_.paths.find(name);
            pictures_[name] =
                path ? QByteArray::fromStdString(readBounded(*path, largestReportFile).value_or("")) : QByteArray{};
        }
        return pictures_[name];
    }

    std::span<const Row> rows_;
    const Row& blank_;
    const Setting& setting_;
    bool hasDetail_;
    const Row* row_ = &blank_;
    std::size_t taken_ = 0;
    std::map<const Element*, Sum> sums_;
    QHash<QString, QByteArray> pictures_;
};

} // namespace

Result<Document> layOut(const Form& form, std::span<const Row> rows, const Row& blank, const Setting& setting) {
    const Paper paper = TRY(Paper::parse(form.header));
    const auto pages = TRY(paginate(form, paper, rows.size()));
    setting.script.setVariable("pagecount", pages.size());
    setting.script.setVariable("reccount", rows.size());

    Document document{{}, paper.size, paper.copies, paper.source};
    Filler filler{form, rows, blank, setting};
    for (const std::vector<PlacedBand>& bands : pages) {
        setting.progress();
        // The page being filled is not in the document yet, hence the 1.
        setting.script.setVariable("pageno", document.pageCount() + 1);
        document.pages.push_back(TRY(filler.fill(bands)));
    }
    return document;
}

Result<Document> sketch(const Form& form) {
    const Paper paper = TRY(Paper::parse(form.header));
    Document document{{}, paper.size};
    for (const std::vector<PlacedBand>& bands : TRY(paginate(form, paper, sketchedRows))) {
        Page& page = document.pages.emplace_back();
        for (const PlacedBand& placed : bands) {
            for (const Element& element : placed.band->elements) {
                Item& item = page.emplace_back(itemOf(element, placed));
                item.text = element.sum ? "Σ " + element.text : element.text;
                // No expression is run here, so there are no bytes to draw: a box marks the place.
                if (element.kind == ItemKind::Picture)
                    item.kind = ItemKind::Box;
            }
        }
    }
    return document;
}

} // namespace qn::report
