#pragma once

#include "platform/table/transaction.h"
#include "schema/builders.h"
#include "settings/settings_fixture.h"

namespace qn {

/// All the databases built, over the tables of the settings forms.
class MaintenanceTest : public SettingsTables {
public:
    /// The maintenance form's list, in the order of every run.
    static inline const QStringList listed{
        "ADDR",      "CTM",        "GOODS",    "POSGSET",  "SALES",    "SEQNO",    "COMPANY",  "PHMST",
        "PHRASE",    "RECPSEQ",    "RPHEAD",   "RPHITEM",  "TAXSEQNO", "USERMARK", "WORDSET",  "WORDSET8",
        "BLANKRECP", "BLANKRECPI", "LOVECODE", "OBRECP",   "OBRITEM",  "OBRSEQNO", "OPITEM",   "OUTP",
        "SERSEQNO",  "DATYPE",     "ELSRECP",  "ELSRITEM", "RPFMT",    "RPFMT2",   "SALETYPE", "STAX",
        "TAX",       "TAXMARK",    "TRECP",    "TRECITEM", "SCHEDULE"};

    static inline const QStringList memos{"中文備註一：許功蓋", "已刪除的列", "第三張發票\n兩行"};
    /// The memos of the live rows of `makeOldInvoices`.
    static inline const QStringList kept{memos[0], memos[2]};

    MaintenanceTest() { must(buildDatabases(runtime.tables(), "data", allDatabases())); }

    /// `outp` as an older program left it: a column more, three rows with memos, the second deleted.
    void makeOldInvoices() {
        Workspace& tables = runtime.tables();
        TableDefinition old = *tables.declaredTable("outp");
        std::vector<Field> fields = old.structure.fields();
        fields.push_back(must(Field::parse("oldcol C(5)")));
        old.structure = Structure{fields};
        const auto table = must(tables.create("data\\outp", old));
        Transaction transaction{tables};
        for (int n = 0; n < memos.size(); ++n)
            must(table->append(
                {{"recpno", QString{"AB%1"}.arg(n + 1, 8, 10, QChar{u'0'})}, {"remark", memos[n]}, {"oldcol", "x"}}));
        must(table->setDeleted(2));
        must(transaction.commit());
    }

    /// The live rows' memos, and whether the extra column is there.
    std::pair<QStringList, bool> invoices(const QString& path = "data\\outp") {
        const auto table = must(runtime.tables().open(path));
        QStringList found;
        must(table->scan([&](const Record& record) -> Result<bool> {
            if (!record.isDeleted())
                found << must(table->value(record, *must(table->field("remark")))).text();
            return true;
        }));
        return {found, table->structure().has("oldcol")};
    }
};

} // namespace qn
