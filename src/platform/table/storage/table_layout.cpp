/*
 * Turns the header bytes of a table file into a list of fields with their places in a row, and
 * back. Parsing walks the descriptors once and grows a blank row as it goes, so the length of that
 * row so far is the offset of the next field. A new table takes the opposite way: its header is
 * built from a definition and then parsed, so both kinds of layout pass the same checks. The
 * remaining members read or change single bytes of the header held in memory, and the last
 * functions work out the date stamp and the paths of the files beside the table.
 */
#include "platform/table/storage/table_layout.h"

#include "platform/base/bytes.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/base/tr.h"

#include <QFileInfo>

#include <algorithm>

namespace qn {
namespace {

struct TableLayoutTexts {
    Q_DECLARE_TR_FUNCTIONS(TableLayoutTexts)
};

constexpr int descriptorSize = 32;
constexpr int databaseNameSize = 263;
constexpr int codePageOffset = 29;
constexpr char endOfFields = '\x0D';

enum TableFlag { HasIndexFile = 1, HasMemoFile = 2 };

/// Only the hidden field of this name holds the null flags; kind 0 on any other is a kind we do not know.
bool isNullFlags(const Field& field) {
    return field.type == FieldType{'0'} && field.name.compare("_NullFlags", Qt::CaseInsensitive) == 0;
}
// Bits of byte 18 of a descriptor. Parsing looks at Hidden and Nullable; Binary is only written.
enum FieldFlag { Hidden = 1, Nullable = 2, Binary = 4 };

// Reads the first byte, so the header must not be empty. Parsing also uses this to decide whether
// the flags in a descriptor count at all.
bool hasDatabaseName(std::string_view header) {
    return header[0] >= '\x30' && header[0] <= '\x32';
}

// Serves both ways: a wrong width in a header that we read means damage, and in a definition it is
// refused before a header is made.
bool hasProperWidth(const Field& field) {
    if (field.isInMemoFile())
        return field.width == 4 || field.width == 10;
    switch (field.type) {
    case FieldType::Integer:
        return field.width == 4;
    case FieldType::Date:
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::DateTime:
        return field.width == 8;
    case FieldType::Logical:
        return field.width == 1;
    case FieldType::Number:
    case FieldType::Float:
        // Leaves room for the point: N(5,4) can hold .1234, but N(4,4) is refused. A width of 0
        // fails too, as no count of decimals is below it.
        return field.decimals < field.width && field.decimals <= 30;
    default:
        return field.width > 0;
    }
}

// A number of a memo block is zero bytes when it is 4 wide and spaces when it is 10 wide, so the
// width decides before the kind is looked at.
char blankByteOf(const Field& field) {
    if (field.isInMemoFile())
        return field.width == 4 ? '\0' : ' ';
    return std::string_view{"CNDLFV"}.contains(static_cast<char>(field.type)) ? ' ' : '\0';
}

Field parseDescriptor(std::string_view bytes) {
    // Without a zero byte, find gives npos and substr keeps all 11 bytes, so a name that fills its
    // place is still read.
    const std::string_view name = bytes.substr(0, 11);
    // The cast keeps widths above 127 positive: a byte of 0xC8 is 200, not -56, where char is
    // signed.
    Field field{cp950::decode(trim(name.substr(0, name.find('\0')))), FieldType{bytes[11]},
                static_cast<unsigned char>(bytes[16])};
    // For the other kinds byte 17 is not read, and the decimals stay 0.
    if (field.type == FieldType::Number || field.type == FieldType::Float || field.type == FieldType::Double)
        field.decimals = static_cast<unsigned char>(bytes[17]);
    else if (field.type == FieldType::Currency)
        field.decimals = 4;
    return field;
}

/// Only the kinds whose layout we know exactly: a guess at another would read blanks, or write over its bytes.
Result<> checkKind(const Field& field) {
    const auto kind = static_cast<char>(field.type);
    if ((kind != '\0' && std::string_view{"CNDLIMGFYBT"}.contains(kind)) || isNullFlags(field))
        return {};
    // Where char is signed, a byte such as 0xC1 is negative and meets the first test; where it is
    // unsigned, it meets the second. Past this point the letter can be shown in a message.
    if (kind <= ' ' || kind >= '\x7F')
        return fail(
            Error::Damaged,
            TableLayoutTexts::tr("the table's header is damaged: field %1 has no kind").arg(field.name.toUpper()));
    const QString letter = QChar::fromLatin1(kind);
    // Their length lies in the null flags, and a guess would read or write another field's bytes.
    if (std::string_view{"VQW"}.contains(kind))
        return fail(Error::Invalid,
                    TableLayoutTexts::tr("field %1 is of kind %2, whose values of varying length we cannot read")
                        .arg(field.name.toUpper(), letter));
    return fail(Error::Invalid,
                TableLayoutTexts::tr("field %1 is of kind %2, which we cannot read; the table is left as it is")
                    .arg(field.name.toUpper(), letter));
}

/// The rows begin where the header says, so a length that does not end just after the list of fields (and the
/// database's name, in the kinds that hold one) would read and write every row shifted.
Result<> checkHeaderLength(std::string_view header, std::size_t endOfList) {
    // endOfList is the place of the end mark itself. One field puts it at 32 + 32 = 64, so the
    // header has to end at 65, or at 65 + 263 = 328 with a database's name.
    const std::size_t expected = endOfList + 1 + (hasDatabaseName(header) ? databaseNameSize : 0);
    // Older kinds may pad the header with zero bytes; a row never begins with one.
    const bool fits = hasDatabaseName(header)
                          ? header.size() == expected
                          : header.size() >= expected && header.find_first_not_of('\0', expected) == header.npos;
    if (fits)
        return {};
    return fail(Error::Damaged,
                TableLayoutTexts::tr("the table's header is damaged: it says that the rows begin at byte %1, but "
                                     "its fields end at byte %2; restore the table from a back-up")
                    .arg(header.size())
                    .arg(expected));
}

// The name may have at most 10 characters, so that growing the string to 32 bytes leaves a zero
// byte after it; a longer one would run into the type at byte 11.
std::string descriptor(const QString& name, const Field& field, int offset, int flags) {
    std::string bytes = name.toStdString();
    bytes.resize(descriptorSize);
    bytes[11] = static_cast<char>(field.type);
    // Written for the file's sake: parsing does not read it back, but adds up the widths.
    putLittleEndian(bytes, 12, 4, offset);
    bytes[16] = static_cast<char>(field.width);
    bytes[17] = static_cast<char>(field.decimals);
    bytes[18] = static_cast<char>(flags);
    return bytes;
}

Result<> checkStorable(const Field& field, const Structure& structure) {
    // Finding a name gives the first field that has it, so the second of two fields with one name
    // is refused here. This compares addresses, so the field must be the structure's own and not a
    // copy.
    if (!isIdentifier(field.name) || field.name.size() > 10 || structure.find(field.name) != &field)
        return fail(Error::Invalid, TableLayoutTexts::tr("'%1' cannot be a field's name here").arg(field.name));
    // The width goes into a single byte of the descriptor.
    if (!hasProperWidth(field) || field.width > (field.type == FieldType::Number ? 20 : 254))
        return fail(Error::Invalid, TableLayoutTexts::tr("field %1 cannot be %2").arg(field.name, field.typeText()));
    return {};
}

QString siblingPath(const QString& tablePath, const QString& extension) {
    const QFileInfo table{tablePath};
    // ORDERS.DBF asks for ORDERS.FPT, but orders.Dbf for orders.fpt, since one small letter is
    // enough to choose small ones.
    const bool capitals = table.suffix().isUpper();
    return entryIgnoringCase(folderOf(tablePath),
                             table.completeBaseName() + u'.' + (capitals ? extension.toUpper() : extension));
}

} // namespace

// The string must be exactly as long as the header says it is, because its size is taken for the
// place where the rows begin.
Result<TableLayout> TableLayout::parse(std::string header) {
    // The size is tested first, so that the first byte, and byte 32 where the loop starts, can be
    // read.
    if (header.size() <= fixedPartSize || !std::string_view{"\x03\x30\x31\x32\xF5"}.contains(header[0]))
        return fail(Error::Damaged,
                    TableLayoutTexts::tr("this is not a table file of a kind that we read; where its type byte is "
                                         "damaged, launcher do FixTable mends it"));

    std::vector<Field> fields;
    // The first byte of a row is its deletion mark, blank in a live row, so the first field lies
    // at offset 1.
    std::string blankRow = " ";
    int flagBits = 0;
    std::optional<Field> nullFlags;
    std::size_t at = fixedPartSize;
    for (; header[at] != endOfFields; at += descriptorSize) {
        // Asks for one byte more than the descriptor, as the loop reads it next: with 96 bytes, a
        // descriptor at 64 leaves no place for an end mark.
        if (at + descriptorSize >= header.size())
            return fail(Error::Damaged,
                        TableLayoutTexts::tr("the table's header is damaged: the list of fields has no end"));
        Field field = parseDescriptor(std::string_view{header}.substr(at, descriptorSize));
        if (field.name.isEmpty())
            return fail(
                Error::Damaged,
                TableLayoutTexts::tr("the table's header is damaged: field %1 is garbled").arg(at / descriptorSize));
        TRY(checkKind(field));
        if (!hasProperWidth(field))
            return fail(
                Error::Damaged,
                TableLayoutTexts::tr("the table's header is damaged: field %1 is garbled").arg(at / descriptorSize));
        // In the other kinds this byte is not believed, so none of their fields is nullable or
        // hidden.
        const int flags = hasDatabaseName(header) ? header[at + 18] : 0;
        field.nullable = (flags & Nullable) != 0;
        // Bits are dealt out in the order of the fields, and a hidden nullable field uses one up
        // as well, so this must come before hidden fields are dropped.
        field.nullPosition = field.nullable ? flagBits++ : 0;
        // Must be taken before the field's own bytes are added.
        field.offset = static_cast<int>(blankRow.size());
        blankRow.append(field.width, blankByteOf(field));
        // Hidden fields are left out of the list but have taken their room in the row, or the
        // offsets after them would be wrong.
        if (isNullFlags(field))
            nullFlags = field;
        else if ((flags & Hidden) == 0)
            fields.push_back(field);
    }
    TRY(checkHeaderLength(header, at));
    // The sum includes the deletion mark: C(10) and N(5) make 1 + 10 + 5 = 16.
    const std::size_t rowLength = littleEndian(header, lengthsOffset + 2, 2);
    if (fields.empty() || rowLength != blankRow.size())
        return fail(Error::Damaged, TableLayoutTexts::tr(
                                        "the table's header is damaged: the fields do not add up to the row's length"));
    const CodePage& codePage = CodePage::ofMark(static_cast<unsigned char>(header[codePageOffset]));
    for (Field& field : fields) {
        field.codePage = &codePage;
        // Done after the loop, since the null flags may come after the fields that use them. A
        // nullable field without a bit there is treated as not nullable, so no bit outside the
        // flags is touched.
        field.nullable = field.nullable && nullFlags && field.nullPosition < nullFlags->width * 8;
        // Counts from the start of the row: with the flags at byte 21, the second nullable field
        // has bit 21 * 8 + 1 = 169.
        field.nullPosition = field.nullable ? nullFlags->offset * 8 + field.nullPosition : 0;
    }
    return TableLayout{std::move(header), Structure{std::move(fields)}, std::move(blankRow)};
}

Result<TableLayout> TableLayout::of(const TableDefinition& definition) {
    const std::vector<Field>& fields = definition.structure.fields();
    if (fields.empty() || fields.size() > 255)
        return fail(Error::Invalid, TableLayoutTexts::tr("a table has 1 to 255 fields"));
    // The fixed part is filled in last, once the lengths are known.
    std::string header(fixedPartSize, '\0');
    int rowLength = 1;
    for (const Field& field : fields) {
        TRY(checkStorable(field, definition.structure));
        const int flags = (field.nullable ? Nullable : 0) | (field.type == FieldType::Integer ? Binary : 0);
        header += descriptor(field.name.toUpper(), field, rowLength, flags);
        rowLength += field.width;
    }
    if (const auto nullable = static_cast<int>(std::ranges::count_if(fields, &Field::nullable))) {
        // One bit for each nullable field, rounded up to bytes: 8 fields take 1 byte, 9 take 2.
        // The name stays empty here because the descriptor is given it separately.
        const Field flags{{}, FieldType{'0'}, (nullable + 7) / 8};
        header += descriptor("_NullFlags", flags, rowLength, Hidden | Binary);
        rowLength += flags.width;
    }
    std::string database = TRY(cp950::encode(definition.database));
    // Pads the name with zero bytes to the fixed size, or cuts it.
    database.resize(databaseNameSize);
    header += endOfFields + database;

    header[0] = '\x30';
    // Two bytes are enough for both lengths: 255 fields and the null flags make a header of 32 +
    // 256 * 32 + 264 = 8488 bytes, and a row has at most 1 + 255 * 254 + 32 = 64803.
    putLittleEndian(header, lengthsOffset, 2, header.size());
    putLittleEndian(header, lengthsOffset + 2, 2, rowLength);
    header[flagsOffset] = std::ranges::any_of(fields, &Field::isInMemoFile) ? HasMemoFile : 0;
    header[codePageOffset] = '\x78';
    return parse(std::move(header));
}

Result<> TableLayout::checkRoomFor(RowNumber rows) const {
    // The offset of the row after the last is the end of the data. In a table with an index file
    // row n is locked at byte 0x7FFFFFFE - n, so adding the number of rows keeps the data below
    // the lowest of these bytes.
    if (offsetOf(rows + 1) + rows >= 0x7FFFFFFE)
        return fail(Error::Invalid, TableLayoutTexts::tr("the table would grow beyond 2 GB"));
    return {};
}

bool TableLayout::hasMemoFields() const {
    return std::ranges::any_of(structure.fields(), &Field::isInMemoFile);
}

bool TableLayout::namesIndexFile() const {
    return (header[flagsOffset] & HasIndexFile) != 0;
}

void TableLayout::setNamesIndexFile(bool named) {
    // Leaves the other bits alone: 3 becomes 2 when the index file is dropped, and the memo flag
    // stays.
    header[flagsOffset] = static_cast<char>((header[flagsOffset] & ~HasIndexFile) | (named ? HasIndexFile : 0));
}

// Overwrites the name with zero bytes instead of removing it, as a shorter header would move the
// rows. Nothing happens unless an end mark stands just before the name.
void TableLayout::leaveDatabase() {
    const std::ptrdiff_t name = std::ssize(header) - databaseNameSize;
    if (hasDatabaseName(header) && name > fixedPartSize && header[name - 1] == endOfFields)
        std::fill(header.begin() + name, header.end(), '\0');
}

// Three bytes of date and four of count, which fill bytes 1 to 7, up to where the lengths start.
// The year keeps two digits: 2031 is stored as 31.
std::string datedCount(RowNumber rows) {
    const QDate today = QDate::currentDate();
    return std::string{static_cast<char>(today.year() % 100), static_cast<char>(today.month()),
                       static_cast<char>(today.day())} +
           toLittleEndian(rows, 4);
}

QString memoPathOf(const QString& tablePath) {
    return siblingPath(tablePath, "fpt");
}

QString indexPathOf(const QString& tablePath) {
    return siblingPath(tablePath, "cdx");
}

} // namespace qn
