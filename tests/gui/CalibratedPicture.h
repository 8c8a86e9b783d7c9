// Window-test helpers for the picture: opening and calibrating it, the mouse and keys on it, its pixels.
#pragma once

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "image/Markers.h"
#include "image/ToolkitColor.h"

// Saves the pixels (in the toolkit's colour order) as a BMP file and opens it.
inline void loadPictureFile(Ordinax *win, const std::string &path, const std::vector<FXColor> &pixels, int w,
                            int h) {
    {
        FXFileStream out;
        ASSERT_TRUE(out.open(path.c_str(), FXStreamSave));
        ASSERT_TRUE(fxsaveBMP(out, pixels.data(), w, h));
    }
    openImageFile(win, path);
    ASSERT_EQ(std::string(win->imageFileName.text()), path);
    ASSERT_TRUE(win->imageReady);
}

// The same for pixels in ARGB (0xAARRGGBB).
inline void loadArgbPicture(Ordinax *win, const std::string &path, const std::vector<uint32_t> &argb, int w,
                            int h) {
    std::vector<FXColor> pixels;
    for (uint32_t p : argb)
        pixels.push_back(toToolkitColor(p));
    loadPictureFile(win, path, pixels, w, h);
}

// A picture (200 x 150 unless asked otherwise) whose pixels all differ from their neighbours, saved as a BMP
// and opened.
inline void loadTestPicture(Ordinax *win, const std::string &dir, int w = 200, int h = 150) {
    std::vector<FXColor> pixels(w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            pixels[y * w + x] = FXRGB((x * 5) % 256, (y * 7) % 256, (x + 3 * y) % 256);
    loadPictureFile(win, dir + "/picture.bmp", pixels, w, h);
}

// Window coordinates of image pixel (ix, iy).
inline int windowX(Ordinax *win, int ix) {
    return win->viewOffsetX + ix;
}
inline int windowY(Ordinax *win, int iy) {
    return win->viewOffsetY + iy;
}

// The pointer moved to image pixel (ix, iy), without a motion event.
inline void pointAt(Ordinax *win, int ix, int iy) {
    win->setCursorPosition(windowX(win, ix), windowY(win, iy));
}

// A mouse or key event as the picture view hands it on to the window.
inline long sendToWindow(Ordinax *win, FXEvent &event) {
    return win->handle(win->imageView, FXSEL(event.type, CommandId::ID_IMAGE_VIEW), &event);
}

// A press of the left button on the picture at image pixel (ix, iy), with the given modifier keys held.
inline void pressOnPicture(Ordinax *win, int ix, int iy, FXuint state = 0) {
    pointAt(win, ix, iy);
    FXEvent event = eventOf(SEL_LEFTBUTTONPRESS, LEFTBUTTON, state);
    sendToWindow(win, event);
}

// The mouse moved over the picture to image pixel (ix, iy).
inline void moveOnPicture(Ordinax *win, int ix, int iy, FXuint state = 0) {
    pointAt(win, ix, iy);
    FXEvent event = eventOf(SEL_MOTION, 0, state);
    sendToWindow(win, event);
}

// A key pressed, or let go, over the picture.
inline long pressKeyOnPicture(Ordinax *win, FXuint code, FXuint state = 0) {
    FXEvent event = eventOf(SEL_KEYPRESS, code, state);
    return sendToWindow(win, event);
}
inline void releaseKeyOnPicture(Ordinax *win, FXuint code) {
    FXEvent event = eventOf(SEL_KEYRELEASE, code);
    sendToWindow(win, event);
}

// The left button let go over the "Curve" swatch: a click there starts or cancels picking the curve colour.
inline void clickCurveSwatch(Ordinax *win) {
    FXEvent event = eventOf(SEL_LEFTBUTTONRELEASE, LEFTBUTTON);
    win->handle(win->curveColorSwatch, FXSEL(SEL_LEFTBUTTONRELEASE, CommandId::ID_CURVE_COLOR), &event);
}

// The real values of the axis ends typed, X from 0 to 10 and Y from 0 to 100 unless others are given.
inline void typeAxisValues(Ordinax *win, const char *xMin = "0", const char *xMax = "10",
                           const char *yMin = "0", const char *yMax = "100") {
    win->xAxisTable->setCellText(0, 0, xMin);
    win->xAxisTable->setCellText(1, 0, xMax);
    win->yAxisTable->setCellText(0, 0, yMin);
    win->yAxisTable->setCellText(1, 0, yMax);
}

// The origin clicked at image pixel (20, 130), the x-axis end at (180, 130) and the y-axis end at (20, 10),
// Control held so that each lands at the pointer.
inline void clickAxisEnds(Ordinax *win) {
    pressOnPicture(win, 20, 130, CONTROLMASK);
    pressOnPicture(win, 180, 130, CONTROLMASK);
    pressOnPicture(win, 20, 10, CONTROLMASK);
}

// The axis ends clicked and their values typed: the origin is 0, the x-axis end 10, the y-axis end 100.
inline void calibrate(Ordinax *win) {
    clickAxisEnds(win);
    typeAxisValues(win);
}

// A data point clicked at image pixel (ix, iy) with Control held, so that it lands at the pointer.
inline void addPoint(Ordinax *win, int ix, int iy) {
    pressOnPicture(win, ix, iy, CONTROLMASK);
}

// Which point-type radios are checked and which enabled, origin first: "c" or "-", then "e" or "-".
inline std::string pointTypeRadioStates(Ordinax *win) {
    std::string shown;
    for (FXRadioButton *radio : win->pointTypeRadios)
        shown += std::string(radio->getCheck() ? "c" : "-") + (radio->isEnabled() ? "e " : "- ");
    return shown;
}

// What the screen side of the working image shows, as ARGB.
inline std::vector<uint32_t> screenPixels(Ordinax *win) {
    win->workImage->restore();
    const FXColor *data = win->workImage->getData();
    std::vector<uint32_t> pixels(win->cleanPixels.size());
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = fromToolkitColor(data[i]);
    return pixels;
}

inline uint32_t pixelAt(const std::vector<uint32_t> &pixels, Ordinax *win, int ix, int iy) {
    return pixels[static_cast<size_t>(iy) * win->imageWidth + ix];
}

// The clean picture with the reference markers over it, as the kernels paint them.
inline std::vector<uint32_t> cleanWithReferenceMarkers(Ordinax *win) {
    std::vector<PixelPaint> paints;
    for (const CanvasPoint &p : win->referencePointPositions())
        appendMarker(paints, win->pictureGeometry(), p.x, p.y, win->referencePointColor, referenceMarkerSize,
                     false);
    std::vector<uint32_t> pixels = win->cleanPixels;
    applyPaints(pixels.data(), win->imageWidth, win->imageHeight, paints);
    return pixels;
}
