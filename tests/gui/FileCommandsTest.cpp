// The File menu: opening and saving files, the recent-file lists and the save dialog's checks.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuiFixture.h"

using namespace CommandId;

namespace {
// Gives the entry's label only while the entry is shown, and "" for a hidden one. An unused
// recent-list slot therefore compares equal to "" in the checks below.
std::string entryText(FXMenuCommand *entry) {
    return entry->shown() ? entry->getText().text() : "";
}
} // namespace

class FileCommandsTest : public GuiTest {
  protected:
    // Data files made by the program itself: copies of the settings file a first start writes.
    void makeDataFiles(const std::vector<std::string> &names) {
        // Each data file gets the same text as the settings a first start writes. The settings
        // file itself is then removed from the working folder.
        const std::string text = firstStartSettings();
        std::filesystem::remove(workDir + "/Ordinax.ini");
        for (const std::string &name : names)
            writeFile(name, text);
    }
    void open(const std::string &name) {
        // The full path is queued as the file dialog's answer before the command runs, because the
        // dialog opens inside the command.
        modals->expect(workDir + "/" + name);
        command(ID_OPEN_DATA_FILE);
    }
    void save(std::initializer_list<std::string> answers) {
        // Answers are queued in the order the boxes appear: the file name first, then replies to
        // the error, overwrite or reopened dialog that the save brings up.
        for (const std::string &answer : answers)
            modals->expect(answer);
        command(ID_SAVE_DATA_FILE);
    }
    std::vector<std::string> recentData() {
        std::vector<std::string> names;
        // Every slot is read, hidden ones as "", so the vector always has one element per slot:
        // ten, as the clear check below shows.
        for (FXMenuCommand *entry : window()->recentDataEntries)
            names.push_back(entryText(entry));
        return names;
    }
    // The menu entry sends its command as a click does.
    void click(FXMenuCommand *entry) {
        // Sends SEL_COMMAND with the entry's own selector and the entry as sender, so the window's
        // handler tells which recent slot was chosen.
        window()->handle(entry, FXSEL(SEL_COMMAND, entry->getSelector()), nullptr);
    }
};

TEST_F(FileCommandsTest, RecentDataFilesKeepOneEntryPerFileAndTheTenNewest) {
    std::vector<std::string> names;
    for (int i = 0; i < 11; i++)
        names.push_back("f" + std::to_string(i) + ".odx");
    makeDataFiles(names);
    // Opening f0, then f1, then f0 again moves f0 back to the top with no second entry. Eleven
    // distinct files then leave f10 first and f1 tenth, and f0 drops off.
    open("f0.odx");
    open("f1.odx");
    open("f0.odx");
    EXPECT_EQ(recentData()[0], workDir + "/f0.odx");
    EXPECT_EQ(recentData()[1], workDir + "/f1.odx");
    EXPECT_EQ(recentData()[2], "");
    for (int i = 1; i < 11; i++)
        open(names[i]);
    EXPECT_EQ(recentData()[0], workDir + "/f10.odx");
    EXPECT_EQ(recentData()[9], workDir + "/f1.odx") << "the eleventh file drops the oldest";
    EXPECT_TRUE(window()->clearRecentDataEntry->isEnabled());

    // "No" on the confirm box leaves the list as it was. "Yes" empties all ten slots and disables
    // the clear entry.
    modals->expect("No");
    click(window()->clearRecentDataEntry);
    EXPECT_EQ(modals->seen.back().caption, "Clear data file list");
    EXPECT_EQ(modals->seen.back().text, "Are you sure you want to clear the data file list?");
    EXPECT_EQ(recentData()[0], workDir + "/f10.odx");
    modals->expect("Yes");
    click(window()->clearRecentDataEntry);
    EXPECT_EQ(recentData(), std::vector<std::string>(10, ""));
    EXPECT_FALSE(window()->clearRecentDataEntry->isEnabled());
}

TEST_F(FileCommandsTest, AVanishedRecentFileCanBeTakenOffTheList) {
    makeDataFiles({"a.odx", "b.odx", "c.odx"});
    open("a.odx");
    open("b.odx");
    open("c.odx");
    // b.odx is deleted while it still sits in slot 1, which is the middle entry since the newest
    // file comes first.
    std::filesystem::remove(workDir + "/b.odx");
    modals->seen.clear();
    modals->expect("OK");
    modals->expect("No");
    click(window()->recentDataEntries[1]);
    EXPECT_EQ(recentData()[1], workDir + "/b.odx") << "No keeps the name";
    modals->expect("OK");
    modals->expect("Yes");
    click(window()->recentDataEntries[1]);
    // There are two boxes per click, the not-found error and then the removal question, so the two
    // clicks make four.
    ASSERT_EQ(modals->seen.size(), 4u);
    EXPECT_EQ(modals->seen[0].caption, "User file error");
    EXPECT_EQ(modals->seen[0].text, "The file was not found");
    EXPECT_EQ(modals->seen[1].text, "Do you want to remove this file name from the list?");
    EXPECT_EQ(recentData()[0], workDir + "/c.odx");
    EXPECT_EQ(recentData()[1], workDir + "/a.odx") << "the gap is closed";
    EXPECT_EQ(recentData()[2], "");
}

TEST_F(FileCommandsTest, SavingForcesTheExtensionAndEntersTheRecentList) {
    const std::string folder = workDir + "/saved";
    std::filesystem::create_directory(folder);
    window()->xyValuesTable->setCellText(0, 0, "1.5");
    window()->xyValuesTable->setCellText(0, 1, "2.5");
    // "result" has no extension, so .odx is appended. Below, "other.txt" has its extension
    // replaced rather than added to.
    save({folder + "/result"});
    EXPECT_NE(readFile(folder + "/result.odx").find("\n<xyValues>0 1.5 2.5\n"), std::string::npos);
    save({folder + "/other.txt"});
    EXPECT_TRUE(std::filesystem::exists(folder + "/other.odx"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/other.txt"));
    EXPECT_EQ(recentData()[0], folder + "/other.odx");
    EXPECT_EQ(recentData()[1], folder + "/result.odx");
    EXPECT_EQ(modals->seen[0].caption, "Save datafile");
    EXPECT_EQ(modals->seen[1].directory, folder) << "the next dialog starts in the folder of the last file";
    // No file with ".tmp-" in its name is left in the folder after the saves.
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(FileCommandsTest, TheSaveDialogRefusesIllegalNamesAndAsksBeforeOverwriting) {
    writeFile("kept.odx", "old contents");
    // Answers in order: the illegal name "a:b", OK to its error, the existing "kept", No to the
    // overwrite question, and Cancel to the reopened dialog. That makes five modals, and nothing
    // is written.
    save({workDir + "/a:b", "OK", workDir + "/kept", "No", "Cancel"});
    ASSERT_EQ(modals->seen.size(), 5u);
    EXPECT_EQ(modals->seen[1].caption, "Filename error");
    // The box cannot show the closing tab of the list.
    EXPECT_EQ(modals->seen[1].text,
              "Your filename contains illegal characters.\n\nIllegal characters include: \\:/*?\"<>|");
    EXPECT_EQ(modals->seen[2].kind, "file") << "the dialog opens again";
    EXPECT_EQ(modals->seen[3].caption, "Overwrite");
    EXPECT_EQ(modals->seen[3].text, "\"kept.odx\" already exists.\nDo you want to replace it?");
    // After the overwrite is refused, the dialog opens again in the folder of the refused name.
    EXPECT_EQ(modals->seen[4].directory, workDir);
    EXPECT_EQ(readFile(workDir + "/kept.odx"), "old contents");
    EXPECT_FALSE(std::filesystem::exists(workDir + "/a:b.odx"));
    EXPECT_EQ(recentData()[0], "");

    // "Yes" to the overwrite question replaces the old contents.
    save({workDir + "/kept", "Yes"});
    EXPECT_NE(readFile(workDir + "/kept.odx"), "old contents");
}

// A save that cannot be completed says so and leaves the file that was there untouched.
TEST_F(FileCommandsTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    // The dialog itself keeps names out of missing folders; a folder in the way of the name fails the same.
    std::filesystem::create_directory(workDir + "/folder.odx");
    // folder.odx is a directory, so the write fails after "Yes" to overwriting. "OK" dismisses the
    // File error box, and the failed name stays off the recent list.
    save({workDir + "/folder", "Yes", "OK"});
    EXPECT_EQ(modals->seen.back().caption, "File error");
    EXPECT_EQ(modals->seen.back().text,
              "File \"" + workDir + "/folder.odx\" could not be written, try a different name.");
    EXPECT_EQ(recentData()[0], "");

    const std::string old(100, 'x');
    writeFile("full.odx", old);
    // The soft file-size limit drops to 1000 bytes, and SIGXFSZ is ignored, so a write past the
    // limit fails with an error instead of ending the process. Both are restored straight after
    // the save, before any assertion can return early.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1000; // far below the size of a data file
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save({workDir + "/full", "Yes", "OK"});
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(modals->seen.back().caption, "File error");
    // The 100 'x' bytes are still there, so the failed save left the existing file as it was.
    EXPECT_EQ(readFile(workDir + "/full.odx"), old);
    EXPECT_EQ(recentData()[0], "");
    for (const auto &entry : std::filesystem::directory_iterator(workDir))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(FileCommandsTest, AnOpenedImageEntersItsListAndTheDialogFolderFollows) {
    const std::string folder = workDir + "/pictures";
    std::filesystem::create_directory(folder);
    // A 2 x 2 BMP is the smallest picture the test needs; its width is checked as 2 after opening.
    const FXColor pixels[4] = {FXRGB(0, 0, 0), FXRGB(255, 255, 255), FXRGB(255, 0, 0), FXRGB(0, 0, 255)};
    {
        FXFileStream out;
        ASSERT_TRUE(out.open((folder + "/plot.bmp").c_str(), FXStreamSave));
        ASSERT_TRUE(fxsaveBMP(out, pixels, 2, 2));
    }
    Ordinax *win = window();
    // Tab 3 is made current first, so the switch to tab 0 after opening shows that loading a
    // picture changes the page.
    win->mainTabs->setCurrent(3, TRUE);
    modals->expect(folder + "/plot.bmp");
    command(ID_OPEN_IMAGE_FILE);
    EXPECT_EQ(modals->seen[0].caption, "Open image file");
    EXPECT_EQ(win->imageWidth, 2);
    EXPECT_EQ(win->mainTabs->getCurrent(), 0);
    EXPECT_EQ(entryText(win->recentImageEntries[0]), folder + "/plot.bmp");
    EXPECT_TRUE(win->clearRecentImagesEntry->isEnabled());
    // "Cancel" only shows the data-file dialog, so its caption and starting folder can be checked.
    modals->expect("Cancel");
    command(ID_OPEN_DATA_FILE);
    EXPECT_EQ(modals->seen[1].caption, "Open data file");
    EXPECT_EQ(modals->seen[1].directory, folder);

    // Clicking the entry reopens the same picture, and the same path still takes only one slot.
    click(win->recentImageEntries[0]);
    EXPECT_EQ(win->imageWidth, 2) << "a recent entry loads its picture again";
    EXPECT_EQ(entryText(win->recentImageEntries[1]), "");
}

TEST_F(FileCommandsTest, DeveloperModeCanResetTheDialogFolder) {
    // The empty qvx1_tavrin.txt is written before window() is first called. The test then expects
    // the reset-folder entry to exist.
    writeFile("qvx1_tavrin.txt", "");
    std::filesystem::create_directory(workDir + "/elsewhere");
    writeFile("elsewhere/d.odx", "");
    Ordinax *win = window();
    ASSERT_NE(win->resetDirectoryEntry, nullptr);
    modals->expect(workDir + "/elsewhere/d.odx");
    // "OK" is queued for a box that opening the empty d.odx brings up. The dialog folder still
    // moves to "elsewhere".
    modals->expect("OK");
    command(ID_OPEN_DATA_FILE);
    EXPECT_EQ(std::string(win->directoryForUserFiles.text()), workDir + "/elsewhere");
    // The reset entry sets the dialog folder back to workDir.
    click(win->resetDirectoryEntry);
    EXPECT_EQ(std::string(win->directoryForUserFiles.text()), workDir);
}
