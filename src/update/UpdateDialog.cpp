// "Check the web site for updates": the query under the wait cursor, then its box or the new-version dialog.
#include "app/AppInfo.h"
#include "app/Ordinax.h"
#include "platform/Browser.h"
#include "ui/ColourTheme.h"
#include "ui/Dialogs.h"
#include "update/UpdateCheck.h"
#include "update/VersionReply.h"

namespace {
const char *const updateCaption = "Check for update";

// Codes 0 and 1 share one text with their number filled in, so 1 gives "Connection error (1)
// checking for update."; any code outside 0 to 3 falls through to the text that names code 6.
FXString updateErrorText(int code) {
    switch (code) {
    case UpdateResult::SocketFailed:
    case UpdateResult::ResolveFailed:
        return FXStringFormat("Connection error (%d) checking for update.", code);
    case UpdateResult::ConnectFailed:
        return "Connection error (2) checking for update.\n\nThis may not work over a VPN connection.";
    case UpdateResult::ReadFailed:
        return "Read error (3) checking for update.";
    default:
        return "Unknown error (6) checking for update.";
    }
}

// White on black with flat buttons; every "OK" opens the download site and shows the dialog again.
void runNewVersionDialog(FXWindow *owner, double serverVersion) {
    FXDialogBox dialog(owner, updateCaption, DECOR_TITLE | DECOR_BORDER);
    auto *column = new FXVerticalFrame(&dialog, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
    new FXLabel(
        column,
        FXStringFormat("A new version (v%.2lf) is available.\n\nClick \"OK\" to go to the download site.\n",
                       serverVersion),
        nullptr, JUSTIFY_LEFT);
    auto *buttons = new FXHorizontalFrame(column, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
    const FXuint buttonStyle =
        FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
    // OK sends ID_ACCEPT and is the default button; Close sends ID_CANCEL, on which execute
    // returns 0 and the loop below ends.
    new FXButton(buttons, "OK", nullptr, &dialog, FXDialogBox::ID_ACCEPT,
                 buttonStyle | BUTTON_DEFAULT | BUTTON_INITIAL, 0, 0, 100, 30, 4, 4, 4, 4);
    new FXButton(buttons, "Close", nullptr, &dialog, FXDialogBox::ID_CANCEL, buttonStyle, 0, 0, 100, 30, 4, 4,
                 4, 4);
    applyColourTheme(&dialog, FXRGB(0, 0, 0), FXRGB(0, 0, 0), FXRGB(0, 0, 0), FXRGB(0, 0, 0));
    while (dialog.execute(PLACEMENT_OWNER))
        openInBrowser(AppInfo::webSiteAddress);
}
} // namespace

long Ordinax::checkForUpdate(FXObject *, FXSelector, void *) {
    // The exchange blocks the window for at most its time limit; the wait cursor says so.
    getApp()->beginWaitCursor();
    // A version text that does not start with a number counts as 0.0, so any server version above
    // 0.009 then reads as newer; with an own version of 2.15, a server's 2.16 is 0.01 above and
    // newer, while 2.155 is not.
    UpdateQuery query = queryServerVersion(AppInfo::webSiteHost, versionFilePath,
                                           leadingVersionNumber(AppInfo::version).value_or(0.0));
    // queryServerVersion turns every exception into UnknownError, so the query cannot skip this
    // call, and the wait cursor ends before any result box appears.
    getApp()->endWaitCursor();
    showUpdateResult(query.code, query.serverVersion);
    return 1;
}

void Ordinax::showUpdateResult(int code, double serverVersion) {
    // serverVersion is read only for a newer version; every code other than 4 and 5 is shown as an
    // error.
    if (code == UpdateResult::NewerVersion)
        runNewVersionDialog(this, serverVersion);
    else if (code == UpdateResult::CurrentVersion)
        Dialogs::information(this, updateCaption, "You have the current version.");
    else
        Dialogs::error(this, updateCaption, updateErrorText(code));
}
