// Window-test fixture: a fresh main window per test, the answerer of its modal windows, the user's actions.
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
    std::string kind;                 // "message", "file", "popup", "dialog"
    std::string caption;              // window title (empty for popups)
    std::string text;                 // message text, or the file dialog's file name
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
    void arm(FXApp *app);
    void disarm();
    void expect(const std::string &answer) { answers.push_back(answer); }
    long onPoll(FXObject *, FXSelector, void *);

    std::deque<std::string> answers;
    std::vector<SeenModal> seen;
    std::function<void(FXWindow *)> inspect; // when set, sees each modal window before it is answered

  private:
    void answer(FXWindow *modal);
    FXApp *app = nullptr;
};

// The whole file as bytes (empty when it cannot be read).
std::string readFile(const std::string &path);
// The lines of a text, without their ends.
std::vector<std::string> splitLines(const std::string &text);
// The key of a settings line: "<key>" of "<key>value".
std::string settingKey(const std::string &line);
// The settings text with the value of every line of the key replaced, or those lines dropped for a null
// value.
std::string withSetting(const std::string &settings, const std::string &key, const char *value);

// Sends the widget's message to its target as the widget does when it is used.
long press(FXWindow *widget, void *ptr = nullptr);
// Picks list entry `item` as the user does: the list box tells its target.
long choose(FXListBox *list, int item);
// Checks or unchecks a check box, menu check or radio as a click does; it tells its target, if it has one.
template <class Box> long toggle(Box *box, bool on) {
    box->setCheck(on);
    return press(box, reinterpret_cast<void *>(static_cast<FXival>(on)));
}
// An event of the given type with the key or button code and the modifier state.
FXEvent eventOf(FXSelector type, FXuint code = 0, FXuint state = 0);
// A key pressed in the widget: the widget handles it (and hands it to its target); its answer.
long pressKey(FXWindow *widget, FXuint code, FXuint state = 0);
// A right click let go over the sender at a point inside the window, as the sender hands it to the window.
long rightClick(Ordinax *win, FXObject *sender, FXSelector id);

// The text a widget shows, and that of a table cell.
template <class Widget> std::string text(const Widget *widget) {
    return widget->getText().text();
}
std::string cell(const Table_qvx1 *table, int row, int column);

// A row of a point table as typed: its x and y cells.
struct XY {
    std::string x, y;
};
// The points (x, f(x)), x with 6 decimals and y with 9.
std::vector<XY> rowsOf(const std::vector<double> &xs, const std::function<double(double)> &f);
// first, first + 1, ..., last.
std::vector<double> wholeNumbers(int first, int last);
// Types the rows into the x and y columns of the table and empties the 20 rows after them.
void fill(Table_qvx1 *table, const std::vector<XY> &rows);

// The fitting controls as a user works them. Each control refits as it does for the user.
// Picks the entry of "# equations": the window spreads the limits evenly and refits.
void setEquationCount(Ordinax *win, int count);
// Presses the order arrows of equation row `row` until it has the order, first raising "Max fit order" when
// it is lower.
void setOrder(Ordinax *win, int row, int order);
// Presses "    Fit data    "; true when the fit gave equations, false when it stopped (with its box).
bool fitData(Ordinax *win);
// The xy values table as the source, filled with the rows, with as many equations as orders and those orders;
// choosing the equation count spreads the limits evenly over the data. With two equations or more the overlap
// list, enabled then, gets the given entry.
void useXyValues(Ordinax *win, const std::vector<XY> &rows, const std::vector<int> &orders,
                 int overlapItem = 0);
// A mouse event at point (x, y) of the main fit plot, as the plot's canvas hands it to the window.
void mouseOnFitPlot(Ordinax *win, FXSelector type, int x, int y);
// Drags the marker of movable limit i along the bottom of the main fit plot to the pixel of value and lets
// go, which refits: the limit takes the value of that pixel. The plot must show a fit.
void setLimit(Ordinax *win, int i, double value);

// Opens the picture through "Open image file", its dialog answered with the path; the test's record of modal
// windows keeps what came after the dialog.
void openImageFile(Ordinax *win, const std::string &path);
// The clipboard's text as a paste in this program reads it ("<nothing>" when there is none).
std::string clipboardText(FXWindow *window);

// Puts text on the clipboard from within the program, as copying it out of a text field does; the offer
// lasts as long as this object.
class TextOnClipboard {
  public:
    TextOnClipboard(FXComposite *parent, const std::string &text);
    ~TextOnClipboard();

  private:
    FXTextField *field;
};

class GuiTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the main window (call after preparing files in the working directory).
    Ordinax *window();
    // Destroys the main window as quitting does (it writes its settings file); window() makes a new one.
    void closeWindow();
    // Lets the event loop run until nothing is pending (timers due within the given time included).
    void settle(int milliseconds = 20);
    // Writes a file in the test's working directory.
    void writeFile(const std::string &name, const std::string &content);
    // The settings file a first start writes when it quits (it stays in the working directory).
    std::string firstStartSettings();
    // What another program reads from the X clipboard as the given target, with the event loop running so
    // that this window can answer.
    std::string clipboardReadByOtherProgram(const std::string &target);
    // Sends a command message to the main window as a widget would.
    long command(FXSelector id, void *ptr = nullptr);
    // Moves the window's clock on: it stands still unless a test moves it.
    void passTime(int milliseconds) { clockNow += static_cast<FXlong>(milliseconds) * 1000000; }

    static FXApp *app();
    std::string workDir;
    ModalAnswerer *modals = nullptr;

  private:
    Ordinax *win = nullptr;
    std::string previousDir;
    FXlong clockNow = 1000000000; // nanoseconds of the clock the window reads
};
