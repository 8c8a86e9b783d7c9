// How many monitors the desktop has and where its left edge is.
#pragma once

struct ScreenMetrics {
    int monitorCount = 1;
    int virtualLeft = 0;
};

// display is the toolkit's X display handle; without one, or when the server says nothing, 1 monitor at 0.
ScreenMetrics readScreenMetrics(void *display);

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The part of the screen windows may use (the work area a window manager announces, without its panels), or
// the whole root window of the given size when none is announced.
ScreenArea readWorkArea(void *display, int rootWidth, int rootHeight);
