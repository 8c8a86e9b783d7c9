// The canvas cursor shapes, the colour-pick cursor, and the luminance rule of the adaptive cursor.
#include "image/CursorShapes.h"

namespace {

// Paints every pixel the shape selects in the colour of the index.
template <class Shape> std::vector<uint32_t> paintCursor(int colorIndex, Shape drawn) {
    // Unpainted pixels stay 0, so only the pixels the shape selects carry a colour.
    std::vector<uint32_t> pixels(cursorSize * cursorSize, 0);
    for (int r = 0; r < cursorSize; ++r)
        for (int c = 0; c < cursorSize; ++c) {
            if (!drawn(r, c))
                continue;
            int i = r * cursorSize + c;
            // Black-and-white alternates by the linear index rather than by row and column: odd
            // indexes are white and even ones black, so i = 15 is white and i = 16 is black.
            bool white = colorIndex == cursorWhite || (colorIndex == cursorBlackWhite && i % 2 == 1);
            pixels[i] = white ? 0xFFFFFFFF : 0xFF000000;
        }
    return pixels;
}

} // namespace

int validCursorType(int cursorType) {
    // Any type other than the two solid ones, including unknown values, is treated as the outline
    // cursor.
    return cursorType == cursorSolid || cursorType == cursorSolidHollow ? cursorType : cursorOutline;
}

std::vector<uint32_t> canvasCursorPixels(int cursorType, int colorIndex, bool wide) {
    // The cross is two pixels thick, rows and columns 14 and 15, and runs the full width and
    // height.
    auto cross = [](int r, int c) { return r == 14 || r == 15 || c == 14 || c == 15; };
    switch (validCursorType(cursorType)) {
    case cursorSolid:
        return paintCursor(colorIndex, cross);
    case cursorSolidHollow: {
        // The cross has a square hole cut from its centre: 12..17 (6 x 6) when wide, 13..16 (4 x
        // 4) otherwise.
        int a = wide ? 12 : 13, b = wide ? 17 : 16;
        return paintCursor(
            colorIndex, [&](int r, int c) { return cross(r, c) && !(r >= a && r <= b && c >= a && c <= b); });
    }
    default: {
        // Rows and columns a and b are drawn, except where they fall inside the square from a to
        // b, so the centre stays empty and only the lines leading out of it remain.
        int a = wide ? 13 : 14, b = wide ? 17 : 16;
        return paintCursor(colorIndex, [&](int r, int c) {
            return (r == a || r == b || c == a || c == b) && !(r >= a && r <= b && c >= a && c <= b);
        });
    }
    }
}

std::vector<uint32_t> colourPickCursorPixels(int colorIndex) {
    return paintCursor(colorIndex, [](int r, int c) {
        // The outline of the square from 7 to 23 on each side, plus the full row and column 15
        // through its middle.
        bool onSquare = r >= 7 && r <= 23 && c >= 7 && c <= 23 && (r == 7 || r == 23 || c == 7 || c == 23);
        return r == 15 || c == 15 || onSquare;
    });
}

bool usesStockCrosshair(int cursorType, int colorIndex) {
    // True only for the solid-hollow type in black-and-white; every other combination paints its
    // own pixels.
    return validCursorType(cursorType) == cursorSolidHollow && colorIndex == cursorBlackWhite;
}

bool adaptiveCursorIsWhite(uint32_t pixel) {
    uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // Weighted luminance scaled by 1000, with a threshold of 100 on the 0-255 scale. Pure red
    // gives 76245, at or below 100000, so the cursor is white; pure green gives 149685, so it is
    // black.
    return 299 * r + 587 * g + 114 * b <= 100000;
}
