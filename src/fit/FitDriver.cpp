// One fit run on plain data: zones, the engine per zone, then mismatches, differences and curve.
#include "fit/FitDriver.h"

#include "fit/FitDifferences.h"
#include "fit/FitTransforms.h"
#include "fit/FitZones.h"
#include "fit/LeastSquares.h"
#include "fit/PointPalette.h"

#include <algorithm>
#include <cmath>

FitOutput fitZones(const FitInput &in, const FitPoints &points) {
    FitOutput out;
    out.status = points.status;
    out.illegalVariable = points.illegalVariable;
    out.illegalRow = points.illegalRow;
    // A failed point preparation passes its status, variable and row straight through, and nothing
    // else in the output is filled.
    if (points.status != FitStatus::Ok)
        return out;
    if (points.x.empty() || points.y.size() != points.x.size()) {
        out.status = FitStatus::MissingData;
        return out;
    }
    const int n = static_cast<int>(points.x.size());
    const int equationCount = std::clamp(in.equationCount, 1, maxEquations);
    const int overlap = std::max(in.overlap, 0);
    out.xMin = points.xMin;
    out.xMax = points.xMax;
    out.yMin = points.yMin;
    out.yMax = points.yMax;
    // The output counts as converted when "x is T" is ticked or the y factor differs from 1 by
    // more than 1e-50.
    out.converted = in.xIsTemperature || std::fabs(1 - in.yScale) > 1e-50;
    out.limits = zoneLimits(points.xMin, points.xMax, in.shownLimits, equationCount);

    const ZoneSplit split = splitZones(points.x, out.limits);
    out.pointZones = split.pointZones;
    std::vector<int> orders(equationCount);
    out.zones.resize(equationCount);
    for (int k = 0; k < equationCount; ++k) {
        // An order missing from in.fitOrders counts as 1, and any order is held to 1..maxFitOrder,
        // so 0 becomes 1 and 20 becomes 15.
        orders[k] =
            std::clamp(k < static_cast<int>(in.fitOrders.size()) ? in.fitOrders[k] : 1, 1, maxFitOrder);
        out.zones[k].order = orders[k];
        out.zones[k].ownPoints = split.counts[k];
        out.zones[k].firstIndex = split.firstIndex[k];
    }
    out.points.x = points.x;
    out.points.y = points.y;
    out.points.colours.assign(n, 0u);

    // Overlap points count towards a zone only when there are at least two zones; a single zone is
    // checked against its own points.
    const std::vector<int> counts =
        equationCount >= 2 ? overlapCounts(split.counts, overlap, n) : split.counts;
    if (auto bad = findBadBoundaries(counts, orders, out.limits, overlap)) {
        out.status = FitStatus::BadBoundaries;
        out.badBoundaries = *bad;
        return out;
    }

    const std::vector<bool> holdsZero = interceptZones(out.limits);
    // smallestY starts at the largest |y|, so the first point below it marks its zone as the
    // reference; if no y is smaller, referenceZone stays 0.
    double smallestY = 0;
    for (double y : points.y)
        smallestY = std::max(smallestY, std::fabs(y));
    std::vector<double> xs, ys;
    for (int k = 0; k < equationCount; ++k) {
        ZoneFit &zone = out.zones[k];
        xs.clear();
        ys.clear();
        for (int i : zonePointIndices(split, k, overlap)) {
            xs.push_back(points.x[i]);
            ys.push_back(points.y[i]);
            if (points.y[i] < smallestY) {
                smallestY = points.y[i];
                out.referenceZone = k;
            }
            if (in.fitType != Lmp)
                out.points.colours[i] = pointPaletteColour(split.pointZones[i]);
        }
        zone.fittedPoints = static_cast<int>(xs.size());
        zone.interceptFixed = fixesIntercept(in.fitType, in.setIntercept, holdsZero[k]);
        // A missing intercept ends the whole run, even if earlier zones were already fitted.
        if (zone.interceptFixed && !in.intercept) {
            out.status = FitStatus::IllegalIntercept;
            return out;
        }
        // The coefficients are zeroed to order + 1 terms before the engine runs, so a zone it
        // cannot fit still has a full, all-zero set.
        zone.coefficients.assign(zone.order + 1, 0.0);
        const int count = zone.fittedPoints;
        zone.fitted = zone.interceptFixed
                          ? fitPolynomialFixedConstant(count, zone.order, xs.data(), ys.data(), *in.intercept,
                                                       zone.coefficients.data(), zone.rSquared)
                          : fitPolynomialFree(count, zone.order, xs.data(), ys.data(),
                                              zone.coefficients.data(), zone.rSquared);
    }
    return out;
}

FitOutput fitPreparedPoints(const FitInput &in, const FitPoints &points) {
    FitOutput out = fitZones(in, points);
    // The derived values are computed only for a run that fitted; a stopped run returns its status
    // alone.
    if (out.status != FitStatus::Ok)
        return out;
    computeMismatches(in.fitType, out);
    computeDifferences(in, out);
    // For example, a 600-pixel canvas with 150 points gives a 200-point curve.
    computeFittedCurve(curveLength(in.plotCanvasWidth, static_cast<int>(points.x.size())), out);
    return out;
}

FitOutput runFit(const FitInput &in) {
    return fitPreparedPoints(in, prepareFitPoints(in));
}
