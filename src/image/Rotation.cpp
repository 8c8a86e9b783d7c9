// Rotation mappings: the backward nearest-pixel fine rotation, the quarter and half turns, the read-out.
#include "image/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {
constexpr double pi = 3.14159265358979323846;
} // namespace

namespace {
// The source coordinates along one target row: a start point plus x steps, with the rounding's 0.5 folded
// into the start, so that a coordinate u is inside exactly when -1 < u < size and its pixel is trunc(u).
struct RowMapping {
    double startX, startY, stepX, stepY, width, height;

    bool inside(int x) const {
        const double u = startX + x * stepX, v = startY + x * stepY;
        return u > -1.0 && u < width && v > -1.0 && v < height;
    }
    // The target columns [from, to) whose sources lie inside: both coordinates change linearly along the
    // row, so they are one run. Its ends are estimated where the coordinates cross the picture's edges and
    // then settled with the exact test.
    std::pair<int, int> insideRun(int columns) const {
        double lo = 0, hi = columns;
        auto within = [&](double start, double step, double size) {
            if (step > 0) {
                lo = std::max(lo, (-1.0 - start) / step);
                hi = std::min(hi, (size - start) / step);
            } else if (step < 0) {
                lo = std::max(lo, (size - start) / step);
                hi = std::min(hi, (-1.0 - start) / step);
            } else if (!(start > -1.0 && start < size)) {
                hi = lo;
            }
        };
        within(startX, stepX, width);
        within(startY, stepY, height);
        int from = static_cast<int>(std::clamp(std::floor(lo), 0.0, static_cast<double>(columns)));
        int to =
            std::max(from, static_cast<int>(std::clamp(std::ceil(hi), 0.0, static_cast<double>(columns))));
        while (from < to && !inside(from))
            from++;
        while (from > 0 && inside(from - 1))
            from--;
        to = std::max(to, from);
        while (to > from && !inside(to - 1))
            to--;
        while (to < columns && inside(to))
            to++;
        return {from, to};
    }
};
} // namespace

void rotatePicture(const uint32_t *source, int width, int height, int angle, int cx, int cy, uint32_t fill,
                   uint32_t *target) {
    if (!source || !target || width <= 0 || height <= 0)
        return;
    const double theta = angle / 1000.0 * pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    // Target (x, y) takes source (cx + (x - cx) c + (y - cy) s, cy - (x - cx) s + (y - cy) c).
    for (int y = 0; y < height; y++) {
        const RowMapping row{cx - cx * c + (y - cy) * s + 0.5, cy + cx * s + (y - cy) * c + 0.5, c, -s,
                             static_cast<double>(width),       static_cast<double>(height)};
        const auto [from, to] = row.insideRun(width);
        uint32_t *out = target + static_cast<size_t>(y) * width;
        std::fill(out, out + from, fill);
        for (int x = from; x < to; x++) {
            const double u = row.startX + x * row.stepX, v = row.startY + x * row.stepY;
            out[x] = source[static_cast<size_t>(static_cast<int>(v)) * width + static_cast<int>(u)];
        }
        std::fill(out + to, out + width, fill);
    }
}

bool marksRotationCentre(int cx, int cy, int width, int height) {
    const bool setByUser = cx != 0 || cy != height - 1;
    return setByUser && cx >= 0 && cx < width && cy >= 0 && cy < height;
}

TurnedPicture turnPicture(std::vector<uint32_t> pixels, int width, int height, int degrees) {
    const bool fits = width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height;
    if (!fits || (degrees != 90 && degrees != -90 && degrees != 180))
        return {std::move(pixels), width, height};
    if (degrees == 180) {
        std::reverse(pixels.begin(), pixels.end());
        return {std::move(pixels), width, height};
    }
    // Source (x, y) goes to column height - 1 - y, row x clockwise, and to column y, row width - 1 - x
    // counter-clockwise; the target is height wide.
    std::vector<uint32_t> turned(pixels.size());
    for (int y = 0; y < height; y++) {
        const uint32_t *row = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; x++) {
            const size_t to = degrees == 90 ? static_cast<size_t>(x) * height + (height - 1 - y)
                                            : static_cast<size_t>(width - 1 - x) * height + y;
            turned[to] = row[x];
        }
    }
    return {std::move(turned), height, width};
}

int normalisedWholeRotation(int degrees) {
    if (degrees > 358)
        return degrees - 360;
    if (degrees < -358)
        return degrees + 360;
    return degrees;
}

std::string rotationReadout(int fineThousandths, int wholeDegrees) {
    char text[64];
    std::snprintf(text, sizeof text, "rotation = %.*lf deg.", 3,
                  (fineThousandths + wholeDegrees * 1000.0) / 1000.0);
    return text;
}
