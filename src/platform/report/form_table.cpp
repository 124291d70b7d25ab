/*
 * Stores a form as the rows of a table and builds it again from them. On loading, each row passes
 * through `addRow`, which adds bands and elements by the form's own checked methods; on saving,
 * `rowsOf` lists the rows and a TableBuilder installs them together. Order carries the structure:
 * an element's row names no band and belongs to the nearest band row above it.
 */
#include "platform/report/form_table.h"

#include "platform/base/file.h"
#include "platform/base/tr.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"

#include <utility>

namespace qn::report {
namespace {

struct FormTableTexts {
    Q_DECLARE_TR_FUNCTIONS(FormTableTexts)
};

constexpr int headerType = 1;
constexpr int headerCode = 53;
constexpr int bandType = 2;
// An element's type is its ItemKind counted from here, as a band's code is its BandKind counted
// from 1. Reordering either enumeration would change the meaning of stored forms.
constexpr int firstElementType = 3;

Structure formStructure() {
    // Loading requires these names too, though `tag` and `tag2` are neither filled nor read here.
    return *Structure::parse({"objtype N(2)", "objcode N(3)", "x N(7,2)", "y N(7,2)", "width N(7,2)", "height N(7,2)",
                              "options M", "expr M", "tag M", "tag2 M"});
}

// Rounds to hundredths, the two decimals of the columns: 6.5 becomes 650 and then 6.50.
Decimal stored(double length) {
    return Decimal{qRound(length * 100)}.shifted(-2);
}

Result<> addRow(Form& form, const Row& row) {
    const auto length = [&](const char* field) { return row[field].number().toDouble(); };
    const std::int64_t type = row["objtype"].integer();
    const std::int64_t band = row["objcode"].integer() - 1;
    const std::int64_t kind = type - firstElementType;
    // The header's text is taken as it is; its keys are checked when the form is laid out.
    if (isHeaderRow(row)) {
        form.header = row["expr"].text();
        return {};
    }
    // A band row with a code outside the list falls through, and its kind of -1 is refused below.
    if (type == bandType && band >= 0 && band < std::ssize(bandWords))
        return form.addBand(static_cast<BandKind>(band), length("height"));
    if (kind < 0 || kind >= std::ssize(itemWords))
        return fail(Error::Damaged, FormTableTexts::tr("neither a band nor an element"));
    Element element{
        static_cast<ItemKind>(kind), {length("x"), length("y"), length("width"), length("height")}, row["expr"].text()};
    TRY(element.setOptions(row["options"].text()));
    return form.addElement(std::move(element));
}

std::vector<Changes> rowsOf(const Form& form) {
    std::vector<Changes> rows{{{"objtype", headerType}, {"objcode", headerCode}, {"expr", form.header}}};
    for (const Band& band : form.bands) {
        rows.push_back(
            {{"objtype", bandType}, {"objcode", std::to_underlying(band.kind) + 1}, {"height", stored(band.height)}});
        for (const Element& element : band.elements)
            rows.push_back({{"objtype", firstElementType + std::to_underlying(element.kind)},
                            {"x", stored(element.place.x())},
                            {"y", stored(element.place.y())},
                            {"width", stored(element.place.width())},
                            {"height", stored(element.place.height())},
                            {"options", element.options()},
                            {"expr", element.text}});
    }
    return rows;
}

} // namespace

bool isHeaderRow(const Row& row) {
    // Both must match: type 1 with another code is refused by `addRow`.
    return row["objtype"].integer() == headerType && row["objcode"].integer() == headerCode;
}

Result<Form> loadForm(Workspace& tables, const QString& table) {
    // What to do about a form that cannot be read.
    const auto remedy = [] {
        return FormTableTexts::tr(
            "Move the form's table aside: a form that we ship is then written anew, and any other is put back "
            "from a back-up or drawn again in the designer.");
    };
    const Cursor rows = TRY(cursorOver(TRY(tables.open(table))));
    if (!rows.structure().require(formStructure().names()))
        return fail(Error::Damaged,
                    FormTableTexts::tr("%1. %2").arg(FormTableTexts::tr("%1: not a report form").arg(table), remedy()));
    Form form;
    // The first bad row ends the load, so a form is never returned in part.
    for (const Row& row : TRY(rows.rows()))
        if (const Result<> added = addRow(form, row); !added)
            return fail(added.error().kind,
                        FormTableTexts::tr("%1. %2").arg(
                            FormTableTexts::tr("%1: %2").arg(
                                FormTableTexts::tr("%1, row %2").arg(table).arg(row.number()), added.error().message),
                            remedy()));
    return form;
}

Result<> saveForm(Workspace& tables, const QString& table, const Form& form) {
    TRY(makeFolder(folderOf(tables.placeOf(table))));
    const TableDefinition definition{"form", formStructure()};
    TableBuilder builder = TRY(TableBuilder::begin(tables, table, definition));
    // A row that fails returns before the install, so a half-built table never takes the place of
    // the old one.
    for (const Changes& row : rowsOf(form))
        TRY(builder.append(row));
    return builder.install();
}

} // namespace qn::report
