/*
 * Shows the photo bytes of a bound row and lets the user replace them from a file, edit them in
 * another program or view them enlarged. For editing, lend writes a temporary bitmap and records
 * it as a loan; when the form's window becomes active again, takeBack compares the file with the
 * loan and stores what changed. Both ways of changing the field pass through store, which accepts
 * only bytes that decode as an image. bind has to succeed before there is anything to show or
 * change.
 */
#include "forms/ui/panels/get_photo.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "core/table_access.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/panels/picture_view.h"
#include "forms/ui/panels/side_window.h"
#include "platform/base/durable_file.h"
#include "platform/base/tr.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QEvent>

namespace qn {
namespace {

struct GetPhotoTexts {
    Q_DECLARE_TR_FUNCTIONS(GetPhotoTexts)
};

constexpr QSize enlarged{900, 640};

std::string asBitmap(const QImage& picture) {
    QBuffer file;
    picture.save(&file, "BMP");
    return file.data().toStdString();
}

} // namespace

GetPhoto::GetPhoto(StdForms& form) : QWidget{&form}, photokey(new PictureView), form_(form) {
    photokey->setObjectName("photokey");
    using namespace layout;
    QWidget* buttons =
        panel("buttons", row({form.button("Scmdbtn1", "新增",
                                          [this] {
                                              succeeded(form_.runtime(), add());
                                              form_.refresh();
                                          }),
                              form.button("Scmdbtn2", "修改", [this] { succeeded(form_.runtime(), lend()); }),
                              form.button("Scmdbtn3", "放大", [this] { enlarge(); })}));
    setLayout(column({form.label("Slabel1", "照片處理"), photokey, buttons}));
    const auto followMode = [&form, buttons] { buttons->setEnabled(form.acceptsInput()); };
    connect(&form, &StdForms::modeChanged, this, followMode);
    // The signal reports later changes only, so the buttons are set once here for the mode the
    // form is already in.
    followMode();
    // The form's own events are watched to notice the user's return; the filter answers false, so
    // the form still handles them.
    form.installEventFilter(this);
}

GetPhoto::~GetPhoto() {
    endLoan();
}

Result<> GetPhoto::bind(const QString& alias) {
    auto record = TRY(form_.runtime().cursors().get(alias));
    // The field is checked before record_ is assigned, so a failed bind leaves the earlier record
    // in place. pphofield must therefore be set before bind is called.
    TRY(record->structure().require({pphofield}));
    record_ = std::move(record);
    refresh();
    return {};
}

void GetPhoto::refresh() {
    photokey->setPicture(QImage::fromData(stored()));
}

bool GetPhoto::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        succeeded(form_.runtime(), takeBack());
    return false;
}

bool GetPhoto::canChange() const {
    return form_.acceptsInput() && record_ && record_->hasRow();
}

QByteArray GetPhoto::stored() const {
    return record_ ? record_->value(pphofield).bytes() : QByteArray{};
}

Result<> GetPhoto::store(const QString& path, const std::string& content) {
    const QByteArray bytes = QByteArray::fromStdString(content);
    if (QImage::fromData(bytes).isNull())
        return fail(Error::Invalid, GetPhotoTexts::tr("%1: not a picture").arg(path));
    return record_->set(pphofield, bytes);
}

Result<> GetPhoto::add() {
    // The user is asked for a file only when a change is possible. No row, no input mode and a
    // cancelled choice all give an empty path, which counts as success with nothing done.
    const QString path = canChange() ? choosePicture(form_.runtime(), "BMP") : QString{};
    return path.isEmpty() ? Result<>{} : store(path, TRY(readFile(path)));
}

// What leaves us is drawn anew from the pixels, so nothing else that the field may hold is ever opened.
Result<> GetPhoto::lend() {
    Runtime& runtime = form_.runtime();
    if (!canChange() || stored().isEmpty())
        return {};
    const QImage picture = QImage::fromData(stored());
    if (picture.isNull())
        return fail(Error::Invalid, GetPhotoTexts::tr("%1: not a picture").arg(pphofield));
    // There is at most one loan, so the file of an earlier one is removed before its path is
    // overwritten.
    endLoan();
    loan_ = {runtime.paths().real(tempfile(runtime, TempKind::File) + ".bmp"), asBitmap(picture), record_->rowNumber(),
             stored()};
    // The loan is recorded before the file is written, so even after a failed write endLoan still
    // knows the path to remove.
    TRY(replaceFile(loan_->path, loan_->written));
    return runtime.desktop().open(loan_->path);
}

// When the user comes back from the other program, and only into the very photo that was lent.
Result<> GetPhoto::takeBack() {
    // The row number alone is not enough, since the photo in that row may have been replaced
    // meanwhile. The field's bytes must also equal those noted when the loan was made.
    if (!loan_ || !canChange() || record_->rowNumber() != loan_->row || stored() != loan_->stored)
        return {};
    // A file that cannot be read now falls back to the text last seen, and so counts as unchanged.
    const std::string content = readFile(loan_->path).value_or(loan_->written);
    // The new content is noted before it is stored. If store refuses it, the same content is not
    // tried again at every activation, only after the file changes once more.
    if (std::exchange(loan_->written, content) == content)
        return {};
    TRY(store(loan_->path, content));
    // Without this the next save from the same program would fail the comparison above, as the
    // field now holds the edited bytes.
    loan_->stored = stored();
    refresh();
    return {};
}

void GetPhoto::endLoan() {
    if (const std::optional<Loan> ended = std::exchange(loan_, {}))
        ignore(removeFile(ended->path));
}

void GetPhoto::enlarge() {
    if (photokey->picture().isNull())
        return;
    auto* large = new PictureView;
    large->setPicture(photokey->picture());
    // Scales up as well as down within the bounds: 300 by 200 becomes 900 by 600, and 1800 by 640
    // becomes 900 by 320.
    large->setMinimumSize(large->picture().size().scaled(enlarged, Qt::KeepAspectRatio));
    showBeside(form_, "照片處理", large);
}

} // namespace qn
