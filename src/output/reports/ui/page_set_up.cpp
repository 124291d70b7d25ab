/*
 * Lists what the page set-up dialog yields as rows of a cursor named csResult. Three groups of
 * entries are read from the one chosen printer: its page and margins, its device settings and its
 * names. Each entry pairs a label in two languages with a number or a text, and a last step picks
 * the label and turns every value into text, since one character column holds them all.
 */
#include "output/reports/ui/page_set_up.h"

#include "core/runtime.h"
#include "output/reports/ui/dialogs.h"
#include "platform/base/text.h"
#include "platform/desktop/ui/windowed_desktop.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qn {
namespace {

constexpr int deviceModeBytes = 156;
constexpr int fullScale = 100;

struct Entry {
    const char* chinese; ///< the label is this with the English in brackets; without it, just the English
    const char* english;
    Value value;
};
using Entries = std::vector<Entry>;

int hundredths(double millimetres) {
    // Rounds to the nearest: 210 mm gives 21000, and 6.35 mm gives 635.
    return qRound(millimetres * 100);
}

Entries pageEntries(QPageLayout page) {
    // The layout is a copy, so the caller's keeps its units. It must be set before the margins are
    // read, as they come in the layout's current unit.
    page.setUnits(QPageLayout::Millimeter);
    const QSizeF upright = page.pageSize().size(QPageSize::Millimeter);
    // A page size is that of the upright sheet, so landscape swaps the sides: A4 goes from 210 x
    // 297 to 297 x 210.
    const QSizeF size = page.orientation() == QPageLayout::Landscape ? upright.transposed() : upright;
    const QMarginsF least = page.minimumMargins();
    const QMarginsF margins = page.margins();
    // The paper's sides are shifted by one decimal place from hundredths, the margins are not: a
    // margin of 10 mm is listed as 1000.
    return {
        {"紙張寬", "Paper width", Decimal{hundredths(size.width())}.shifted(-1)},
        {"紙張高", "Paper height", Decimal{hundredths(size.height())}.shifted(-1)},
        {"最小左邊界", "MinMargin left", hundredths(least.left())},
        {"最小上邊界", "MinMargin top", hundredths(least.top())},
        {"最小右邊界", "MinMargin right", hundredths(least.right())},
        {"最小下邊界", "MinMargin bottom", hundredths(least.bottom())},
        {"左邊界", "Margin left", hundredths(margins.left())},
        {"上編界", "Margin top", hundredths(margins.top())},
        {"右編界", "Margin right", hundredths(margins.right())},
        {"下編界", "Margin bottom", hundredths(margins.bottom())},
    };
}

/// What the print system does not tell is 0.
Entries modeEntries(const QPrinter& printer) {
    const PrinterPaper paper = paperOf(printer);
    // QPrinter gives a single resolution, which therefore stands both for the print quality and
    // for the Y resolution.
    return {
        {"印表機名稱", "Device name", printer.printerName()},
        {"紙張名稱", "Form name", printer.pageLayout().pageSize().name()},
        {"驅動程式版本", "Driver version", 0},
        {nullptr, "DEVMODE structure size", deviceModeBytes},
        {"方向性", "Orientation", paper.turned ? 2 : 1},
        {"頁號", "Paper size", paper.size},
        {"紙張長", "Paper length", paper.length},
        {"紙張寬", "Paper width", Decimal{paper.width}.shifted(-1)},
        {"度量", "Scale", fullScale},
        {"列印份數", "Copies", paper.copies},
        {"預設來源", "Default source", paper.source},
        {"列印品質", "Print quality", printer.resolution()},
        {"Y解析度", "Y resolution", printer.resolution()},
        {"媒體", "Media type", 0},
        {nullptr, "Ditherting type", 0},
    };
}

Entries nameEntries(const QPrinter& printer) {
    // Built from the printer that was chosen, so the last entry tells whether that one is also the
    // default.
    const QPrinterInfo device{printer};
    return {
        {"驅動程式", "Device driver name", device.makeAndModel()},
        {"印表機名稱", "Device name", printer.printerName()},
        {"輸出埠", "Output port", device.location()},
        {"預設印表機", "The printer is default", device.isDefault() ? 1 : 0},
    };
}

Cursor listOf(const Runtime& runtime, const QPrinter& printer) {
    const std::pair<const char*, Entries> sources[] = {{"PAGESETUPDLG", pageEntries(printer.pageLayout())},
                                                       {"DEVMODE", modeEntries(printer)},
                                                       {"DEVNAMES", nameEntries(printer)}};
    std::vector<std::vector<Value>> rows;
    for (const auto& [source, entries] : sources) {
        for (const auto& [chinese, english, value] : entries) {
            // A Chinese runtime shows 紙張高(Paper height), an English one Paper height. An entry
            // without Chinese shows its English in both.
            const QString label = chinese && !runtime.isEnglish() ? QString{"%1(%2)"}.arg(chinese, english) : english;
            rows.push_back(
                {source, label, value.type() == Value::Type::Number ? value.number().toString(2) : value.text()});
        }
    }
    // The values of each row must stand in the order of these three fields. The field list is
    // fixed and parses, so the result is used without a check.
    return Cursor::inMemory(*Structure::parse({"src C(20)", "name C(40)", "value C(80)"}), rows);
}

} // namespace

void setprinter(Runtime& runtime) {
    // Lives only for this call; what remains of the choice here is the list.
    QPrinter chosen{QPrinter::HighResolution};
    // On a cancel nothing is added, so a csResult from an earlier call is left as it was.
    if (askPageSetUp(chosen))
        runtime.cursors().add("csResult", listOf(runtime, chosen));
}

} // namespace qn
