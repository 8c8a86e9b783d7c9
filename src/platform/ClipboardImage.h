// Pictures on the X11 clipboard: a BMP file (a 14-byte file header, then a DIB) or a PNG picture.
#pragma once
#include <fx.h>

#include <cstdint>
#include <vector>

// The bytes of the clipboard's picture, as offered, undecoded.
struct ClipboardPicture {
    bool png = false; // true: a PNG picture; false: a BMP file
    std::vector<uint8_t> bytes;
};

// Reads the clipboard's picture: the bytes offered as "image/bmp" or, when only "image/png" is offered,
// those. False when there is none.
bool readClipboardPicture(FXWindow *window, ClipboardPicture &picture);
