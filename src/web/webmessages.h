#pragma once

#include <QString>

// The messages of the web storage's exchange, the same in every language.
namespace webmessages {

inline const QString timeout = QStringLiteral("timeout");
inline const QString downloadFailed = QStringLiteral("Lataus epäonnistui");
inline const QString saveFailed = QStringLiteral("Tallennus epäonnistui");
inline const QString saved = QStringLiteral("Tallennettu");

} // namespace webmessages
