// The half-size filter: which source pixels each output pixel averages, the dropped odd row and column, the
// truncating average and the pictures too small to halve.
#include "image/HalfSize.h"

#include <gtest/gtest.h>

namespace {
uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red << 16 | green << 8 | blue;
}
} // namespace

// Red 30x, green 40y, blue x + 5y with alpha 0; the last column and row (never averaged) are white.
TEST(HalfSize, FiveByThreeAveragesTheCrossInsideThePicture) {
    std::vector<uint32_t> pixels(5 * 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++)
            pixels[y * 5 + x] = x == 4 || y == 2 ? 0x00FFFFFF : rgb(30 * x, 40 * y, x + 5 * y);
    const std::vector<uint32_t> half = halfSizePicture(pixels, 5, 3);
    ASSERT_EQ(half.size(), 2u);
    // (0, 0), (0, 1), (1, 0): red (0 + 0 + 30) / 3, green (0 + 40 + 0) / 3, blue (0 + 5 + 1) / 3.
    EXPECT_EQ(half[0], 0xFF000000u | rgb(10, 13, 2));
    // (2, 0), (2, 1), (3, 0), (1, 0): red 240 / 4, green 40 / 4, blue (2 + 7 + 3 + 1) / 4.
    EXPECT_EQ(half[1], 0xFF000000u | rgb(60, 10, 3));
}

// Red = index in a 4 x 4 picture: the edge pixel averages four, the inner one all five.
TEST(HalfSize, InnerPixelsAverageAllFiveAndEdgesFewer) {
    std::vector<uint32_t> pixels(16);
    for (uint32_t i = 0; i < 16; i++)
        pixels[i] = 0xFF000000u | rgb(i, 0, 255 - i);
    const std::vector<uint32_t> half = halfSizePicture(pixels, 4, 4);
    ASSERT_EQ(half.size(), 4u);
    struct Case {
        int index;
        uint32_t red;
    } cases[] = {
        {0, (0 + 4 + 1) / 3},           // (0,0): (0,0), (0,1), (1,0)
        {1, (2 + 6 + 3 + 1) / 4},       // (2,0): (2,0), (2,1), (3,0), (1,0)
        {2, (8 + 12 + 4 + 9) / 4},      // (0,2): (0,2), (0,3), (0,1), (1,2)
        {3, (10 + 14 + 6 + 11 + 9) / 5} // (2,2): the whole cross
    };
    for (const Case &c : cases) {
        EXPECT_EQ((half[c.index] >> 16) & 0xFF, c.red) << c.index;
        EXPECT_EQ(half[c.index] >> 24, 0xFFu) << c.index;
    }
}

TEST(HalfSize, PicturesWithoutAHalfGiveNothing) {
    struct Case {
        int width, height;
        size_t pixelCount;
    } cases[] = {{1, 8, 8}, {8, 1, 8}, {0, 0, 0}, {-2, -2, 4}, {4, 4, 15}};
    for (const Case &c : cases)
        EXPECT_TRUE(
            halfSizePicture(std::vector<uint32_t>(c.pixelCount, 0xFF123456), c.width, c.height).empty())
            << c.width << " x " << c.height;
}
