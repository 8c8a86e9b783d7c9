// The one application object of the benchmark program, shared by every window benchmark, and the windows and
// pictures the window benchmarks start from.
#pragma once
#include <fx.h>

#include <cstdint>
#include <vector>

class Ordinax;

// Creates the application on first use; nullptr when no display can be opened (the window benchmarks then
// skip).
FXApp *benchApp();

// A new main window, created, shown and settled; nullptr without a display.
Ordinax *newBenchWindow();

// A new main window showing a picture of the given size as a paste shows it; nullptr without a display.
Ordinax *newPictureWindow(int width, int height);

// A new main window showing the picture as a paste shows it; nullptr without a display.
Ordinax *newPictureWindow(std::vector<uint32_t> pixels, int width, int height);

// Axis ends at the picture's corners (origin bottom-left) with the given real values, ready for data points.
void calibrateBenchWindow(Ordinax *win, int width, int height, const char *yLow, const char *xHigh,
                          const char *yHigh);

// Runs the event loop until what is pending is done.
void settleBenchWindow();

// A picture whose pixels all differ from their neighbours, ARGB.
std::vector<uint32_t> benchPicture(int width, int height);
