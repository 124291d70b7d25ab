/*
 * Runs script files and expressions in one JavaScript engine, with limits on computing time and
 * memory. The public methods pass their work to a `Machine`, which holds the engine, the bridge
 * that converts values, the compiled expressions and the watchdog. Files and expressions run
 * through `watched`, which arms the watchdog and turns an interruption or a lack of memory into a
 * failed result. Globals that are exposed or defined stay in the engine for later scripts. The
 * syntax check uses a separate engine of its own.
 */
#include "platform/script/script_engine.h"

#include "platform/base/file.h"
#include "platform/base/paths.h"
#include "platform/base/shared_folder.h"
#include "platform/base/tr.h"
#include "platform/script/script_bridge.h"
#include "platform/script/watchdog.h"

#include <QAbstractEventDispatcher>
#include <QJSEngine>
#include <QRegularExpression>

#include <atomic>
#include <new>

namespace qn {

namespace {
struct ScriptEngineTexts {
    Q_DECLARE_TR_FUNCTIONS(ScriptEngineTexts)
};
} // namespace

class ScriptEngine::Machine {
public:
    struct Expression {
        QJSValue function; ///< takes an object that holds the fields
        QStringList words; ///< those that may name a field
    };

    Machine() {
        // While a script waits in an event loop, for instance in a dialog that it opened, each
        // pause starts the counts anew. Without a running script nothing may be armed, as nothing
        // would stop it again.
        if (auto* events = QAbstractEventDispatcher::instance())
            QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, &engine, [this] {
                if (depth_ > 0)
                    allowed_ = watchdog_.start(patience, memory);
            });
    }

    // Calls nest when a function that a script calls runs another script. They share the limits of
    // the outermost call, which arms the watchdog when `depth_` leaves 0 and stops it when it
    // returns there.
    Result<QJSValue> watched(const std::function<QJSValue()>& work) {
        if (spoiled_)
            return fail(Error::Failed,
                        ScriptEngineTexts::tr("not run: an earlier script used up the memory; start the program "
                                              "again"));
        if (depth_++ == 0) {
            // Cleared before the start, since from then on the alarm may set it from the other
            // thread.
            tooMuchMemory_ = false;
            allowed_ = watchdog_.start(patience, memory);
        }
        QJSValue result;
        try {
            result = work();
        } catch (const std::bad_alloc&) {
            // The engine is left half way and may not run again; only the outermost call leaves it, so that no
            // script goes on in it.
            if (--depth_ > 0)
                throw;
            watchdog_.stop();
            spoiled_ = true;
            return fail(Error::Failed,
                        ScriptEngineTexts::tr("stopped: it used up the memory; the program goes on without it"));
        }
        // Stopped before the flag is read: a late alarm could otherwise interrupt the next script.
        if (--depth_ == 0)
            watchdog_.stop();
        if (!engine.isInterrupted())
            return result;
        // An inner call leaves the flag set, so that the script around it stops too. The outermost
        // clears it, or the next script would be interrupted at once.
        engine.setInterrupted(depth_ > 0);
        if (tooMuchMemory_)
            return fail(Error::Failed, ScriptEngineTexts::tr("stopped: it took more than %1 MB of memory")
                                           .arg(QString::number(allowed_ >> 20)));
        return fail(Error::Failed, ScriptEngineTexts::tr("interrupted: it ran for too long"));
    }

    Result<Expression> compiled(const QString& text) {
        // The words are kept with the function, so globals that are defined later do not change
        // which of them may name a field. An expression that failed to compile is not kept.
        if (const auto known = expressions_.constFind(text); known != expressions_.cend())
            return *known;
        // `with` makes the fields of the argument look like variables, and other names fall
        // through to the globals. The line break keeps a closing remark, as in `price * 2 // net`,
        // from swallowing the bracket.
        const QString source = "(function () { with (arguments[0]) return (" + text + "\n); })";
        Expression expression{TRY(watched([&] { return engine.evaluate(source); }))};
        if (!expression.function.isCallable())
            return fail(Error::Invalid, expression.function.toString());
        // The Unicode option lets `\w` match letters beyond ASCII, so a field such as `größe` is
        // found whole.
        static const QRegularExpression word{R"(\w+)", QRegularExpression::UseUnicodePropertiesOption};
        for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
            // A field `date` or `number` must not hide `Date` or `Number`.
            const QString name = match.captured();
            // So `date` stays a candidate, `Date` is dropped as a global, and `Price` stays
            // because no global has that name.
            if (name == name.toLower() || !engine.globalObject().hasOwnProperty(name))
                expression.words << name;
        }
        expression.words.removeDuplicates();
        return *expressions_.insert(text, expression);
    }

    Result<Value> evaluate(const QString& text, const Row& row) {
        const Expression expression = TRY(compiled(text));
        QJSValue fields = engine.newObject();
        // Names in a script depend on case, so each field is set under the spelling that the
        // expression uses. Fields that it does not mention are never converted.
        for (const QString& word : expression.words)
            if (const Field* field = row.structure().find(word))
                fields.setProperty(word, bridge.wrap(row.value(*field)));
        const QJSValue result = TRY(watched([&] { return expression.function.call({fields}); }));
        if (result.isError())
            return fail(Error::Invalid, result.toString());
        return ScriptBridge::unwrap(result);
    }

    QJSEngine engine;
    // Declared after the engine, so that the script values it holds are released before the engine
    // goes.
    ScriptBridge bridge{engine};
    std::chrono::milliseconds patience{10'000};
    std::int64_t memory = std::int64_t{1} << 30;

private:
    QHash<QString, Expression> expressions_;
    int depth_ = 0; ///< a function that a script calls may run another
    bool spoiled_ = false;
    std::int64_t allowed_ = 0; ///< what the running script may take
    // Written by the watchdog's thread and read by the script's.
    std::atomic<bool> tooMuchMemory_ = false;
    // Last, so that it is destroyed first: its thread has ended before the engine and the flag
    // that the alarm uses are gone. It measures the thread that makes the `Machine`, so scripts
    // must run on that one.
    Watchdog watchdog_{[this](Watchdog::Cause cause) {
        // The cause is set before the interruption, so that `watched` finds it once it sees the
        // engine interrupted.
        tooMuchMemory_ = cause == Watchdog::Cause::TooMuchMemory;
        engine.setInterrupted(true);
    }};
};

namespace {

/// The script engine's reason in the user's words, with its own as the detail where it is not plain.
QString reasonOf(const QJSValue& thrown) {
    static const QRegularExpression undefinedName{R"(^ReferenceError: (\S+) is not defined$)"};
    QString said = thrown.toString();
    // What the script throws itself is in its writer's words.
    if (!thrown.isError())
        return said;
    if (const QRegularExpressionMatch name = undefinedName.match(said); name.hasMatch())
        return ScriptEngineTexts::tr("%1 is not defined").arg(name.captured(1));
    if (thrown.errorType() == QJSValue::SyntaxError)
        return ScriptEngineTexts::tr("the script is not written correctly (%1)").arg(said);
    return ScriptEngineTexts::tr("the script stopped with an error (%1)").arg(said);
}

} // namespace

Result<std::optional<QString>> findScript(const Paths& paths, const QString& name) {
    // The name becomes part of a path, and `..` could lead out of `prg`.
    if (!isPlainName(name) || name.contains(".."))
        return fail(Error::Invalid, ScriptEngineTexts::tr("\"%1\" is not the name of a program").arg(name));
    return paths.find("prg\\" + name + ".js");
}

ScriptEngine::ScriptEngine() : machine_(std::make_unique<Machine>()) {}

// Defined here because the pointer can only delete a `Machine` whose definition is known.
ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::expose(const QString& name, QObject* object) {
    machine_->engine.globalObject().setProperty(name, machine_->bridge.wrap(object));
}

// Defining a name again replaces the global, but the bridge keeps the earlier function as long as
// it lives.
void ScriptEngine::define(const QString& name, Function function) {
    machine_->engine.globalObject().setProperty(name, machine_->bridge.wrap(std::move(function)));
}

void ScriptEngine::setVariable(const QString& name, const Value& value) {
    machine_->engine.globalObject().setProperty(name, machine_->bridge.wrap(value));
}

Value ScriptEngine::variable(const QString& name) const {
    return ScriptBridge::unwrap(machine_->engine.globalObject().property(name));
}

Result<Value> ScriptEngine::runFile(const QString& realPath) {
    const std::string bytes = TRY(readBounded(realPath, largestScript));
    const QString source = QString::fromStdString(bytes);
    // The conversion replaces malformed bytes without a word, so the bytes themselves are checked.
    if (!QByteArrayView{bytes}.isValidUtf8())
        return fail(Error::Invalid, ScriptEngineTexts::tr("%1: a script must be saved as UTF-8").arg(realPath));
    QStringList thrownAt;
    const Result<QJSValue> result =
        machine_->watched([&] { return machine_->engine.evaluate(source, realPath, 1, &thrownAt); });
    if (!result)
        return fail(realPath, result.error());
    // A thrown text or number is no error object and shows only in the trace, so both are asked. A
    // script whose last value is an error object counts as failed too.
    if (thrownAt.isEmpty() && !result->isError())
        return ScriptBridge::unwrap(*result);
    // Each entry is function:line:column:file; those of our wrappers have no file.
    const QStringList inFile = thrownAt.filter(".js", Qt::CaseInsensitive);
    const QString line = inFile.isEmpty() ? result->property("lineNumber").toString() : inFile[0].section(':', 1, 1);
    return fail(Error::Invalid, ScriptEngineTexts::tr("%1, line %2: %3").arg(realPath, line, reasonOf(*result)));
}

Result<Value> ScriptEngine::evaluate(const QString& expression, const Row& row) {
    const QString text = expression.trimmed();
    // This path does not enter the engine, so it also works after a script has used up the memory.
    if (const Field* field = row.structure().find(text))
        return row.value(*field);
    // Only as the whole text: within a longer expression these marks reach the engine as they are.
    for (const bool truth : {true, false})
        if (text.compare(QLatin1String{truth ? ".t." : ".f."}, Qt::CaseInsensitive) == 0)
            return truth;
    const Result<Value> value = machine_->evaluate(text, row);
    return value ? value : fail(text, value.error());
}

std::optional<SyntaxError> ScriptEngine::checkSyntax(const QString& source) {
    // All of it is compiled before the first statement runs.
    QJSEngine engine;
    // When the source compiles, the first statement throws a plain 0, which is no error object,
    // and nothing after it runs. A syntax error prevents even that and comes back as an error. The
    // prefix has no line break, so line numbers stay right.
    const QJSValue thrown = engine.evaluate("throw 0;" + source);
    if (!thrown.isError())
        return {};
    return SyntaxError{thrown.property("lineNumber").toInt(), thrown.property("message").toString()};
}

// Both limits are read when the watchdog starts, so a change made during a script counts from its
// next wait, or else from the next script.
void ScriptEngine::setPatience(std::chrono::milliseconds patience) {
    machine_->patience = patience;
}

void ScriptEngine::setMemoryLimit(std::int64_t bytes) {
    machine_->memory = bytes;
}

} // namespace qn
