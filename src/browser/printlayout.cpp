#include "browser/printlayout.h"

#include "browser/pagecanvas.h"
#include "core/clock.h"
#include "core/seams.h"

#include <QLocale>

namespace {

constexpr double pointsPerInch = 72;
constexpr double textSizePt = 9;
constexpr double marginPt = 8;
constexpr double bodyLeftPt = 24;
constexpr double bottomReservePt = 20;
constexpr double boxWidthPt = 150;
constexpr double boxTextInsetPt = 140;
constexpr int boxRows = 5;

// Turns lengths in points into device units.
struct Scale {
    double x;
    double y;
    double horizontal(double pt) const { return pt * x; }
    double vertical(double pt) const { return pt * y; }
};

// The baselines of a page's frame, in device units.
struct PageFrame {
    double bodyTop;
    double bottomLine;
};

// Lines end only at CR LF; an empty text has no lines at all.
QStringList printLines(const QString& text) {
    if (text.isEmpty())
        return {};
    return text.split(QStringLiteral("\r\n"));
}

// The caption at the left of every page's top line: the program's title.
QString printCaption() {
    return QStringLiteral("VornU-Viewer (" VORNU_VERSION ")");
}

void useStandardPen(PageCanvas& page, const Scale& scale) {
    page.setPenSize(scale.horizontal(1), scale.vertical(1));
    page.setTextSize(scale.vertical(textSizePt));
}

// Draws the top and bottom lines of page `pageNumber` in the page's own font.
PageFrame drawFrame(PageCanvas& page, const Scale& scale, int pageNumber) {
    useStandardPen(page, scale);
    page.setColor(Qt::black);
    const double width = page.width();
    const double rightMargin = width - scale.horizontal(marginPt);
    const double textHeight = page.textHeight();
    const double ascent = page.textAscent();

    const double topLine = scale.vertical(marginPt) + ascent;
    page.drawString(printCaption(), scale.horizontal(marginPt), topLine);
    const QString date =
        QLocale::system().toString(seams::get<Clock>().now().date(), QLocale::ShortFormat);
    page.drawString(date, rightMargin - page.stringWidth(date), topLine);

    const double bottomLine = page.height() - scale.vertical(marginPt) - textHeight + ascent;
    page.drawString(QStringLiteral("Sivu ") + QString::number(pageNumber),
                    scale.horizontal(marginPt), bottomLine);
    const QString product = QStringLiteral("VornU");
    page.drawString(product, rightMargin - page.stringWidth(product), bottomLine);

    return {topLine + 3 * textHeight, bottomLine};
}

// Draws the box of header lines at the top right, its top edge on the first body baseline.
void drawHeaderBox(PageCanvas& page, const Scale& scale, double top,
                   const QStringList& headerLines) {
    const double textHeight = page.textHeight();
    const double ascent = page.textAscent();
    const double rowHeight = textHeight + ascent;
    const double left = page.width() - scale.horizontal(boxWidthPt);
    const double right = page.width() - scale.horizontal(marginPt);
    const double bottom = top + boxRows * rowHeight;

    page.drawLine(left, top, right, top);
    page.drawLine(left, top, left, bottom);
    page.drawLine(right, bottom, left, bottom);
    page.drawLine(right, bottom, right, top);

    page.setPenSize(scale.horizontal(0.5), scale.vertical(0.5));
    for (int row = 1; row < boxRows; ++row)
        page.drawLine(left, top + row * rowHeight, right, top + row * rowHeight);
    useStandardPen(page, scale);

    const double textLeft = page.width() - scale.horizontal(boxTextInsetPt);
    for (int row = 0; row < boxRows; ++row)
        page.drawString(headerLines.value(row), textLeft,
                        top + scale.vertical(2) + (row + 1) * textHeight + row * ascent);
}

// Draws lines from `next` on in the body font until the text or the page ends; returns the index
// of the first line left for the next page.
qsizetype drawBody(PageCanvas& page, const Scale& scale, const PageFrame& frame,
                   const QStringList& lines, qsizetype next) {
    const double limit = frame.bottomLine - scale.vertical(bottomReservePt);
    double y = frame.bodyTop;
    while (next < lines.size()) {
        page.drawString(lines.at(next), scale.horizontal(bodyLeftPt), y);
        y += page.textHeight();
        ++next;
        if (y > limit)
            break;
    }
    return next;
}

QFont bodyFont() {
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    return courier;
}

} // namespace

void PrintExample(PageCanvas* graphics, const PageResolution& setup, const QString& text,
                  const QStringList& headerLines) {
    const QStringList lines = printLines(text);
    if (!graphics)
        return;
    PageCanvas& page = *graphics;
    const Scale scale{setup.horizontal / pointsPerInch, setup.vertical / pointsPerInch};

    qsizetype next = 0;
    for (int pageNumber = 1;; ++pageNumber) {
        const PageFrame frame = drawFrame(page, scale, pageNumber);
        if (pageNumber == 1)
            drawHeaderBox(page, scale, frame.bodyTop, headerLines);

        const QFont pageFont = page.font();
        page.setFont(bodyFont());
        next = drawBody(page, scale, frame, lines, next);
        if (next >= lines.size())
            return;
        page.setFont(pageFont);
        page.nextPage();
    }
}
