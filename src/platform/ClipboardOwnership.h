// Claiming the X clipboard so that the claim always holds, and copying a widget's selection with it.
#pragma once
#include <fx.h>

// Each copies the widget's selection with the widget's own copy command. The toolkit claims the clipboard
// with the time of the last event it read, which the X server ignores when another program took the clipboard
// later (for example while this window received no input); so the clipboard is first claimed for the widget
// at the current server time, and the toolkit's own claim then finds the widget already the owner.
void copySelectionToClipboard(FXTable *table);
void copySelectionToClipboard(FXTextField *field);
// Makes the window the clipboard's owner at the current server time, ahead of the toolkit's own claim.
void claimClipboardNow(FXWindow *owner);
