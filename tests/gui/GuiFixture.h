// Window-test fixture: one FXApp per executable, a fresh main window per test in a fresh working directory,
// and a scripted answerer for modal message boxes, file dialogs and popup menus.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "OtherClient.h"
#include "app/Ordinax.h"

// What the answerer saw of one modal window.
struct SeenModal {
    std::string kind;    // "message", "file", "popup", "dialog"
    std::string caption; // window title (empty for popups)
    std::string text;    // message text, or the file dialog's file name
    std::vector<std::string> entries; // popup entries in order
    std::string directory;            // the folder a file dialog showed
};

// Answers modal windows from a queue: "OK", "Yes", "No", "Cancel", a file name for a file dialog,
// or the text of a popup entry. An unscripted modal window fails the test and is cancelled.
class ModalAnswerer : public FXObject {
    FXDECLARE(ModalAnswerer)
public:
    enum { ID_POLL = 1 };
    ModalAnswerer() {}
    void arm(FXApp* app);
    void disarm();
    void expect(const std::string& answer) { answers.push_back(answer); }
    long onPoll(FXObject*, FXSelector, void*);

    std::deque<std::string> answers;
    std::vector<SeenModal> seen;
    std::function<void(FXWindow *)> inspect; // when set, sees each modal window before it is answered

private:
    void answer(FXWindow* modal);
    FXApp* app = nullptr;
};

// The whole file as bytes (empty when it cannot be read).
std::string readFile(const std::string& path);

// Sends the widget's message to its target as the widget does when it is used.
long press(FXWindow* widget, void* ptr = nullptr);
// Picks list entry `item` as the user does: the list box tells its target.
long choose(FXListBox* list, int item);
long toggle(FXCheckButton* box, bool on);
// The clipboard's text as a paste in this program reads it ("<nothing>" when there is none).
std::string clipboardText(FXWindow* window);

// Puts text on the clipboard from within the program, as copying it out of a text field does; the offer
// lasts as long as this object.
class TextOnClipboard {
public:
    TextOnClipboard(FXComposite* parent, const std::string& text);
    ~TextOnClipboard();

private:
    FXTextField* field;
};

class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the main window (call after preparing files in the working directory).
    Ordinax* window();
    // Destroys the main window as quitting does (it writes its settings file); window() makes a new one.
    void closeWindow();
    // Lets the event loop run until nothing is pending (timers due within the given time included).
    void settle(int milliseconds = 20);
    // Writes a file in the test's working directory.
    void writeFile(const std::string& name, const std::string& content);
    // What another program reads from the X clipboard as the given target, with the event loop running so
    // that this window can answer.
    std::string clipboardReadByOtherProgram(const std::string& target);
    // Sends a command message to the main window as a widget would.
    long command(FXSelector id, void* ptr = nullptr);
    // Moves the window's clock on: it stands still unless a test moves it.
    void passTime(int milliseconds) { clockNow += static_cast<FXlong>(milliseconds) * 1000000; }

    static FXApp* app();
    std::string workDir;
    ModalAnswerer* modals = nullptr;

private:
    Ordinax* win = nullptr;
    std::string previousDir;
    FXlong clockNow = 1000000000; // nanoseconds of the clock the window reads
};
