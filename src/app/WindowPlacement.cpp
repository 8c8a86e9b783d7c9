// The start-up window placement rule.
#include "app/WindowPlacement.h"

WindowPlacement placeWindow(int x, int y, int width, int height, int rootWidth, int rootHeight, int monitors,
                            int virtualLeft, bool wasMinimized) {
    // A monitor count below 1 is taken as one, so the desktop width computed below is never zero
    // or negative.
    if (monitors < 1)
        monitors = 1;
    // The left clamp sits 50 pixels inside the virtual desktop's left edge; it is also where an
    // off-desktop x is reset to.
    const int left = virtualLeft + 50;
    if (wasMinimized) {
        x = left;
        y = 50;
    }
    if (x < left)
        x = left;
    // A negative y is reset to 50, not clamped to 0.
    if (y < 0)
        y = 50;
    WindowPlacement p{{x, y, width, height}, {x, y, width, height}, false};
    WindowRect &f = p.final;
    // The product is taken in long long so a large width times many monitors cannot overflow int.
    // Example: rootWidth 1920 and 2 monitors give 3840, so an x above 3840 + left is reset to
    // left, and a width above 3840 becomes 1820.
    const long long desktopWidth = static_cast<long long>(rootWidth) * monitors;
    if (rootWidth > 1) {
        if (f.x > desktopWidth + left)
            f.x = left;
        if (f.width > desktopWidth)
            f.width = rootWidth - 100;
    }
    if (rootHeight > 1) {
        if (f.y > rootHeight)
            f.y = 50;
        if (f.height > rootHeight)
            f.height = rootHeight - 100;
    }
    // x and y already hold the clamped values here, so this compares final against first.
    p.corrected = f.x != x || f.y != y || f.width != width || f.height != height;
    return p;
}

WindowRect keepOnScreen(WindowRect wanted, WindowRect area, int minWidth, int minHeight) {
    WindowRect r = wanted;
    if (area.width > 1 && r.width > area.width)
        r.width = area.width;
    if (area.height > 1 && r.height > area.height)
        r.height = area.height;
    // The minimum is applied after the area cap, so a minimum larger than the area wins over the
    // cap.
    if (r.width < minWidth)
        r.width = minWidth;
    if (r.height < minHeight)
        r.height = minHeight;
    if (area.width > 1 && r.x + r.width > area.x + area.width)
        r.x = area.x + area.width - r.width;
    if (area.height > 1 && r.y + r.height > area.y + area.height)
        r.y = area.y + area.height - r.height;
    // These run after the right and bottom moves, so the left and top edges win. Example: area x
    // 0, width 800, and a window width 1000 give x -200, which is reset to 0.
    if (r.x < area.x)
        r.x = area.x;
    if (r.y < area.y)
        r.y = area.y;
    return r;
}
