/*
 * The fallback ScaleFactor reads the widget's own device pixel ratio, fractional ratios included;
 * one instance serves all widgets.
 */
#include "widgets/scalefactor.h"

#include <QWidget>

namespace {

class WindowScaleFactor final : public ScaleFactor {
public:
    double of(const QWidget& widget) const override { return widget.devicePixelRatioF(); }
};

} // namespace

ScaleFactor& ScaleFactor::fallback() {
    static WindowScaleFactor scaleFactor;
    return scaleFactor;
}
