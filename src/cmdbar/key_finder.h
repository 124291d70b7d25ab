#pragma once

#include "platform/sql/database.h"

namespace qn {

class Runtime;

/// Asks for keys of the master table by SQL: of the server, or of the local tables when a form works over client
/// views. The host's condition is statement text; the key, the company and the data groups travel as values.
class KeyFinder {
public:
    struct Query {
        QString table;   ///< `psqlmaindbf`
        QString field;   ///< the key field
        QString where;   ///< the host's condition, "where" and all; blank for none
        bool company;    ///< only the rows of `_xStitleno`, when `_xcpymk` is 1
        bool dataGroups; ///< only the rows whose trimmed `dtgno` lies within `_xdtglist`, when `_xdtgmark` is 1
    };

    KeyFinder(Runtime& runtime, Database& database, Query query)
        : runtime_(runtime), database_(database), query_(std::move(query)) {}

    // None when no row meets the condition or the key is null.
    Result<std::optional<Value>> least() { return ask("min", {}); }
    Result<std::optional<Value>> greatest() { return ask("max", {}); }
    Result<std::optional<Value>> below(const Value& key) { return ask("max", "<", key); }
    Result<std::optional<Value>> above(const Value& key) { return ask("min", ">", key); }

private:
    Result<std::optional<Value>> ask(const char* aggregate, const char* comparison = nullptr, const Value& key = {});

    Runtime& runtime_;
    Database& database_;
    Query query_;
};

} // namespace qn
