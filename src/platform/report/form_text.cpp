/*
 * Turns a form into readable lines and back, with FormLine as the shape in between. `parseForm`
 * cuts each line with `split` and applies it with `addLine`, which builds on the lines applied
 * before it. `linesOf` goes the other way, with the paper first and each band before its elements.
 */
#include "platform/report/form_text.h"
#include "platform/base/tr.h"

#include <QStringList>

#include <utility>

namespace qn::report {
namespace {

struct FormTextTexts {
    Q_DECLARE_TR_FUNCTIONS(FormTextTexts)
};

Result<double> lengthIn(const QString& word) {
    bool isNumber = false;
    // Takes a point for the decimals whatever the user's locale. An empty word fails, so an
    // element needs all four lengths.
    const double length = word.toDouble(&isNumber);
    if (!isNumber)
        return fail(Error::Invalid, FormTextTexts::tr("\"%1\" is not a length").arg(word));
    return length;
}

Result<> addElement(Form& form, ItemKind kind, const FormLine& line) {
    std::array<double, 4> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = TRY(lengthIn(line.lengths[i]));
    Element element{kind, {lengths[0], lengths[1], lengths[2], lengths[3]}, line.text};
    TRY(element.setOptions(line.options));
    return form.addElement(std::move(element));
}

FormLine split(const QString& text) {
    // The first bar ends the options, so the text may hold more bars. Without one, left(-1) is the
    // whole line.
    const qsizetype bar = text.indexOf(u'|');
    QStringList words = text.left(bar).simplified().split(u' ');
    FormLine line{words.takeFirst()};
    // A band's single number goes straight to Height: `head 20` fills only the last place, while
    // `field 0 0 30 6 right` fills all four and leaves `right` as an option.
    const bool isBand = named<BandKind>(bandWords, line.kind).has_value();
    if (line.kind != paperWord)
        for (std::size_t i = isBand ? FormLine::Height : FormLine::Left; i <= FormLine::Height && !words.isEmpty(); ++i)
            line.lengths[i] = words.takeFirst();
    line.options = words.join(u' ');
    // Just one space after the bar is dropped; further ones belong to the text.
    if (bar >= 0)
        line.text = text.mid(bar + (text.mid(bar, 2) == "| " ? 2 : 1));
    return line;
}

} // namespace

Result<> addLine(Form& form, const FormLine& line) {
    if (line.kind == paperWord) {
        for (const QString& key : line.options.split(u' ', Qt::SkipEmptyParts))
            form.header += key + u'\r';
        // Checks the header as a whole, since a margin may be on a later line than its paper size.
        TRY(Paper::parse(form.header));
        return {};
    }
    if (const std::optional<BandKind> band = named<BandKind>(bandWords, line.kind))
        return form.addBand(*band, TRY(lengthIn(line.lengths[FormLine::Height])));
    if (const std::optional<ItemKind> kind = named<ItemKind>(itemWords, line.kind))
        return addElement(form, *kind, line);
    return fail(Error::Invalid, FormTextTexts::tr("\"%1\" is neither a band nor an element").arg(line.kind));
}

std::vector<FormLine> linesOf(const Form& form) {
    const auto text = [](double length) { return QString::number(length); };
    // Turns the carriage returns between the keys into spaces, where `addLine` splits them again.
    std::vector<FormLine> lines{{paperWord, {}, form.header.simplified()}};
    for (const Band& band : form.bands) {
        lines.push_back({bandWords.at(std::to_underlying(band.kind)), {"", "", "", text(band.height)}});
        for (const Element& element : band.elements) {
            const QRectF& place = element.place;
            lines.push_back({itemWords.at(std::to_underlying(element.kind)),
                             {text(place.x()), text(place.y()), text(place.width()), text(place.height())},
                             element.options(),
                             element.text});
        }
    }
    return lines;
}

Result<Form> parseForm(const QString& text) {
    Form form;
    int number = 0;
    for (const QString& line : QString{text}.remove(u'\r').split(u'\n')) {
        // Counts blank and comment lines as well, so the number in an error is the one an editor
        // shows.
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        if (const Result<> added = addLine(form, split(line)); !added)
            return fail(FormTextTexts::tr("line %1").arg(number), added.error());
    }
    return form;
}

} // namespace qn::report
