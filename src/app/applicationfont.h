#pragma once

#include <QFont>

// The font of every control that sets none of its own (labels, check boxes, fields, pop-ups):
// the designs' widths were drawn for Arial's metrics, which Liberation Sans shares, at 13 pixels;
// on macOS the system font, which the designs fit as well. Set once for the whole application.
QFont applicationFont();
