/*
 * Asks for the file name and the pages of an export and leaves the answer in the caller's options,
 * which must outlive the dialog. The constructor takes its starting values from them and at once
 * writes back the format it settled on. Accepting stores the page range and the name; rejecting
 * empties the name, which marks the cancel.
 */
#include "output/reports/ui/frm_options.h"

#include "core/runtime.h"
#include "core/ui/stays_up.h"
#include "core/ui/wait_window.h"
#include "forms/captions.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qn {
namespace {

/// What is shown, and the code.
constexpr std::pair<const char*, const char*> formats[] = {
    {"Excel", "XLS"},    {"HTML", "HTML"}, {"PDF", "PDF"}, {"Word", "DOC"}, {"XFF File", "XFF"},
    {"XML File", "XML"}, {"TXT", "TXT"},   {"TIF", "TIF"}, {"JPG", "JPG"},
};

constexpr int textWidth = 460;

QString stemOf(const QString& stored) {
    // Stored paths use backslashes, which QFileInfo does not split at on every platform, so the
    // last part is cut out first. Only the final extension goes: out\sales.v2.xls gives sales.v2.
    return QFileInfo{stored.section(u'\\', -1)}.completeBaseName();
}

/// The workbook is one of today's, which a spreadsheet opens without a warning only by its own extension.
QString extensionOf(const QString& code) {
    // Other codes serve as the extension just as they are, capitals included.
    return code == "XLS" ? "xlsx" : code;
}

} // namespace

// Adds the dialog as the last constructor argument, so every control made here has it as parent
// and is deleted with it.
template <typename Control, typename... Given>
Control* FrmOptions::add(const char* name, Given&&... given) {
    auto* control = new Control{std::forward<Given>(given)..., this};
    control->setObjectName(name);
    return control;
}

// The title hint without the close button's hint asks for a frame that has no way to close.
FrmOptions::FrmOptions(Runtime& runtime, CusOptions& options, const QString& hint)
    : QDialog{windowInFront(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint}, oOptions_(options) {
    using namespace layout;
    setObjectName("frmoptions");
    new StaysUp{*this};
    setWindowTitle(runtime.text("轉檔處理視窗", "File conversion window"));

    QComboBox* format = makeFormatList();
    // Written back because an unknown code falls to the first format; the extension in the next
    // line must belong to the format that is shown.
    options.cTarget = format->currentData().toString();
    file_ = add<QLineEdit>("txtFile", stemOf(options.cOutputFile) + u'.' + extensionOf(options.cTarget));
    auto* note = add<QLabel>("lblHint", hint);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFixedWidth(textWidth);
    // Wrapping has to be on before the height is asked for. The answer can be -1 for a label
    // without a height for its width, hence the floor of 0.
    note->setFixedHeight(std::max(note->heightForWidth(textWidth), 0));
    setForeColor(*note, look::faintInk);

    QBoxLayout* whole = column(
        {grid({{runtime.text("檔案格式:", "Format:"), format}, {runtime.text("檔案名稱:", "File Name:"), file_}}),
         makePageChoice(), note, makeButtons(runtime)});
    whole->setContentsMargins(QMargins{} + look::margin);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(whole);
    orderTabs(*this);
    file_->setFocus();
    file_->selectAll();
}

void FrmOptions::accept() {
    // An empty scope stands for all pages. The displayed text keeps the mask's blanks, so each
    // number holds its three places: 5 to 9 comes out as "5  -9  ".
    oOptions_.cPagescope = allPages_->isChecked() ? QString{} : range_->displayText();
    oOptions_.cOutputFile = trim(file_->text());
    QDialog::accept();
}

void FrmOptions::reject() {
    // Only the name is cleared; the format set by the constructor stays.
    oOptions_.cOutputFile.clear();
    QDialog::reject();
}

void FrmOptions::closeEvent(QCloseEvent* event) {
    // QDialog would reject here. Ignoring the event keeps the dialog open until accept or reject
    // is called.
    event->ignore();
}

QComboBox* FrmOptions::makeFormatList() {
    auto* list = add<QComboBox>("cboFormat");
    for (const auto& [shown, code] : formats)
        list->addItem(shown, code);
    // An unknown code is found at -1, which becomes 0, the Excel entry.
    list->setCurrentIndex(std::max(list->findData(oOptions_.cTarget), 0));
    // The format is shown but cannot be changed, so the one read in the constructor holds to the
    // end.
    list->setEnabled(false);
    return list;
}

QLayout* FrmOptions::makePageChoice() {
    using namespace layout;
    allPages_ = add<QRadioButton>("optAll", "全部");
    auto* somePages = add<QRadioButton>("optPages", "頁次:");
    range_ = add<QLineEdit>("txtPages");
    // Up to three digits on either side of a fixed dash; none of them is required.
    range_->setInputMask("000-000");
    range_->setText(oOptions_.cPagescope);
    range_->setFixedWidth(110);
    range_->setEnabled(false);
    (oOptions_.cPagescope.isEmpty() ? allPages_ : somePages)->setChecked(true);
    for (const QRadioButton* choice : {allPages_, somePages}) {
        // Both buttons share this handler, so it asks which one is checked. It runs on a click and
        // not on setChecked above.
        connect(choice, &QRadioButton::clicked, this, [this, somePages] {
            range_->setEnabled(somePages->isChecked());
            range_->setFocus();
            range_->setCursorPosition(0);
        });
    }
    return column({row({allPages_, somePages, range_, stretch}), "請輸入頁次範圍,且以一分開(如 5-9)"});
}

QLayout* FrmOptions::makeButtons(const Runtime& runtime) {
    auto* generate = add<QPushButton>("cmdOk", withHotKey(runtime.text("產生檔案\\<G", "\\<Generated file")));
    auto* cancel = add<QPushButton>("cmdCancel", withHotKey(runtime.text("取   消\\<C", "\\<Canceled")));
    generate->setIcon(pictureIcon(runtime.paths(), "qnyes.bmp"));
    cancel->setIcon(pictureIcon(runtime.paths(), "qnno.bmp"));
    // Enter in the file name then confirms the export.
    generate->setDefault(true);
    connect(generate, &QPushButton::clicked, this, &FrmOptions::accept);
    connect(cancel, &QPushButton::clicked, this, &FrmOptions::reject);
    return layout::row({layout::stretch, generate, cancel});
}

} // namespace qn
