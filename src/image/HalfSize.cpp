// The half-size filter: a five-pixel cross averaged at every second pixel of every second row.
#include "image/HalfSize.h"

#include <cstddef>

std::vector<uint32_t> halfSizePicture(const std::vector<uint32_t> &pixels, int width, int height) {
    const int halfWidth = width / 2, halfHeight = height / 2;
    // The pixel count must match width x height exactly; otherwise the indexing below could run
    // past the vector.
    if (halfWidth <= 0 || halfHeight <= 0 || pixels.size() != static_cast<size_t>(width) * height)
        return {};
    // Each offset is {dx, dy}: the centre, the pixel below, the pixel above, the pixel to the
    // right and the pixel to the left.
    static const int offsets[5][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    std::vector<uint32_t> half(static_cast<size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; y++) {
        for (int x = 0; x < halfWidth; x++) {
            uint32_t red = 0, green = 0, blue = 0, count = 0;
            for (const auto &offset : offsets) {
                const int sx = 2 * x + offset[0], sy = 2 * y + offset[1];
                // Neighbours outside the picture are skipped. The centre (2x, 2y) always lies
                // inside, so count is at least 1; at x = 0 the left neighbour is dropped and count
                // is 4.
                if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                    continue;
                const uint32_t pixel = pixels[static_cast<size_t>(sy) * width + sx];
                red += (pixel >> 16) & 0xFF;
                green += (pixel >> 8) & 0xFF;
                blue += pixel & 0xFF;
                count++;
            }
            half[static_cast<size_t>(y) * halfWidth + x] =
                0xFF000000u | (red / count) << 16 | (green / count) << 8 | blue / count;
        }
    }
    return half;
}
