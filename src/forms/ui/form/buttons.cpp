/*
 * Gives buttons their icons, captions and hot keys. An icon is sought among the installation's
 * files first and in the icon theme next. Both kinds of button keep the caption as it was given,
 * show the text that `withHotKey` makes of it, and register with the form's focus guard.
 */
#include "forms/ui/form/buttons.h"

#include "core/runtime.h"
#include "forms/captions.h"
#include "forms/pictures.h"
#include "forms/ui/form/focus_guard.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/look.h"

#include <QImageReader>

namespace qn {
namespace {

QString pictureCaption(const Runtime& runtime, const QString& file) {
    const Picture* picture = findPicture(file);
    return picture ? runtime.text(picture->caption, picture->english) : file;
}

QString withoutHotKey(const QString& caption) {
    // A marked key at the very end goes with its mark, so `Save\<S` gives `Save`. Elsewhere only
    // the mark goes, and `\<Save` gives `Save` too.
    return caption.right(3).startsWith("\\<") ? caption.chopped(3) : QString{caption}.remove("\\<");
}

} // namespace

QIcon pictureIcon(const Paths& paths, const QString& name) {
    // Only the name behind the last backslash counts: `c:\jpg\save.jpg` is sought as `save.jpg`.
    const QString file = name.section('\\', -1);
    for (const QString& path : installedPictureFiles(paths, file))
        if (QImageReader{path}.canRead())
            return QIcon{path};
    const Picture* picture = findPicture(file);
    return picture && QIcon::hasThemeIcon(picture->icon) ? QIcon::fromTheme(picture->icon) : QIcon{};
}

SCmdBtn::SCmdBtn(StdForms& form, const QString& caption) : QPushButton{&form}, form_(form) {
    // In a dialog, Enter could otherwise press this button while another control has the focus.
    setAutoDefault(false);
    setCaption(caption);
    form.focusGuard().watchHotKey(*this);
}

void SCmdBtn::setCaption(const QString& caption) {
    caption_ = caption;
    setText(withHotKey(caption));
}

SCmdBtn* SCmdBtn::setPicture(const QString& file) {
    setIcon(pictureIcon(form_.runtime().paths(), file));
    if (caption_.isEmpty())
        setCaption(pictureCaption(form_.runtime(), file));
    return this;
}

PictureButton::PictureButton(StdForms& form, const QString& file) : QToolButton{&form} {
    // By default a tool button takes the focus by Tab but not by a click.
    setFocusPolicy(Qt::StrongFocus);
    setIcon(pictureIcon(form.runtime().paths(), file));
    setIconSize({32, 32});
    setToolButtonStyle(icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    setFontSize(*this, 14);
    setCaption(pictureCaption(form.runtime(), file));
    form.focusGuard().watchHotKey(*this);
}

PictureButton* PictureButton::setCaption(const QString& caption) {
    // The tip follows only while it equals the old caption, so this comes before `caption_`
    // changes. At the first call both are empty, and the tip is set.
    if (toolTip() == withoutHotKey(caption_))
        setToolTip(withoutHotKey(caption));
    caption_ = caption;
    setText(withHotKey(caption));
    return this;
}

PictureButton* PictureButton::compact() {
    setIconSize({22, 22});
    if (!icon().isNull())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    return this;
}

QSize PictureButton::sizeHint() const {
    const bool tall = toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    return QToolButton::sizeHint().expandedTo(tall ? QSize{72, 64} : QSize{look::finger, look::finger});
}

} // namespace qn
