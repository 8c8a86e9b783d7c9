// Rotation mappings of the picture: the fine rotation about a centre, quarter and half turns, the read-out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes into target (width x height) the source picture of the same size turned by angle thousandths of a
// degree about image pixel (cx, cy), clockwise on screen for a positive angle. The mapping runs backwards:
// every target pixel takes the source pixel nearest to where the inverse turn puts it (each coordinate
// rounded as trunc(v + 0.5)), so no pixel inside the turned picture is left unwritten; a target pixel whose
// source falls outside the picture takes fill.
void rotatePicture(const uint32_t *source, int width, int height, int angle, int cx, int cy, uint32_t fill,
                   uint32_t *target);

// A fine rotation marks its centre with cross lines only when the user set the centre (it is not the
// bottom-left pixel) and the centre lies inside the picture.
bool marksRotationCentre(int cx, int cy, int width, int height);

struct TurnedPicture {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};
// The picture turned by 90 (clockwise), -90 (counter-clockwise) or 180 degrees; a quarter turn swaps the
// width and the height. Any other angle, or pixels that do not fill width x height, give the picture back
// unchanged.
TurnedPicture turnPicture(std::vector<uint32_t> pixels, int width, int height, int degrees);

// The sum of the quarter and half turns kept within -358..358: a full turn comes off a sum above 358 and
// is added to one below -358.
int normalisedWholeRotation(int degrees);
// "rotation = %.*lf deg." with 3 decimals of the total (fine + whole * 1000) / 1000 degrees.
std::string rotationReadout(int fineThousandths, int wholeDegrees);
