// The window-test fixture and the test program's entry.
#include "GuiFixture.h"

#include "axis/NumberFormat.h"
#include "fit/FitData.h"
#include "platform/ClipboardOwnership.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// After the program's headers: Xlib's macros (None among them) would clash with their names.
#include <X11/Xlib.h>

namespace {
// The one application object shared by every test and helper here. It exists only between the
// environment's SetUp and TearDown, so the helpers that use it must run inside a test.
FXApp *theApp = nullptr;
// GuiTest::SetUp sets this and TearDown clears it, so openImageFile scripts the file dialog of
// whichever test is running.
ModalAnswerer *currentModals = nullptr; // the answerer of the test that runs

// The application object is created once, in the environment, so that listing tests needs no display.
class GuiEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        // HOME is a folder named by the process id, made once and kept for the whole run. The
        // toolkit's per-user files then land there, not in the real home.
        static std::string home =
            std::filesystem::temp_directory_path() / ("ordinax-gui-home-" + std::to_string(getpid()));
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        // A one-entry argument list that names the program, ending in the null that argv needs,
        // kept in static storage for the application's life.
        static int argc = 1;
        static char name[] = "ordinax_gui_tests";
        static char *argv[] = {name, nullptr};
        theApp = new FXApp("Ordinax", "Tavrin");
        // init opens the display and create makes the server-side resources; create needs the
        // display that init opened.
        theApp->init(argc, argv);
        theApp->create();
    }
    void TearDown() override {
        delete theApp;
        theApp = nullptr;
    }
};

// Walks the window tree depth first and joins the non-empty label texts with newlines in tree
// order. For example, a box whose frame holds the label "Save?" gives "Save?". The result is empty
// when there are no labels.
std::string collectLabels(FXWindow *w) {
    std::string text;
    for (FXWindow *child = w->getFirst(); child; child = child->getNext()) {
        // Buttons are labels in the toolkit's class tree, so they are left out to keep button
        // captions out of the text.
        if (child->isMemberOf(FXMETACLASS(FXLabel)) && !child->isMemberOf(FXMETACLASS(FXButton))) {
            FXString t = static_cast<FXLabel *>(child)->getText();
            if (!t.empty())
                text += (text.empty() ? "" : "\n") + std::string(t.text());
        }
        // Children are searched whether or not the child itself was a label.
        std::string inner = collectLabels(child);
        if (!inner.empty())
            text += (text.empty() ? "" : "\n") + inner;
    }
    return text;
}

// Whether the event tells of a window the toolkit no longer knows, one of a closed main window.
bool aboutAGoneWindow(const XEvent &event) {
    // Only these kinds are checked, each naming its window in xany. Every other kind, such as key
    // or button events, is kept even when its window is gone.
    switch (event.type) {
    case Expose:
    case GraphicsExpose:
    case NoExpose:
    case VisibilityNotify:
    case DestroyNotify:
    case UnmapNotify:
    case MapNotify:
    case ConfigureNotify:
    case ReparentNotify:
    case PropertyNotify:
    case EnterNotify:
    case LeaveNotify:
    case FocusIn:
    case FocusOut:
    case MotionNotify:
        // A window id the application no longer maps to a window means that window was destroyed.
        return !theApp->findWindowWithId(event.xany.window);
    default:
        return false;
    }
}

// A closed main window leaves the X server's notes about its thousands of windows in the queue, where they
// would wait ahead of what the next test asks the server for; the toolkit ignores them, so they are dropped
// unread.
void dropEventsAboutGoneWindows() {
    Display *display = static_cast<Display *>(theApp->getDisplay());
    // XSync first, so every event the server holds about the destroyed windows is in the queue
    // before it is filtered.
    XSync(display, False);
    std::vector<XEvent> kept;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (!aboutAGoneWindow(event))
            kept.push_back(event);
    }
    // XPutBackEvent pushes onto the front of the queue, so putting the kept events back from last
    // to first restores their order. For kept A, B, C, it puts back C, then B, then A, and the
    // queue reads A, B, C.
    for (auto event = kept.rbegin(); event != kept.rend(); ++event)
        XPutBackEvent(display, &*event);
}

void runEvents(int milliseconds) {
    // FXThread::time counts nanoseconds, so 20 ms becomes 20,000,000. The do-while runs the loop
    // at least once even for 0 ms.
    FXlong end = FXThread::time() + static_cast<FXlong>(milliseconds) * 1000000;
    do {
        theApp->runWhileEvents();
        // flush(true) also waits for the server, so replies to requests made here arrive before
        // the next check.
        theApp->flush(true);
    } while (FXThread::time() < end);
}

} // namespace

// Routes the ID_POLL timeout to onPoll.
FXDEFMAP(ModalAnswerer)
ModalAnswererMap[] = {
    FXMAPFUNC(SEL_TIMEOUT, ModalAnswerer::ID_POLL, ModalAnswerer::onPoll),
};
FXIMPLEMENT(ModalAnswerer, FXObject, ModalAnswererMap, ARRAYNUMBER(ModalAnswererMap))

void ModalAnswerer::arm(FXApp *a) {
    app = a;
    // The 1 ms timer fires inside whatever modal loop the code under test starts, which is how the
    // answerer gets control there.
    app->addTimeout(this, ID_POLL, 1);
}

// Stops the polling; a never-armed answerer has no app and does nothing.
void ModalAnswerer::disarm() {
    if (app)
        app->removeTimeout(this, ID_POLL);
}

long ModalAnswerer::onPoll(FXObject *, FXSelector, void *) {
    // getModalWindow is non-null only while a modal loop runs; between modal windows each poll
    // does nothing.
    if (FXWindow *modal = app->getModalWindow())
        answer(modal);
    // A toolkit timeout fires once, so it is re-added on every poll until disarm removes it.
    app->addTimeout(this, ID_POLL, 1);
    return 1;
}

// Takes one scripted reply per modal window, in the order they open, and records the window in
// seen before acting. When the queue is empty the test fails, but the window is still closed, so
// the test does not hang.
void ModalAnswerer::answer(FXWindow *modal) {
    if (inspect)
        inspect(modal);
    SeenModal s;
    std::string reply;
    // With the queue empty the reply stays empty; a queued empty string acts the same.
    if (!answers.empty()) {
        reply = answers.front();
        answers.pop_front();
    }
    // Popups are checked first: they are not top windows and have no caption.
    if (modal->isMemberOf(FXMETACLASS(FXPopup))) {
        s.kind = "popup";
        FXWindow *chosen = nullptr;
        for (FXWindow *child = modal->getFirst(); child; child = child->getNext()) {
            // Only menu captions count as entries; other children of the popup are skipped.
            if (!child->isMemberOf(FXMETACLASS(FXMenuCaption)))
                continue;
            std::string entry = static_cast<FXMenuCaption *>(child)->getText().text();
            s.entries.push_back(entry);
            // The loop keeps going after a match, so among enabled entries with the same text the
            // last one is chosen.
            if (entry == reply && child->isEnabled())
                chosen = child;
        }
        seen.push_back(s);
        // The popup is closed and its modal loop ended before the entry's target gets the command,
        // so the command runs with no popup open.
        static_cast<FXPopup *>(modal)->popdown();
        app->stopModal(modal);
        if (chosen && chosen->getTarget())
            chosen->getTarget()->handle(chosen, FXSEL(SEL_COMMAND, chosen->getSelector()), nullptr);
        else if (!reply.empty() && reply != "Cancel")
            ADD_FAILURE() << "popup entry \"" << reply << "\" not found or disabled";
        if (reply.empty())
            ADD_FAILURE() << "unscripted popup menu";
        return;
    }
    FXTopWindow *top = static_cast<FXTopWindow *>(modal);
    s.caption = top->getTitle().text();
    if (modal->isMemberOf(FXMETACLASS(FXMessageBox))) {
        s.kind = "message";
        s.text = collectLabels(modal);
        seen.push_back(s);
        // Any reply other than OK, Yes or No clicks Cancel. For example, "Maybe" gives
        // ID_CLICKED_CANCEL.
        FXSelector id = FXMessageBox::ID_CLICKED_CANCEL;
        if (reply == "OK")
            id = FXMessageBox::ID_CLICKED_OK;
        if (reply == "Yes")
            id = FXMessageBox::ID_CLICKED_YES;
        if (reply == "No")
            id = FXMessageBox::ID_CLICKED_NO;
        if (reply.empty())
            ADD_FAILURE() << "unscripted message box \"" << s.caption << "\": " << s.text;
        modal->handle(modal, FXSEL(SEL_COMMAND, id), nullptr);
        return;
    }
    if (modal->isMemberOf(FXMETACLASS(FXFileDialog))) {
        s.kind = "file";
        FXFileDialog *dialog = static_cast<FXFileDialog *>(modal);
        s.text = reply;
        // The folder is read before any file name is set, so it is the one the dialog opened in.
        s.directory = dialog->getDirectory().text();
        seen.push_back(s);
        if (reply.empty() || reply == "Cancel") {
            if (reply.empty())
                ADD_FAILURE() << "unscripted file dialog \"" << s.caption << "\"";
            modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
        } else {
            // The reply is given as the dialog's file name, then the dialog is accepted as if the
            // user pressed its accept button.
            dialog->setFilename(reply.c_str());
            modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
        }
        return;
    }
    s.kind = "dialog";
    s.text = collectLabels(modal);
    seen.push_back(s);
    if (reply.empty())
        ADD_FAILURE() << "unscripted dialog \"" << s.caption << "\"";
    // Other dialogs are accepted only for "OK"; every other reply cancels them.
    modal->handle(modal, FXSEL(SEL_COMMAND, reply == "OK" ? FXDialogBox::ID_ACCEPT : FXDialogBox::ID_CANCEL),
                  nullptr);
}

std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    // getline drops each '\n'. A last line without a newline is still kept, and a final newline
    // adds no empty line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string settingKey(const std::string &line) {
    // With no '>', find gives npos, and npos + 1 wraps to 0, so the key is empty. "<w>3" gives
    // "<w>", while "plain" gives "".
    return line.substr(0, line.find('>') + 1);
}

std::string withSetting(const std::string &settings, const std::string &key, const char *value) {
    std::string changed;
    // Rebuilds the text so that every line ends in '\n'. If the key is absent nothing is added.
    // For example, "<w>3\n<h>4" with key "<h>" and value "9" gives "<w>3\n<h>9\n".
    for (const std::string &line : splitLines(settings)) {
        if (settingKey(line) != key)
            changed += line + "\n";
        else if (value)
            changed += key + value + "\n";
    }
    return changed;
}

long press(FXWindow *widget, void *ptr) {
    // A widget with no target gets 0 and sends nothing.
    if (!widget->getTarget())
        return 0;
    return widget->getTarget()->handle(widget, FXSEL(SEL_COMMAND, widget->getSelector()), ptr);
}

long choose(FXListBox *list, int item) {
    list->setCurrentItem(item);
    // The item index travels as the message's pointer data, as the list box sends it.
    return press(list, reinterpret_cast<void *>(static_cast<FXival>(item)));
}

FXEvent eventOf(FXSelector type, FXuint code, FXuint state) {
    // Value-initialised, so every field not set below is zero.
    FXEvent event{};
    event.type = type;
    event.code = code;
    event.state = state;
    return event;
}

long pressKey(FXWindow *widget, FXuint code, FXuint state) {
    FXEvent event = eventOf(SEL_KEYPRESS, code, state);
    return widget->handle(widget, FXSEL(SEL_KEYPRESS, 0), &event);
}

long rightClick(Ordinax *win, FXObject *sender, FXSelector id) {
    // The root point is a fixed 400, 300 pixels from the window's corner.
    FXEvent event = eventOf(SEL_RIGHTBUTTONRELEASE, RIGHTBUTTON);
    event.root_x = win->getX() + 400;
    event.root_y = win->getY() + 300;
    return win->handle(sender, FXSEL(SEL_RIGHTBUTTONRELEASE, id), &event);
}

std::string cell(const Table_qvx1 *table, int row, int column) {
    return table->cellString(row, column);
}

std::vector<XY> rowsOf(const std::vector<double> &xs, const std::function<double(double)> &f) {
    std::vector<XY> rows;
    for (double x : xs)
        rows.push_back({formatFixed(x, 6), formatFixed(f(x), 9)});
    return rows;
}

std::vector<double> wholeNumbers(int first, int last) {
    std::vector<double> numbers;
    for (int n = first; n <= last; n++)
        numbers.push_back(n);
    return numbers;
}

void fill(Table_qvx1 *table, const std::vector<XY> &rows) {
    // Writes the rows, then blanks the 20 rows after them to clear what a previous fill left,
    // stopping at the table's last row. With 12 rows on a 100-row table, rows 0 to 11 are filled
    // and 12 to 31 emptied.
    for (size_t r = 0; r < rows.size() + 20 && r < static_cast<size_t>(table->getNumRows()); r++) {
        table->setCellText(static_cast<int>(r), 0, r < rows.size() ? rows[r].x.c_str() : "");
        table->setCellText(static_cast<int>(r), 1, r < rows.size() ? rows[r].y.c_str() : "");
    }
}

void setEquationCount(Ordinax *win, int count) {
    // The list's first entry is one equation, so count 3 picks entry 2.
    choose(win->numOfEquations_LB, count - 1);
}

void setOrder(Ordinax *win, int row, int order) {
    // The max-order list is raised only when it is below the wanted order; it is never lowered.
    if (win->maxFitOrder_LB->getCurrentItem() + 1 < order)
        choose(win->maxFitOrder_LB, order - 1);
    // Presses up while below the order and down while above, at most maxFitOrder times. The check
    // below reports an order that was never reached.
    for (int presses = 0; presses < maxFitOrder && win->fitOrders[row] != order; presses++)
        press(win->fitOrders[row] < order ? win->orderUpButtons[row] : win->orderDownButtons[row]);
    EXPECT_EQ(win->fitOrders[row], order) << "equation row " << row;
}

void useXyValues(Ordinax *win, const std::vector<XY> &rows, const std::vector<int> &orders, int overlapItem) {
    fill(win->xyValuesTable, rows);
    press(win->dataSourceRadios[1]);
    setEquationCount(win, static_cast<int>(orders.size()));
    // The overlap list is used only with two equations or more.
    if (orders.size() >= 2)
        choose(win->numOfOverlapPoints_LB, overlapItem);
    for (size_t k = 0; k < orders.size(); k++)
        setOrder(win, static_cast<int>(k), orders[k]);
}

bool fitData(Ordinax *win) {
    press(win->fitDataButton);
    // A fit counts as done when its result has at least one zone.
    return !win->fitResult.zones.empty();
}

void mouseOnFitPlot(Ordinax *win, FXSelector type, int x, int y) {
    FXEvent event = eventOf(type, LEFTBUTTON);
    event.win_x = x;
    event.win_y = y;
    win->handle(win->fitCanvas, FXSEL(type, CommandId::ID_FIT_PLOT), &event);
}

void setLimit(Ordinax *win, int i, double value) {
    const PlotLayout &layout = win->fitPlot->layout();
    // Marker row: 3 pixels above the canvas bottom, at the pixel of the limit's current value.
    const int markers = win->fitCanvas->getHeight() - 3;
    mouseOnFitPlot(win, SEL_LEFTBUTTONPRESS, layout.xToPixel(win->upperLimits[i]), markers);
    // The press must have grabbed limit i, or the drag below moves nothing useful.
    EXPECT_EQ(win->draggedLimit, i) << "no marker of limit " << i << " under the pointer";
    mouseOnFitPlot(win, SEL_MOTION, layout.xToPixel(value), markers);
    mouseOnFitPlot(win, SEL_LEFTBUTTONRELEASE, layout.xToPixel(value), markers);
}

void openImageFile(Ordinax *win, const std::string &path) {
    std::vector<SeenModal> &seen = currentModals->seen;
    // The count before the command locates the dialog's own entry so that it alone is removed.
    const size_t before = seen.size();
    currentModals->expect(path);
    win->handle(win, FXSEL(SEL_COMMAND, CommandId::ID_OPEN_IMAGE_FILE), nullptr);
    // The dialog is this helper's own: the test sees what came after it.
    if (seen.size() > before && seen[before].kind == "file")
        seen.erase(seen.begin() + static_cast<long>(before));
}

std::string clipboardText(FXWindow *window) {
    FXString clip;
    // False when nothing is on the clipboard as UTF-8 text.
    if (!window->getDNDData(FROM_CLIPBOARD, FXWindow::utf8Type, clip))
        return "<nothing>";
    return clip.text();
}

TextOnClipboard::TextOnClipboard(FXComposite *parent, const std::string &text) {
    field = new FXTextField(parent, 10);
    // Created first, so the field has a server window and can own the clipboard.
    field->create();
    field->setText(FXString(text.data(), static_cast<FXint>(text.size())));
    field->setSelection(0, field->getText().length());
    copySelectionToClipboard(field);
}

TextOnClipboard::~TextOnClipboard() {
    // Deleting the field ends the clipboard offer.
    delete field;
}

FXApp *GuiTest::app() {
    return theApp;
}

void GuiTest::SetUp() {
    char buffer[4096];
    // If the current folder cannot be read, "/" is where TearDown returns.
    previousDir = getcwd(buffer, sizeof buffer) ? buffer : "/";
    std::string pattern = (std::filesystem::temp_directory_path() / "ordinax-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-ended buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    workDir = name.data();
    // Relative paths, such as the settings file, now land in the test's folder.
    ASSERT_EQ(chdir(workDir.c_str()), 0);
    modals = new ModalAnswerer;
    // Armed before any window exists, so the first modal window is already answered.
    modals->arm(app());
    currentModals = modals;
}

void GuiTest::TearDown() {
    // The window is closed first, so modal windows raised while closing are still answered and its
    // settings are written before the folder is removed.
    closeWindow();
    modals->disarm();
    // Leftover answers mean a scripted modal window never opened.
    EXPECT_TRUE(modals->answers.empty()) << "unused scripted answers: " << modals->answers.size();
    delete modals;
    currentModals = nullptr;
    if (chdir(previousDir.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << previousDir;
    std::error_code ignored;
    // The error_code overload, so a failed removal does not throw.
    std::filesystem::remove_all(workDir, ignored);
}

Ordinax *GuiTest::window() {
    if (!win) {
        // The window's clock reads clockNow, which only passTime moves.
        win = new Ordinax(app(), [this] { return clockNow; });
        win->create();
        settle();
    }
    return win;
}

void GuiTest::closeWindow() {
    // Deleting a null window is a no-op, so this also works when no window was made.
    delete win;
    win = nullptr;
    dropEventsAboutGoneWindows();
    settle();
}

void GuiTest::settle(int milliseconds) {
    runEvents(milliseconds);
}

void GuiTest::writeFile(const std::string &name, const std::string &content) {
    std::ofstream out(workDir + "/" + name, std::ios::binary);
    out << content;
}

std::string GuiTest::clipboardReadByOtherProgram(const std::string &target) {
    return readClipboardAsOtherClient(app(), target, 20000);
}

std::string GuiTest::firstStartSettings() {
    // Made in the fresh folder with no settings file, so closing it writes the first-start
    // settings.
    window();
    closeWindow();
    return readFile(workDir + "/Ordinax.ini");
}

long GuiTest::command(FXSelector id, void *ptr) {
    // The first window() call creates the window if needed; the second returns the same one.
    return window()->handle(window(), FXSEL(SEL_COMMAND, id), ptr);
}

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    // Google Test takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new GuiEnvironment);
    return RUN_ALL_TESTS();
}
