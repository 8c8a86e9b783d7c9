// Finding the two axis end points from the min corner along the black axis lines.
#pragma once
#include "tracing/PointSearch.h"

#include <cstdint>
#include <string>

// The colour the axis lines are expected to have: the finder always looks for black lines.
constexpr uint32_t axisColor = 0xFF000000;
// The fewest pixels an axis line may have, the corner's own pixel included.
constexpr int minimumAxisLength = 100;

// Why the finder gave up; codes 0 to 2 concern the X axis, 3 to 5 the Y axis.
enum AxisFindFailure {
    noXAxisEnd = 0,      // no axis pixel on the corner's row, or only one at the picture's left or right edge
    noYAxisAtCorner = 1, // no axis line crosses the row 5 pixels above the corner within 5 pixels of it
    xAxisTooShort = 2,   // the X axis found is shorter than the minimum, or lies left of the corner
    noYAxisEnd = 3,      // no axis pixel on the corner's column from row 2 down
    noXAxisAtCorner = 4, // no axis line crosses the column 5 pixels right of the corner within 5 pixels of it
    yAxisTooShort = 5,   // the Y axis found is shorter than the minimum, or lies below the corner
};

// The end points found: Max X is (maxX, corner y) and Max Y is (corner x, maxY), in window coordinates.
struct AxisEnds {
    int failure = -1; // -1 when both were found, else an AxisFindFailure
    int maxX = 0, maxY = 0;

    bool found() const { return failure < 0; }
};

// Finds the axis end points from the min corner at window position (x0, y0). A pixel is an axis pixel when
// it passes the colour test against axisColor with tolerance W; searchLength is S of the corner checks.
// X end: the last pixel of the axis run that starts at the corner and goes right, when it is at least the
// minimum long; otherwise the right-most axis pixel of the corner's row (from the second-last column).
// Y end likewise: the top pixel of the run going up, otherwise the highest axis pixel of the corner's
// column from row 2 down.
AxisEnds findAxes(const PixelView &view, int x0, int y0, int tolerance, int searchLength);

// The warning box of a failure code: "Error Defining X-axis" or "Error Defining Y-axis", and the text
// with the code's digit.
std::string axisFindFailureCaption(int failure);
std::string axisFindFailureText(int failure);
