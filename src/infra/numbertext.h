#pragma once

#include <QString>
#include <QStringView>

// Numbers as the export, the preview and the header panels write them, the same in every
// system language: "." is always the decimal point.
namespace numbertext {

// The value written by a number picture such as "##.00", "###", "###.0", "####", "####.0",
// "##.000" or "#.##". "#" is a digit position that shows only a significant digit, "0" one that
// always shows a digit, "." the decimal point, which is always written when the picture has one.
// The value is rounded to the picture's decimals; digits before the point are never cut; a
// negative value gets "-" in front unless it rounds to zero. A picture without a point writes
// "0" for a value that rounds to 0, so a column never vanishes. A value that is not finite
// writes "-".
QString withPicture(double value, QStringView picture);

// The value without a picture: the shortest plain decimal that reads back to the same double,
// with no exponent and no trailing zeros ("12", "0.25", "-1718000000"); zero is "0", never
// "-0"; a value that is not finite writes "-".
QString plain(double value);

} // namespace numbertext
