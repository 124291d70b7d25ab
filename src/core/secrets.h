#pragma once

#include "core/positions.h"

#include <QStringList>

#include <array>

namespace qn {

// What is listed here is sealed in the settings file, and must never be shown or logged.

inline constexpr std::array secretFields{setting::mailPassword,   setting::uploadPassword, setting::downloadPassword,
                                         setting::importPassword, setting::cloudKey,       setting::cloudSecret,
                                         setting::posSerial};

inline const QStringList secretVariables{"_xcpyaeskey", "_xcpyaespwd", "_xftppwd", "_xmifarekey", "_xnowpwd"};

bool isSecret(Switch position);
/// In any case. Not so the settings strings, of which only parts are secret.
bool isSecret(const QString& variable);

} // namespace qn
