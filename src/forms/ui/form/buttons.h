#pragma once

#include <QPushButton>
#include <QToolButton>

namespace qn {

class Paths;
class StdForms;

/// The installation's own file of that name in a folder `jpg`, or else our icon for it; null when there is neither.
QIcon pictureIcon(const Paths& paths, const QString& name);

/// A command button. In a caption, `\<` marks the hot key.
class SCmdBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit SCmdBtn(StdForms& form, const QString& caption = "Command1");

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    /// Beside the caption. A button without a caption takes the picture's.
    SCmdBtn* setPicture(const QString& file);

private:
    StdForms& form_;
    QString caption_;
};

/// A picture that acts: a real button, with the picture's caption under it unless it is given another.
class PictureButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    PictureButton(StdForms& form, const QString& file);

    QString caption() const { return caption_; }
    /// The tool tip follows, unless one was set.
    PictureButton* setCaption(const QString& caption);
    /// Just the picture, as high as an entry box. The caption still shows when there is no picture to be had.
    PictureButton* compact();

    QSize sizeHint() const override;

private:
    QString caption_;
};

} // namespace qn
