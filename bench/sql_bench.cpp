/*
 * Times three queries on a table of 5,000 rows and on one of 100,000, and limits how much the time
 * may grow between them. The two queries on the tagged field may hardly grow, while the join on an
 * untagged field may grow with the rows.
 */
#include "platform/sql/local_database.h"
#include "platform/table/table_builder.h"
#include "platform/table/workspace.h"
#include "support.h"

#include <QTemporaryDir>

using namespace qn;

namespace {

void makeSales(Workspace& tables, const QString& name, int rows) {
    const Structure structure = must(Structure::parse({"no C(10)", "customer C(10)", "amount N(14,4)", "rest C(100)"}));
    TableBuilder builder = must(TableBuilder::begin(tables, name, {name, structure, {{"no", "no", liveRowsOnly}}}));
    // Dividing by 2 gives each customer two rows: rows 0 and 1 both belong to customer 0. The
    // self-join thus yields four pairs per customer, 10,000 for 5,000 rows, and its result grows
    // in line with the table.
    for (int i = 0; i < rows; ++i)
        must(
            builder.append({{"no", QString::number(i)}, {"customer", QString::number(i / 2)}, {"amount", 0.35_d * i}}));
    must(builder.install());
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir folder;
    const Paths paths{folder.path()};
    Workspace tables{paths};
    LocalDatabase sql{tables};

    const std::pair<std::string, QString> queries[] = {
        {"key", "select * from %1 where no = '777'"},
        {"previous", "select max(no) from %1 where no < '777'"},
        {"untagged_join", "select sum(b.amount) from %1 a join %1 b using (customer)"},
    };
    for (const auto& [name, rows] : {std::pair{"small", 5'000}, {"large", 100'000}}) {
        makeSales(tables, name, rows);
        for (const auto& [query, text] : queries)
            benchmark::RegisterBenchmark((query + '/' + name).c_str(),
                                         [&sql, statement = text.arg(name)](benchmark::State& state) {
                                             while (state.KeepRunning())
                                                 must(sql.query(statement));
                                         });
    }
    // The large table has 20 times the rows. A limit of 3 rules out time in proportion to them,
    // and 40 allows the join twice that proportion.
    return runBenchmarks(argc, argv,
                         {{"key/large", "key/small", 3},
                          {"previous/large", "previous/small", 3},
                          {"untagged_join/large", "untagged_join/small", 40}});
}
