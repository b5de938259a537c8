#pragma once

#include <QString>

namespace loggerdumpfixture {

// The memory dump of a first-generation logger as the serial reader hands it to the converter:
// a banner, then records "e" job,point,day,month,machine,method, each followed by its data lines
// "f" depth,value,value,soil code, with methods "1" to "5", until the text holds at least
// `characters` characters. The same seed gives the same text.
QString text(qsizetype characters, quint64 seed);

} // namespace loggerdumpfixture
