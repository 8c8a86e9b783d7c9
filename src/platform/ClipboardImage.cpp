// Clipboard pictures through the "image/bmp" and "image/png" targets.
#include "platform/ClipboardImage.h"

namespace {
// Copies the clipboard's bytes for one target into bytes only when the owner offers that target
// and hands back non-null data; on false, bytes keeps whatever it held before.
bool readTarget(FXWindow *window, FXDragType type, std::vector<uint8_t> &bytes) {
    if (!window->offeredDNDType(FROM_CLIPBOARD, type))
        return false;
    FXuchar *data = nullptr;
    FXuint size = 0;
    if (!window->getDNDData(FROM_CLIPBOARD, type, data, size) || !data)
        return false;
    bytes.assign(data, data + size);
    // The buffer the toolkit filled is released here, after its contents have gone into bytes.
    FXFREE(&data);
    return true;
}
} // namespace

bool readClipboardPicture(FXWindow *window, ClipboardPicture &picture) {
    FXApp *app = window->getApp();
    picture.png = false;
    // BMP is tried first, so when both targets are offered the BMP bytes win; png is set before
    // each attempt so that on success it names the type actually read.
    if (readTarget(window, app->registerDragType("image/bmp"), picture.bytes))
        return true;
    picture.png = true;
    return readTarget(window, app->registerDragType("image/png"), picture.bytes);
}
