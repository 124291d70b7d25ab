#pragma once

#include "platform/script/script_engine.h"

#include <QJSValue>
#include <QObject>

#include <deque>

namespace qn {

/// Gives our values, functions and objects their form in a script.
class ScriptBridge final : public QObject {
    Q_OBJECT

public:
    explicit ScriptBridge(QJSEngine& engine);

    QJSValue wrap(const Value& value) const;
    QJSValue wrap(ScriptEngine::Function function);
    QJSValue wrap(QObject* object);
    /// Null for what has no meaning outside the script.
    static Value unwrap(const QJSValue& value);

    // For the wrappers; scripts never see the bridge itself.
    Q_INVOKABLE QJSValue call(int function, const QJSValue& arguments);
    Q_INVOKABLE QObject* below(QObject* parent, const QString& name) const;

private:
    QJSValue wrapper(const QString& kind, const QJSValue& wrapped);

    QJSEngine& engine_;
    QJSValue wrappers_;
    std::deque<ScriptEngine::Function> functions_;
};

} // namespace qn
