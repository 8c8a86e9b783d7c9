// Rotation mappings: the backward fine rotation against the turn's own geometry, a thin line kept whole, the
// quarter and half turns, the centre's cross lines and the read-out.
#include "image/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {
// Checks the picture rotations. rotatePicture's fine turn by thousandths of a degree about a
// centre is compared pixel by pixel with a separate polar-form inverse, and a thin diagonal line
// must come through with no fill holes and in one piece. turnPicture's quarter and half turns are
// checked, along with the inputs it leaves alone. Further tests cover when a centre gets cross
// lines, the angle read-out and how the whole rotation is kept within a turn. Because the test
// pictures have all-different pixels, any misplaced pixel shows up, and rotatePicture always runs
// with one fixed fill colour.
constexpr uint32_t fill = 0xFF00FF00, white = 0xFFFFFFFF, black = 0xFF000000;

// Every pixel different, and none of them the fill colour.
std::vector<uint32_t> numberedPicture(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Pixel values are indexes with opaque alpha. The largest picture here has 60000 pixels, below
    // the fill's 0x00FF00 = 65280, so no pixel can equal the fill.
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i);
    return pixels;
}

std::vector<uint32_t> rotated(const std::vector<uint32_t> &source, int width, int height, int angle, int cx,
                              int cy) {
    // The target starts at 0 rather than at the fill, so any pixel that rotatePicture never wrote
    // shows up as a mismatch.
    std::vector<uint32_t> target(source.size(), 0);
    rotatePicture(source.data(), width, height, angle, cx, cy, fill, target.data());
    return target;
}

// Where the inverse turn puts target pixel (x, y), worked out in polar form: the target's angle about the
// centre less the turn, at the same distance. Empty when a coordinate lies too close to a rounding edge to
// tell which pixel is nearest.
struct SourcePixel {
    bool decidable, inside;
    int x, y;
};
SourcePixel inverseTurn(int x, int y, int width, int height, int angle, int cx, int cy) {
    // Thousandths of a degree are converted to radians, using acos(-1) as pi.
    const double theta = angle / 1000.0 * std::acos(-1.0) / 180.0;
    const double dx = x - cx, dy = y - cy;
    // Subtracting theta undoes the turn. With y growing downward, a positive angle turns clockwise
    // on screen.
    const double phi = std::atan2(dy, dx) - theta, rho = std::hypot(dx, dy);
    // Adding 0.5 and then truncating picks the nearest pixel for non-negative coordinates.
    const double u = rho * std::cos(phi) + cx + 0.5, v = rho * std::sin(phi) + cy + 0.5;
    // A coordinate within 1e-7 of a whole number sits on a rounding boundary, where floating-point
    // error in either implementation could pick either neighbour.
    auto nearEdge = [](double a) { return std::fabs(a - std::round(a)) < 1e-7; };
    if (nearEdge(u) || nearEdge(v))
        return {false, false, 0, 0};
    const int sx = static_cast<int>(std::trunc(u)), sy = static_cast<int>(std::trunc(v));
    const bool inside = u > -1 && v > -1 && sx < width && sy < height;
    return {true, inside, sx, sy};
}

// The number of 8-connected pieces the pixels of one colour make.
int pieces(const std::vector<uint32_t> &pixels, int width, int height, uint32_t colour) {
    // Every pixel of the colour goes in a set. Each flood fill removes the pixels it reaches, so
    // every pixel is pushed at most once and each fill counts one piece.
    std::set<std::pair<int, int>> left;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            if (pixels[static_cast<size_t>(y) * width + x] == colour)
                left.insert({x, y});
    int count = 0;
    while (!left.empty()) {
        count++;
        std::vector<std::pair<int, int>> stack{*left.begin()};
        left.erase(left.begin());
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            for (int ny = y - 1; ny <= y + 1; ny++)
                for (int nx = x - 1; nx <= x + 1; nx++)
                    if (left.erase({nx, ny}))
                        stack.push_back({nx, ny});
        }
    }
    return count;
}
} // namespace

TEST(Rotation, EveryTargetPixelTakesTheNearestSourcePixelOrTheFillOutside) {
    struct Case {
        // The cases include turns of 0.1, 1 and 5 degrees, negative and large angles, centres at
        // corners and inside the picture, a zero turn and a one-pixel picture.
        int width, height, angle, cx, cy;
    } cases[] = {
        {60, 40, 100, 0, 39},    {60, 40, 1000, 0, 39},  {60, 40, 5000, 17, 11}, {60, 40, -2500, 30, 20},
        {60, 40, -45000, 59, 0}, {60, 40, 170000, 5, 5}, {7, 5, 0, 0, 4},        {1, 1, 3000, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " angle " << c.angle << " about ("
                                        << c.cx << ", " << c.cy << ")");
        const std::vector<uint32_t> source = numberedPicture(c.width, c.height);
        const std::vector<uint32_t> target = rotated(source, c.width, c.height, c.angle, c.cx, c.cy);
        int decided = 0;
        for (int y = 0; y < c.height; y++)
            for (int x = 0; x < c.width; x++) {
                const SourcePixel from = inverseTurn(x, y, c.width, c.height, c.angle, c.cx, c.cy);
                if (!from.decidable)
                    continue;
                decided++;
                const uint32_t expected =
                    from.inside ? source[static_cast<size_t>(from.y) * c.width + from.x] : fill;
                ASSERT_EQ(target[static_cast<size_t>(y) * c.width + x], expected) << "at " << x << ", " << y;
            }
        // The skipped boundary cases must stay rare. For a 60 x 40 picture, more than 2160 of the
        // 2400 pixels must be checked.
        EXPECT_GT(decided, c.width * c.height * 9 / 10);
    }
}

TEST(Rotation, PositiveAnglesTurnClockwiseAsTheQuarterTurnDoes) {
    const std::vector<uint32_t> square = numberedPicture(5, 5);
    // A fine turn of 90000 about the centre of an odd square must match turnPicture exactly, which
    // ties both functions to the same sign for clockwise.
    EXPECT_EQ(rotated(square, 5, 5, 90000, 2, 2), turnPicture(square, 5, 5, 90).pixels);
    EXPECT_EQ(rotated(square, 5, 5, -90000, 2, 2), turnPicture(square, 5, 5, -90).pixels);
    EXPECT_EQ(rotated(square, 5, 5, 180000, 2, 2), turnPicture(square, 5, 5, 180).pixels);
}

// A one-pixel-wide diagonal line whose pixels join by their sides, as a thin scanned curve: after a turn no
// pixel inside the picture is left in the fill colour and the line is still one piece.
TEST(Rotation, AThinDiagonalLineStaysWholeWithoutFillHoles) {
    const int w = 200, h = 160;
    std::vector<uint32_t> source(static_cast<size_t>(w) * h, white);
    // Each row blackens x and x + 1 and then moves x one step right, so each row starts under the
    // previous row's second pixel and the pixels touch by their sides. The loop ends when y
    // reaches 150.
    for (int x = 30, y = 20; x < 170 && y < 150; y++) {
        source[static_cast<size_t>(y) * w + x] = black;
        source[static_cast<size_t>(y) * w + ++x] = black;
    }
    // One centre is the bottom-left pixel and the other is the middle of the picture.
    const std::pair<int, int> centres[] = {{0, h - 1}, {100, 80}};
    for (int angle : {100, 1000, 5000, -100, -1000, -5000})
        for (auto [cx, cy] : centres) {
            SCOPED_TRACE(testing::Message() << "angle " << angle << " about (" << cx << ", " << cy << ")");
            const std::vector<uint32_t> target = rotated(source, w, h, angle, cx, cy);
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    if (target[static_cast<size_t>(y) * w + x] != fill)
                        continue;
                    const SourcePixel from = inverseTurn(x, y, w, h, angle, cx, cy);
                    // Fill is allowed only where the inverse lands outside the source or on a
                    // rounding edge.
                    EXPECT_FALSE(from.decidable && from.inside) << "fill at " << x << ", " << y;
                }
            // The black pixels must still form a single 8-connected piece.
            EXPECT_EQ(pieces(target, w, h, black), 1);
        }
}

TEST(Rotation, QuarterAndHalfTurns) {
    // 3 x 2:  a b c     clockwise (2 x 3):  d a     counter-clockwise:  c f
    //         d e f                         e b                         b e
    //                                       f c                         a d
    const std::vector<uint32_t> picture = {'a', 'b', 'c', 'd', 'e', 'f'};
    const TurnedPicture cw = turnPicture(picture, 3, 2, 90);
    EXPECT_EQ(cw.pixels, (std::vector<uint32_t>{'d', 'a', 'e', 'b', 'f', 'c'}));
    EXPECT_EQ(cw.width, 2);
    EXPECT_EQ(cw.height, 3);
    const TurnedPicture ccw = turnPicture(picture, 3, 2, -90);
    EXPECT_EQ(ccw.pixels, (std::vector<uint32_t>{'c', 'f', 'b', 'e', 'a', 'd'}));
    EXPECT_EQ(turnPicture(picture, 3, 2, 180).pixels, (std::vector<uint32_t>{'f', 'e', 'd', 'c', 'b', 'a'}));

    const std::vector<uint32_t> large = numberedPicture(300, 200);
    // Each round moves the pixels into the next call. Width and height swap each time, so the
    // first turn gives 200 x 300.
    TurnedPicture turned{large, 300, 200};
    for (int i = 0; i < 4; i++) {
        turned = turnPicture(std::move(turned.pixels), turned.width, turned.height, 90);
        EXPECT_EQ(turned.width, i % 2 ? 300 : 200);
        EXPECT_EQ(turned.height, i % 2 ? 200 : 300);
    }
    EXPECT_EQ(turned.pixels, large) << "four quarter turns";
    // A clockwise quarter turn followed by a counter-clockwise one, or two half turns, gives back
    // the original.
    const TurnedPicture back = turnPicture(turnPicture(large, 300, 200, 90).pixels, 200, 300, -90);
    EXPECT_EQ(back.pixels, large);
    EXPECT_EQ(turnPicture(turnPicture(large, 300, 200, 180).pixels, 300, 200, 180).pixels, large);
}

TEST(Rotation, TurnsLeaveOtherAnglesAndMismatchedPicturesAlone) {
    const std::vector<uint32_t> picture = {1, 2, 3, 4, 5, 6};
    struct Case {
        int width, height, degrees;
    } cases[] = {{3, 2, 45}, {3, 2, 0}, {3, 2, 270}, {4, 2, 90}, {0, 6, 90}, {-3, -2, 180}};
    for (const Case &c : cases) {
        const TurnedPicture turned = turnPicture(picture, c.width, c.height, c.degrees);
        EXPECT_EQ(turned.pixels, picture) << c.width << "x" << c.height << " by " << c.degrees;
        EXPECT_EQ(turned.width, c.width);
        EXPECT_EQ(turned.height, c.height);
    }
}

TEST(Rotation, CrossLinesOnlyForACentreTheUserSetInsideThePicture) {
    struct Case {
        int cx, cy;
        bool marked;
    } cases[] = {{0, 149, false}, {20, 130, true},  {0, 10, true},    {5, 149, true},
                 {199, 0, true},  {200, 10, false}, {10, 150, false}, {-1, -1, false}};
    // The bottom-left pixel (0, 149) gets no cross lines, while its neighbours on that row and
    // column do. Centres outside the 200 x 150 picture get none either.
    for (const Case &c : cases)
        EXPECT_EQ(marksRotationCentre(c.cx, c.cy, 200, 150), c.marked) << c.cx << ", " << c.cy;
}

TEST(Rotation, ReadoutShowsTheTotalWithThreeDecimals) {
    struct Case {
        int fine, whole;
        const char *text;
    } cases[] = {
        {0, 0, "rotation = 0.000 deg."},          {100, 0, "rotation = 0.100 deg."},
        {-25, 0, "rotation = -0.025 deg."},       {100, 90, "rotation = 90.100 deg."},
        {-100, -270, "rotation = -270.100 deg."}, {1234567, 0, "rotation = 1234.567 deg."},
    };
    // The text shows fine thousandths plus whole degrees: -100 and -270 give -270.100. The total
    // is not reduced, so 1234567 reads 1234.567.
    for (const Case &c : cases)
        EXPECT_EQ(rotationReadout(c.fine, c.whole), c.text);
}

TEST(Rotation, WholeRotationStaysWithinAFullTurn) {
    // Sums within ±358 are kept. Beyond that, 360 is taken off towards zero, so 359 gives -1, -359
    // gives 1 and 450 gives 90.
    const std::pair<int, int> cases[] = {{0, 0},    {90, 90},     {358, 358}, {359, -1}, {360, 0},
                                         {450, 90}, {-358, -358}, {-359, 1},  {-360, 0}, {-450, -90}};
    for (auto [sum, kept] : cases)
        EXPECT_EQ(normalisedWholeRotation(sum), kept) << sum;
}
