// The main window as it starts: title, pages, menus, tool bar, page changes, About box, start-up files.
#include <ctime>

#include "CalibratedPicture.h"
#include "GuiFixture.h"
#include "app/AppInfo.h"

using namespace CommandId;

namespace {
// Walks the pane's children in order, adding "-" for each separator and the text of each shown
// caption, so hidden entries drop out but every separator stays. The tests below check entries by
// index, so adding or hiding one entry moves the index of every entry after it.
std::vector<std::string> menuEntries(FXMenuPane *pane) {
    std::vector<std::string> entries;
    for (FXWindow *w = pane->getFirst(); w; w = w->getNext()) {
        if (w->isMemberOf(FXMETACLASS(FXMenuSeparator)))
            entries.push_back("-");
        else if (w->isMemberOf(FXMETACLASS(FXMenuCaption)) && w->shown())
            entries.push_back(static_cast<FXMenuCaption *>(w)->getText().text());
    }
    return entries;
}

// Passing TRUE as the notify flag makes the tab book tell its target about the change, so the
// window's own page-change handling runs as it would for a click; without it only the visible page
// would switch.
void showPage(Ordinax *win, int page) {
    win->mainTabs->setCurrent(page, TRUE);
}
} // namespace

TEST_F(GuiTest, StartsWithTitleSizeAndTintedPages) {
    Ordinax *win = window();
    settle(50);
    EXPECT_EQ(std::string(win->getTitle().text()), "Ordinax v2.81 - untitled");
    EXPECT_EQ(win->getWidth(), 900);
    EXPECT_EQ(win->getHeight(), 800);
    EXPECT_EQ(win->xyValuesTable->getNumRows(), 500) << "first-run row count";
    EXPECT_EQ(win->fitResultsTable->getNumRows(), 500);
    EXPECT_TRUE(win->showEquationOnImage_Chk->getCheck());
    // The three arrays run in parallel: index i pairs a tab item with its padded label and its
    // tint, in page order Image, Xy Values, Larson-Miller, Curve Fitting.
    FXTabItem *items[] = {win->imageTabItem, win->xyValuesTabItem, win->lmpTabItem, win->curveFittingTabItem};
    const char *texts[] = {"  Image  ", "  Xy Values  ", "  Larson-Miller Data  ", "  Curve Fitting  "};
    FXColor tints[] = {FXRGB(200, 200, 255), FXRGB(35, 170, 255), FXRGB(255, 200, 200), FXRGB(200, 255, 200)};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(std::string(items[i]->getText().text()), texts[i]);
        EXPECT_EQ(items[i]->getBackColor(), tints[i]);
    }
    EXPECT_FALSE(win->developerMode);
    EXPECT_GT(win->imageAreaTop, 0);
}

TEST_F(GuiTest, MenusListTheirEntriesInOrder) {
    Ordinax *win = window();
    // The entries at indices 0, 2, 5, 6, 8 and 9 and the last one are checked by position, so any
    // separator or shown caption added earlier in the menu shifts them.
    std::vector<std::string> options = menuEntries(win->optionsMenu);
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.front(), "Resize window with new image");
    EXPECT_EQ(options[2], "Turn on \"Auto-find axis\" after loading new image");
    EXPECT_EQ(options[5], "Show a warning if the axis scaling should/shouldn't be log (max/min > 100)");
    EXPECT_EQ(options[6],
              "Set the numeric format in the \"Curve points\" table depending on the axis scale type");
    EXPECT_EQ(options[8], "Show the \"Larson-Miller Data\" tab");
    EXPECT_EQ(options[9], "Hide equation coefficient tables on the \"Curve Fitting\" tab");
    EXPECT_EQ(options.back(), "Magnified views on the bottom");
    // These are the check marks the options have at start-up.
    EXPECT_TRUE(win->resizeWindowWithNewImage->getCheck());
    EXPECT_FALSE(win->clearAxisDefinitionsWithNewImage->getCheck());
    EXPECT_TRUE(win->setNumericFormatDependingOnAxisScaling->getCheck());
    EXPECT_TRUE(win->magnifiedViewsOnRightSide_MRB->getCheck());

    std::vector<std::string> file = menuEntries(win->fileMenu);
    // Comparing the whole list fixes the number and order of separators as well as the captions,
    // so adding, removing or hiding any entry in the File menu fails this check.
    std::vector<std::string> expectedFile = {"Open image file",
                                             "Open data file",
                                             "-",
                                             "Sava data file",
                                             "-",
                                             "-",
                                             "-",
                                             "Clear recent image files list",
                                             "Clear recent data files list",
                                             "-",
                                             "Quit"};
    EXPECT_EQ(file, expectedFile);
    std::vector<std::string> help = menuEntries(win->helpMenu);
    std::vector<std::string> expectedHelp = {"About", "Tavrin Software web site (opens a browser)", "-",
                                             "Check the web site for updates"};
    EXPECT_EQ(help, expectedHelp);
    std::vector<std::string> plot = menuEntries(win->savePlotMenu);
    std::vector<std::string> expectedPlot = {
        "Copy image to clipboard", "Copy half size image to clipboard", "Save image to file",
        "Write the rotation (if not 0), min/max x/y to the image when saving"};
    EXPECT_EQ(plot, expectedPlot);
}

TEST_F(GuiTest, MarkerFileAddsTheDeveloperEntry) {
    // The marker file is written with empty contents before window() is called in this test.
    writeFile(AppInfo::developerMarkerFile, "");
    Ordinax *win = window();
    EXPECT_TRUE(win->developerMode);
    std::vector<std::string> options = menuEntries(win->optionsMenu);
    // This guards the size() - 2 index below, which would wrap around as an unsigned value on a
    // list with fewer than two entries.
    ASSERT_GE(options.size(), 2u);
    EXPECT_EQ(options[options.size() - 2], "-");
    EXPECT_EQ(options.back(), "Reset directory to default");
}

TEST_F(GuiTest, ToolBarStartsWithImageButtonsDisabled) {
    Ordinax *win = window();
    EXPECT_FALSE(win->undoButton->isEnabled());
    EXPECT_TRUE(win->pasteButton->isEnabled());
    // With no image loaded every rotation button is disabled; the second and fourth are also
    // hidden, yet the fourth still carries its tip text.
    for (FXButton *b : win->rotationButtons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(win->rotationButtons[1]->shown());
    EXPECT_FALSE(win->rotationButtons[3]->shown());
    EXPECT_EQ(std::string(win->rotationButtons[0]->getTipText().text()),
              "Rotate image counter-clockwise at 0.100 degree/click");
    EXPECT_EQ(std::string(win->rotationButtons[3]->getTipText().text()),
              "Rotate image clockwise at 0.025 degree/click");
    EXPECT_EQ(std::string(win->rotationLabel->getText().text()), "rotation = 0.000 deg.");
}

// The save-plot title starts disabled and becomes enabled only on page 3.
TEST_F(GuiTest, PageChangesSetSavePlotAndPasteTip) {
    Ordinax *win = window();
    EXPECT_FALSE(win->savePlotTitle->isEnabled());
    struct Step {
        int page;
        bool savePlot;
        const char *tip;
    } steps[] = {
        {3, true, "Paste"}, // keeps the tip it had
        {1, false, "Paste values into the xy values table"},
        {2, false, "Paste values into the LMP table"},
        {3, true, "Paste values into the LMP table"},
        {0, false, "Paste image from clipboard"}, // no image loaded
    };
    for (const Step &s : steps) {
        showPage(win, s.page);
        EXPECT_EQ(win->savePlotTitle->isEnabled(), s.savePlot) << "page " << s.page;
        EXPECT_EQ(std::string(win->pasteButton->getTipText().text()), s.tip) << "page " << s.page;
    }
}

TEST_F(GuiTest, AboutBoxShowsNameVersionAndThisYear) {
    window();
    // The reply is queued before the command that opens the box, and the box is then recorded in
    // modals->seen.
    modals->expect("OK");
    command(ID_ABOUT);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "About Ordinax");
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    EXPECT_NE(modals->seen[0].text.find("Ordinax, version 2.81"), std::string::npos) << modals->seen[0].text;
    // tm_year counts years since 1900, so 1900 is added to get the full year that the About text
    // must contain.
    EXPECT_NE(modals->seen[0].text.find(std::to_string(local.tm_year + 1900)), std::string::npos);
}

TEST_F(GuiTest, ConversionFactorsComeFromTheWorkingDirectory) {
    // The file has five lines, one of them empty; the checks below expect five entries kept in
    // line order.
    writeFile(AppInfo::conversionFactorFile,
              "\"ksi to MPa\" 6.894757\n\"bad\" 0\n\"in to mm\" 25.4\n\nignored 3\n");
    Ordinax *win = window();
    ASSERT_EQ(win->conversionFactors.size(), 5u);
    // Only two entries are counted even though five are stored; the zero-factor line keeps its
    // slot but under the name "unknown", so the line with 25.4 stays at index 2.
    EXPECT_EQ(win->conversionFactorCount, 2);
    EXPECT_EQ(win->conversionFactors[0].name, "ksi to MPa");
    EXPECT_EQ(win->conversionFactors[1].name, "unknown");
    EXPECT_DOUBLE_EQ(win->conversionFactors[2].factor, 25.4);
}

// Every enabled menu entry and tool-bar button that targets the main window reaches a handler.
TEST_F(GuiTest, NoEnabledCommandIsDead) {
    Ordinax *win = window();
    // An image is loaded first, so buttons that start out disabled while no image is loaded can be
    // enabled and are included in the check.
    loadTestPicture(win, workDir);
    std::vector<FXWindow *> senders;
    // Every direct child of the four menu panes and of the tool bar is gathered, separators
    // included; the loop below filters them.
    for (FXMenuPane *pane : {win->fileMenu, win->savePlotMenu, win->optionsMenu, win->helpMenu})
        for (FXWindow *entry = pane->getFirst(); entry; entry = entry->getNext())
            senders.push_back(entry);
    for (FXWindow *button = win->toolBar->getFirst(); button; button = button->getNext())
        senders.push_back(button);
    int checked = 0;
    for (FXWindow *sender : senders) {
        // Anything aimed at another target, or disabled, is skipped, because only enabled entries
        // aimed at the main window need a handler in its message map.
        if (sender->getTarget() != win || !sender->isEnabled())
            continue;
        checked++;
        // The metaclass search looks up the SEL_COMMAND entry for the sender's id in the window's
        // message map; null means the command would reach no handler.
        EXPECT_NE(win->getMetaClass()->search(FXSEL(SEL_COMMAND, sender->getSelector())), nullptr)
            << "no handler for id " << sender->getSelector();
    }
    // This lower bound makes the test fail if the filter above lets through too few senders,
    // rather than passing after checking almost nothing.
    EXPECT_GT(checked, 20);
}
