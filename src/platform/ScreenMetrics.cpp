// Monitor count and desktop left edge from the X server's monitor list.
#include "platform/ScreenMetrics.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

ScreenMetrics readScreenMetrics(void *display) {
    ScreenMetrics metrics;
    Display *x = static_cast<Display *>(display);
    if (!x)
        return metrics;
    int eventBase = 0, errorBase = 0;
    // XRRGetMonitors needs the RandR extension; without it the defaults of one monitor at 0 are
    // returned.
    if (!XRRQueryExtension(x, &eventBase, &errorBase))
        return metrics;
    int count = 0;
    XRRMonitorInfo *monitors = XRRGetMonitors(x, DefaultRootWindow(x), True, &count);
    if (monitors && count > 0) {
        metrics.monitorCount = count;
        // The left edge is the smallest monitor x: monitors at x 1920 and x -1280 give virtualLeft
        // -1280, so it can be negative.
        metrics.virtualLeft = monitors[0].x;
        for (int i = 1; i < count; i++)
            metrics.virtualLeft = std::min(metrics.virtualLeft, monitors[i].x);
    }
    // The list is freed whether or not it held any monitor.
    if (monitors)
        XRRFreeMonitors(monitors);
    return metrics;
}

ScreenArea readWorkArea(void *display, int rootWidth, int rootHeight) {
    // The whole root window is the fallback whenever no usable work area is found.
    ScreenArea area{0, 0, rootWidth, rootHeight};
    Display *x = static_cast<Display *>(display);
    if (!x)
        return area;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    // With True the atom is None when no window manager has created it, and the property is then
    // not read.
    const Atom workArea = XInternAtom(x, "_NET_WORKAREA", True);
    // Only the first four CARDINALs are read, x, y, width and height of the first work area;
    // format 32 data comes from Xlib as longs, hence the long pointer.
    if (workArea != None &&
        XGetWindowProperty(x, DefaultRootWindow(x), workArea, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count >= 4) {
        const long *values = reinterpret_cast<const long *>(data);
        // A zero or negative width or height keeps the fallback; values 0, 27, 1920, 1053 give an
        // area starting 27 pixels down.
        if (values[2] > 0 && values[3] > 0)
            area = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                    static_cast<int>(values[3])};
    }
    if (data)
        XFree(data);
    return area;
}
