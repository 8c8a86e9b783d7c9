// Loading picture files and pasting clipboard pictures into the working image.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "CalibratedPicture.h"
#include "GuiFixture.h"
#include <FXJPGImage.h>
#include <FXPNGImage.h>
#include <FXTIFImage.h>

using namespace CommandId;

namespace {
// A 3 x 2 picture with distinct pixels, in the toolkit's colour order.
const FXColor samplePixels[6] = {FXRGB(255, 0, 0),  FXRGB(0, 255, 0),    FXRGB(0, 0, 255),
                                 FXRGB(10, 20, 30), FXRGB(200, 100, 50), FXRGB(255, 255, 255)};

// Converts a toolkit colour to the packed form the window keeps in cleanPixels: red in bits 16 to
// 23, green in 8 to 15, blue in 0 to 7, and the top byte forced to 0xFF.
uint32_t argb(FXColor c) {
    return 0xFF000000u | FXREDVAL(c) << 16 | FXGREENVAL(c) << 8 | FXBLUEVAL(c);
}

// Writes the 3 x 2 sample as a GIF. A failed ASSERT here returns only from this helper, so the
// calling test carries on.
void saveGif(const std::string &path) {
    FXFileStream out;
    ASSERT_TRUE(out.open(path.c_str(), FXStreamSave));
    ASSERT_TRUE(fxsaveGIF(out, samplePixels, 3, 2));
}

// Builds a 78-byte 24-bit BMP by hand: 14 + 40 header bytes, then two rows of 3 pixels each padded
// to 12 bytes, with the bottom row first.
std::string bmpFile24BottomUp() {
    // 14-byte file header, 40-byte info header, two rows of 3 pixels padded to 12 bytes, bottom row first.
    std::string f(14 + 40 + 24, '\0');
    // Writes v little-endian at byte offset at, as the BMP header fields require.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            f[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    f[0] = 'B';
    f[1] = 'M';
    // Header fields by offset: 2 file size (78), 10 start of the pixel data (54), 14 size of the
    // info header, 18 width, 22 height, 26 planes, 28 bits per pixel, 34 size of the pixel data.
    put32(2, uint32_t(f.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 3);
    // A positive height of 2 means the rows are stored bottom-up.
    put32(22, 2);
    f[26] = 1;
    f[28] = 24;
    put32(34, 24);
    size_t at = 54;
    // Image row 1 is written first because of the bottom-up order. Each pixel is stored as blue,
    // green, red.
    for (int row = 1; row >= 0; row--) {
        for (int x = 0; x < 3; x++) {
            FXColor c = samplePixels[row * 3 + x];
            f[at++] = char(FXBLUEVAL(c));
            f[at++] = char(FXGREENVAL(c));
            f[at++] = char(FXREDVAL(c));
        }
        // Three pixels of three bytes are 9 bytes; the skip pads each row to 12, using the zeros
        // the string already holds.
        at += 3;
    }
    return f;
}

// A white 200 x 150 picture with a black curve three pixels thick, saved by the toolkit in one format.
void saveCurvePicture(const std::string &path) {
    const int w = 200, h = 150;
    std::vector<FXColor> pixels(w * h, FXRGB(255, 255, 255));
    for (int x = 10; x < 190; x++) {
        // Centre row of the curve at column x. For x = 30, 75 + 30 sin(1.2) = 102.96 rounds to
        // 103, so rows 102 to 104 are black. Centres stay within 45 to 105, well inside the 150
        // rows.
        const int y = static_cast<int>(std::lround(75 + 30 * std::sin(x / 25.0)));
        for (int t = -1; t <= 1; t++)
            pixels[(y + t) * w + x] = FXRGB(0, 0, 0);
    }
    FXFileStream out;
    ASSERT_TRUE(out.open(path.c_str(), FXStreamSave));
    // The format is chosen from the extension alone; any other extension leaves saved false, and
    // the assertion below fails.
    const std::string extension = std::filesystem::path(path).extension();
    bool saved = false;
    if (extension == ".bmp")
        saved = fxsaveBMP(out, pixels.data(), w, h);
    if (extension == ".png")
        saved = fxsavePNG(out, pixels.data(), w, h);
    if (extension == ".jpeg")
        saved = fxsaveJPG(out, pixels.data(), w, h, 95);
    if (extension == ".tiff")
        saved = fxsaveTIF(out, pixels.data(), w, h, 5);
    ASSERT_TRUE(saved) << path;
}

// The text of every column of one row, in column order.
std::vector<std::string> rowTexts(Table_qvx1 *table, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < table->getNumColumns(); c++)
        cells.push_back(table->getItemText(row, c).text());
    return cells;
}

// Directory that holds the damaged picture files read by the tests below.
const char *const damagedDir = DAMAGED_PICTURES_DIR;
} // namespace

class PictureFormatsTest : public GuiTest {
  protected:
    // File, "Open image file", and the file name given in the dialog.
    void openImage(const std::string &path) {
        // The modal stub answers the file dialog with this path, and the command then opens the
        // file.
        modals->expect(path);
        command(CommandId::ID_OPEN_IMAGE_FILE);
    }
    // Opens the curve picture, defines the axes by three clicks with their values typed, picks the curve at
    // two places and lets "Auto-find curve" trace it; the rows of "Curve points" that result.
    std::vector<std::vector<std::string>> openAndTrace(const std::string &path) {
        Ordinax *win = window();
        openImage(path);
        // Origin, Max X and Max Y, in the order the point types are taken.
        for (auto [ix, iy] : {std::pair{20, 130}, {180, 130}, {20, 10}})
            pressOnPicture(win, ix, iy);
        // Real values typed after the clicks: x runs from 0 to 10 and y from 0 to 100.
        win->xAxisTable->setCellText(1, 0, "10");
        win->yAxisTable->setCellText(1, 0, "100");
        win->xAxisTable->setCellText(0, 0, "0");
        win->yAxisTable->setCellText(0, 0, "0");
        // Two rows below the curve's centre, just under its three-row band: at x = 30 the centre
        // is 103, so the press is at row 105; at x = 170 the centre is 90, so the press is at row
        // 92.
        pressOnPicture(win, 30, static_cast<int>(std::lround(75 + 30 * std::sin(30 / 25.0))) + 2);
        pressOnPicture(win, 170, static_cast<int>(std::lround(75 + 30 * std::sin(170 / 25.0))) + 2);
        // The trace starts from the two picked points; the rows from 0 up to lastPointRow are then
        // read back as text.
        command(CommandId::ID_AUTO_FIND_CURVE);
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row <= win->lastPointRow(); row++)
            rows.push_back(rowTexts(win->curvePointsTable, row));
        return rows;
    }
};

TEST_F(GuiTest, LoadsAPictureFileAndEnablesTheImageControls) {
    Ordinax *win = window();
    // The upper-case extension checks that the picture type is recognised whatever its case.
    saveGif(workDir + "/plot.GIF");
    openImageFile(win, workDir + "/plot.GIF");
    EXPECT_EQ(win->imageWidth, 3);
    EXPECT_EQ(win->imageHeight, 2);
    ASSERT_EQ(win->cleanPixels.size(), 6u);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(win->cleanPixels[i], argb(samplePixels[i])) << i;
    EXPECT_EQ(std::string(win->getTitle().text()), "Ordinax v2.81 - " + workDir + "/plot.GIF");
    EXPECT_TRUE(win->imageReady);
    EXPECT_TRUE(win->rotationButtons[0]->isEnabled());
    EXPECT_EQ(text(win->rotationLabel), "rotation = 0.000 deg.");
    EXPECT_EQ(win->imageView->getWidth(), 3);
    EXPECT_TRUE(win->savePlotTitle->isEnabled());
    // Leaving the first tab and coming back must keep the save-title control enabled.
    win->mainTabs->setCurrent(1, TRUE);
    win->mainTabs->setCurrent(0, TRUE);
    EXPECT_TRUE(win->savePlotTitle->isEnabled());
}

TEST_F(GuiTest, RefusedPictureFilesShowTheirMessageAndLeaveNoPicture) {
    Ordinax *win = window();
    writeFile("plot.webp", "not really");
    writeFile("noextension", "x");
    writeFile("damaged.bmp", "BM this is not a bitmap at all");
    struct Case {
        std::string file, caption, text;
    } cases[] = {
        {"plot.webp", "Error Loading Image", "Unsupported type: webp"},
        {"noextension", "Error Loading Image", "Unsupported type: "},
        {"missing.gif", "File not found", workDir + "/missing.gif"},
        {"damaged.bmp", "Error Loading Image", workDir + "/damaged.bmp"},
    };
    // Each case shows the file dialog and then the error box. The stub answers the first with the
    // path and the second with OK, so seen[1] is the error box.
    for (const Case &c : cases) {
        modals->seen.clear();
        modals->expect(workDir + "/" + c.file);
        modals->expect("OK");
        command(ID_OPEN_IMAGE_FILE);
        ASSERT_EQ(modals->seen.size(), 2u) << c.file;
        EXPECT_EQ(modals->seen[1].caption, c.caption);
        EXPECT_EQ(modals->seen[1].text, c.text);
        // A refused file leaves no working image at all.
        EXPECT_EQ(win->workImage, nullptr);
        EXPECT_FALSE(win->imageReady);
    }
}

TEST_F(GuiTest, PastesABitmapFromTheClipboard) {
    Ordinax *win = window();
    writeFile("clip.bmp", bmpFile24BottomUp());
    {
        // The offer lasts only for this block, so the clipboard is released again once the paste
        // is done.
        ClipboardOffer offer(workDir + "/clip.bmp", "image/bmp");
        command(ID_PASTE);
    }
    ASSERT_EQ(win->imageWidth, 3);
    ASSERT_EQ(win->imageHeight, 2);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(win->cleanPixels[i], argb(samplePixels[i])) << i;
    // A pasted picture comes from no file, so its name becomes "untitled".
    EXPECT_EQ(std::string(win->imageFileName.text()), "untitled");
    EXPECT_TRUE(win->imageReady);
}

TEST_F(GuiTest, PastesAPngWhenTheClipboardOffersNoBitmap) {
    Ordinax *win = window();
    {
        FXFileStream out;
        ASSERT_TRUE(out.open((workDir + "/clip.png").c_str(), FXStreamSave));
        ASSERT_TRUE(fxsavePNG(out, samplePixels, 3, 2));
    }
    {
        ClipboardOffer offer(workDir + "/clip.png", "image/png");
        command(ID_PASTE);
    }
    // With only a PNG offered, the paste reads that instead and yields the same six pixels.
    ASSERT_EQ(win->cleanPixels.size(), 6u);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(win->cleanPixels[i], argb(samplePixels[i])) << i;
}

TEST_F(GuiTest, DamagedClipboardBitmapKeepsTheCurrentPicture) {
    Ordinax *win = window();
    saveGif(workDir + "/plot.gif");
    openImageFile(win, workDir + "/plot.gif");
    std::string bmp = bmpFile24BottomUp();
    bmp[22] = char(0x40); // claims 64 rows of pixel data that are not there
    writeFile("clip.bmp", bmp);
    {
        // A new picture clears the clipboard, so the window owned it until the offer took over.
        ClipboardOffer offer(workDir + "/clip.bmp", "image/bmp");
        ASSERT_FALSE(win->clipboardClearField->hasClipboard());
        modals->expect("OK");
        command(ID_PASTE);
    }
    // A paste opens no file dialog, so the error box is the only modal.
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].kind, "message");
    // The picture opened before stays, with its height, working image and file name.
    EXPECT_EQ(win->imageHeight, 2);
    EXPECT_NE(win->workImage, nullptr);
    EXPECT_EQ(std::string(win->imageFileName.text()), workDir + "/plot.gif");
}

namespace {
// Top-left corner of a widget on the screen.
FXPoint onScreen(FXWindow *widget) {
    FXint x = 0, y = 0;
    widget->translateCoordinatesTo(x, y, widget->getRoot(), 0, 0);
    return FXPoint(static_cast<FXshort>(x), static_cast<FXshort>(y));
}
} // namespace

// A picture almost as wide as the screen: the window stays inside the screen, the view shows what fits with
// scroll bars, and a click on the scrolled picture lands on the pixel under the pointer.
TEST_F(GuiTest, AWidePictureKeepsTheWindowOnTheScreen) {
    Ordinax *win = window();
    win->move(150, 100);
    settle();
    loadTestPicture(win, workDir, 1550, 600);
    settle(50);
    const int screenWidth = win->getRoot()->getWidth(), screenHeight = win->getRoot()->getHeight();
    EXPECT_GE(win->getX(), 0);
    EXPECT_GE(win->getY(), 0);
    EXPECT_LE(win->getX() + win->getWidth(), screenWidth);
    EXPECT_LE(win->getY() + win->getHeight(), screenHeight);
    EXPECT_LT(win->imageView->getWidth(), 1550) << "the view shows a part of the picture";
    // Widgets near the window's edges must each lie within the screen. Hidden ones are skipped,
    // since they have no place on it.
    for (FXWindow *widget :
         {static_cast<FXWindow *>(win->imageView), static_cast<FXWindow *>(win->searchLengthButtons[4]),
          static_cast<FXWindow *>(win->clearWhenDefiningNewCurveColor_Chk),
          static_cast<FXWindow *>(win->magnifyViews[0])}) {
        if (!widget->shown())
            continue;
        const FXPoint at = onScreen(widget);
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + widget->getWidth(), screenWidth) << widget->getClassName();
        EXPECT_LE(at.y + widget->getHeight(), screenHeight) << widget->getClassName();
    }

    // The fourth tab holds the fit plot, which must get at least 300 pixels of height even beside
    // the wide picture.
    win->mainTabs->setCurrent(3, TRUE);
    settle(50);
    EXPECT_GE(win->fitCanvas->getHeight(), 300) << "the fit plot has room on its page";
    win->mainTabs->setCurrent(0, TRUE);
    settle();

    // The view is scrolled by (200, 100) and the pointer set 50, 40 inside it, so the press must
    // land on image column 250. The vertical scroll is read back rather than assumed, because only
    // the horizontal one is asserted.
    win->imageView->setPosition(-200, -100);
    settle();
    win->setCursorPosition(win->viewOffsetX + 50, win->viewOffsetY + 40);
    FXEvent event{};
    event.type = SEL_LEFTBUTTONPRESS;
    event.code = LEFTBUTTON;
    win->handle(win->imageView, FXSEL(SEL_LEFTBUTTONPRESS, ID_IMAGE_VIEW), &event);
    const int scrolledX = -win->imageView->getXPosition(), scrolledY = -win->imageView->getYPosition();
    ASSERT_EQ(scrolledX, 200);
    EXPECT_EQ(win->xAxisTable->getCellInt(0, 1) - win->viewOffsetX, 50 + scrolledX) << "image column";
    EXPECT_EQ(win->xAxisTable->getCellInt(0, 2) - win->viewOffsetY, 40 + scrolledY) << "image row";
}

TEST_F(PictureFormatsTest, TheOpenDialogOffersPngJpegAndTiff) {
    std::string patterns;
    // Of the modals the stub meets, only the file dialog's pattern list is kept.
    modals->inspect = [&](FXWindow *modal) {
        if (modal->isMemberOf(FXMETACLASS(FXFileDialog)))
            patterns = static_cast<FXFileDialog *>(modal)->getPatternList().text();
    };
    // Cancelling the dialog leaves the window as it was.
    modals->expect("Cancel");
    command(CommandId::ID_OPEN_IMAGE_FILE);
    EXPECT_EQ(
        patterns,
        "Supported Images    "
        "(*.bmp,*.gif,*.jpeg,*.jpg,*.lbm,*.pcx,*.pgm,*.png,*.ppm,*.ras,*.tga,*.tif,*.tiff)\n"
        "BMP Image    (*.bmp)\nGIF Image    (*.gif)\nJPEG Image   (*.jpg,*.jpeg)\nLBM Image    (*.lbm)\n"
        "PCX Image    (*.pcx)\nPGM Image    (*.pgm)\nPNG Image    (*.png)\nPPM Image    (*.ppm)\n"
        "RAS Image    (*.ras)\nTARGA Image  (*.tga)\nTIFF Image   (*.tif,*.tiff)");
}

TEST_F(PictureFormatsTest, PngJpegAndTiffOpenAndTraceLikeABmp) {
    for (const char *name : {"curve.bmp", "curve.png", "curve.jpeg", "curve.tiff"})
        saveCurvePicture(workDir + "/" + name);
    // The BMP's trace is the reference that every other format is compared with.
    const std::vector<std::vector<std::string>> fromBmp = openAndTrace(workDir + "/curve.bmp");
    const std::vector<uint32_t> bmpPixels = window()->cleanPixels;
    // At least ten rows, so an empty trace cannot make the comparisons pass trivially.
    ASSERT_GE(fromBmp.size(), 10u) << "the trace found the curve";
    for (const char *name : {"curve.png", "curve.tiff", "curve.jpeg"}) {
        // Each format starts in a fresh window, so nothing from the previous trace carries over.
        closeWindow();
        const std::string path = workDir + "/" + name;
        const std::vector<std::vector<std::string>> rows = openAndTrace(path);
        Ordinax *win = window();
        EXPECT_EQ(std::string(win->getTitle().text()), "Ordinax v2.81 - " + path);
        EXPECT_EQ(win->recentImageFiles[0], path);
        ASSERT_EQ(win->imageWidth, 200) << name;
        ASSERT_EQ(win->imageHeight, 150) << name;
        EXPECT_TRUE(win->imageReady);
        // PNG and TIFF are lossless, so the pixels and every table row match the BMP exactly.
        if (std::string(name) != "curve.jpeg") {
            EXPECT_EQ(win->cleanPixels, bmpPixels) << name;
            EXPECT_EQ(rows, fromBmp) << name;
            continue;
        }
        // JPEG is lossy: the same points, each within a pixel of the BMP's.
        ASSERT_EQ(rows.size(), fromBmp.size());
        for (size_t row = 0; row < rows.size(); row++) {
            EXPECT_EQ(rows[row][3], fromBmp[row][3]) << "x pixel, row " << row;
            EXPECT_NEAR(std::stod(rows[row][4]), std::stod(fromBmp[row][4]), 1.0) << "y pixel, row " << row;
        }
    }
}

TEST_F(PictureFormatsTest, DamagedPictureFilesGiveTheLoadingErrorBox) {
    Ordinax *win = window();
    // Every file in the directory is tried except the notes (.md) and the BMP.
    for (const auto &entry : std::filesystem::directory_iterator(damagedDir)) {
        const std::string extension = entry.path().extension();
        // The BMP is a damaged clipboard bitmap; as a file the toolkit reads it.
        if (extension == ".md" || extension == ".bmp")
            continue;
        const std::string path = workDir + "/" + entry.path().filename().string();
        // The file is copied into the work directory, so the error text names that copy's path.
        std::filesystem::copy_file(entry.path(), path);
        modals->seen.clear();
        modals->expect(path);
        modals->expect("OK");
        command(CommandId::ID_OPEN_IMAGE_FILE);
        ASSERT_EQ(modals->seen.size(), 2u) << path;
        EXPECT_EQ(modals->seen[1].caption, "Error Loading Image") << path;
        EXPECT_EQ(modals->seen[1].text, path);
        EXPECT_EQ(win->workImage, nullptr);
        EXPECT_FALSE(win->imageReady);
    }
}

TEST_F(PictureFormatsTest, DamagedClipboardPicturesGiveThePasteErrorBoxAndKeepThePicture) {
    Ordinax *win = window();
    saveCurvePicture(workDir + "/curve.png");
    openImage(workDir + "/curve.png");
    ASSERT_NE(win->workImage, nullptr);
    // Pixels from before the pastes, compared after each failed one.
    const std::vector<uint32_t> shown = win->cleanPixels;
    struct Case {
        const char *file;
        const char *target;
    } cases[] = {
        {"hang-png-cut-inside-IEND-549of557.png", "image/png"},
        {"hang-chunk-length-past-end.png", "image/png"},
        {"leak-minimal-bad-idat-crc-h100.png", "image/png"},
        {"bmpfile-bitfields-44-byte-header-overread.bmp", "image/bmp"},
    };
    for (const Case &c : cases) {
        modals->seen.clear();
        ClipboardOffer offer(std::string(damagedDir) + "/" + c.file, c.target);
        // The new picture cleared the clipboard, so the window owned it: let it hear that the offer took
        // over.
        for (int wait = 0; wait < 500 && win->clipboardClearField->hasClipboard(); wait++)
            settle(20);
        // The wait above gives up after 500 rounds of settle(20), so a window that never hears of
        // the offer fails here instead of hanging.
        ASSERT_FALSE(win->clipboardClearField->hasClipboard());
        modals->expect("OK");
        command(CommandId::ID_PASTE);
        ASSERT_EQ(modals->seen.size(), 1u) << c.file;
        EXPECT_EQ(modals->seen[0].caption, "Error Pasting Image") << c.file;
        // Only the PNG cases have a fixed error text to check.
        if (std::string(c.target) == "image/png") {
            EXPECT_EQ(modals->seen[0].text, "The PNG picture on the clipboard cannot be read.");
        }
        EXPECT_EQ(win->cleanPixels, shown) << c.file;
        EXPECT_EQ(std::string(win->imageFileName.text()), workDir + "/curve.png");
    }
}

TEST_F(PictureFormatsTest, TheSamplesOpen) {
    Ordinax *win = window();
    for (const char *name :
         {"linear-load-extension.png", "creep-rupture-log-stress.jpg", "creep-strain-three-stresses.gif"}) {
        // Each sample picture is 800 x 600.
        openImage(std::string(SAMPLES_DIR) + "/" + name);
        EXPECT_TRUE(win->imageReady) << name;
        EXPECT_EQ(win->imageWidth, 800) << name;
        EXPECT_EQ(win->imageHeight, 600) << name;
    }
    // The sample data file fills the tables: row 20 is the last row of xyValuesTable, and row 17
    // the last row of lmpTable.
    modals->expect(std::string(SAMPLES_DIR) + "/creep-data.odx");
    command(CommandId::ID_OPEN_DATA_FILE);
    EXPECT_EQ(rowTexts(win->xyValuesTable, 20)[0], "1000");
    EXPECT_EQ(rowTexts(win->xyValuesTable, 20)[1], "3.1229");
    EXPECT_TRUE(win->xyValuesTable->isCellEmpty(21, 0));
    EXPECT_EQ(rowTexts(win->lmpTable, 17), (std::vector<std::string>{"30000", "47.7", "923", "", "", ""}));
    EXPECT_TRUE(win->lmpTable->isCellEmpty(18, 0));
}
