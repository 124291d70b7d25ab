#pragma once

#include "platform/base/code_page.h"
#include "platform/base/result.h"
#include "platform/base/value.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace qn {

/// The type letters of the file format. A field may carry any other letter; its bytes are then kept untouched.
enum class FieldType : char {
    Text = 'C',
    Number = 'N',
    Integer = 'I',
    Date = 'D',
    Logical = 'L',
    Memo = 'M',
    General = 'G',
    // Other programs of the family may add these to a shared table; we read and write them but make none.
    Float = 'F',    ///< as Number
    Currency = 'Y', ///< 8 bytes: the value times 10,000
    Double = 'B',   ///< 8 bytes: a binary number; the decimals only say how many to show
    DateTime = 'T', ///< 8 bytes: a Julian day number and the milliseconds since midnight
};

struct Field {
    QString name; ///< lower case
    FieldType type = FieldType::Text;
    int width = 0; ///< in bytes; outside tables, 0 lets a text or a number be of any size
    int decimals = 0;
    bool nullable = false;

    int index = 0;        ///< among the fields of its structure
    int offset = 0;       ///< in a stored row
    int nullPosition = 0; ///< of its null flag in a stored row, in bits
    /// That of its table's header; none for code page 950.
    const CodePage* codePage = nullptr;

    /// Reads a clause such as "tamount N(14,4)", "rem M" or "recpdate D(8) NULL".
    static Result<Field> parse(const QString& clause);
    /// "C(10)", "N(14,4)", "N(2)", "D".
    QString typeText() const;

    /// In which its texts are stored.
    const CodePage& texts() const { return codePage ? *codePage : CodePage::big5(); }

    /// Whether a row holds only the number of a block in the memo file.
    bool isInMemoFile() const;
    /// What a new row holds.
    Value blank() const;
    /// The value as this field would keep it: a text cut and without trailing blanks, a number rounded.
    /// Refuses a number that is too wide, a character that its code page lacks, another type, and a needless null.
    /// Bytes given to a text or memo field are kept as they are.
    Result<Value> fit(const Value& value) const;
};

/// The fields of a table or cursor, in order. Copies share them, so a `Field` looked up once stays valid, and is
/// the fast way to name a field, for as long as any copy lives.
class Structure {
public:
    Structure(std::vector<Field> fields = {});
    static Result<Structure> parse(const QStringList& clauses);

    const std::vector<Field>& fields() const { return data_->fields; }
    QStringList names() const;

    /// Names match in any case. Null when there is no such field.
    const Field* find(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }
    /// Never null: the error names the missing field.
    Result<const Field*> field(const QString& name) const;
    Result<> require(const QStringList& names) const;

private:
    struct Data {
        std::vector<Field> fields;
        QHash<QString, int> positions;
    };
    std::shared_ptr<const Data> data_;
};

struct Change {
    QString field;
    Value value;
};
using Changes = std::vector<Change>;

} // namespace qn
