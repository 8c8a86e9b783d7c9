// Clipboard claims at the current server time before the toolkit's copy commands.
#include "platform/ClipboardOwnership.h"

#include <X11/Xlib.h>

void claimClipboardNow(FXWindow *owner) {
    Display *display = static_cast<Display *>(owner->getApp()->getDisplay());
    // Without a display, or before the widget has an X window (id 0), there is nothing to claim
    // and the call returns quietly.
    if (!display || !owner->id())
        return;
    // CurrentTime lets the X server stamp the claim with its own time, so it cannot be older than
    // another program's claim.
    XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), static_cast<Window>(owner->id()),
                       CurrentTime);
}

void copySelectionToClipboard(FXTable *table) {
    // The claim must precede the copy command, whose own claim then only confirms this widget as
    // owner.
    claimClipboardNow(table);
    table->handle(table, FXSEL(SEL_COMMAND, FXTable::ID_COPY_SEL), nullptr);
}

void copySelectionToClipboard(FXTextField *field) {
    claimClipboardNow(field);
    field->handle(field, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
}
