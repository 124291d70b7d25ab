// A form's life: the steps of its opening, and its release.

#include "core/messages.h"
#include "core/runtime.h"
#include "core/scripts.h"
#include "forms/opening.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "platform/base/text.h"
#include "platform/script/script_engine.h"

#include <QApplication>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace qn {
namespace {

// One bar of buttons, by its control name, whose buttons may be withheld by the rights string.
struct GuardedBar {
    const char* name;
    QStringList buttons; ///< by their positions in the rights string, from the second on
};

const QStringList printButtons{"prtbtn", "prvbtn", "trsbtn", "prtsetbtn", "exportbtn", "prgsetbtn"};
// The order of the names carries meaning: activate takes the button at index i to stand at
// position i + 2, so editbtn answers to position 4.
const GuardedBar guardedBars[] = {
    {"cmdmenu1", {"newbtn", "seabtn", "editbtn", "delbtn", "prnbtn", "showbtn"}},
    {"prtseter1", printButtons},
    {"prtseter2", printButtons},
};

std::unique_ptr<ScriptEngine> scriptsOf(StdForms& form) {
    auto engine = std::make_unique<ScriptEngine>();
    offerRuntime(*engine, form.runtime());
    engine->expose("ooKey", &form);
    return engine;
}

} // namespace

Result<Value> StdForms::run(const Arguments& arguments) {
    TRY(start(arguments));
    // A form released during its opening has emitted finished already, and a loop started now
    // would never be told to quit.
    if (!released_) {
        // Unlike `exec`, this goes on waiting while the window is hidden or minimised.
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    return answer_;
}

Result<> StdForms::start(const Arguments& arguments) {
    // The tables are opened ahead of all steps, so load and build can already use their cursors.
    for (const DeclaredTable& declared : tables)
        TRY(open_.open(declared, *this));
    const std::function<Result<>()> steps[] = {[&] { return load(); }, [&] { return buildAndArrange(); },
                                               [&] { return initForm1(); }, [&] { return init(arguments); }};
    for (const auto& step : steps) {
        TRY(step());
        // A step may release the form, as init does when the last record cannot be fetched. The
        // remaining steps are skipped and the window does not show, yet this is no error.
        if (released_)
            return {};
    }
    showOverCaller();
    // Called directly as well, so that withheld buttons are hidden without waiting for the
    // window's activation event.
    activate();
    return {};
}

void StdForms::release() {
    // The flag is set before anything else, so a second release, even one from unload, does
    // nothing.
    if (std::exchange(released_, true))
        return;
    hide();
    // The order counts: unload still finds the tables open, and finished comes last because it
    // ends the wait in run.
    unload();
    open_.closeAll();
    if (caller_)
        caller_->activateWindow();
    Q_EMIT finished(Accepted);
}

void StdForms::releaseWith(const Value& answer) {
    // The answer is stored first, as run reads it once the release has ended its loop.
    answer_ = pKeyvalue = answer;
    release();
}

Result<> StdForms::buildAndArrange() {
    TRY(build());
    // Margins are filled in only where all four are zero; a layout with any margin of its own
    // keeps what it has.
    if (layout() && layout()->contentsMargins().isNull())
        layout()->setContentsMargins(look::margin, look::margin, look::margin, look::margin);
    layout::orderTabs(*this);
    return {};
}

Result<> StdForms::initForm1() {
    if (psetbackcolor != 0)
        setBackColor(*this, formColor(runtime_));
    // The hook runs when the controls exist, and before the title is logged and the position
    // taken, so a caption or pxytype that it sets still counts.
    runHook();
    logEntry(runtime_, windowTitle());
    takeStartPosition();
    return {};
}

Result<> StdForms::init(const Arguments& arguments) {
    takeRights(*this, runtime_.settings(), arguments);
    if (pSqlQuery)
        TRY(loadLastRecord());
    // loadLastRecord may have released the form, whose tables are then closed.
    if (!released_)
        refresh();
    return {};
}

void StdForms::activate() {
    for (const GuardedBar& bar : guardedBars) {
        for (int i = 0; i < bar.buttons.size(); ++i) {
            // With the rights "10", newbtn at index 0 asks for position 2 and is withheld. A bar
            // the form does not have gives null and is passed over. The inner brackets are needed:
            // bar.name + '.' would move the pointer instead of joining text.
            if (QWidget* withheld = hasRight(i + 2) ? nullptr : control(bar.name + ('.' + bar.buttons[i]))) {
                withheld->setEnabled(false);
                withheld->hide();
            }
        }
    }
}

QString StdForms::adjustmentName() const {
    return isBlank(pscrprg) ? "Scr_" + objectName() : trim(pscrprg);
}

void StdForms::runHook() {
    const auto complain = [this](const QString& hook, const Error& error) {
        reportQuietly(error);
        msgbox(runtime_, "W調整程式" + hook + "有誤,請修正", "WAdjustment program " + hook + " errors,please modify");
    };
    const auto path = findScript(runtime_.paths(), adjustmentName());
    if (!path)
        return complain(adjustmentName(), path.error());
    // No script under that name is no error and passes in silence; only a failed search or a
    // failed run is complained about.
    if (!*path)
        return;
    if (const auto ran = scriptsOf(*this)->runFile(**path); !ran)
        complain(**path, ran.error());
}

Result<Value> StdForms::evaluate(const QString& expression, const Row& row) {
    return scriptsOf(*this)->evaluate(expression, row);
}

Result<> StdForms::loadLastRecord() {
    // That is no fault of the connection, and the box says what it is.
    if (const Result<> company = checkCompanyChosen(runtime_); !company) {
        msgbox(runtime_, u'W' + company.error().message);
        release();
        return {};
    }
    const auto key = lastKey(runtime_, *this);
    if (!key) {
        reportQuietly(key.error());
        msgbox(runtime_, "W通道無法建立,請重新進入", "WThe connection can not be established, please re-enter");
        // The failure has been told, so the method returns success; init and start see released_
        // and stop there.
        release();
        return {};
    }
    if (!*key)
        msgbox(runtime_, "W檔內無任何資料", "WFile without any data");
    // With no record the key becomes empty and the views are still queried, so the form opens
    // without data.
    pDispkey = key->value_or("");
    return requeryViews(runtime_, *this);
}

void StdForms::takeStartPosition() {
    const auto saved = [&](const QString& name) {
        // The setting's name ends in pxytype: a value of 2 reads _xleft2 and _xtop2. Values
        // outside 1 to 5 leave the position unset.
        return static_cast<int>(runtime_.settings().variable(name + QString::number(pxytype)).integer());
    };
    if (pxytype >= 1 && pxytype <= 4)
        placeAt({saved("_xleft"), saved("_xtop")});
    else if (pxytype == 5)
        centre();
}

void StdForms::placeAt(QPoint topLeft) {
    if (!testAttribute(Qt::WA_Resized))
        resize(sizeHint().expandedTo(minimumSize()));
    fitOnScreen();
    const QRect room = screen()->availableGeometry();
    // size() leaves out the title bar, so room for it is added before the limits are worked out.
    const QSize whole = size() + QSize{0, hasTitleBar() ? look::titleBarRoom : 0};
    // QRect's right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a form
    // 800 wide asked to stand at 1500 goes to 1120. The outer max comes last, so a form too large
    // for the screen still shows its top left corner.
    move(std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - whole.width())),
         std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - whole.height())));
}

bool StdForms::hasTitleBar() const {
    return !windowFlags().testFlag(Qt::FramelessWindowHint);
}

void StdForms::fitOnScreen() {
    // A form taller than the screen would hide its own buttons below the edge; what scrolls in it gives way.
    if (layout())
        layout()->activate();
    const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    const QSize room = screen()->availableGeometry().size() - QSize{0, hasTitleBar() ? look::titleBarRoom : 0};
    // The minimum size is applied last and wins over the screen, so the layout is not squeezed
    // below what it needs.
    if (wanted.isValid() && (wanted.width() > room.width() || wanted.height() > room.height()))
        resize(wanted.boundedTo(room).expandedTo(minimumSize()));
}

void StdForms::centre() {
    // This first call only settles the size; the second needs the final rect() to find the middle.
    placeAt({});
    placeAt(screen()->availableGeometry().center() - rect().center());
}

void StdForms::showOverCaller() {
    // Looked up before the form is shown, since afterwards the form itself would be the active
    // modal widget.
    caller_ = QApplication::activeModalWidget();
    if (!caller_)
        caller_ = QApplication::activeWindow();
    if (caller_) {
        // Without a native window, windowHandle() would still be null here.
        createWinId();
        windowHandle()->setTransientParent(caller_->windowHandle());
    }
    fitOnScreen();
    show();
    if (!isMinimized())
        activateWindow();
}

} // namespace qn
