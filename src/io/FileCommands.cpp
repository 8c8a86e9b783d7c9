// The File menu's commands: opening images and data files, saving data files, the two recent-file lists, the
// dialog folder, and the save dialog with its forced extension and file-name checks.
#include <algorithm>

#include "app/Ordinax.h"
#include "io/FileNames.h"
#include "ui/Dialogs.h"
#include "ui/ToolkitString.h"
#include "ui/WidgetState.h"

using namespace CommandId;

namespace {
// The extension is stored without its dot. The open dialog's pattern puts it straight after "*",
// and the save dialog's pattern puts it after "*.".
const char *const kDataExtension = "odx";
} // namespace

// One handler serves both open commands; the selector id picks the image or the data variant.
long Ordinax::openFile(FXObject *, FXSelector sel, void *) {
    const bool image = FXSELID(sel) == ID_OPEN_IMAGE_FILE;
    FXFileDialog dialog(this, image ? "Open image file" : "Open data file", 0, 0, 0, 500, 300);
    dialog.setIcon(blankIcon);
    dialog.setPatternList(image ? imageFilePatterns : FXStringFormat("Data file (*%s)", kDataExtension));
    dialog.setDirectory(directoryForUserFiles);
    if (dialog.execute(PLACEMENT_OWNER)) {
        const FXString name = dialog.getFilename();
        // The remembered folder changes only when a file is accepted; a cancelled dialog leaves it
        // as it was.
        directoryForUserFiles = FXPath::directory(name);
        if (image) {
            imageFileName = name;
            // The first tab is made current before the image is loaded.
            mainTabs->setCurrent(0, FALSE);
            loadImageFile(name);
        } else {
            readDataFile(name);
        }
    }
    // Focus goes back to the image view whenever a picture is loaded, even after a cancel, so its
    // keys keep working.
    if (workImage)
        imageView->setFocus();
    return 1;
}

// A file that cannot be used is refused before anything changes: the tables keep the user's values.
void Ordinax::readDataFile(const FXString &name) {
    std::vector<std::string> lines;
    // The tables are cleared only after the read succeeds, so a failed read leaves them untouched.
    // The data recent list is refreshed through addRecentFile with an empty name.
    if (!readDataFileLines(name, lines)) {
        Dialogs::error(this, "Error", "Unknown error reading file");
        addRecentFile("", 1);
        return;
    }
    // Both tables are emptied before the file's lines are applied, so rows from the file never mix
    // with old ones.
    clearXyTable();
    clearLmpTable();
    applySettingLines(lines, true);
    addRecentFile(name, 1);
    applyStoredState(false);
}

long Ordinax::saveDataFile(FXObject *, FXSelector, void *) {
    // A cancelled dialog returns at once, leaving the remembered folder and any earlier save name
    // unchanged.
    if (!chooseSaveFile("Save datafile", FXStringFormat("Ordinax (*.%s)", kDataExtension), "",
                        directoryForUserFiles, saveFileName))
        return 1;
    directoryForUserFiles = FXPath::directory(saveFileName);
    // A file that could not be written is reported, and its name stays out of the recent list.
    if (!writeSettingsFile(saveFileName)) {
        Dialogs::error(
            this, "File error",
            FXStringFormat("File \"%s\" could not be written, try a different name.", saveFileName.text()));
        return 1;
    }
    // The name enters the data recent list only after a successful write.
    addRecentFile(saveFileName, 1);
    return 1;
}

// The sender is matched by pointer against both menus' entries; a sender that matches none does
// nothing.
long Ordinax::openRecentFile(FXObject *sender, FXSelector, void *) {
    int list = -1, index = -1;
    for (int i = 0; i < recentFileCount; i++) {
        if (sender == recentImageEntries[i])
            list = 0, index = i;
        if (sender == recentDataEntries[i])
            list = 1, index = i;
    }
    if (list < 0)
        return 1;
    RecentList &names = list == 0 ? recentImageFiles : recentDataFiles;
    // The name is copied because its slot may be cleared below. std::find later locates the entry
    // by this value, which is the first equal entry.
    const std::string name = names[index];
    const FXString path = toFXString(name);
    // An empty slot is handled like a missing file: information, then an offer to remove it.
    if (!name.empty() && FXStat::exists(path)) {
        directoryForUserFiles = FXPath::directory(path);
        if (list == 1) {
            readDataFile(path);
        } else {
            imageFileName = path;
            mainTabs->setCurrent(0, FALSE);
            loadImageFile(path);
        }
        return 1;
    }
    Dialogs::information(this, "User file error", "The file was not found");
    if (Dialogs::question(this, "User file error", "Do you want to remove this file name from the list?")) {
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end())
            found->clear();
        // addRecentFile with an empty name redraws the menu of this list after the entry was
        // cleared.
        addRecentFile("", list);
    }
    return 1;
}

long Ordinax::clearRecentList(FXObject *sender, FXSelector, void *) {
    // Any sender other than the image list's Clear entry clears the data list.
    const int list = sender == clearRecentImagesEntry ? 0 : 1;
    const char *word = list == 0 ? "image" : "data";
    if (!Dialogs::question(this, FXStringFormat("Clear %s file list", word),
                           FXStringFormat("Are you sure you want to clear the %s file list?", word)))
        return 1;
    (list == 0 ? recentImageFiles : recentDataFiles).fill(std::string());
    showRecentFiles(list);
    return 1;
}

long Ordinax::resetDirectory(FXObject *, FXSelector, void *) {
    // The dialog folder goes back to the process's current directory.
    directoryForUserFiles = FXSystem::getCurrentDirectory();
    return 1;
}

void Ordinax::addRecentFile(const FXString &name, int list) {
    // List 0 is the image list; any other value is the data list.
    addRecentName(list == 0 ? recentImageFiles : recentDataFiles, toStdString(name));
    showRecentFiles(list);
}

// Each File-menu entry shows its name (an empty one takes no space); "Clear" is there while a name is.
void Ordinax::showRecentFiles(int list) {
    const RecentList &names = list == 0 ? recentImageFiles : recentDataFiles;
    FXMenuCommand *const *entries = list == 0 ? recentImageEntries : recentDataEntries;
    bool any = false;
    for (int i = 0; i < recentFileCount; i++) {
        entries[i]->setText(toFXString(names[i]));
        // Empty names are hidden; the Clear entry is enabled only while some name is shown, and
        // the menu is recalculated because entries appeared or vanished.
        setShown(entries[i], !names[i].empty());
        any = any || !names[i].empty();
    }
    setEnabled(list == 0 ? clearRecentImagesEntry : clearRecentDataEntry, any);
    fileMenu->recalc();
}

bool Ordinax::chooseSaveFile(const FXString &title, const FXString &patterns, const FXString &initialName,
                             const FXString &folder, FXString &path) {
    FXString directory = folder;
    // The dialog is shown again until a usable name is confirmed or the user cancels; directory
    // carries the last chosen folder into the next round.
    for (;;) {
        FXFileDialog dialog(this, title, 0, 0, 0, 500, 300);
        dialog.setIcon(applicationIcon);
        dialog.setMiniIcon(applicationIcon);
        dialog.setSelectMode(SELECTFILE_ANY);
        dialog.setPatternList(patterns);
        dialog.setCurrentPattern(0);
        dialog.setDirectory(directory);
        // A given initial name is placed inside the current folder.
        if (!initialName.empty())
            dialog.setFilename(FXPath::absolute(directory, initialName));
        if (!dialog.execute(PLACEMENT_OWNER))
            return false;
        const FXString chosen = dialog.getFilename();
        directory = FXPath::directory(chosen);
        // The extension comes from the selected filter's text, not from the typed name; a filter
        // without one yields an empty string.
        const std::string extension =
            patternExtension(toStdString(dialog.getPatternText(dialog.getCurrentPattern())));
        FXString message;
        if (extension.empty()) {
            message = "Illegal/unknown file extension.";
        } else {
            // The filter's extension is forced onto the chosen name before the check for illegal
            // characters and before the existence test.
            const std::string forced = withExtension(toStdString(chosen), extension);
            if (fileNameIsIllegal(forced)) {
                message =
                    FXString("Your filename contains illegal characters.\n\nIllegal characters include: ") +
                    illegalFileNameCharacters;
            } else {
                const FXString candidate = toFXString(forced);
                // A new file is accepted at once; an existing one needs the user's consent to
                // overwrite.
                if (!FXStat::exists(candidate) ||
                    Dialogs::question(this, "Overwrite",
                                      FXStringFormat("\"%s\" already exists.\nDo you want to replace it?",
                                                     fileNamePart(forced).c_str()))) {
                    path = candidate;
                    return true;
                }
                // A refused overwrite reopens the dialog without any message.
                continue;
            }
        }
        // After the message the loop reopens the dialog in the last folder.
        Dialogs::information(this, "Filename error", message);
    }
}
