// The "Save Plot" menu: the picture and the fit plot copied for other programs (read back with xclip) at full
// and half size, the caption, saving a BMP that opens again as the same picture, a failed save, and the
// table pages where the commands do nothing.
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CalibratedPicture.h"
#include "GuiFixture.h"
#include "image/Dib.h"
#include "image/HalfSize.h"
#include "platform/ClipboardImageOffer.h"

#include <FXPNGImage.h>

using namespace CommandId;

namespace {
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // opaque ARGB
};

Picture fromPng(const std::string &png) {
    FXMemoryStream stream;
    stream.open(FXStreamLoad, png.size(), reinterpret_cast<FXuchar *>(const_cast<char *>(png.data())));
    FXColor *data = nullptr;
    Picture picture;
    if (fxloadPNG(stream, data, picture.width, picture.height)) {
        for (int i = 0; i < picture.width * picture.height; i++)
            picture.pixels.push_back(0xFF000000u | fromToolkitColor(data[i]));
    }
    FXFREE(&data);
    return picture;
}

Picture fromBmp(const std::string &bmp) {
    DecodedImage decoded = parseBmpFile(reinterpret_cast<const uint8_t *>(bmp.data()), bmp.size());
    return {decoded.width, decoded.height, decoded.pixels};
}

std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fit plot's picture as ARGB.
Picture plotPicture(DataPlot *plot) {
    FXImage *image = plot->picture();
    Picture picture{image->getWidth(), image->getHeight(), {}};
    for (int i = 0; i < picture.width * picture.height; i++)
        picture.pixels.push_back(0xFF000000u | fromToolkitColor(image->getData()[i]));
    return picture;
}

// Bounding box of the pixels for which the test holds, within the rectangle [x0, x1) x [y0, y1).
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN; // right and bottom inclusive
};
template <class Test>
Box boxOf(const std::vector<uint32_t> &pixels, int width, int x0, int y0, int x1, int y1, Test test) {
    Box box;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++)
            if (test(pixels[static_cast<size_t>(y) * width + x])) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class ImageExportTest : public GuiTest {
  protected:
    // The clipboard's picture as another program pastes it, once as PNG and once as BMP; both must agree.
    Picture pastedElsewhere() {
        Picture png = fromPng(clipboardReadByOtherProgram("image/png"));
        Picture bmp = fromBmp(clipboardReadByOtherProgram("image/bmp"));
        EXPECT_EQ(bmp.width, png.width);
        EXPECT_EQ(bmp.height, png.height);
        EXPECT_TRUE(bmp.pixels == png.pixels) << "the BMP and the PNG on the clipboard differ";
        return png;
    }

    // A picture with a marker drawn over it: the origin clicked at image pixel (20, 130).
    Ordinax *pictureWithMarker(int width, int height) {
        Ordinax *win = window();
        loadTestPicture(win, workDir, width, height);
        pressOnPicture(win, 20, 130);
        settle();
        return win;
    }

    // Points on a parabola in the xy values table, fitted on the Curve Fitting page.
    Ordinax *fittedWindow() {
        Ordinax *win = window();
        for (int r = 0; r < 12; r++) {
            win->xyValuesTable->setCellText(r, 0, FXStringFormat("%d", r));
            win->xyValuesTable->setCellText(r, 1, FXStringFormat("%d", (r - 5) * (r - 5)));
        }
        press(win->dataSourceRadios[1]);
        win->mainTabs->setCurrent(3, TRUE);
        settle();
        press(win->fitDataButton);
        settle();
        return win;
    }
};
} // namespace

TEST_F(ImageExportTest, CopiesThePictureAsShownAtFullAndHalfSize) {
    // Large enough that the picture goes to other programs in more than one piece.
    Ordinax *win = pictureWithMarker(641, 479);
    const std::vector<uint32_t> shown = screenPixels(win);
    ASSERT_NE(shown, win->cleanPixels) << "the marker should be on the picture";
    struct Case {
        FXSelector command;
        int width, height;
        std::vector<uint32_t> pixels;
    } cases[] = {{ID_COPY_IMAGE, 641, 479, shown},
                 {ID_COPY_HALF_IMAGE, 320, 239, halfSizePicture(shown, 641, 479)}};
    for (const Case &c : cases) {
        command(c.command);
        const std::string targets = clipboardReadByOtherProgram("TARGETS");
        EXPECT_NE(targets.find("image/png\n"), std::string::npos) << targets;
        EXPECT_NE(targets.find("image/bmp\n"), std::string::npos) << targets;
        Picture pasted = pastedElsewhere();
        EXPECT_EQ(pasted.width, c.width);
        EXPECT_EQ(pasted.height, c.height);
        EXPECT_TRUE(pasted.pixels == c.pixels) << "command " << c.command;
    }
    EXPECT_TRUE(modals->seen.empty());
}

TEST_F(ImageExportTest, TheCopyIsServedUntilAnotherProgramTakesTheClipboard) {
    Ordinax *win = pictureWithMarker(200, 150);
    command(ID_COPY_IMAGE);
    const Picture first = pastedElsewhere();
    EXPECT_EQ(pastedElsewhere().pixels, first.pixels) << "a second paste gets the same picture";
    writeFile("other.txt", "text of another program");
    ClipboardOffer other(workDir + "/other.txt", "UTF8_STRING");
    EXPECT_EQ(clipboardReadByOtherProgram("UTF8_STRING"), "text of another program");
    EXPECT_FALSE(win->clipboardImageOffer->hasClipboard());
    // Copying again takes the clipboard back.
    command(ID_COPY_IMAGE);
    EXPECT_EQ(pastedElsewhere().pixels, first.pixels);
}

// The caption across the top of a gray picture: a white box with the axis range in the data point colour,
// centred; the rotation read-out is part of it only while a fine rotation is shown.
TEST_F(ImageExportTest, CaptionStatesTheAxisRangeAndAFineRotation) {
    const int width = 500, height = 120;
    FXFont *font = app()->getNormalFont();
    const FXString range = "x (min/max) = 0/10; y (min/max) = 0/100";
    struct Case {
        int fineSteps;
        FXString written; // what shows of the caption
        FXString suffix;  // the read-out, or blanks in its place
    } cases[] = {{0, range, FXString(' ', FXint(strlen("rotation = 0.000 deg.")))},
                 {1, range + " rotation = 0.100 deg.", "rotation = 0.100 deg."}};
    for (const Case &c : cases) {
        Ordinax *win = window();
        loadPictureFile(win, workDir + "/gray.bmp",
                        std::vector<FXColor>(width * height, FXRGB(192, 192, 192)), width, height);
        for (int step = 0; step < c.fineSteps; step++)
            command(ID_ROTATE_CW_FINE);
        // Typed after the turn, which empties the axis tables.
        win->xAxisTable->setCellText(0, 0, "0");
        win->xAxisTable->setCellText(1, 0, "10");
        win->yAxisTable->setCellText(0, 0, "0");
        win->yAxisTable->setCellText(1, 0, "100");
        win->includeRotationOnImage_Chk->setCheck(TRUE);
        command(ID_COPY_IMAGE);
        const Picture pasted = pastedElsewhere();
        ASSERT_EQ(pasted.width, width);

        const FXString full = range + " " + c.suffix;
        const int textWidth = font->getTextWidth(full), textHeight = font->getFontHeight();
        const int left = width / 2 - textWidth / 2;
        const Box white =
            boxOf(pasted.pixels, width, 0, 0, width, height, [](uint32_t p) { return p == 0xFFFFFFFF; });
        EXPECT_EQ(white.left, left - 5) << c.fineSteps;
        EXPECT_EQ(white.right, left + textWidth + 4) << c.fineSteps;
        EXPECT_EQ(white.top, textHeight / 4) << c.fineSteps;
        EXPECT_EQ(white.bottom, textHeight / 4 + textHeight - 1) << c.fineSteps;
        const Box ink = boxOf(pasted.pixels, width, white.left, white.top, white.right + 1, white.bottom + 1,
                              [](uint32_t p) { return p != 0xFFFFFFFF; });
        const int writtenWidth = font->getTextWidth(c.written);
        EXPECT_NEAR(ink.right - ink.left + 1, writtenWidth, 4) << c.fineSteps;
        EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, width / 2.0, 4) << c.fineSteps;
        int textPixels = 0;
        for (uint32_t p : pasted.pixels)
            textPixels += p == win->dataPointColor;
        EXPECT_GT(textPixels, 50) << c.fineSteps;
        // The caption stays on the picture shown.
        EXPECT_EQ(screenPixels(win), pasted.pixels) << c.fineSteps;
        closeWindow();
    }
}

TEST_F(ImageExportTest, FitPlotIsCopiedAndSavedFromTheCurveFittingPage) {
    Ordinax *win = fittedWindow();
    ASSERT_FALSE(win->fitPlotShownEmpty);
    const Picture main = plotPicture(win->fitPlot.get());
    const Picture half = plotPicture(win->halfSizePlot.get());
    EXPECT_EQ(main.width, win->fitCanvas->getWidth());
    EXPECT_EQ(half.width, win->fitCanvas->getWidth() / 2);
    EXPECT_EQ(half.height, win->fitCanvas->getHeight() / 2);

    command(ID_COPY_IMAGE);
    Picture pasted = pastedElsewhere();
    EXPECT_EQ(pasted.width, main.width);
    EXPECT_TRUE(pasted.pixels == main.pixels);
    command(ID_COPY_HALF_IMAGE);
    pasted = pastedElsewhere();
    EXPECT_EQ(pasted.width, half.width);
    EXPECT_TRUE(pasted.pixels == half.pixels);

    modals->expect(workDir + "/fit.bmp");
    command(ID_SAVE_IMAGE);
    settle(50);
    Picture saved = fromBmp(fileBytes(workDir + "/fit.bmp"));
    EXPECT_EQ(saved.width, main.width);
    EXPECT_TRUE(saved.pixels == main.pixels);
}

TEST_F(ImageExportTest, SavedPictureOpensAgainAsTheSamePicture) {
    Ordinax *win = pictureWithMarker(200, 150);
    const std::vector<uint32_t> shown = screenPixels(win);
    std::filesystem::create_directory(workDir + "/out");
    FXString proposed, pattern;
    modals->inspect = [&](FXWindow *modal) {
        if (modal->isMemberOf(FXMETACLASS(FXFileDialog))) {
            FXFileDialog *dialog = static_cast<FXFileDialog *>(modal);
            proposed = FXPath::name(dialog->getFilename());
            pattern = dialog->getPatternText(dialog->getCurrentPattern());
        }
    };
    modals->expect(workDir + "/out/plot график"); // a UTF-8 name; the extension is added
    command(ID_SAVE_IMAGE);
    settle(50);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Save plot");
    EXPECT_EQ(std::string(proposed.text()), "curveFit.bmp");
    EXPECT_EQ(std::string(pattern.text()), "Bitmap (*.bmp)");
    ASSERT_TRUE(std::filesystem::exists(workDir + "/out/plot график.bmp"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workDir + "/out"), {}), 1);

    modals->inspect = nullptr;
    modals->expect(workDir + "/out/plot график.bmp");
    command(ID_OPEN_IMAGE_FILE);
    ASSERT_EQ(modals->seen.size(), 2u);
    EXPECT_EQ(modals->seen[1].directory, workDir + "/out") << "the open dialog starts where the save went";
    EXPECT_EQ(win->imageWidth, 200);
    EXPECT_EQ(win->imageHeight, 150);
    EXPECT_TRUE(win->cleanPixels == shown);
}

TEST_F(ImageExportTest, AFileThatCannotBeWrittenIsReported) {
    pictureWithMarker(200, 150);
    std::filesystem::create_directory(workDir + "/taken.bmp");
    modals->expect(workDir + "/taken.bmp");
    modals->expect("Yes"); // replace it
    modals->expect("OK");
    command(ID_SAVE_IMAGE);
    settle(50);
    ASSERT_EQ(modals->seen.size(), 3u);
    EXPECT_EQ(modals->seen[1].caption, "Overwrite");
    EXPECT_EQ(modals->seen[2].caption, "File error");
    EXPECT_EQ(modals->seen[2].text,
              "File \"" + workDir + "/taken.bmp\" could not be written, try a different name.");
    EXPECT_TRUE(std::filesystem::is_directory(workDir + "/taken.bmp"));
    for (const auto &entry : std::filesystem::directory_iterator(workDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "left behind: " << entry.path();
}

// Nothing is copied, no file is asked for: the clipboard keeps what another copy put there.
TEST_F(ImageExportTest, CommandsDoNothingWithoutAPicture) {
    Ordinax *win = window();
    const FXSelector commands[] = {ID_COPY_IMAGE, ID_COPY_HALF_IMAGE, ID_SAVE_IMAGE};
    {
        TextOnClipboard kept(win, "kept");
        for (FXSelector id : commands) {
            command(id);
            EXPECT_EQ(clipboardText(win), "kept") << "no picture, command " << id;
        }
    }
    loadTestPicture(win, workDir);
    TextOnClipboard kept(win, "kept");
    for (int page : {1, 2}) {
        win->mainTabs->setCurrent(page, TRUE);
        for (FXSelector id : commands) {
            command(id);
            settle();
            EXPECT_EQ(clipboardText(win), "kept") << "page " << page << ", command " << id;
        }
    }
    EXPECT_TRUE(modals->seen.empty());
}
