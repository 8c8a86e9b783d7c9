// The working image: the Image page's frame, loading a picture file, pasting a bitmap, and the reset after
// either.
#include "app/AppInfo.h"
#include "app/Ordinax.h"
#include "app/WindowPlacement.h"
#include "image/ImageDecode.h"
#include "image/PictureView.h"
#include "image/ToolkitColor.h"
#include "platform/ClipboardImage.h"
#include "platform/ScreenMetrics.h"
#include "ui/Dialogs.h"

using namespace CommandId;

// The side column is built first (curve-point tables beside the axis and point-type controls),
// then the image area, whose first column holds the fixed 500 x 500 picture view;
// buildMagnifierFrames comes after both because it places its frames in imageArea and
// imageViewColumn.
void Ordinax::buildImagePage(FXComposite *page) {
    imageSideColumn = new FXHorizontalFrame(page, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    curvePointsPanel = new FXVerticalFrame(imageSideColumn, LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    imageControlColumn = new FXVerticalFrame(imageSideColumn, LAYOUT_FILL_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    buildAxisDefinitions(imageControlColumn);
    buildPointTypeControls(imageControlColumn);
    buildCurvePointsTables(curvePointsPanel);
    buildRecalDataButton(curvePointsPanel);
    imageArea = new FXHorizontalFrame(page, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    imageViewColumn = new FXVerticalFrame(imageArea, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    imageView = new PictureView(imageViewColumn, nullptr, this, ID_IMAGE_VIEW,
                                LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 500, 500);
    buildMagnifierFrames();
    buildPaintingControls(imageControlColumn);
    buildTracingControls(imageControlColumn);
}

// The size_t cast keeps width * height from overflowing int for large pictures; the swap with an
// empty vector releases the fine-rotation memory instead of only clearing it, so shownPixels falls
// back to the clean pixels.
void Ordinax::allocateImageBuffers(int width, int height) {
    cleanPixels.assign(static_cast<size_t>(width) * height, 0);
    std::vector<uint32_t>().swap(finePixels);
    imageWidth = width;
    imageHeight = height;
    overlayLog.reset(width, height);
}

// The old toolkit image is deleted before the buffers are reset; the moved-in pixels then replace
// the zeroed buffer, so they must hold exactly width * height values, or renderFineRotation and
// turnImage will refuse to work on them.
void Ordinax::showNewImage(std::vector<uint32_t> pixels, int width, int height) {
    delete workImage;
    workImage = nullptr;
    allocateImageBuffers(width, height);
    cleanPixels = std::move(pixels);
    FXColor *data = nullptr;
    // The toolkit copy gets its own buffer, converted pixel by pixel, which the image takes over
    // through IMAGE_OWNED.
    FXMALLOC(&data, FXColor, cleanPixels.size());
    for (size_t i = 0; i < cleanPixels.size(); i++)
        data[i] = toToolkitColor(cleanPixels[i]);
    workImage =
        new FXImage(getApp(), data, IMAGE_OWNED | IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP, width, height);
    workImage->create();
    imageView->setImage(workImage);
    // The view first takes the full picture size; fitWindowToImage may shrink it afterwards and
    // add scroll bars.
    imageView->setWidth(width);
    imageView->setHeight(height);
    // The picture can be copied or saved from the Image page as soon as it is there.
    if (mainTabs->getCurrent() == 0)
        savePlotTitle->enable();
}

// The old picture, rotation and centre are dropped and the controls disabled before any check, so
// every failing path returns false with no picture shown and the controls left off.
bool Ordinax::loadImageFile(const FXString &path) {
    FXString extension = FXPath::extension(path);
    resetRotation();
    rotationCentre = FXPoint(-1, -1);
    setImageControlsEnabled(false);
    delete workImage;
    workImage = nullptr;
    imageView->setImage(nullptr);

    std::optional<ImageCodec> codec = codecForExtension(extension.text());
    if (!codec) {
        Dialogs::error(this, "Error Loading Image", FXStringFormat("Unsupported type: %s", extension.text()));
        return false;
    }
    if (!FXStat::exists(path)) {
        Dialogs::error(this, "File not found", path);
        return false;
    }
    // Each failing path after this point ends the wait cursor before its dialog, so the cursor
    // never stays busy.
    getApp()->beginWaitCursor();
    DecodedImage decoded = decodeImageFile(path.text(), *codec);
    if (!decoded.ok) {
        getApp()->endWaitCursor();
        Dialogs::error(this, "Error Loading Image", path);
        return false;
    }
    // The file name, the title and the recent-file entry change only after a successful decode.
    imageFileName = path;
    setWindowTitleFor(path);
    showNewImage(std::move(decoded.pixels), decoded.width, decoded.height);
    // This must follow showNewImage, because it reads the new imageWidth and imageHeight.
    resetForNewImage();
    addRecentFile(path, 0);
    if (resizeWindowWithNewImage->getCheck())
        fitWindowToImage();
    if (clearAxisDefinitionsWithNewImage->getCheck())
        clearAxisDefinitions();
    getApp()->endWaitCursor();
    setImageControlsEnabled(true);
    return true;
}

// Tab 0 pastes a picture, tab 1 empties the xy table before pasting into it and switches to data
// source 1 with fit type 0 if needed, and tab 2 pastes into the LMP table; the fit outputs are
// cleared on every tab, the other ones included.
long Ordinax::onPaste(FXObject *, FXSelector, void *) {
    switch (mainTabs->getCurrent()) {
    case 0:
        pasteImageFromClipboard();
        break;
    case 1:
        clearXyTable();
        xyValuesTable->handle(this, FXSEL(SEL_COMMAND, FXTable::ID_PASTE_SEL), nullptr);
        if (dataSource != 1) {
            fitType = 0;
            dataSource = 1;
            applyFitType();
        }
        break;
    case 2:
        pasteIntoLmpTable();
        break;
    default:
        break;
    }
    clearFitOutputs();
    return 1;
}

// When the clipboard holds no picture or it fails to decode, the current picture and its points
// stay as they were and are only redrawn; a successful paste is named "untitled" and, unlike a
// loaded file, adds no recent-file entry.
void Ordinax::pasteImageFromClipboard() {
    ClipboardPicture picture;
    if (!readClipboardPicture(this, picture)) {
        if (workImage)
            imageView->update();
        return;
    }
    getApp()->beginWaitCursor();
    DecodedImage decoded = picture.png ? decodeClipboardPng(std::move(picture.bytes))
                                       : decodeClipboardBitmap(std::move(picture.bytes));
    getApp()->endWaitCursor();
    if (!decoded.ok) {
        Dialogs::error(this, "Error Pasting Image", decoded.message.c_str());
        if (workImage)
            imageView->update();
        return;
    }
    imageFileName = "untitled";
    showNewImage(std::move(decoded.pixels), decoded.width, decoded.height);
    resetForNewImage();
    setImageControlsEnabled(true);
    if (resizeWindowWithNewImage->getCheck())
        fitWindowToImage();
    if (clearAxisDefinitionsWithNewImage->getCheck())
        clearAxisDefinitions();
    imageView->update();
}

void Ordinax::computeViewOffset() {
    int x = 0, y = 0;
    // The x and y of the view and of each parent up to the main window are added, giving the
    // view's place in window coordinates; for example a view at (5, 3) in a column at (200, 40)
    // gives (205, 43).
    for (FXWindow *w = imageView; w && w != this; w = w->getParent()) {
        x += w->getX();
        y += w->getY();
    }
    viewOffsetX = x;
    viewOffsetY = y;
}

void Ordinax::resetForNewImage() {
    computeViewOffset();
    resetRotation();
    // The rotation centre starts at the bottom-left pixel, for example (0, 479) for a picture 480
    // pixels high.
    rotationCentre = FXPoint(0, static_cast<FXshort>(imageHeight - 1));
    logWarningShown = reversedWarningShown = false;
    overlayLog.reset(imageWidth, imageHeight);
    moveToBackup();
    clearClipboard();
    restoreDataButton->disable();
    resetPointType();
    trackPointer();
    imageView->update();
    highlightShown = false;
    extendedCursorAt = FXPoint(-1, -1);
    pickLocation = 0;
    showPickLocation();
    // The auto-find option is only switched on here, never off.
    if (turnOnAutoFindAxisWithNewImage_Chk->getCheck())
        autoFindAxisMaxXY_Chk->setCheck(TRUE);
}

void Ordinax::setImageControlsEnabled(bool on) {
    imageReady = on;
    for (FXButton *b : rotationButtons) {
        if (on)
            b->enable();
        else
            b->disable();
    }
    for (FXWindow *w : {static_cast<FXWindow *>(rotationLabel), static_cast<FXWindow *>(recalDataButton),
                        static_cast<FXWindow *>(clearDataButton), static_cast<FXWindow *>(resetAllButton)}) {
        if (on)
            w->enable();
        else
            w->disable();
    }
    // The line button is only disabled here; nothing in this method enables it again.
    if (!on)
        drawLineButton->disable();
    if (on)
        autoFindCurveButton->enable();
    else
        autoFindCurveButton->disable();
}

// The window takes the picture's size by the resize rule, but stays inside the screen's work area: it is
// moved left and up as needed, and when the picture is larger than the room left, the view shows a part of it
// with scroll bars. The window is also high enough for a 300-pixel fit plot on the Curve Fitting page.
void Ordinax::fitWindowToImage() {
    // The layout runs first, so the page heights and default sizes read below match the current
    // controls.
    layout();
    const bool viewsRight = magnifiedViewsOnRightSide_MRB->getCheck();
    const int magnifyFrame = 184, minimumView = 100, minimumPlot = 300;
    // A page is as high as the window less what is above and below the pages (menu bar, tool bar, tab headers
    // and margins), the same for every page.
    const int aroundPages = getHeight() - imagePage->getHeight();
    const int besideView = 24 + curvePointsPanel->getDefaultWidth() + imageControlColumn->getDefaultWidth() +
                           (viewsRight ? magnifyFrame : 0);
    const int aboveAndBelowView = aroundPages + (viewsRight ? 0 : magnifyFrame);
    const int controlsHeight = aroundPages + imageSideColumn->getDefaultHeight();
    const int plotRow = fitCanvas->getParent()->getDefaultHeight();
    // The fit page's default height with its plot row raised to at least 300; for example a page
    // of 400 with a 250 row needs 450 plus what surrounds the pages.
    const int fittingHeight =
        aroundPages + curveFittingPage->getDefaultHeight() - plotRow + std::max(plotRow, minimumPlot);
    // Without a picture the empty view keeps its size.
    const int pictureWidth = workImage ? imageWidth : imageView->getWidth();
    const int pictureHeight = workImage ? imageHeight : imageView->getHeight();
    int width = pictureWidth + besideView;
    int height = std::max({aboveAndBelowView + pictureHeight, controlsHeight, fittingHeight});
    const int screenWidth = getRoot()->getWidth(), screenHeight = getRoot()->getHeight();
    // If the width fits the screen, the height is cut to the screen; if only the height fits, the
    // width becomes the screen width; if neither fits, the window keeps its current size. For
    // example, on a 1920 x 1080 screen, 1500 x 1300 becomes 1500 x 1080.
    if (width < screenWidth) {
        height = std::min(height, screenHeight);
    } else if (height < screenHeight) {
        width = screenWidth;
    } else {
        width = getWidth();
        height = getHeight();
    }
    const ScreenArea area = readWorkArea(getApp()->getDisplay(), screenWidth, screenHeight);
    const WindowRect screen{area.x, area.y, area.width, area.height};
    // The window may not shrink below the side columns plus a 100-pixel view, nor below the
    // controls' height.
    WindowRect placed =
        keepOnScreen({getX(), getY(), width, height}, screen, besideView + minimumView, controlsHeight);
    // A picture cut in one direction gets a scroll bar there, which takes room from the other direction.
    const int bar = getApp()->getScrollBarSize();
    const bool cutWide = placed.width - besideView < pictureWidth,
               cutHigh = placed.height - aboveAndBelowView < pictureHeight;
    // The window grows by a scroll bar for each cut direction, and is then kept on screen again.
    if (cutWide || cutHigh)
        placed = keepOnScreen(
            {placed.x, placed.y, placed.width + (cutHigh ? bar : 0), placed.height + (cutWide ? bar : 0)},
            screen, besideView + minimumView, controlsHeight);
    // For example, with a placed width of 1000, 400 beside the view, a picture 800 wide that is
    // cut in height and a 16-pixel bar, the view is min(816, 600) = 600 wide.
    imageView->setWidth(
        std::min(pictureWidth + (cutHigh ? bar : 0), std::max(placed.width - besideView, minimumView)));
    imageView->setHeight(std::min(pictureHeight + (cutWide ? bar : 0),
                                  std::max(placed.height - aboveAndBelowView, minimumView)));
    position(placed.x, placed.y, placed.width, placed.height);
}
