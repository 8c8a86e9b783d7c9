// The half-size copy of a picture: each output pixel averages a small cross of source pixels.
#pragma once
#include <cstdint>
#include <vector>

// The picture (ARGB, row by row from the top-left) at (width / 2) x (height / 2), the integer halves, so an
// odd last row or column is dropped. Output pixel (x, y) averages red, green and blue separately (integer
// division) over the source pixels (2x, 2y), (2x, 2y + 1), (2x, 2y - 1), (2x + 1, 2y) and (2x - 1, 2y) that
// lie inside the picture; its alpha is 0xFF. Empty when a half is 0 or the pixels do not fill the size.
std::vector<uint32_t> halfSizePicture(const std::vector<uint32_t> &pixels, int width, int height);
