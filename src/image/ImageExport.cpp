// The "Save Plot" menu's copies and saves: the picture as shown (with its caption when asked for) or the fit
// plot, to the clipboard at full or half size, or into a BMP file.
#include <algorithm>

#include "app/Ordinax.h"
#include "image/Dib.h"
#include "image/HalfSize.h"
#include "image/ToolkitColor.h"
#include "io/FileReplace.h"
#include "platform/ClipboardImageOffer.h"
#include "ui/Dialogs.h"
#include "ui/ToolkitString.h"

using namespace CommandId;

namespace {
const int kImagePage = 0;
const int kFittingPage = 3;

// The pixels the image holds on the display side, overlays and caption included, as opaque ARGB. They are
// read through a scratch copy, so the image's own buffer keeps the picture without overlays.
std::vector<uint32_t> displayedPixels(FXImage *image) {
    const int width = image->getWidth(), height = image->getHeight();
    FXImage copy(image->getApp(), nullptr, IMAGE_KEEP | IMAGE_OWNED, width, height);
    copy.create();
    {
        FXDCWindow dc(&copy);
        dc.drawImage(image, 0, 0);
    }
    copy.restore();
    const FXColor *data = copy.getData();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); i++)
        pixels[i] = 0xFF000000u | fromToolkitColor(data[i]);
    return pixels;
}
} // namespace

long Ordinax::onCopyImage(FXObject *, FXSelector sel, void *) {
    exportPicture(FXSELID(sel));
    return 1;
}

// The file is written from a timer once the window has repainted where the dialog was. Pages without a
// picture ask for no file.
long Ordinax::onSaveImage(FXObject *, FXSelector, void *) {
    if (!exportSource(ID_SAVE_IMAGE))
        return 1;
    if (!chooseSaveFile("Save plot", "Bitmap (*.bmp)", "curveFit.bmp", directoryForUserFiles, saveFileName))
        return 1;
    directoryForUserFiles = FXPath::directory(saveFileName);
    getApp()->flush();
    getApp()->runWhileEvents();
    getApp()->flush();
    getApp()->addTimeout(this, ID_SAVE_IMAGE_TIMER, 1);
    return 1;
}

long Ordinax::onSaveImageTimer(FXObject *, FXSelector, void *) {
    exportPicture(ID_SAVE_IMAGE);
    return 1;
}

FXImage *Ordinax::exportSource(int command) {
    switch (mainTabs->getCurrent()) {
    case kImagePage:
        return workImage ? imageView->getImage() : nullptr;
    case kFittingPage:
        return (command == ID_COPY_HALF_IMAGE ? halfSizePlot : fitPlot)->picture();
    default:
        return nullptr;
    }
}

void Ordinax::exportPicture(int command) {
    FXImage *source = exportSource(command);
    if (!source)
        return;
    const bool imagePage = mainTabs->getCurrent() == kImagePage;
    if (imagePage && includeRotationOnImage_Chk->getCheck())
        writeCaption(source);
    std::vector<uint32_t> pixels = displayedPixels(source);
    int width = source->getWidth(), height = source->getHeight();
    if (command == ID_SAVE_IMAGE) {
        if (!saveBitmapFile(pixels, width, height, saveFileName))
            Dialogs::error(this, "File error",
                           FXStringFormat("File \"%s\" could not be written, try a different name.",
                                          saveFileName.text()));
        return;
    }
    // The fit plot has its own half-size picture, drawn with fonts of half the size.
    if (command == ID_COPY_HALF_IMAGE && imagePage) {
        pixels = halfSizePicture(pixels, width, height);
        width /= 2;
        height /= 2;
        // A picture one pixel wide or high has no half to copy.
        if (pixels.empty())
            return;
    }
    if (!copyToClipboard(std::move(pixels), width, height))
        Dialogs::error(this, "Clipboard error", "Unknown error when copying plot to clipboard.");
}

// The caption stays on the displayed picture (it is not an overlay) until the picture is rebuilt. Without a
// fine rotation the read-out's place is kept blank and the text moves right by half of it, so what is
// written stays centred.
void Ordinax::writeCaption(FXImage *image) {
    FXFont *font = getApp()->getNormalFont();
    const FXString readout = rotationLabel->getText();
    FXString suffix = readout;
    int shift = 0;
    if (fineRotation == 0) {
        suffix = FXString(' ', readout.length());
        shift = font->getTextWidth(suffix) / 2;
    }
    const FXString caption =
        FXStringFormat("x (min/max) = %s/%s; y (min/max) = %s/%s %s",
                       xAxisTable->getItemText(AxisMinRow, RealValueColumn).text(),
                       xAxisTable->getItemText(AxisMaxRow, RealValueColumn).text(),
                       yAxisTable->getItemText(AxisMinRow, RealValueColumn).text(),
                       yAxisTable->getItemText(AxisMaxRow, RealValueColumn).text(), suffix.text());
    const int textWidth = font->getTextWidth(caption), textHeight = font->getTextHeight(caption);
    const int left = image->getWidth() / 2 - textWidth / 2;
    FXDCWindow dc(image);
    dc.setFont(font);
    dc.setForeground(FXRGB(255, 255, 255));
    dc.fillRectangle(std::max(0, left - 5), textHeight / 4, textWidth + 10, textHeight);
    dc.setForeground(toToolkitColor(dataPointColor));
    dc.drawText(std::max(0, left + shift), textHeight, caption);
    imageView->update();
}

// The picture stays with this program, which sends it to every program that pastes it until another copy
// takes the clipboard; so nothing waits here for the clipboard to take it.
bool Ordinax::copyToClipboard(std::vector<uint32_t> pixels, int width, int height) {
    if (!clipboardImageOffer) {
        clipboardImageOffer = new ClipboardImageOffer(this);
        clipboardImageOffer->create();
    }
    return clipboardImageOffer->offer(std::move(pixels), width, height);
}

bool Ordinax::saveBitmapFile(const std::vector<uint32_t> &pixels, int width, int height,
                             const FXString &name) {
    const std::vector<uint8_t> bmp = buildBmpFile(pixels.data(), width, height, 24);
    return !bmp.empty() && replaceFileContents(toStdString(name), std::string(bmp.begin(), bmp.end()));
}
