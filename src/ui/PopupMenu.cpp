// Right-click popup menus.
#include "ui/PopupMenu.h"

#include "ui/WidgetState.h"

FXMenuCommand *menuEntry(FXMenuPane *menu, const FXString &text, FXIcon *icon, FXObject *target,
                         FXSelector id, bool enabled) {
    // The entry becomes a child of menu and is then enabled or disabled, so one call adds a
    // greyed-out entry.
    FXMenuCommand *entry = new FXMenuCommand(menu, text, icon, target, id);
    setEnabled(entry, enabled);
    return entry;
}

void runPopup(FXApp *app, FXMenuPane &menu, const FXEvent *event, FXWindow *owner) {
    FXint x = 0, y = 0;
    if (event) {
        x = event->root_x;
        y = event->root_y;
    } else {
        FXuint buttons;
        // Without an event, owner must be non-null: the pointer is read in owner's coordinates and
        // then translated to the root window's.
        owner->getCursorPosition(x, y, buttons);
        owner->translateCoordinatesTo(x, y, owner->getRoot(), x, y);
    }
    menu.create();
    menu.popup(nullptr, x, y);
    app->runModalWhileShown(&menu);
}
