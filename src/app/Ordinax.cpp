// Main window construction, start-up settings, the start-up timers, conversion factors and shutdown.
#include "app/Ordinax.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/AppInfo.h"
#include "app/WindowPlacement.h"
#include "io/TextFile.h"
#include "platform/ScreenMetrics.h"

namespace {
// The label and tint of one main tab; the array order decides each page's index.
struct PageSpec {
    const char *text;
    FXColor tint;
};
const PageSpec pageSpecs[4] = {
    {"  Image  ", FXRGB(200, 200, 255)},
    {"  Xy Values  ", FXRGB(35, 170, 255)},
    {"  Larson-Miller Data  ", FXRGB(255, 200, 200)},
    {"  Curve Fitting  ", FXRGB(200, 255, 200)},
};
} // namespace

// motionClock takes ownership of the caller's clock, which times the pointer motion throttle.
Ordinax::Ordinax(FXApp *app, Clock clockSource)
    : FXMainWindow(app, "untitled", nullptr, nullptr, DECOR_ALL, 0, 0, 900, 800),
      motionClock(std::move(clockSource)) {
    // clock() measures processor time, not wall time.
    startClock = static_cast<long>(clock());
    // Every upper limit starts at -1e100.
    for (double &limit : upperLimits)
        limit = -1e100;
    // The marker file name has no directory, so it is looked for in the working directory.
    developerMode = FXStat::exists(AppInfo::developerMarkerFile);
    setWindowTitleFor("untitled");
    directoryForUserFiles = FXSystem::getCurrentDirectory();

    // The icons must exist before the menus and tool bar are built, since those take openIcon,
    // aboutIcon and the rest. The application icon is created on the display before it becomes the
    // window icon.
    createIcons();
    applicationIcon->create();
    setIcon(applicationIcon);

    // Top-side children stack in creation order: menu bar, then the dock site with the tool bar,
    // then the pages.
    menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
    toolBarShell = new FXToolBarShell(this, FRAME_RAISED);
    dockSite = new FXDockSite(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
    FXVerticalFrame *pageFrame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
    mainTabs = new FXTabBook(pageFrame, this, CommandId::ID_MAIN_TABS, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                             0, 4, 4, 4, 4);

    // Pointers to the four tab fields let one loop fill them in page order.
    FXTabItem **items[4] = {&imageTabItem, &xyValuesTabItem, &lmpTabItem, &curveFittingTabItem};
    for (int i = 0; i < 4; i++) {
        FXTabItem *item =
            new FXTabItem(mainTabs, pageSpecs[i].text, nullptr, TAB_TOP_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
        *items[i] = item;
        // The default tab colour is read from the first tab before its tint replaces it.
        if (i == 0)
            defaultTabColor = item->getBackColor();
        item->setBackColor(pageSpecs[i].tint);
        if (i == 0) {
            imagePage = new FXHorizontalFrame(mainTabs, FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                                              0, 0, 0, 0, 0);
            buildImagePage(imagePage);
        } else {
            FXVerticalFrame *page =
                new FXVerticalFrame(mainTabs, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, DEFAULT_SPACING,
                                    DEFAULT_SPACING, DEFAULT_SPACING, DEFAULT_SPACING, DEFAULT_SPACING, 4);
            (i == 1 ? xyValuesPage : i == 2 ? lmpPage : curveFittingPage) = page;
            if (i == 1)
                buildXyValuesTables(page);
            if (i == 2)
                buildLmpPage(page);
            if (i == 3)
                buildCurveFittingPage(page);
        }
    }

    // This must follow the tab loop: buildMenus reads lmpTabItem and curveFittingTabItem.
    buildMenus();
    buildToolBar();

    toolTip = new FXToolTip(app, TOOLTIP_VARIABLE);
    // Tooltips stay visible for 5000 ms.
    app->setTooltipTime(5000);

    imageFileName = "untitled";
    // Settings are applied only after every widget they touch exists. They run before conversion
    // factors load and before the empty fit plots are set up.
    applyStartupSettings();
    loadConversionFactors();
    setUpFitPlots(true);
    // constructing remains true until here, so drawFitPlot does nothing during construction.
    constructing = false;

    // Both fire on the first passes of the event loop, after the window is shown.
    app->addTimeout(this, CommandId::ID_RESTORE_GEOMETRY, 1);
    // Geometry is restored after 1 ms, once the window is shown. Layout is measured at 0 ms, when
    // the heights of the menu bar, tool bar and tab are known.
    app->addTimeout(this, CommandId::ID_MEASURE_LAYOUT, 0);
}

Ordinax::~Ordinax() {
    // Settings are written first, while every widget they read still exists.
    writeSettingsFile(AppInfo::settingsFile);
    // All pending timers and the fit plot chore are removed so none fires on a destroyed window.
    getApp()->removeTimeout(this, CommandId::ID_RESTORE_GEOMETRY);
    getApp()->removeTimeout(this, CommandId::ID_MEASURE_LAYOUT);
    getApp()->removeTimeout(this, CommandId::ID_SAVE_IMAGE_TIMER);
    getApp()->removeChore(this, CommandId::ID_FIT_PLOT);
    delete workImage;
    delete toolBar;
    delete toolBarShell;
    delete fileMenu;
    delete savePlotMenu;
    delete optionsMenu;
    delete helpMenu;
    // Icons are deleted last, after the tool bar and menu panes that display them.
    deleteIcons();
}

void Ordinax::create() {
    FXMainWindow::create();
    // The window first appears centred on the screen; onRestoreGeometry moves it to the stored
    // position afterwards.
    show(PLACEMENT_SCREEN);
}

void Ordinax::setWindowTitleFor(const FXString &fileName) {
    // For example, a file name "a.png" gives "name vversion - a.png"; an empty name shows
    // "untitled".
    setTitle(FXStringFormat("%s v%s - %s", AppInfo::applicationName, AppInfo::version,
                            fileName.empty() ? "untitled" : fileName.text()));
}

void Ordinax::applyStartupSettings() {
    // Each line is one filter for the file dialog: a description, then its patterns in
    // parentheses.
    imageFilePatterns = "Supported Images    "
                        "(*.bmp,*.gif,*.jpeg,*.jpg,*.lbm,*.pcx,*.pgm,*.png,*.ppm,*.ras,*.tga,*.tif,*.tiff)\n"
                        "BMP Image    (*.bmp)\n"
                        "GIF Image    (*.gif)\n"
                        "JPEG Image   (*.jpg,*.jpeg)\n"
                        "LBM Image    (*.lbm)\n"
                        "PCX Image    (*.pcx)\n"
                        "PGM Image    (*.pgm)\n"
                        "PNG Image    (*.png)\n"
                        "PPM Image    (*.ppm)\n"
                        "RAS Image    (*.ras)\n"
                        "TARGA Image  (*.tga)\n"
                        "TIFF Image   (*.tif,*.tiff)\n";
    setImageControlsEnabled(false);
    savePlotTitle->disable();
    showEquationOnImage_Chk->setCheck(TRUE);
    setNumericFormatDependingOnAxisScaling->setCheck(TRUE);
    showMagnifiedImageCheck->setCheck(TRUE);
    showLineOnMagnifiedImageCheck->setCheck(TRUE);
    showScanDirectionMagnifiedImageCheck->setCheck(TRUE);
    magnifiedViewsOnRightSide_MRB->setCheck(TRUE);
    magnifiedViewsOnBottom_MRB->setCheck(FALSE);
    applyTracingDefaults();
    // These defaults hold unless the settings file overrides them.
    restoreGeometry = {150, 100, 1100, 850};
    // A file that cannot be read, or that yields fewer than 30 recognised lines, falls back to the
    // first-run defaults. Values already read are kept underneath them.
    if (!readSettingsFile(AppInfo::settingsFile, false))
        applyFirstRunDefaults();
    // The stored state is applied in both cases, whether or not the file was read.
    applyStoredState(true);
}

// What a first start (or a settings file that could not be used) begins with, on top of anything read.
void Ordinax::applyFirstRunDefaults() {
    resize(900, 800);
    restoreGeometry.width = 900;
    restoreGeometry.height = 800;
    autoFindPoint_Chk->setCheck(TRUE);
    // Index 4 selects the fifth item of each list box.
    numAutoFindPoints_LB->setCurrentItem(4);
    numOfDecimalsInCoefficients_LB->setCurrentItem(4);
    showMagnifiedViews();
    rebuildCursors();
    numRowsInXYTable_LB->setCurrentItem(1);
    resizeXyTables();
    // Every equation's fit order resets to 1.
    std::fill(fitOrders, fitOrders + maxEquations, 1);
    excel_cell_TF->setText("A2");
    fitType = 0;
    axisScaleType[0] = axisScaleType[1] = 0;
    numberFormatType[0] = numberFormatType[1] = 1;
}

bool Ordinax::loadConversionFactors() {
    // Both the list and the count are cleared first, so a missing or empty file leaves no factors
    // and a count of 0.
    conversionFactors.clear();
    conversionFactorCount = 0;
    std::vector<std::string> lines;
    if (!readTextLines(AppInfo::conversionFactorFile, lines) || lines.empty())
        return false;
    conversionFactors = parseConversionFactors(lines, conversionFactorCount);
    return true;
}

long Ordinax::onRestoreGeometry(FXObject *, FXSelector, void *) {
    ScreenMetrics screen = readScreenMetrics(getApp()->getDisplay());
    // The stored rectangle goes in with the root window size, the monitor count, the virtual
    // screen's left edge and whether the window was minimized.
    WindowPlacement placement = placeWindow(
        restoreGeometry.x, restoreGeometry.y, restoreGeometry.width, restoreGeometry.height,
        getRoot()->getWidth(), getRoot()->getHeight(), screen.monitorCount, screen.virtualLeft, wasMinimized);
    position(placement.first.x, placement.first.y, placement.first.width, placement.first.height);
    // When the first placement needed correcting, the window is moved a second time to the
    // corrected rectangle.
    if (placement.corrected)
        position(placement.final.x, placement.final.y, placement.final.width, placement.final.height);
    return 1;
}

long Ordinax::onMeasureLayout(FXObject *, FXSelector, void *) {
    // This is the vertical offset of the image area: for example, tab 24 + menu bar 22 + tool bar
    // 34 = 80 pixels. It is read only once the window is laid out.
    imageAreaTop = imageTabItem->getHeight() + menuBar->getHeight() + toolBar->getHeight();
    return 1;
}

long Ordinax::onQuit(FXObject *, FXSelector, void *) {
    // exit(0) ends the application's event loop with status 0.
    getApp()->exit(0);
    return 1;
}
