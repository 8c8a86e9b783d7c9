// Value ranges, plot area, ticks, titles, value-to-pixel mapping, summary lines and zone markers of a plot.
#include "plot/PlotLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel offset truncated toward zero like (int), kept where the conversion is defined.
int safePixel(double value) {
    // NaN fails every comparison, so it is caught before the clamp. Clamping to ±maxPlotCoordinate
    // before the cast keeps infinities and huge offsets inside int range. The cast then truncates
    // toward zero, so 2.7 gives 2 and -2.7 gives -2.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(value, -maxPlotCoordinate, maxPlotCoordinate));
}

// The finite-difference test rejects pairs like -1e308..1e308, whose span overflows to infinity
// and would make the per-pixel scale infinite.
bool properRange(double low, double high) {
    return std::isfinite(low) && std::isfinite(high) && low < high && std::isfinite(high - low);
}

int textWidth(const TextMetrics &metrics, const std::string &text) {
    return metrics.width ? std::max(metrics.width(text), 0) : 0;
}

} // namespace

ValueRange displayRange(double low, double high) {
    if (properRange(low, high))
        return {low, high};
    // Worked: low = high = 20 gives half 1, so [19, 21]. low = high = 0 gives half 0, which is no
    // proper range, so half 1 is tried and gives [-1, 1]. A value so large that neither half
    // changes it falls through to [0, 1].
    if (std::isfinite(low) && low == high) {
        for (double half : {std::fabs(low) * 0.05, 1.0})
            if (properRange(low - half, low + half))
                return {low - half, low + half};
    }
    return {0, 1};
}

int PlotLayout::xToPixel(double x) const {
    // Worked: xLow 0, xPerPixel 0.5, plotLeft 40, x = 3 gives offset 6 and pixel 46. The sum is
    // clamped again because an offset near the bound plus plotLeft could pass it.
    const double offset = (x - xLow) / xPerPixel;
    return std::isnan(offset)
               ? -maxPlotCoordinate
               : std::clamp(safePixel(offset) + plotLeft, -maxPlotCoordinate, maxPlotCoordinate);
}

// This is not an exact inverse of xToPixel, because xToPixel truncates.
double PlotLayout::pixelToX(int pixel) const {
    return (pixel - plotLeft) * xPerPixel + xLow;
}

// Pixel rows grow downward while y grows upward, so the offset is subtracted from plotBottom.
// Worked: yLow 0, yPerPixel 0.25, plotBottom 300, y = 10 gives offset 40 and pixel 260.
int PlotLayout::yToPixel(double y) const {
    const double offset = (y - yLow) / yPerPixel;
    return std::isnan(offset)
               ? -maxPlotCoordinate
               : std::clamp(plotBottom - safePixel(offset), -maxPlotCoordinate, maxPlotCoordinate);
}

double PlotLayout::xResolution() const {
    return std::fabs(pixelToX(2) - pixelToX(1));
}

// Worked: span 7 with maxIntervals 10 gives rough 0.7 and power 0.1. The factors give 0.1, 0.2 and
// 0.5, all too small, then 1.0, so the step is 1 with 7 intervals. The 1e-9 tolerance lets a rough
// value that rounding put just above a round step still pick that step. maxIntervals below 1
// counts as 1.
double roundTickStep(double span, int maxIntervals) {
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double rough = span / std::max(maxIntervals, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

double smallerRoundStep(double step) {
    // The 1e-9 keeps a step such as 1000, whose log10 may come out as 2.999…, in the right decade.
    // Worked: 0.5 has mantissa 5 and gives 0.2; 0.2 gives 0.1; 0.1 has mantissa 1 and gives 0.05.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    return mantissa > 4.5 ? 2 * power : mantissa > 1.5 ? power : power / 2;
}

std::vector<double> roundTickValues(double low, double high, double step) {
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high))
        return values;
    // The slack widens the range by a billionth of a step, so ends that are multiples but are off
    // by rounding are kept. Worked: low -0.25, high 1, step 0.5 gives k from 0 to 2, so 0, 0.5 and
    // 1.
    const double slack = step * 1e-9;
    const double first = std::ceil((low - slack) / step), last = std::floor((high + slack) / step);
    // The size check caps the list at 1001 values, which bounds the loop when a tiny step meets a
    // wide range.
    for (double k = first; k <= last && values.size() <= 1000; k += 1)
        values.push_back(k * step + 0.0); // + 0.0 turns -0 into 0, which labels without a sign
    return values;
}

TickFormat roundTickFormat(double step, double low, double high) {
    TickFormat format = tickFormatForStep(step);
    if (format.exponent) {
        // Enough digits that neighbouring ticks read differently: those of the largest value down to the
        // step's.
        const double largest = std::max(std::fabs(low), std::fabs(high));
        // Worked: largest 1e8 with step 100 gives 8 - 2 = 6 decimals. A zero largest value gives
        // 2, and the result is always clamped to 2..15.
        const int digits =
            largest > 0 ? static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step)))
                        : 2;
        format.decimals = std::clamp(digits, 2, 15);
    }
    return format;
}

namespace {
// The round ticks of the step, made finer until at least two lie in the range (so an axis always has a
// scale).
std::vector<double> atLeastTwoTicks(double low, double high, double &step) {
    std::vector<double> values = roundTickValues(low, high, step);
    // A range shorter than the step can hold zero or one multiple. Worked: 0.3..0.7 with step 1
    // has none, 0.5 has one, and 0.2 gives 0.4 and 0.6. The step is updated through the reference,
    // so the caller's format and count match the returned ticks. After six passes fewer than two
    // values may still come back.
    for (int finer = 0; values.size() < 2 && finer < 6; finer++) {
        step = smallerRoundStep(step);
        values = roundTickValues(low, high, step);
    }
    return values;
}

int widestLabel(const TextMetrics &metrics, const std::vector<double> &values, const TickFormat &format) {
    int widest = 0;
    for (double value : values)
        widest = std::max(widest, textWidth(metrics, formatTick(value, format)));
    return widest;
}
} // namespace

PlotLayout computePlotLayout(int canvasWidth, int canvasHeight, bool showAxes, ValueRange x, ValueRange y,
                             const std::string &xTitle, const std::string &yTitle,
                             const TextMetrics &metrics) {
    PlotLayout layout;
    layout.canvasWidth = canvasWidth;
    layout.canvasHeight = canvasHeight;
    layout.showAxes = showAxes;
    // The ranges are normalised first, so every span below is positive and finite.
    x = displayRange(x.low, x.high);
    y = displayRange(y.low, y.high);
    layout.xLow = x.low;
    layout.xHigh = x.high;
    layout.yLow = y.low;
    layout.yHigh = y.high;
    const int h = std::max(metrics.height, 0);
    // The y ticks are chosen before the margins, because the widest y label sets the left margin.
    layout.yTickStep = roundTickStep(y.high - y.low, 10);
    const std::vector<double> yValues = atLeastTwoTicks(y.low, y.high, layout.yTickStep);
    layout.yFormat = roundTickFormat(layout.yTickStep, y.low, y.high);
    layout.yTickCount = std::max(static_cast<int>(yValues.size()) - 1, 1);
    // This x step is provisional: it only measures label widths, for the right margin and for how
    // many x labels fit. The final x step is chosen once the plot width is known.
    const double xRoughStep = roundTickStep(x.high - x.low, 10);
    const TickFormat xRoughFormat = roundTickFormat(xRoughStep, x.low, x.high);
    const int yLabelWidth = widestLabel(metrics, yValues, layout.yFormat);
    const int xLabelWidth =
        std::max(widestLabel(metrics, roundTickValues(x.low, x.high, xRoughStep), xRoughFormat), 1);
    layout.yTitle = yTitle.empty() ? " " : yTitle;
    // The rotated title's box is 1.25 line heights wide (h 16 gives 20). Its height is the text's
    // measured width.
    layout.yTitleWidth = h * 100 / 80;
    layout.yTitleHeight = textWidth(metrics, layout.yTitle);

    layout.plotTop = h;
    // Worked: title width 20 and widest y label 30 give plotLeft 75.
    const int left = showAxes ? layout.yTitleWidth + yLabelWidth + 25 : 0;
    const int right = showAxes ? 3 * xLabelWidth / 4 : 10;
    layout.plotBottom = showAxes ? canvasHeight - 2 * h - 15 : canvasHeight;
    layout.plotLeft = left;
    layout.plotRight = canvasWidth - right;
    // At least 1, so the per-pixel scales stay finite when the margins use up the whole canvas.
    const int plotWidth = std::max(layout.plotRight - layout.plotLeft, 1);
    const int plotHeight = std::max(layout.plotBottom - layout.plotTop, 1);

    // As many x intervals as labels fit side by side, at most 10, at round values.
    layout.xTickStep = roundTickStep(x.high - x.low, std::clamp(plotWidth / xLabelWidth - 1, 1, 10));
    const std::vector<double> xValues = atLeastTwoTicks(x.low, x.high, layout.xTickStep);
    layout.xFormat = roundTickFormat(layout.xTickStep, x.low, x.high);
    layout.xTickCount = std::max(static_cast<int>(xValues.size()) - 1, 1);
    // The scale spans the whole range, so xLow maps to plotLeft and xHigh to plotLeft + plotWidth.
    layout.xPerPixel = (x.high - x.low) / plotWidth;
    layout.yPerPixel = (y.high - y.low) / plotHeight;
    // Without axes the steps, formats, counts and scales are still set, but no ticks or titles are
    // placed.
    if (!showAxes)
        return layout;

    for (double value : yValues) {
        Tick tick;
        tick.pixel = layout.yToPixel(value);
        tick.label.text = formatTick(value, layout.yFormat);
        tick.label.width = textWidth(metrics, tick.label.text);
        // The label ends 2 pixels left of the tick mark, and it is centred vertically on the tick.
        tick.label.left = layout.plotLeft - layout.tickLength - 2 - tick.label.width;
        tick.label.top = tick.pixel - h / 2;
        layout.yTicks.push_back(tick);
    }
    for (double value : xValues) {
        Tick tick;
        tick.pixel = layout.xToPixel(value);
        tick.label.text = formatTick(value, layout.xFormat);
        tick.label.width = textWidth(metrics, tick.label.text);
        // The label is centred horizontally on its tick, just below the tick mark.
        tick.label.left = tick.pixel - tick.label.width / 2;
        tick.label.top = layout.plotBottom + layout.tickLength + 2;
        layout.xTicks.push_back(tick);
    }
    layout.xTitle.text = xTitle;
    layout.xTitle.width = textWidth(metrics, xTitle);
    layout.xTitle.left = layout.plotLeft + (plotWidth - layout.xTitle.width) / 2;
    layout.xTitle.top = canvasHeight - h / 2 - metrics.ascent;
    layout.yTitleLeft = 0;
    // The rotated title is centred vertically on the plot area.
    layout.yTitleTop = layout.plotTop + (plotHeight - layout.yTitleHeight) / 2;
    return layout;
}

std::vector<PlacedText> summaryTextLines(const std::string &text, int position, const PlotLayout &layout,
                                         const TextMetrics &metrics) {
    std::vector<PlacedText> lines;
    // find gives npos on the last piece, and min turns that into the text's end. start then steps
    // past the end, so a final line end adds no line. "a\n\nb" gives "a", "" and "b", and empty
    // text gives no lines.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        PlacedText line;
        line.text = text.substr(start, end - start);
        line.width = textWidth(metrics, line.text) + 4;
        lines.push_back(line);
        start = end + 1;
    }
    int widest = 0;
    for (const PlacedText &line : lines)
        widest = std::max(widest, line.width);
    const int plotWidth = layout.plotRight - layout.plotLeft;
    // Worked: plotLeft 60, plotRight 460 and widest 100 give left 210.
    const int left = position == 2 ? layout.plotLeft + (plotWidth - widest) / 2
                                   : (layout.plotLeft < 0 ? 10 : layout.plotLeft);
    const int h = std::max(metrics.height, 0);
    // Worked: 3 lines with h 14 under position 3 start at plotBottom - 42.
    int top = position == 3 ? layout.plotBottom - static_cast<int>(lines.size()) * h : layout.plotTop;
    for (PlacedText &line : lines) {
        line.left = left;
        line.top = top;
        top += h;
    }
    return lines;
}

MarkerTriangle markerTriangle(int x, int size, int canvasHeight) {
    const int bottom = canvasHeight - 1, half = size / 2;
    // Worked: x 100, size 10, canvasHeight 200 give apex (100, 190) and base (95, 199)–(105, 199).
    // An odd size loses its remainder in half, so 7 gives 3.
    return {{x, x - half, x + half}, {canvasHeight - size, bottom, bottom}};
}
