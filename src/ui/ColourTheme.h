// Recolouring a window and everything in it with one set of theme colours.
#pragma once
#include <fx.h>

// Gives the window and all its descendants, depth first, the colours their toolkit class takes: back for
// frames, labels, buttons and menus, field for text fields, lists and tables, shadow and hilite for the
// frames of buttons and group boxes. Texts are black on light colours and white on dark ones (luminance
// 0.299 R + 0.587 G + 0.114 B above 100 is light). Classes not named in the rules keep their colours.
void applyColourTheme(FXWindow *window, FXColor back, FXColor field, FXColor shadow, FXColor hilite);
