#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The raw data line of a sounding file that one logger data line becomes, by the template of the
// logger's method text.
namespace loggerdataline {

// Method texts "1" to "5" have a template; data lines of any other method are not written.
bool hasTemplate(const QString& method);

// Appends to `text` the 26-field raw data line for the logger fields d0 (depth), d1 and d2
// (measured values) and d3 (soil code of the depth, which also picks the variant of methods "1"
// and "2"), with the two-digit soil code `soilCode`, without a line end. Needs a method with a
// template and at least four fields.
void appendRawDataLine(QString& text, const QString& method, const QList<QStringView>& fields,
                       const QString& soilCode);

} // namespace loggerdataline
