// Rotation mappings: the backward nearest-pixel fine rotation, the quarter and half turns, the read-out.
#include "image/Rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr double pi = 3.14159265358979323846;
} // namespace

void rotatePicture(const uint32_t *source, int width, int height, int angle, int cx, int cy, uint32_t fill,
                   uint32_t *target) {
    if (!source || !target || width <= 0 || height <= 0)
        return;
    const double theta = angle / 1000.0 * pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    const double w = width, h = height;
    // Target (x, y) takes source (cx + (x - cx) c + (y - cy) s, cy - (x - cx) s + (y - cy) c): along a row
    // that is a start point plus x steps of (c, -s). The rounding's 0.5 is part of the start, so a source
    // coordinate u is inside exactly when -1 < u < size, and its pixel is trunc(u).
    for (int y = 0; y < height; y++) {
        const double startX = cx - cx * c + (y - cy) * s + 0.5;
        const double startY = cy + cx * s + (y - cy) * c + 0.5;
        uint32_t *row = target + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; x++) {
            const double u = startX + x * c, v = startY - x * s;
            row[x] = u > -1.0 && u < w && v > -1.0 && v < h
                         ? source[static_cast<size_t>(static_cast<int>(v)) * width + static_cast<int>(u)]
                         : fill;
        }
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
