#pragma once

#include "einvoice/message/draft.h"

#include <QHash>

#include <span>

namespace qn {

struct Party {
    QString idno;
    QString name;
    QString address;
    QString telephone;
};

/// The first company. Fails when it has no tax number.
Result<Party> readSeller(Workspace& tables);
/// Of the company with this code; empty when there is none.
Result<QString> readTaxNumber(Workspace& tables, const Value& titleno);

/// What the tables held for one key at one moment.
struct Source {
    struct Line {
        Record record;
        QString description;
    };

    QString number;            ///< the key as stored, blanks and all
    std::vector<Record> heads; ///< every live row with the key; the message is of the first
    std::vector<Line> lines;   ///< in stored order
};

/// Reads records of one kind with their lines. It remembers the goods' names, so keep it for one run only.
class SourceReader {
public:
    static Result<SourceReader> open(Workspace& tables, const RecordKind& kind);

    Table& heads() const { return *heads_.table; }
    const NamedFields& headFields() const { return heads_.fields; }
    /// Only for a kind that has lines.
    const NamedFields& lineFields() const { return lines_.fields; }
    Table& lines() const { return *lines_.table; }

    /// One for each key. Other programs' writes wait meanwhile, so ask for a few dozen at a time.
    Result<std::vector<Source>> read(std::span<const Value> keys);

private:
    struct Keyed {
        std::shared_ptr<Table> table;
        const Field* key = nullptr;
        NamedFields fields;

        static Result<Keyed> open(Workspace& tables, const char* name, const char* key);
    };

    Result<std::vector<Source>> readRows(std::span<const Value> keys) const;
    Result<> describeLines(std::vector<Source>& sources);

    Keyed heads_;
    Keyed lines_;
    Keyed goods_;
    QHash<QByteArray, QString> descriptions_; ///< by stored goods number
};

} // namespace qn
