// The clipboard's picture served on request, as a BMP file or a PNG file made from the offered pixels.
#include "platform/ClipboardImageOffer.h"

#include <FXPNGImage.h>

#include <cstring>

#include "image/DecodedImage.h"
#include "image/Dib.h"
#include "image/ToolkitColor.h"
#include "platform/ClipboardOwnership.h"

namespace {
// Converts the ARGB pixels to toolkit colours and saves a PNG into a memory stream; the result is
// empty when saving fails or the written count is zero or exceeds the buffer, and an empty file
// makes the request go unanswered.
std::vector<uint8_t> encodePng(const std::vector<uint32_t> &argb, int width, int height) {
    std::vector<FXColor> colours(argb.size());
    for (size_t i = 0; i < argb.size(); i++)
        colours[i] = toToolkitColor(argb[i]);
    FXMemoryStream stream;
    stream.open(FXStreamSave, nullptr);
    const bool saved = fxsavePNG(stream, colours.data(), width, height);
    // The position is read before the buffer is taken because the buffer's capacity can exceed
    // what was written; only that written prefix is PNG data.
    const FXlong written = stream.position();
    FXuchar *data = nullptr;
    FXuval capacity = 0;
    stream.takeBuffer(data, capacity);
    stream.close();
    std::vector<uint8_t> png;
    if (saved && data && written > 0 && static_cast<FXuval>(written) <= capacity)
        png.assign(data, data + written);
    FXFREE(&data);
    return png;
}
} // namespace

FXDEFMAP(ClipboardImageOffer)
ClipboardImageOfferMap[] = {
    FXMAPFUNC(SEL_CLIPBOARD_LOST, 0, ClipboardImageOffer::onClipboardLost),
    FXMAPFUNC(SEL_CLIPBOARD_REQUEST, 0, ClipboardImageOffer::onClipboardRequest),
};
FXIMPLEMENT(ClipboardImageOffer, FXFrame, ClipboardImageOfferMap, ARRAYNUMBER(ClipboardImageOfferMap))

ClipboardImageOffer::ClipboardImageOffer(FXComposite *parent) : FXFrame(parent, 0) {
    hide();
}

bool ClipboardImageOffer::offer(std::vector<uint32_t> picture, int pictureWidth, int pictureHeight) {
    // Nothing is claimed when the window has no X window yet, the size is refused, or the pixel
    // count differs from width times height: a 4 by 3 picture needs exactly 12 values.
    if (!id() || !imageSizeAcceptable(pictureWidth, pictureHeight) ||
        picture.size() != static_cast<size_t>(pictureWidth) * pictureHeight)
        return false;
    bmpType = getApp()->registerDragType("image/bmp");
    pngType = getApp()->registerDragType("image/png");
    const FXDragType types[2] = {pngType, bmpType};
    // Claiming at the server's current time comes first, so the toolkit's acquireClipboard below
    // finds this window already the owner.
    claimClipboardNow(this);
    // Taking the clipboard over from this window itself lets go of the previous picture first.
    if (!acquireClipboard(types, 2))
        return false;
    // The pixels are kept only after the claim succeeded; fileFor builds each file from them at
    // its first request.
    pixels = std::move(picture);
    width = pictureWidth;
    height = pictureHeight;
    return true;
}

long ClipboardImageOffer::onClipboardLost(FXObject *sender, FXSelector sel, void *ptr) {
    FXFrame::onClipboardLost(sender, sel, ptr);
    // Swapping with empty vectors releases their memory rather than only emptying them, and
    // clearing the cached files keeps fileFor from serving a picture that is no longer offered.
    std::vector<uint32_t>().swap(pixels);
    std::vector<uint8_t>().swap(bmpFile);
    std::vector<uint8_t>().swap(pngFile);
    width = height = 0;
    return 1;
}

const std::vector<uint8_t> &ClipboardImageOffer::fileFor(FXDragType type) {
    // Any type other than bmpType selects the PNG cache. A file is built once per picture, but
    // when encoding yields nothing the cache stays empty and the next request tries again.
    std::vector<uint8_t> &file = type == bmpType ? bmpFile : pngFile;
    if (file.empty() && !pixels.empty())
        file = type == bmpType ? buildBmpFile(pixels.data(), width, height, 24)
                               : encodePng(pixels, width, height);
    return file;
}

long ClipboardImageOffer::onClipboardRequest(FXObject *sender, FXSelector sel, void *ptr) {
    const FXEvent *event = static_cast<const FXEvent *>(ptr);
    // Requests without an event or for other targets go to FXFrame's own handler.
    if (!event || (event->target != bmpType && event->target != pngType))
        return FXFrame::onClipboardRequest(sender, sel, ptr);
    const std::vector<uint8_t> &file = fileFor(event->target);
    if (file.empty())
        return 0;
    FXuchar *data = nullptr;
    // The cached file stays intact for later requests; each answer gets its own freshly allocated
    // copy, and an allocation failure leaves the request unanswered.
    if (!FXMALLOC(&data, FXuchar, file.size()))
        return 0;
    std::memcpy(data, file.data(), file.size());
    // The toolkit takes the copy over and frees it once it is sent.
    setDNDData(FROM_CLIPBOARD, event->target, data, static_cast<FXuint>(file.size()));
    return 1;
}
