// Reading the table rows into the fitted space and sorting them by x.
#include "fit/FitTransforms.h"

#include "tables/ShellSort.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Example: 212 with scale 1 gives ((212 - 32) * 5) / 9 + 273.15 = 100 + 273.15 = 373.15. Index 0
// and any index outside 1..5 fall to the default, C -> K.
double convertTemperature(double x, int temperatureScale) {
    switch (temperatureScale) {
    case 1:
        return ((x - 32) * 5) / 9 + 273.15;
    case 2:
        return ((x - 32) * 5) / 9;
    case 3:
        return x - 273.15;
    case 4:
        return (x * 9) / 5 + 32;
    case 5:
        return ((x - 273.15) * 9) / 5 + 32;
    default:
        return x + 273.15;
    }
}

namespace {
// A table row after "x is T" and the y-scaling, before the fit type's transform: the one place both apply.
void convertRow(const FitInput &in, double cellX, double cellY, double &x, double &y) {
    // The temperature conversion and the y factor are applied before any logarithm or reciprocal,
    // so ln(x) is taken of the converted value.
    x = in.xIsTemperature ? convertTemperature(cellX, in.temperatureScale) : cellX;
    y = cellY * in.yScale;
}
} // namespace

IllegalVariable transformPoint(const FitInput &in, double cellX, double cellY, double &x, double &y) {
    convertRow(in, cellX, cellY, x, y);
    bool badX = false, badY = false;
    if (in.fitType == LnXvsY || in.fitType == LnXvsLnY || in.fitType == InvXvsLnY) {
        // The test !(x > 0) also catches NaN, which x <= 0 would let through. For example, x = 0
        // under ln(x) marks x as bad.
        badX = !(x > 0);
        if (!badX)
            x = in.fitType == InvXvsLnY ? 1 / x : std::log(x);
    }
    if (in.fitType == XvsLnY || in.fitType == LnXvsLnY || in.fitType == InvXvsLnY || in.fitType == Lmp) {
        badY = !(y > 0);
        if (!badY)
            y = std::log(y);
    }
    // A transform of a positive value can still overflow. For example, 1/x of a tiny x gives
    // infinity, and so can a large yScale. These checks catch what the domain tests miss.
    badX = badX || !std::isfinite(x);
    badY = badY || !std::isfinite(y);
    if (badX && badY)
        return IllegalVariable::XAndY;
    return badX ? IllegalVariable::X : badY ? IllegalVariable::Y : IllegalVariable::None;
}

FitPoints prepareFitPoints(const FitInput &in) {
    FitPoints points;
    // Only as many rows as the shorter column are read. Extra cells in the longer column are
    // ignored.
    const int n = static_cast<int>(std::min(in.cellX.size(), in.cellY.size()));
    if (n == 0) {
        points.status = FitStatus::MissingData;
        return points;
    }
    // Ranges start at infinity rather than ±1e99 so that values beyond 1e99 are ranged correctly.
    constexpr double inf = std::numeric_limits<double>::infinity();
    double xMin = inf, xMax = -inf, yMin = inf, yMax = -inf;
    for (int row = 0; row < n; ++row) {
        double x, y;
        // Reading stops at the first illegal row, and that row's index is recorded.
        const IllegalVariable bad = transformPoint(in, in.cellX[row], in.cellY[row], x, y);
        if (bad != IllegalVariable::None) {
            points.status = FitStatus::IllegalValues;
            points.illegalVariable = bad;
            points.illegalRow = row;
            // A value that is no number (or beyond the doubles) is named so: "0 or negative" would mislead.
            double convertedX, convertedY;
            // The row is converted again without the transform to tell a non-number apart from a
            // domain error. For example, x = -5 under ln(x) converts to a finite value and keeps
            // the "0 or negative" reading, while a NaN x is marked not-a-number.
            convertRow(in, in.cellX[row], in.cellY[row], convertedX, convertedY);
            const bool badX = !std::isfinite(convertedX), badY = !std::isfinite(convertedY);
            if (badX || badY) {
                points.illegalNotANumber = true;
                // Here illegalVariable counts only the non-finite values. If x is negative under
                // ln and y is NaN, XAndY becomes Y.
                points.illegalVariable = badX && badY ? IllegalVariable::XAndY
                                         : badX       ? IllegalVariable::X
                                                      : IllegalVariable::Y;
            }
            // Points read before the bad row are dropped, so the caller gets either all rows or
            // none.
            points.x.clear();
            points.y.clear();
            points.rows.clear();
            return points;
        }
        // The ranges are taken in fitted space, after the transforms. Sorting afterwards does not
        // change them.
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
        points.x.push_back(x);
        points.y.push_back(y);
        points.rows.push_back(row);
    }
    points.xMin = xMin;
    points.xMax = xMax;
    points.yMin = yMin;
    points.yMax = yMax;
    sortFitPoints(points);
    return points;
}

void sortFitPoints(FitPoints &points) {
    // If the three arrays differ in length, the order stays as it was.
    if (points.y.size() != points.x.size() || points.rows.size() != points.x.size())
        return;
    const std::vector<int> order = shellSortOrder(points.x);
    // Working on a copy means every read comes from the original order while the copy is being
    // written.
    FitPoints sorted = points;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.x[i] = points.x[order[i]];
        sorted.y[i] = points.y[order[i]];
        sorted.rows[i] = points.rows[order[i]];
    }
    points = std::move(sorted);
}

double shownValue(int fitType, double fitted) {
    // This relies on the fit type indices from XvsLnY to Lmp being consecutive. exp undoes ln(y):
    // a fitted 0 shows as 1.
    return fitType >= XvsLnY && fitType <= Lmp ? std::exp(fitted) : fitted;
}

std::string illegalValuesMessage(const FitPoints &points) {
    const char *name = points.illegalVariable == IllegalVariable::XAndY ? "x and y"
                       : points.illegalVariable == IllegalVariable::Y   ? "y"
                                                                        : "x";
    if (points.illegalNotANumber)
        return std::string("Some of your ") + name + " values are not numbers or too large (row " +
               std::to_string(points.illegalRow + 1) + ").";
    return std::string("Some of your ") + name + " values are 0 or negative, pick a different plot type.";
}
