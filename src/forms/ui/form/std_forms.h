#pragma once

#include "core/registry.h"
#include "forms/form_properties.h"
#include "forms/form_tables.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;

namespace qn {

class FocusGuard;
class PictureButton;
class SCmdBtn;
class SLabel;

/// The base of every form: the form set and its one window, `Form1`, in one object. It is modal, and only `release`
/// closes it. A form sets its properties and `tables` in its constructor and makes its controls in `build`;
/// docs/forms.md has an example.
class StdForms : public QDialog, public FormProperties {
    Q_OBJECT
    // What a start-up hook can reach through `ooKey`, beside the controls and a widget's own properties.
    Q_PROPERTY(QString caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int pCondflag READ modeNumber WRITE setModeNumber)
    Q_PROPERTY(int pxytype MEMBER pxytype)
    Q_PROPERTY(QString pSqlwhere MEMBER pSqlwhere)
    Q_PROPERTY(QString pShortcut1 MEMBER pShortcut1)
    Q_PROPERTY(QString pShortcut2 MEMBER pShortcut2)
    Q_PROPERTY(QString pShortcut3 MEMBER pShortcut3)
    Q_PROPERTY(QString pShortcut4 MEMBER pShortcut4)
    Q_PROPERTY(QString pShortcut5 MEMBER pShortcut5)
    Q_PROPERTY(QString pfocus_f5 MEMBER pfocus_f5)
    Q_PROPERTY(QString pfocus_f6 MEMBER pfocus_f6)
    Q_PROPERTY(QString pfocus_f7 MEMBER pfocus_f7)
    Q_PROPERTY(QString pfocus_f8 MEMBER pfocus_f8)
    Q_PROPERTY(QString pfocus_f9 MEMBER pfocus_f9)
    Q_PROPERTY(QString pfocus_f10 MEMBER pfocus_f10)
    Q_PROPERTY(QString pfocus_f11 MEMBER pfocus_f11)
    Q_PROPERTY(QString pfocus_f12 MEMBER pfocus_f12)

public:
    using Action = std::function<void()>;

    explicit StdForms(Runtime& runtime, const QString& name = "stdforms", const QString& caption = "Form1");
    ~StdForms() override;

    Runtime& runtime() const { return runtime_; }

    /// Opens the form and waits until it is released. Gives what `release` was given; null when nothing.
    Result<Value> run(const Arguments& arguments = {});
    /// The first half of `run`: the opening steps, then the window shows.
    Result<> start(const Arguments& arguments = {});
    /// During the opening it also stops the steps that remain.
    Q_INVOKABLE void release();
    /// With an answer, which is also left in `pKeyvalue`.
    void releaseWith(const Value& answer);
    bool isReleased() const { return released_; }

    Mode pCondflag() const { return mode_; }
    void setCondflag(Mode mode);
    bool acceptsInput() const { return mode_ == Mode::New || mode_ == Mode::Edit; }
    /// False when rights are checked and `pUserright` withholds this position, counted from 1.
    bool hasRight(int position) const;
    /// `pscrprg`, or "Scr_" and the form's name.
    QString adjustmentName() const;

    /// Opened, shared, before `load`, and closed with the form.
    std::vector<DeclaredTable> tables;
    /// Null when nothing is open under the alias.
    std::shared_ptr<Cursor> cursor(const QString& alias) const;
    /// Opens a cursor of the form's own making, as a remote view, under an alias until the form closes.
    std::shared_ptr<Cursor> keep(const QString& alias, Cursor cursor) { return open_.keep(alias, std::move(cursor)); }
    /// A script expression that sees the row's fields and `ooKey`.
    Result<Value> evaluate(const QString& expression, const Row& row = Row{});

    /// A new control of this form, still to be put into a layout.
    template <typename Control, typename... More>
    Control* add(const QString& name, More&&... more) {
        auto* control = new Control(*this, std::forward<More>(more)...);
        control->setObjectName(name);
        return control;
    }
    // Their classes are in buttons.h and slabel.h.
    SLabel* label(const QString& name, const QString& caption);
    SCmdBtn* button(const QString& name, const QString& caption, Action click = {});
    PictureButton* picture(const QString& name, const QString& file, Action click = {});

    /// By a path such as "form1.fgetkey1.text1", in which containers may be left out. Null when it names none.
    QWidget* control(const QString& path) const;
    template <typename Control>
    Control* control(const QString& path) const {
        return dynamic_cast<Control*>(control(path));
    }

    /// Every control shows the present value of what it is bound to.
    Q_INVOKABLE void refresh();
    /// Checks and stores what is being typed; false, after its message, when that is refused. Moving the focus does
    /// this by itself.
    bool commitEntry();
    /// Gives the focus to a control, or the first inside it that takes it. False when none does, or the entry that
    /// would be left is refused.
    bool focus(QWidget* control);
    /// As a click would: an entry that is refused, or a button that is hidden or disabled, stops it.
    void press(QAbstractButton* button);
    /// The enabled, visible button that answers to Alt and this letter; null when there is none.
    QAbstractButton* hotKeyButton(QChar letter) const;
    FocusGuard& focusGuard() const { return *guard_; }

    /// Makes a button throw away what is being entered: a click or its hot key presses it without checking the entry
    /// that has the focus, which it does not take; Tab still reaches it, past that check.
    static void cancels(QAbstractButton& button);
    static bool isCancel(const QAbstractButton& button);

    /// Without these, Enter moves on to the next control and Esc does nothing.
    QPointer<QAbstractButton> enterButton, escapeButton;
    /// A form that is minimised by the window manager (by its menu or a key, or by a window that it holds) comes
    /// straight back, as nothing would bring it back with no task bar; one that minimises itself says so here.
    bool mayMinimise = false;
    /// The window then has a thin frame, and can be dragged by its surface.
    void hideTitleBar();
    /// These two keep the window on the screen.
    void placeAt(QPoint topLeft);
    void centre();

Q_SIGNALS:
    void modeChanged();

protected:
    // The opening steps, in their order. One that replaces a step may call the base's.
    virtual Result<> load() { return {}; }
    /// Makes the controls and sets the layout.
    virtual Result<> build() { return {}; }
    /// Colour, start-up hook, entry in the change log, start position.
    virtual Result<> initForm1();
    /// Rights, the last record from the server, a refresh.
    virtual Result<> init(const Arguments& arguments);
    /// Once shown, and whenever the window becomes the active one again: hides the buttons that the rights withhold.
    virtual void activate();
    /// At the release, while the tables are still open.
    virtual void unload() {}

    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int modeNumber() const { return static_cast<int>(mode_); }
    void setModeNumber(int mode) { setCondflag(static_cast<Mode>(mode)); }

    Result<> buildAndArrange();
    void runHook();
    void takeStartPosition();
    Result<> loadLastRecord();
    void showOverCaller();
    bool hasTitleBar() const;
    /// No larger than the screen leaves room for, title bar and all, and no smaller than the layout needs.
    void fitOnScreen();
    void pressEnter();

    Runtime& runtime_;
    FormTables open_{runtime_};
    FocusGuard* guard_;
    QPointer<QWidget> caller_;
    Mode mode_ = Mode::Browse;
    Value answer_;
    bool released_ = false;
};

/// For the registry: a form whose constructor takes just the runtime.
template <typename Form>
Routine formRoutine(const QString& name, const QString& menuCaption = {}) {
    return {name, Routine::Form,
            [](Runtime& runtime, const Arguments& arguments) { return Form{runtime}.run(arguments); }, menuCaption};
}

/// The colour in `_xformrgb`.
QColor formColor(const Runtime& runtime);

} // namespace qn
