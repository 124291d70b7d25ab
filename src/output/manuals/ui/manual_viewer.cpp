/*
 * Shows one PDF manual in a form that picture buttons widen, narrow and restore. `build` has to
 * run before `init`, because `init` sizes the form and then calls `browse`, which fills the
 * widgets made there. The list button loads another manual through the same `browse`. View and
 * notice take turns: `browse` shows exactly one of them.
 */
#include "output/manuals/ui/manual_viewer.h"

#include "core/runtime.h"
#include "forms/ui/entry/entry_box.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/manuals/manuals.h"
#include "output/manuals/ui/manual_list.h"
#include "platform/base/text.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>
#include <QScroller>
#include <QTimer>

namespace qn {
namespace {

// Pixels in one character cell. The standard width is 40 * 8 = 320 pixels, the standard height
// 36.11 * 20 = 722.2, rounded to 722.
constexpr QSize character{8, 20};
constexpr double standardWidth = 40;
constexpr double standardHeight = 36.11;
constexpr double narrowestByClick = 39.88;
constexpr double narrowingStep = 3;
constexpr int narrowingInterval = 100;

} // namespace

ManualViewer::ManualViewer(Runtime& runtime) : StdForms{runtime, "ebook", "澄曜教學手冊"} {
    setCondflag(Mode::Edit);
}

Result<> ManualViewer::build() {
    using namespace layout;
    path_ = add<EntryBox>("Text1");
    path_->setReadOnly(true);
    path_->setMaxLength(200);
    // With its size hint ignored, a long path cannot keep the form from getting narrow.
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    // The view goes before its document, as children go in their order.
    view_ = new QPdfView{this};
    document_ = new QPdfDocument{this};
    view_->setObjectName("Browser");
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScroller::grabGesture(view_->viewport());
    notice_ = label("Notice", "");
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    // `_helpwidth` is in pixels: 1280 gives 1280 / 8 - 4 = 156 characters, which `setWidth` turns
    // into 1248 pixels.
    const auto widen = [this] {
        setWidth(runtime().settings().variable("_helpwidth").number().toDouble() / character.width() - 4);
        placeAt(pos());
    };
    QBoxLayout* place = row({label("Slabel1", "檔案路徑"), path_});
    place->setStretchFactor(path_, 1);
    setLayout(column({row({narrowButton()->compact(), picture("ebook4", "ebook4.jpg", widen)->compact(),
                           picture("ebook2", "ebook2.jpg", [this] { restore(); })->compact(),
                           picture("ebook5", "ebook5.jpg", [this] { chooseManual(); })->compact(), stretch,
                           picture("ebook3", "ebook3.jpg", [this] { release(); })->compact()}),
                      place, view_, notice_}));
    layout()->setContentsMargins(look::gap, look::gap, look::gap, look::gap);
    return {};
}

Result<> ManualViewer::init(const Arguments& arguments) {
    restore();
    browse(trim(textArgument(arguments, 0)) + ".pdf");
    return {};
}

// Holding the button takes off 3 characters every 100 milliseconds and stops at 40, so 50 goes to
// 47, 44, 41, 40. The button's own action takes a single step and may go slightly lower, to 39.88.
PictureButton* ManualViewer::narrowButton() {
    PictureButton* button = picture("ebook1", "ebook1.jpg", [this] { narrow(narrowestByClick); });
    auto* held = new QTimer{this};
    held->setInterval(narrowingInterval);
    connect(held, &QTimer::timeout, this, [this] { narrow(standardWidth); });
    connect(button, &QAbstractButton::pressed, held, qOverload<>(&QTimer::start));
    connect(button, &QAbstractButton::released, held, &QTimer::stop);
    return button;
}

void ManualViewer::browse(const QString& fileName) {
    // A refused name becomes the empty path, which is no file, so it ends in the same notice as a
    // missing manual.
    const QString path = manualPath(runtime().paths(), fileName).value_or("");
    const bool exists = QFileInfo{path}.isFile();
    path_->setValue(path);
    path_->setToolTip(path);

    runtime().prompts().showWait(runtime().text("檔案讀取中....", "Reading the file...."));
    // Closed even when the new manual is missing, so that the document never holds pages of a
    // manual other than the one named in the path box.
    document_->close();
    const bool shown = exists && document_->load(path) == QPdfDocument::Error::None;
    runtime().prompts().clearWait();

    const QString reason = exists ? runtime().text("無法顯示這本手冊", "This manual cannot be shown")
                                  : runtime().text("找不到這本手冊", "This manual is missing");
    notice_->setText(reason + '\n' + fileName);
    notice_->setVisible(!shown);
    view_->setVisible(shown);
    if (shown)
        view_->setFocus();
}

void ManualViewer::chooseManual() {
    // A cancelled list and a failed one both give a blank name here, and the current manual stays.
    if (const QString lcNowpdfname = ManualList{runtime()}.run().value_or("").text(); !isBlank(lcNowpdfname))
        browse(lcNowpdfname);
}

// Keeps the exact width beside the rounded one: 39.88 characters make 319 pixels, which would read
// back as 39.875.
void ManualViewer::setWidth(double width) {
    width_ = width;
    resize(qRound(width * character.width()), height());
}

void ManualViewer::narrow(double least) {
    // The user may have dragged the frame since.
    if (width() != qRound(width_ * character.width()))
        width_ = double(width()) / character.width();
    // Never widens: a form already at or below `least` is left alone. From 41 with a least of 40,
    // the larger of 38 and 40 is taken.
    if (width_ > least)
        setWidth(std::max(width_ - narrowingStep, least));
}

void ManualViewer::restore() {
    const auto saved = [this](const char* name) {
        return static_cast<int>(runtime().settings().variable(name).integer());
    };
    const int room = screen()->availableGeometry().height() - look::titleBarRoom;
    // Only the height changes here, cut to the room on a low screen. The width goes through
    // `setWidth`, which keeps `width_` in step.
    resize(width(), std::min(qRound(standardHeight * character.height()), room));
    setWidth(standardWidth);
    placeAt({saved("_xleft1"), saved("_xtop1") + character.height() / 2});
}

} // namespace qn
