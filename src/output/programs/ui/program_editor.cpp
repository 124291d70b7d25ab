/*
 * A form for editing one script, which two entry functions open under different names, captions
 * and hints. `file_` holds the text as last loaded or saved and the edit box the text as typed;
 * leaving compares the two. Checking and saving both pass the syntax result to `showStatus`, which
 * marks the faulty line, and the next change to the text clears the mark. The entry functions load
 * the script first, so one that cannot be read ends the call before a form is made.
 */
#include "output/programs/ui/program_editor.h"

#include "core/messages.h"
#include "core/runtime.h"
#include "forms/ui/form/buttons.h"
#include "forms/ui/form/slabel.h"
#include "forms/ui/form/std_forms.h"
#include "forms/ui/look/layouts.h"
#include "forms/ui/look/look.h"
#include "output/programs/program_file.h"
#include "platform/base/paths.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextBlock>

namespace qn {
namespace {

constexpr QColor faultyLine{0xFF, 0xDC, 0xDC};
constexpr QColor faultInk{0xB0, 0x1E, 0x1E};

class ProgramEditor final : public StdForms {
public:
    // The caption can still read `file.path()`, because the base is initialised before `file_`
    // takes the file over.
    ProgramEditor(Runtime& runtime, const QString& name, const QString& caption, ProgramFile file, QString hint = {})
        : StdForms{runtime, name, caption + " - " + fileNameOf(file.path())}, file_(std::move(file)),
          hint_(std::move(hint)) {}

private:
    Result<> build() override {
        using namespace layout;
        // Comes first, as `showLine` and the connection below need the edit box.
        makeEdit();
        status_ = label("Status", "");
        // A long error message is cut off instead of widening the form.
        status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line_ = label("Line", "");
        connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, [this] { showLine(); });
        showLine();

        auto* checker = button("checkbtn", runtime().text("檢查語法\\<K", "Chec\\<k syntax"), [this] { check(); });
        auto* saver = button("savebtn", runtime().text("存檔\\<S", "\\<Save"), [this] { save(); });
        escapeButton = button("closebtn", "", [this] { leave(); })->setPicture("closebtn.jpg");
        // The shortcut clicks the button, so key and mouse take the same way into `save`.
        connect(new QShortcut{QKeySequence::Save, this}, &QShortcut::activated, saver, &QAbstractButton::click);
        setLayout(column({edit_, status_,
                          row({line_, stretch, checker->setPicture("check.png"), saver->setPicture("qnsave.bmp"),
                               escapeButton.get()})}));
        return {};
    }

    /// Without a start-up hook: this is where a broken one is mended.
    Result<> initForm1() override {
        setBackColor(*this, formColor(runtime()));
        resize(860, 600);
        centre();
        return {};
    }

    void makeEdit() {
        edit_ = new QPlainTextEdit{file_.text(), this};
        edit_->setObjectName("Edit1");
        QFont font = edit_->font();
        font.setFamilies({"WenQuanYi Zen Hei Mono", "monospace"});
        edit_->setFont(font);
        edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit_->setTabStopDistance(4 * edit_->fontMetrics().horizontalAdvance(' '));
        edit_->setPlaceholderText(hint_);
        // Connected only once the text is in place: `status_` is still null at this point, and
        // `showStatus` uses it.
        connect(edit_, &QPlainTextEdit::textChanged, this, [this] { showStatus({}); });
    }

    /// `toPlainText` would turn no-break spaces into blanks.
    QString source() const { return edit_->document()->toRawText().replace(QChar::ParagraphSeparator, '\n'); }

    // Blocks count from 0, the lines shown to the user from 1.
    void showLine() { line_->setText(lineName(edit_->textCursor().blockNumber() + 1)); }
    QString lineName(int line) const { return runtime().text("第 %1 行", "Line %1").arg(line); }

    void showStatus(const QString& text, const std::optional<SyntaxError>& error = {}) {
        setForeColor(*status_, error ? faultInk : look::ink);
        status_->setText(error ? text + lineName(error->line) + ": " + error->message : text);
        edit_->setExtraSelections({});
        if (!error)
            return;
        const int block = std::clamp(error->line, 1, edit_->blockCount()) - 1;
        QTextEdit::ExtraSelection mark{QTextCursor{edit_->document()->findBlockByNumber(block)}, {}};
        mark.format.setBackground(faultyLine);
        // The cursor selects no characters, so this property is what colours the row over its full
        // width.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        edit_->setExtraSelections({mark});
        edit_->setTextCursor(mark.cursor);
        edit_->setFocus();
    }

    // Checks the text as typed; the file is neither read nor written.
    void check() {
        const std::optional<SyntaxError> error = ScriptEngine::checkSyntax(source());
        showStatus(error ? "" : runtime().text("語法正確", "No syntax errors"), error);
    }

    /// A faulty program is saved too, so that no work is lost. True when it is saved and sound.
    bool save() {
        if (!succeeded(runtime(), file_.save(source())))
            return false;
        const std::optional<SyntaxError> error = ScriptEngine::checkSyntax(source());
        showStatus(runtime().text("已存檔。", "Saved. "), error);
        return !error;
    }

    void leave() {
        // An unchanged text counts as a No, so the question is skipped. Both sides use line feeds,
        // so a CRLF file does not look changed.
        const Answer answer = source() == file_.text() ? Answer::No
                                                       : msgbox(runtime(), "Z程式已修改,是否存檔?",
                                                                "ZThe program has been changed. Save it?");
        // After a Yes the form closes only if the script is sound. A faulty one is saved but stays
        // open with its line marked; leaving again then closes it without a question, as nothing
        // differs any more. An answer other than Yes or No keeps the form open.
        if (answer == Answer::No || (answer == Answer::Yes && save()))
            release();
    }

    ProgramFile file_;
    QString hint_;
    QPlainTextEdit* edit_ = nullptr;
    SLabel* status_ = nullptr;
    SLabel* line_ = nullptr;
};

} // namespace

Result<> editProgram(Runtime& runtime, const QString& name) {
    ProgramFile file = TRY(ProgramFile::open(runtime.paths(), name));
    ProgramEditor editor{runtime, "prgedit", runtime.text("程式編輯", "Program editor"), std::move(file)};
    TRY(editor.run());
    return {};
}

Result<> scr_stdadj(Runtime& runtime, const QString& cAdjPrgname) {
    ProgramFile file = TRY(ProgramFile::open(runtime.paths(), cAdjPrgname));
    // Serves as the placeholder of the edit box, so it is seen only while the script is empty and
    // never becomes part of it.
    const QString hint = runtime.text("// 此程式在畫面每次開啟時執行,例如: ooKey.caption = \"銷貨\";",
                                      "// Runs whenever the form opens, for instance: ooKey.caption = \"Sales\";");
    ProgramEditor editor{runtime, "scr_stdadj", runtime.text("程式調整", "Adjustment"), std::move(file), hint};
    TRY(editor.run());
    return {};
}

} // namespace qn
