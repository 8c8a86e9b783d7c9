// The axis finder: two attempts per axis end, the corner checks, the length minimum and the failure texts.
#include "axis/AxisFinder.h"

namespace {

// The first and second attempt along one line of the picture. The walk from the corner follows the axis
// run; a long enough run ends at its last axis pixel. Otherwise the scan from the far side takes the
// first axis pixel it meets. Positions are image pixels along the line; none when the scan finds nothing.
template <class IsAxis>
long long axisEnd(IsAxis isAxis, long long corner, int walkStep, long long scanFrom, long long scanTo) {
    long long p = corner;
    while (isAxis(p))
        p += walkStep;
    if ((p - corner) * walkStep >= minimumAxisLength)
        return p - walkStep;
    for (p = scanFrom; (p - scanTo) * walkStep > 0; p -= walkStep)
        if (isAxis(p))
            return p;
    return -1;
}

} // namespace

AxisEnds findAxes(const PixelView &view, int x0, int y0, int tolerance, int searchLength) {
    AxisEnds ends;
    if (!view.contains(x0, y0)) {
        ends.failure = noXAxisEnd;
        return ends;
    }
    const ColorTest axisTest{axisColor, tolerance};
    const long long cx = static_cast<long long>(x0) - view.offsetX,
                    cy = static_cast<long long>(y0) - view.offsetY;
    auto isAxis = [&](long long column, long long row) {
        return column >= 0 && row >= 0 && column < view.width && row < view.height &&
               axisTest.matches(view.pixels[static_cast<size_t>(row) * view.width + column]);
    };
    // The corner checks look for the other axis line 5 pixels along this one, within 5 pixels of the corner.
    auto crosses = [&](int direction, int from, int to, int x, int y) {
        return searchAlong(view, SearchSettings{direction, searchLength, pickMiddle, axisTest}, from, to, x,
                           y)
            .has_value();
    };

    const long long xe = axisEnd([&](long long c) { return isAxis(c, cy); }, cx, 1, view.width - 2, -1);
    if (xe <= 0 || xe >= view.width - 1)
        ends.failure = noXAxisEnd;
    else if (!crosses(searchRight, x0 - 5, x0 + 5, x0, y0 - 5))
        ends.failure = noYAxisAtCorner;
    else if (xe - cx + 1 < minimumAxisLength)
        ends.failure = xAxisTooShort;
    if (!ends.found())
        return ends;
    ends.maxX = static_cast<int>(xe + view.offsetX);

    const long long ye = axisEnd([&](long long r) { return isAxis(cx, r); }, cy, -1, 2, view.height);
    if (ye < 0)
        ends.failure = noYAxisEnd;
    else if (!crosses(searchUp, y0 + 5, y0 - 5, x0 + 5, y0))
        ends.failure = noXAxisAtCorner;
    else if (cy - ye + 1 < minimumAxisLength)
        ends.failure = yAxisTooShort;
    else
        ends.maxY = static_cast<int>(ye + view.offsetY);
    return ends;
}

std::string axisFindFailureCaption(int failure) {
    return failure <= xAxisTooShort ? "Error Defining X-axis" : "Error Defining Y-axis";
}

std::string axisFindFailureText(int failure) {
    return "Could not auto-find the axis. (" + std::to_string(failure) + ")\nThis option will be un-checked.";
}
