#pragma once
// The boundary between the core's CP1252 strings and Qt's QString.

#include <QString>
#include <string>

namespace teclora {

QString toQString(const std::string& cp1252);
// Characters that CP1252 lacks become the code page's default character.
std::string fromQString(const QString& text);
// One character typed by the learner: its CP1252 byte, or -1 when the code page has no such character
// (such a key matches nothing).
int qcharToCp1252(QChar c);

}  // namespace teclora
