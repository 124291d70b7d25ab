/*
 * Plays the host screen and the scale for the tiles, and sets up the settings, tables and open
 * document they work on. A form call notes its name in `forms` and takes its answer from a queue
 * filled by the test, or from the `process` callback. With no answer left, it behaves like a form
 * closed without a choice. Afterwards `documentLines` shows what became of the document's lines.
 */
#include "support/tiles/counter.h"

#include "core/decimals.h"
#include "support/checks.h"

namespace qn {

using namespace tiles;

namespace {

// `otherwise` is the answer of an empty queue; unless given, it is the type's empty value, such as
// false or 0.
template <typename T>
T next(std::deque<T>& queue, T otherwise = {}) {
    if (queue.empty())
        return otherwise;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

Value TestScale::readweight(int port, sales::WeightForm form) {
    ports << port;
    forms.push_back(form);
    return next(answers, Value{0});
}

// A box that was not set gives an empty value and is not added to `boxes`, so a test can still
// tell that nothing wrote it.
Value TestHost::box(tiles::Box box) const {
    const auto found = boxes.find(box);
    return found == boxes.end() ? Value{} : found->second;
}

void TestHost::click(Click click) {
    // Indexed by the number of the `Click`, so the names must keep the order of that enumeration.
    static const char* const names[]{"shape48", "shape9", "shape64", "scmdbtn2"};
    clicks << names[static_cast<int>(click)];
    if (whileClicked)
        whileClicked();
}

AddOnChoice TestHost::getitemg(const AddOnOffer& offer) {
    offers.push_back(offer);
    forms << "getitemg";
    return next(addOns);
}

Decimal TestHost::peopleadd() {
    forms << "peopleadd 0 0 0";
    return next(headCounts);
}

// Closing the form is answered with ten spaces, not with an empty text.
QString TestHost::getpromo(const std::vector<Row>& candidates) {
    forms << "getpromo";
    shownRows.push_back(candidates);
    return next(choices, QString{10, u' '});
}

// Shares the queue `choices` with `getpromo`, so a test that opens both must queue the answers in
// the order of opening. Closing the form keeps the number it was opened with.
QString TestHost::lookpgood(const QString& goodno, const std::vector<Row>& units) {
    forms << "lookpgood 2 2 " + goodno;
    shownRows.push_back(units);
    return next(choices, goodno);
}

ProcessChoice TestHost::processOptions(const QString& form, std::vector<ProcessOption>& options) {
    forms << form;
    // The callback gets the options by reference and may change them as a user would in the form.
    return process ? process(options) : ProcessChoice{};
}

Decimal TestHost::gettare() {
    forms << "gettare";
    return next(tares);
}

bool TestHost::borrowadd(const QString& goodno, const QString& ctmno) {
    forms << "borrowadd " + goodno + " " + ctmno;
    return next(lendings);
}

bool TestHost::retboradd(const QString& goodno, const QString& ctmno, const QString& tradeno) {
    forms << "retboradd " + goodno + " " + ctmno + " " + tradeno;
    return next(lendings);
}

// Fills 500 characters of '0' for each mark up to J.
void zeroSettings(Runtime& runtime, int priceDecimals, int quantityDecimals, int amountDecimals) {
    Settings& settings = runtime.settings();
    for (int mark = 0; mark <= static_cast<int>(Mark::J); ++mark)
        settings.set(SettingField{static_cast<Mark>(mark), 1, 500}, QString{500, u'0'});
    // The decimals are single characters within those strings, so they must be set after the
    // filling and be 0 to 9: 2 is stored as '2'. `loadDecimals` reads the settings and therefore
    // comes after them.
    settings.set(setting::quantityDecimals, QChar{u'0' + quantityDecimals});
    settings.set(setting::priceDecimals, QChar{u'0' + priceDecimals});
    settings.set(setting::amountDecimals, QChar{u'0' + amountDecimals});
    loadDecimals(settings);
    settings.setVariable("_xtoday", runtime.clock().today());
}

// The head gets its one row at once, with both counters at 0, a tax rate of 5 and today's date of
// the test clock; the lines start empty.
void openDocument(Runtime& runtime, const QString& headAlias, const QString& linesAlias, const QString& lines) {
    Cursor head = Cursor::inMemory(structureOf(headColumns));
    must(head.append({{"imaxno", 0}, {"bmaxno", 0}, {"taxrate", 5}, {"tradedate", runtime.clock().today()}}));
    runtime.cursors().add(headAlias, std::move(head));
    runtime.cursors().add(linesAlias, Cursor::inMemory(structureOf(lines)));
}

// Only `goods` and `ctm` take rows and tags. The other three are made empty, so no promotion or
// clearance applies until a test adds one.
void makeShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers) {
    makeHostTable(runtime, "goods", goodsColumns, goods, {"goodno", "gbarcode"});
    makeHostTable(runtime, "ctm", customerColumns, customers, {"ctmno"});
    makeHostTable(runtime, "endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D");
    makeHostTable(runtime, "promotion1", promotionColumns);
    makeHostTable(runtime, "promotion2", promotionColumns);
}

// The runtime must be connected to a server beforehand. Tables left by an earlier call are
// replaced.
void makeServerShop(Runtime& runtime, const std::vector<Changes>& goods, const std::vector<Changes>& customers) {
    makeServerTable(runtime, "st_goods", goodsColumns, goods);
    makeServerTable(runtime, "st_ctm", customerColumns, customers);
    makeServerTable(runtime, "st_endsales", "goodno C(20), gmark N(1,0), besdate D, eesdate D");
    makeServerTable(runtime, "st_promotion1", promotionColumns);
    makeServerTable(runtime, "st_promotion2", promotionColumns);
}

// The document must be open under `alias`; a missing cursor fails the test.
QStringList documentLines(Runtime& runtime, const QString& fields, const QString& alias) {
    return listed(*must(runtime.cursors().get(alias)), fields);
}

} // namespace qn
