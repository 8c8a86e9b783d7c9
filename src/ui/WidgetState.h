// Setting a widget's state from a flag or an index, the same way wherever the window does it.
#pragma once
#include <fx.h>

#include <cstddef>

inline void setEnabled(FXWindow *window, bool on) {
    if (on)
        window->enable();
    else
        window->disable();
}

inline void setShown(FXWindow *window, bool on) {
    if (on)
        window->show();
    else
        window->hide();
}

// Checks the radio (or check box) at `chosen` and unchecks the others.
template <class Radio, size_t N> void checkExactly(Radio *const (&radios)[N], int chosen) {
    for (size_t i = 0; i < N; i++)
        radios[i]->setCheck(static_cast<int>(i) == chosen);
}
