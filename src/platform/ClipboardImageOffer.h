// Offering a picture on the X clipboard as "image/bmp" and "image/png".
#pragma once
#include <fx.h>

#include <cstdint>
#include <vector>

// A hidden window that owns the clipboard while it offers a picture and answers every request for it, as a
// BMP file or as a PNG file, until another program (or another copy in this one) takes the clipboard. The
// X clipboard keeps no data of its own: the picture lives here and is sent to each program that asks.
class ClipboardImageOffer : public FXFrame {
    FXDECLARE(ClipboardImageOffer)
  protected:
    ClipboardImageOffer() {}

  public:
    explicit ClipboardImageOffer(FXComposite *parent);
    // Claims the clipboard and offers the picture (ARGB, row by row from the top-left); false, with nothing
    // offered, when the size is not acceptable or the X server leaves the clipboard with another owner.
    bool offer(std::vector<uint32_t> pixels, int width, int height);
    long onClipboardLost(FXObject *, FXSelector, void *);
    long onClipboardRequest(FXObject *, FXSelector, void *);

  private:
    // The picture as the file of one offered type, made at the first request for it.
    const std::vector<uint8_t> &fileFor(FXDragType type);

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    FXDragType bmpType = 0, pngType = 0;
    std::vector<uint8_t> bmpFile, pngFile;
};
