/*
 * Gives sales tests their devices and tables. Serial output goes either to `TestPort`, which keeps
 * it as text, or through a pseudo-terminal that the code under test can open as a real port.
 * Tables are made from one notation of field clauses, locally or on the server, and `listed` turns
 * rows back into short texts to compare. The server tables need a connection first, which
 * `connectTo` makes.
 */
#include "support/sales/shop.h"

#include "platform/base/text.h"
#include "support/checks.h"
#include "support/test_server.h"

#include <QDir>
#include <QRegularExpression>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace qn {
namespace {

// N(14,4) becomes numeric(14,4) and C(20) becomes varchar(20). Types without a case of their own
// also become varchar of the field's width.
QString serverType(const Field& field) {
    switch (field.type) {
    case FieldType::Number:
        return QString{"numeric(%1,%2)"}.arg(field.width).arg(field.decimals);
    case FieldType::Integer:
        return "integer";
    case FieldType::Date:
        return "timestamp";
    default:
        return QString{"varchar(%1)"}.arg(field.width);
    }
}

} // namespace

Result<> TestPort::open(int number) {
    opened << number;
    isOpen = true;
    return {};
}

// Bytes are decoded from code page 950, so tests compare readable text rather than what goes over
// the wire.
Result<> TestPort::write(const QByteArray& bytes) {
    if (!isOpen)
        return fail(Error::Failed, "the port is not open");
    sent << cp950::decode(bytes.toStdString());
    return {};
}

// The link `ports/COM1`, for number 1, leads to the terminal's port end. This object keeps that
// end open too, so the device end does not see a hang-up when the program closes its port.
TestTerminal::TestTerminal(const QString& workingFolder, int number) {
    if (openpty(&deviceEnd_, &portEnd_, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error{"no pseudo-terminal"};
    QDir{workingFolder}.mkpath("ports");
    QFile::link(ttyname(portEnd_), workingFolder + "/ports/COM" + QString::number(number));
}

TestTerminal::~TestTerminal() {
    ::close(portEnd_);
    ::close(deviceEnd_);
}

QByteArray TestTerminal::read(qsizetype count) const {
    QByteArray bytes;
    pollfd waiting{deviceEnd_, POLLIN, 0};
    // Reading byte by byte takes no more than `count`, and what follows stays for the next call.
    // The 20 seconds are for each byte: if 3 of 5 arrive, the 3 are returned 20 seconds after the
    // last.
    for (char byte = 0; bytes.size() < count && poll(&waiting, 1, 20'000) == 1 && ::read(deviceEnd_, &byte, 1) == 1;)
        bytes += byte;
    return bytes;
}

Structure structureOf(const QString& clauses) {
    // Only a comma followed by white space separates clauses, so the comma in "N(14,4)" must stay
    // without a space: "goodno C(20), listprice N(14,4)" gives two clauses.
    return must(Structure::parse(clauses.split(QRegularExpression{",\\s+"})));
}

// A tag has the name of its field and that field as its expression.
void makeHostTable(Runtime& runtime, const QString& name, const QString& clauses, const std::vector<Changes>& rows,
                   const QStringList& tagged) {
    TableDefinition definition{name, structureOf(clauses)};
    for (const QString& field : tagged)
        definition.tags.push_back({field, field});
    const std::shared_ptr<Table> table = must(runtime.tables().create(name, definition, Access::Scratch));
    for (const Changes& row : rows)
        must(table->append(row));
}

// An existing table of this name is dropped, so a test can make it again with other rows. A row
// must name at least one field, since the insert lists just the fields given.
void makeServerTable(Runtime& runtime, const QString& name, const QString& clauses, const std::vector<Changes>& rows) {
    const std::shared_ptr<ServerLink> server = must(runtime.server());
    const Structure structure = structureOf(clauses);
    QStringList columns;
    for (const Field& field : structure.fields())
        columns << field.name + u' ' + serverType(field);
    must(server->execute("drop table if exists " + name));
    must(server->execute("create table " + name + " (" + columns.join(", ") + u')'));

    for (const Changes& row : rows) {
        QStringList fields;
        Parameters values;
        for (const auto& [field, value] : row) {
            fields << field;
            values.push_back(value);
        }
        // One mark for each value: three fields give "?, ?, ?". The values travel as parameters
        // and need no quoting.
        const QString marks = QStringList{fields.size(), "?"}.join(", ");
        must(server->execute("insert into " + name + " (" + fields.join(", ") + ") values (" + marks + u')', values));
    }
}

void connectTo(Runtime& runtime, const TestServer& server) {
    runtime.settings().setVariable("_xconnectionid", must(runtime.links().connect(connectionString(server.login()))));
}

void makeSecondScreen(Runtime& runtime) {
    makeHostTable(runtime, "scr2_data",
                  "datadate D, scr_line1 C(100), scr_line2 C(100), scr_line3 C(100), itemcount I, tamount N(14,4), "
                  "cashpay N(14,4), retcash N(14,4), autoexit I, ctmno C(10), vipno C(20), mobtel C(20), enddate D, "
                  "ctmname C(50), attention C(50), prepay N(14,4), photopath C(50)",
                  {Changes{{"cashpay", 500}}});
    makeHostTable(runtime, "scr2_datai",
                  "goodname2 C(60), okind C(10), gnote2 C(20), rem C(60), tradeqty N(13,3), saleprice N(14,4), "
                  "prtmark I, tunitqty N(10,0), pkno I, bpkno I, delmark I");
}

// The names in `fields` are separated by exactly one space, and a name that the cursor lacks fails
// the test.
QStringList listed(const Cursor& rows, const QString& fields) {
    QStringList texts;
    for (const Row& row : must(rows.rows())) {
        QStringList values;
        for (const QString& field : fields.split(u' '))
            values << row.value(*must(row.structure().field(field))).toString();
        texts << values.join(u'|');
    }
    return texts;
}

} // namespace qn
