/*
 * Loads a script with its CRLF line ends turned into line feeds, and turns them back on saving.
 * The syntax check reads through the same `open`, so it judges the text an editor would show.
 */
#include "output/programs/program_file.h"

#include "platform/base/durable_file.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"

namespace qn {

namespace {
struct ProgramFileTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgramFileTexts)
};
} // namespace

Result<ProgramFile> ProgramFile::open(const Paths& paths, const QString& name) {
    const std::optional<QString> found = TRY(findScript(paths, name));
    ProgramFile file;
    // When no script is found, this is the path where `save` will create it.
    file.path_ = found.value_or(paths.real("prg\\" + name + ".js"));
    if (!found)
        return file;
    const std::string bytes = TRY(readBounded(*found, largestScript));
    if (!QByteArrayView{bytes}.isValidUtf8())
        return fail(Error::Invalid,
                    ProgramFileTexts::tr("%1: the script is not saved as UTF-8; save it as UTF-8").arg(*found));
    file.exists_ = true;
    // A single CRLF is enough: a file with mixed line ends is saved with CRLF throughout.
    file.carriageReturns_ = bytes.contains("\r\n");
    file.text_ = QString::fromStdString(bytes).replace("\r\n", "\n");
    return file;
}

Result<> ProgramFile::save(const QString& text) {
    TRY(makeFolder(folderOf(path_)));
    TRY(replaceFile(path_, (carriageReturns_ ? QString{text}.replace("\n", "\r\n") : text).toStdString()));
    // Updated only after the write has succeeded, so `text()` remains what was last loaded or
    // saved.
    text_ = text;
    exists_ = true;
    return {};
}

Result<> compileProgram(const Paths& paths, const QString& name) {
    const ProgramFile file = TRY(ProgramFile::open(paths, name));
    // `open` takes a missing script for an empty one, so it has to be told apart here.
    if (!file.exists())
        return fail(Error::Missing, ProgramFileTexts::tr("%1: there is no such file").arg(file.path()));
    if (const std::optional<SyntaxError> error = ScriptEngine::checkSyntax(file.text()))
        return fail(Error::Invalid,
                    ProgramFileTexts::tr("%1, line %2: %3").arg(file.path()).arg(error->line).arg(error->message));
    return {};
}

} // namespace qn
