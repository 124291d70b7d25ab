/*
 * Shows the program's tables to SQLite as virtual tables. xBestIndex weighs the ways to read a
 * table and stores the chosen plan, whose place xFilter gets back; filter() turns it into a start
 * for the TableReader, which the other cursor calls then follow. xUpdate only notes a write in the
 * shared exchange, for the statement to carry out later. SQLite tests every condition again on the
 * rows it gets, so a plan may yield too many rows but must never miss one.
 */
#include "platform/sql/sqlite/table_module.h"

#include "platform/base/tr.h"
#include "platform/sql/sqlite/functions.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <utility>

namespace qn::sqlite {
namespace {

struct TableModuleTexts {
    Q_DECLARE_TR_FUNCTIONS(TableModuleTexts)
};

constexpr int rowidColumn = -1;

/// One way to read a table. Its bounds are places among the arguments of `filter`, -1 for none.
struct Plan {
    // Tagged goes through a tag on the field. LookedUp serves an equality on a field without a
    // tag, by way of lookUp().
    enum Way { Scan, RowNumbered, Tagged, LookedUp };

    Way way = Scan;
    const Field* field = nullptr;
    int from = -1;
    int to = -1;
    // Set only when the rows will come in the field's order, so that SQLite need not sort.
    std::optional<Direction> order;
    // Both are estimates that serve only to compare plans; reading the whole table costs one per
    // row.
    double rows = 0;
    double cost = 0;
    /// The fields that a condition of the statement compares, by index.
    std::vector<bool> compared;
};

// One object serves as the module's data and as the table that connect() hands out. Its plans only
// grow, because a compiled statement refers to them by place.
struct VirtualTable : sqlite3_vtab {
    Table& table;
    Exchange& exchange;
    std::vector<Plan> plans;

    const std::vector<Field>& fields() const { return table.structure().fields(); }
};

struct VirtualCursor : sqlite3_vtab_cursor {
    TableReader reader;
    int plan = -1; ///< among the table's
};

VirtualTable& tableOf(sqlite3_vtab* table) {
    return *static_cast<VirtualTable*>(table);
}

TableReader& readerOf(sqlite3_vtab_cursor* cursor) {
    return static_cast<VirtualCursor*>(cursor)->reader;
}

/// Those that compare a value, which a value that cannot be read must meet as a null does: it matches none.
std::vector<bool> comparedFields(const sqlite3_index_info& query, std::size_t fields) {
    static constexpr std::array comparisons{SQLITE_INDEX_CONSTRAINT_EQ,   SQLITE_INDEX_CONSTRAINT_GT,
                                            SQLITE_INDEX_CONSTRAINT_LE,   SQLITE_INDEX_CONSTRAINT_LT,
                                            SQLITE_INDEX_CONSTRAINT_GE,   SQLITE_INDEX_CONSTRAINT_NE,
                                            SQLITE_INDEX_CONSTRAINT_LIKE, SQLITE_INDEX_CONSTRAINT_GLOB};
    std::vector<bool> compared(fields);
    // Conditions that are not usable for a plan count as well: SQLite still tests them, on the
    // values that giveColumn() hands over.
    for (int i = 0; i < query.nConstraint; ++i) {
        const auto& condition = query.aConstraint[i];
        if (condition.iColumn >= 0 && std::cmp_less(condition.iColumn, fields) &&
            std::ranges::count(comparisons, condition.op) > 0)
            compared[condition.iColumn] = true;
    }
    return compared;
}

int status(sqlite3_vtab* table, const Result<>& result) {
    if (result)
        return SQLITE_OK;
    tableOf(table).exchange.failure = result.error();
    return SQLITE_ERROR;
}

bool isNumeric(const Field& field) {
    return std::string_view{"NIFYBL"}.contains(static_cast<char>(field.type));
}

// Only these types get a plan of their own; a condition on another field is left to SQLite while
// the table is read by some other way.
bool isSearchable(const Field& field) {
    return field.type == FieldType::Text || field.type == FieldType::Date || field.type == FieldType::Number ||
           field.type == FieldType::Integer;
}

// A wide number goes to SQLite as text, where '10' would sort before '9' without the decimal
// order.
const char* orderOf(const Field& field) {
    return isWide(field) ? numberOrder : textOrder;
}

int connect(sqlite3* connection, void* added, int /*count*/, const char* const* /*arguments*/, sqlite3_vtab** table,
            char** /*error*/) {
    *table = static_cast<VirtualTable*>(added);
    // A text field NAME becomes "NAME" text collate cp950. Quotes within a name are doubled, so
    // that it stays one identifier. The columns keep the order of the fields, since xColumn takes
    // the column's number as a place among them.
    QStringList columns;
    for (const Field& field : tableOf(*table).fields())
        columns << '"' + QString{field.name}.replace('"', "\"\"") + '"' +
                       (isNumeric(field) && !isWide(field) ? " numeric" : " text") + " collate " + orderOf(field);
    return sqlite3_declare_vtab(connection, qUtf8Printable("create table x(" + columns.join(',') + ')'));
}

/// Whether all texts that meet the condition in its own order also meet it in ours.
bool followsTextOrder(sqlite3_index_info& query, int condition) {
    // Our order ignores trailing blanks, so an equality in SQLite's BINARY order finds a part of
    // what ours finds: for 'AB' we also read 'AB ' and SQLite drops it. A range in BINARY order
    // may run differently and could miss rows, as could an equality that ignores case.
    const char* order = sqlite3_vtab_collation(&query, condition);
    const bool isEquality = query.aConstraint[condition].op == SQLITE_INDEX_CONSTRAINT_EQ;
    return sqlite3_stricmp(order, textOrder) == 0 || (isEquality && sqlite3_stricmp(order, "BINARY") == 0);
}

/// The place of a usable condition on a column with one of these operators, or -1.
int findCondition(sqlite3_index_info& query, const Field* field, std::initializer_list<int> operators) {
    // A condition is not usable when its value comes from a table that this join order reads
    // later.
    for (int i = 0; i < query.nConstraint; ++i) {
        const auto& condition = query.aConstraint[i];
        if (condition.usable && condition.iColumn == (field ? field->index : rowidColumn) &&
            std::ranges::count(operators, condition.op) > 0 &&
            (!field || isNumeric(*field) || followsTextOrder(query, i)))
            return i;
    }
    return -1;
}

/// Here the bounds of the plan are still places among the query's conditions.
Result<std::optional<Plan>> planBy(Table& table, const Field& field, sqlite3_index_info& query, double rows) {
    const int equal = findCondition(query, &field, {SQLITE_INDEX_CONSTRAINT_EQ});
    // An equality is guessed to match five rows at most, and its one condition serves as both
    // ends.
    Plan plan{Plan::Tagged, &field, equal, equal, {}, std::min(rows, 5.0)};
    if (equal < 0) {
        // A strict bound is read as an inclusive one; SQLite drops the rows that equal it. Each
        // bound is guessed to leave a quarter: of 1010 rows, one leaves about 252 and two about
        // 63.
        plan.from = findCondition(query, &field, {SQLITE_INDEX_CONSTRAINT_GE, SQLITE_INDEX_CONSTRAINT_GT});
        plan.to = findCondition(query, &field, {SQLITE_INDEX_CONSTRAINT_LE, SQLITE_INDEX_CONSTRAINT_LT});
        plan.rows = rows / (plan.from < 0 ? 1 : 4) / (plan.to < 0 ? 1 : 4);
    }
    // Only a single sort key can be met by a tag. Nullable and wide fields are left to SQLite's
    // own sorting.
    if (equal < 0 && query.nOrderBy == 1 && query.aOrderBy[0].iColumn == field.index && !field.nullable &&
        !isWide(field))
        plan.order = query.aOrderBy[0].desc ? Direction::Backward : Direction::Forward;
    if (plan.from < 0 && plan.to < 0 && !plan.order)
        return std::nullopt;

    // The discount lets a tag win even without a condition: for 1010 rows, reading in order costs
    // 909 against 1010 for a scan that must still be sorted.
    if (TRY(table.tagOn(field))) {
        plan.cost = plan.rows * (plan.order ? 0.9 : 1);
        return plan;
    }
    if (equal < 0)
        return std::nullopt;
    plan.way = Plan::LookedUp;
    // Far below a scan, because repeated searches, as in a join, share one lookup: 1010 rows give
    // 5 + 31.8, about 37. The other limit keeps the cost under that of a scan in a tiny table,
    // where 10 rows give 8 rather than 8.2.
    plan.cost = std::min(rows * 0.8, plan.rows + std::sqrt(rows));
    return plan;
}

Result<Plan> cheapestPlan(Table& table, sqlite3_index_info& query) {
    // Nothing beats a row's number: the lowest cost that planBy() can reach is 10 / 16 * 0.9,
    // about 0.56.
    if (const int equal = findCondition(query, nullptr, {SQLITE_INDEX_CONSTRAINT_EQ}); equal >= 0)
        return Plan{Plan::RowNumbered, nullptr, equal, equal, {}, 1, 0.5};
    // The ten extra rows keep the estimates of an empty table above zero, so that its plans can
    // still be told apart.
    const double rows = static_cast<double>(TRY(table.rowCount())) + 10;
    Plan best{.rows = rows, .cost = rows};
    for (const Field& field : table.structure().fields()) {
        const std::optional<Plan> plan = isSearchable(field) ? TRY(planBy(table, field, query, rows)) : std::nullopt;
        if (plan && plan->cost < best.cost)
            best = *plan;
    }
    return best;
}

Result<> choosePlan(VirtualTable& self, sqlite3_index_info& query) {
    Plan plan = TRY(cheapestPlan(self.table, query));
    int arguments = 0;
    // Turns places among the conditions into places among the arguments of filter(). SQLite passes
    // the values whose argvIndex is set, counted from 1 without gaps. A range gets 1 and 2, so its
    // bounds become 0 and 1. An equality has the same condition at both ends: the second pass
    // finds index 1 already there, and both bounds become 0.
    for (int* bound : {&plan.from, &plan.to}) {
        if (*bound < 0)
            continue;
        int& argument = query.aConstraintUsage[*bound].argvIndex;
        argument = argument > 0 ? argument : ++arguments;
        *bound = argument - 1;
    }
    plan.compared = comparedFields(query, self.fields().size());
    // The place that this plan takes when it is pushed below. SQLite may ask several times while
    // it compiles and then use any of the answers, so each is kept.
    query.idxNum = static_cast<int>(self.plans.size());
    // SQLite then does not sort at all, so the reader must keep to this order or fail.
    query.orderByConsumed = plan.order.has_value();
    query.estimatedRows = static_cast<sqlite3_int64>(plan.rows);
    query.estimatedCost = plan.cost;
    self.plans.push_back(plan);
    return {};
}

/// Null, which leaves that end open, unless SQLite will compare the argument as we would.
Value boundFrom(const Plan& plan, int place, sqlite3_value** arguments) {
    if (place < 0 || sqlite3_value_type(arguments[place]) == SQLITE_BLOB)
        return {};
    // A value that does not fit the field's type leaves the end open too. More rows are read then,
    // and SQLite compares them itself.
    const std::optional<Value> bound = asTypeOf(*plan.field, plainValue(arguments[place]));
    if (!bound || !bound->number().isValid())
        return {};
    return *bound;
}

Result<> lookUp(VirtualTable& self, TableReader& reader, const Search& search) {
    // The first search on a field leaves an empty entry and reads the table directly, so a single
    // search never pays for a lookup. The second builds the lookup from a full scan, and later
    // ones only use it: of 100 searches in a join, 98 find it ready.
    const auto [known, isFirst] = self.exchange.lookups.try_emplace(search.field);
    // Here a null start is an open end from boundFrom(), not a value to search for; the lookup
    // would give only rows that hold null.
    if (isFirst || search.from.isNull())
        return reader.start(search);
    std::optional<Lookup>& lookup = known->second;
    if (!lookup)
        lookup = TRY(makeLookup(self.table, *search.field));
    // A value that no row holds gets an empty list, and so an empty read.
    return reader.start((*lookup)[search.from]);
}

Result<> filter(VirtualTable& self, TableReader& reader, const Plan& plan, sqlite3_value** arguments) {
    const auto isNull = [&](int place) { return place >= 0 && sqlite3_value_type(arguments[place]) == SQLITE_NULL; };
    // No comparison with null is true, so nothing is read. This must be settled before
    // boundFrom(), whose null means the opposite, an open end.
    if (isNull(plan.from) || isNull(plan.to))
        return reader.start(std::vector<RowNumber>{});
    // The conversion may cut the value: 2.5 reads row 2, which SQLite then drops because 2 is not
    // 2.5.
    if (plan.way == Plan::RowNumbered)
        return reader.start(std::vector<RowNumber>{sqlite3_value_int64(arguments[plan.from])});
    const Search search{plan.field, boundFrom(plan, plan.from, arguments), boundFrom(plan, plan.to, arguments),
                        plan.order};
    return plan.way == Plan::LookedUp ? lookUp(self, reader, search) : reader.start(search);
}

Result<> giveColumn(VirtualTable& self, const VirtualCursor& cursor, const Field& field, sqlite3_context* result) {
    // True when an update carries along a column that it does not set. Leaving the result unset is
    // allowed then, as noteWrite() skips such fields.
    if (sqlite3_vtab_nochange(result))
        return {};
    const Record& record = cursor.reader.record();
    if (field.type == FieldType::Double && !record.isNull(field)) {
        // The double as it stands: one beyond a decimal's range (1e300, 5e-324) is still a number.
        const double number = record.binary(field);
        // An infinity or a NaN would pass through arithmetic, or compare, as no number that the field can hold.
        if (!std::isfinite(number))
            return fail(Error::Invalid, TableModuleTexts::tr("%1: field %2 of row %3 holds no finite number")
                                            .arg(self.table.path(), field.name.toUpper())
                                            .arg(record.number));
        self.exchange.values.giveBinary(result, number);
        return {};
    }
    const Value value = TRY(self.table.value(record, field));
    // An amount written as stars goes on as the invalid number, which a sum shows; compared, it matches nothing.
    const bool isCompared = cursor.plan >= 0 && self.plans[cursor.plan].compared[field.index];
    if (isCompared && value.type() == Value::Type::Number && !value.number().isValid()) {
        sqlite3_result_null(result);
        return {};
    }
    self.exchange.values.give(result, value, field.decimals);
    return {};
}

Result<Value> valueFor(VirtualTable& self, const Field& field, sqlite3_value* given) {
    // A binary field keeps the double as it stands.
    const Value value = field.type == FieldType::Double ? plainValue(given) : TRY(self.exchange.values.take(given));
    if (const std::optional<Value> typed = asTypeOf(field, value))
        return *typed;
    // Reached when asTypeOf() has given nothing: a text field still takes a valid number, in its
    // written form.
    if (field.type == FieldType::Text && value.number().isValid())
        return value.toString();
    return fail(Error::Invalid, TableModuleTexts::tr("%1: field %2 %3 cannot hold '%4'")
                                    .arg(self.table.path(), field.name, field.typeText(), value.toString()));
}

/// The arguments are the row's old number, its new number and its values; a delete has only the first.
Result<> noteWrite(VirtualTable& self, std::span<sqlite3_value*> arguments) {
    // An insert has no old number, so its row stays 0, which is what a null converts to.
    const bool isNew = sqlite3_value_type(arguments[0]) == SQLITE_NULL;
    Write write{isNew ? Write::Insert : Write::Update, &self.table, sqlite3_value_int64(arguments[0])};
    if (arguments.size() == 1) {
        write.kind = Write::Delete;
    } else if (plainValue(arguments[0]) != plainValue(arguments[1])) {
        // An update that keeps its row passes the same number twice, and an insert passes two
        // nulls. Any other pair means that the statement tries to choose the number.
        return fail(Error::Invalid, TableModuleTexts::tr("%1: a row's number cannot be set").arg(self.table.path()));
    } else {
        // Only fields that the statement means to write enter the changes. In an insert, a null
        // for a field that allows none is left out, while a nullable field gets the null.
        for (const Field& field : self.fields()) {
            // The two row numbers come first, so field 0 is argument 2.
            sqlite3_value* given = arguments[field.index + 2];
            // An insert has a null for each field that it does not name.
            if (isNew ? sqlite3_value_type(given) == SQLITE_NULL && !field.nullable
                      : !self.exchange.assigned.contains(field.name))
                continue;
            Value value = TRY(valueFor(self, field, given));
            write.changes.push_back({field.name, std::move(value)});
        }
    }
    self.exchange.writes.push_back(std::move(write));
    return {};
}

// Without xCreate, a module is itself the one table of its name.
constexpr sqlite3_module module{
    .xConnect = connect,
    .xBestIndex = [](sqlite3_vtab* table,
                     sqlite3_index_info* query) { return status(table, choosePlan(tableOf(table), *query)); },
    .xDisconnect = [](sqlite3_vtab*) { return SQLITE_OK; },
    .xOpen =
        [](sqlite3_vtab* table, sqlite3_vtab_cursor** cursor) {
            *cursor = new VirtualCursor{{}, TableReader{tableOf(table).table}, -1};
            return SQLITE_OK;
        },
    .xClose =
        [](sqlite3_vtab_cursor* cursor) {
            delete static_cast<VirtualCursor*>(cursor);
            return SQLITE_OK;
        },
    .xFilter =
        [](sqlite3_vtab_cursor* cursor, int plan, const char*, int, sqlite3_value** arguments) {
            VirtualTable& self = tableOf(cursor->pVtab);
            // Kept for giveColumn(), which asks the plan whether a field is compared.
            static_cast<VirtualCursor*>(cursor)->plan = plan;
            return status(&self, filter(self, readerOf(cursor), self.plans[plan], arguments));
        },
    .xNext = [](sqlite3_vtab_cursor* cursor) { return status(cursor->pVtab, readerOf(cursor).next()); },
    .xEof = [](sqlite3_vtab_cursor* cursor) -> int { return readerOf(cursor).atEnd(); },
    .xColumn =
        [](sqlite3_vtab_cursor* cursor, sqlite3_context* result, int column) {
            VirtualTable& self = tableOf(cursor->pVtab);
            return status(&self, giveColumn(self, *static_cast<VirtualCursor*>(cursor), self.fields()[column], result));
        },
    .xRowid =
        [](sqlite3_vtab_cursor* cursor, sqlite3_int64* number) {
            *number = readerOf(cursor).record().number;
            return SQLITE_OK;
        },
    .xUpdate =
        [](sqlite3_vtab* table, int count, sqlite3_value** arguments, sqlite3_int64*) {
            return status(table, noteWrite(tableOf(table), {arguments, static_cast<std::size_t>(count)}));
        },
};

} // namespace

// The connection owns the VirtualTable and deletes it through the last argument when it closes,
// which is why xDisconnect frees nothing.
void addTable(sqlite3* connection, const QString& name, Table& table, Exchange& exchange) {
    sqlite3_create_module_v2(connection, qUtf8Printable(name), &module, new VirtualTable{{}, table, exchange},
                             [](void* added) { delete static_cast<VirtualTable*>(added); });
}

} // namespace qn::sqlite
