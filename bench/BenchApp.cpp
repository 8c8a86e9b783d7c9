// The benchmark program's application object, its windows and pictures.
#include "BenchApp.h"

#include "app/Ordinax.h"

// Sets tried before the display is opened, so a failed open is not retried: the FXApp made on that
// attempt is never stored, and every later call returns nullptr at once.
FXApp *benchApp() {
    static FXApp *app = nullptr;
    static bool tried = false;
    if (tried)
        return app;
    tried = true;
    // Static so that the argument storage handed to init lives as long as the program.
    static int argc = 1;
    static char name[] = "ordinax_bench";
    static char *argv[] = {name, nullptr};
    FXApp *created = new FXApp("Ordinax", "Tavrin");
    created->init(argc, argv, false);
    if (!created->openDisplay())
        return nullptr;
    created->create();
    return app = created;
}

// Twenty passes of runWhileEvents also let events queued while earlier ones were handled, such as
// layout and repaint after create, be processed before timing starts.
void settleBenchWindow() {
    if (FXApp *app = benchApp())
        for (int i = 0; i < 20; i++)
            app->runWhileEvents();
}

Ordinax *newBenchWindow() {
    FXApp *app = benchApp();
    if (!app)
        return nullptr;
    Ordinax *win = new Ordinax(app);
    win->create();
    settleBenchWindow();
    return win;
}

Ordinax *newPictureWindow(int width, int height) {
    return newPictureWindow(benchPicture(width, height), width, height);
}

Ordinax *newPictureWindow(std::vector<uint32_t> pixels, int width, int height) {
    Ordinax *win = newBenchWindow();
    if (!win)
        return nullptr;
    win->showNewImage(std::move(pixels), width, height);
    win->resetForNewImage();
    win->setImageControlsEnabled(true);
    settleBenchWindow();
    return win;
}

std::vector<uint32_t> benchPicture(int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Red steps by 5 along x, green by 7 along y and blue by 1 along x and 3 along y, so
    // neighbours always differ; for x = 10, y = 2 the pixel is 0xFF320E10 (red 50, green 14, blue
    // 16).
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            pixels[static_cast<size_t>(y) * width + x] =
                0xFF000000u | ((x * 5) % 256) << 16 | ((y * 7) % 256) << 8 | ((x + 3 * y) % 256);
    return pixels;
}

void calibrateBenchWindow(Ordinax *win, int width, int height, const char *yLow, const char *xHigh,
                          const char *yHigh) {
    // Each axis row holds the real value, then the window coordinates, where the view offset is
    // added to the picture pixel.
    auto set = [&](Table_qvx1 *table, int row, const char *value, int ix, int iy) {
        table->setCellText(row, 0, value);
        table->setCellText(row, 1, FXStringFormat("%d", win->viewOffsetX + ix));
        table->setCellText(row, 2, FXStringFormat("%d", win->viewOffsetY + iy));
    };
    set(win->xAxisTable, 0, "0", 0, height - 1);
    set(win->yAxisTable, 0, yLow, 0, height - 1);
    set(win->xAxisTable, 1, xHigh, width - 1, height - 1);
    set(win->yAxisTable, 1, yHigh, 0, 0);
    win->nextPointType = 5;
    win->showPointType(5);
}
