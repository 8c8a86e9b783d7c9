// Right-click popup menus: their entries and running them at the pointer.
#pragma once
#include <fx.h>

FXMenuCommand *menuEntry(FXMenuPane *menu, const FXString &text, FXIcon *icon, FXObject *target,
                         FXSelector id, bool enabled = true);

// Shows the popup at the event's root position (the pointer's without an event) and runs it modally until it
// closes.
void runPopup(FXApp *app, FXMenuPane &menu, const FXEvent *event, FXWindow *owner);
