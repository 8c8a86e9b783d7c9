// Modal message boxes placed over their owner.
#include "ui/Dialogs.h"

namespace Dialogs {
void error(FXWindow *owner, const FXString &caption, const FXString &text) {
    // The text goes in as a "%s" argument, so a "%" inside it is shown as it is rather than read
    // as a format.
    FXMessageBox::error(owner, MBOX_OK, caption.text(), "%s", text.text());
}

void information(FXWindow *owner, const FXString &caption, const FXString &text) {
    FXMessageBox::information(owner, MBOX_OK, caption.text(), "%s", text.text());
}

void warning(FXWindow *owner, const FXString &caption, const FXString &text) {
    FXMessageBox::warning(owner, MBOX_OK, caption.text(), "%s", text.text());
}

bool question(FXWindow *owner, const FXString &caption, const FXString &text) {
    // Only a Yes click returns true; No or closing the box returns false.
    return FXMessageBox::question(owner, MBOX_YES_NO, caption.text(), "%s", text.text()) == MBOX_CLICKED_YES;
}
} // namespace Dialogs
