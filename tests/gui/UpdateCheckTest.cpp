// Window tests of the update check: the box of each result, the new-version dialog with its colours and its
// browser hand-off, the Help command itself, and the colour theme on every kind of widget.
#include "GuiFixture.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/AppInfo.h"
#include "tables/Table_qvx1.h"
#include "ui/ColourTheme.h"
#include "ui/FlatStyle.h"

namespace {
const FXColor black = FXRGB(0, 0, 0);
const FXColor white = FXRGB(255, 255, 255);

// A stand-in for xdg-open, first on PATH while it lives, that writes each address it gets to a file.
class FakeBrowser {
  public:
    // The constructor writes an xdg-open shell script into the folder that appends its first
    // argument to opened.txt, makes it executable, and puts the folder at the front of PATH so
    // this script is found first.
    explicit FakeBrowser(const std::string &folder) : log(folder + "/opened.txt"), savedPath(getenv("PATH")) {
        std::string program = folder + "/xdg-open";
        std::ofstream(program) << "#!/bin/sh\necho \"$1\" >> '" << log << "'\n";
        chmod(program.c_str(), 0755);
        setenv("PATH", (folder + ":" + savedPath).c_str(), 1);
    }
    // Restores the PATH saved in the constructor, so later tests find the usual programs again.
    ~FakeBrowser() { setenv("PATH", savedPath.c_str(), 1); }

    // The addresses opened so far, once `count` have arrived or after 3 s (the browser starts detached).
    std::vector<std::string> opened(size_t count) const {
        std::vector<std::string> lines;
        // Polls at most 150 times, 20 ms apart, about 3 s in all. Each try rereads the whole log,
        // so the result may hold fewer than count lines if time runs out.
        for (int tries = 0; tries < 150 && lines.size() < count; tries++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            lines.clear();
            std::ifstream in(log);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        return lines;
    }

  private:
    std::string log;
    std::string savedPath;
};

// Every window of the tree with a background other than black, or a label or button whose text is not white.
void findUnthemed(FXWindow *w, std::vector<std::string> &wrong) {
    std::string name = w->getClassName();
    // The whole tree is walked, and each mismatch is named by the widget's class; labels and their
    // subclasses, buttons included, also have their text colour checked.
    if (w->getBackColor() != black)
        wrong.push_back(name + " background");
    if (w->isMemberOf(FXMETACLASS(FXLabel)) && static_cast<FXLabel *>(w)->getTextColor() != white)
        wrong.push_back(name + " text");
    for (FXWindow *child = w->getFirst(); child; child = child->getNext())
        findUnthemed(child, wrong);
}

// Collects buttons depth first, a parent before its children, so the order follows the tree and
// can be compared with the expected button order.
std::vector<FXButton *> buttonsOf(FXWindow *w) {
    std::vector<FXButton *> found;
    if (w->isMemberOf(FXMETACLASS(FXButton)))
        found.push_back(static_cast<FXButton *>(w));
    for (FXWindow *child = w->getFirst(); child; child = child->getNext())
        for (FXButton *b : buttonsOf(child))
            found.push_back(b);
    return found;
}
} // namespace

TEST_F(GuiTest, EachUpdateResultShowsItsBox) {
    struct Case {
        int code;
        const char *text;
    } cases[] = {
        {0, "Connection error (0) checking for update."},
        {1, "Connection error (1) checking for update."},
        {2, "Connection error (2) checking for update.\n\nThis may not work over a VPN connection."},
        {3, "Read error (3) checking for update."},
        {5, "You have the current version."},
        {6, "Unknown error (6) checking for update."},
        {7, "Unknown error (6) checking for update."},
        {-1, "Unknown error (6) checking for update."},
    };
    for (const Case &c : cases) {
        // Records are cleared on each pass, so each case sees only its own box.
        modals->seen.clear();
        modals->expect("OK");
        window()->showUpdateResult(c.code, 2.9);
        ASSERT_EQ(modals->seen.size(), 1u) << c.code;
        EXPECT_EQ(modals->seen[0].kind, "message") << c.code;
        EXPECT_EQ(modals->seen[0].caption, "Check for update") << c.code;
        EXPECT_EQ(modals->seen[0].text, c.text) << c.code;
    }
}

TEST_F(GuiTest, NewVersionDialogOpensTheSiteOnEveryOkUntilClose) {
    FakeBrowser browser(workDir);
    // Each OK opens the site and shows the dialog again; Close ends it. Three replies therefore
    // give three dialogs and two logged addresses.
    modals->expect("OK");
    modals->expect("OK");
    modals->expect("Close");
    window()->showUpdateResult(4, 2.9);
    ASSERT_EQ(modals->seen.size(), 3u);
    for (const SeenModal &seen : modals->seen) {
        EXPECT_EQ(seen.kind, "dialog");
        EXPECT_EQ(seen.caption, "Check for update");
        EXPECT_EQ(seen.text,
                  "A new version (v2.90) is available.\n\nClick \"OK\" to go to the download site.\n");
    }
    // The browser is started detached, so the log is polled until both addresses have arrived.
    EXPECT_EQ(browser.opened(2), std::vector<std::string>(2, AppInfo::webSiteAddress));
}

TEST_F(GuiTest, NewVersionDialogIsWhiteOnBlackWithFlatButtonsAndNoCloseBox) {
    std::vector<std::string> unthemed;
    std::vector<std::string> buttons;
    FXuint decorations = 0;
    modals->inspect = [&](FXWindow *modal) {
        decorations = static_cast<FXTopWindow *>(modal)->getDecorations();
        findUnthemed(modal, unthemed);
        for (FXButton *b : buttonsOf(modal)) {
            buttons.push_back(b->getText().text());
            EXPECT_EQ(b->getShadowColor(), black);
            EXPECT_EQ(b->getHiliteColor(), black);
            EXPECT_EQ(b->getWidth(), 100);
            EXPECT_EQ(b->getHeight(), 30);
        }
    };
    modals->expect("Close");
    // The version is shown with two decimals: 3.456 becomes v3.46, just as 2.9 became v2.90 above.
    window()->showUpdateResult(4, 3.456);
    EXPECT_EQ(modals->seen.at(0).text,
              "A new version (v3.46) is available.\n\nClick \"OK\" to go to the download site.\n");
    EXPECT_EQ(unthemed, std::vector<std::string>());
    EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Close"}));
    // The mask keeps only the title, border and close bits; title and border must be set, and the
    // close box must be clear.
    EXPECT_EQ(decorations & (DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE), FXuint(DECOR_TITLE | DECOR_BORDER));
}

// The web server's host is not reachable from the tests: the command ends in one of the connection or read
// error boxes, and the window goes on working.
TEST_F(GuiTest, CheckForUpdateCommandEndsInItsBox) {
    modals->expect("OK");
    // The command reports itself as handled (1) whichever error box it ends in.
    EXPECT_EQ(command(CommandId::ID_CHECK_UPDATE), 1);
    ASSERT_EQ(modals->seen.size(), 1u);
    EXPECT_EQ(modals->seen[0].caption, "Check for update");
    EXPECT_TRUE(modals->seen[0].text.rfind("Connection error (", 0) == 0 ||
                modals->seen[0].text == "Read error (3) checking for update.")
        << modals->seen[0].text;
    modals->expect("OK");
    // A later result still brings up its box, which shows the window kept answering after the
    // failed check.
    window()->showUpdateResult(5, 0);
    EXPECT_EQ(modals->seen.size(), 2u);
}

TEST_F(GuiTest, ColourThemeFollowsEachWidgetKindAndTheLuminanceRule) {
    // 0.587 * 171 is just above 100, 0.587 * 170 just below: black text on the back colour, white on fields.
    const FXColor back = FXRGB(0, 171, 0), field = FXRGB(0, 170, 0);
    const FXColor shadow = FXRGB(10, 20, 30), hilite = FXRGB(40, 50, 60);
    FXDialogBox dialog(window(), "Theme");
    auto *frame = new FXVerticalFrame(&dialog);
    auto *label = new FXLabel(frame, "label");
    auto *button = new FXButton(frame, "button");
    auto *check = new FXCheckButton(frame, "check");
    auto *radio = new FXRadioButton(frame, "radio");
    auto *arrow = new FXArrowButton(frame);
    auto *group = new FXGroupBox(frame, "group");
    auto *text = new FXTextField(group, 5);
    auto *table = new FXTable(group);
    auto *list = new FXListBox(group);
    auto *flat = new MenuButtonWin10Style(frame, "flat");
    auto *subclass = new Table_qvx1(frame);
    // These colours are read before the theme is applied, so the last two checks can show that
    // they did not change.
    const FXColor flatText = flat->getTextColor(), subclassBack = subclass->getBackColor();

    applyColourTheme(&dialog, back, field, shadow, hilite);

    for (FXWindow *w :
         std::vector<FXWindow *>{&dialog, frame, label, button, check, radio, arrow, group, flat})
        EXPECT_EQ(w->getBackColor(), back) << w->getClassName();
    for (FXLabel *l : {label, static_cast<FXLabel *>(button), static_cast<FXLabel *>(check),
                       static_cast<FXLabel *>(radio)}) {
        EXPECT_EQ(l->getTextColor(), black) << l->getClassName();
        EXPECT_EQ(l->getShadowColor(), shadow) << l->getClassName();
        EXPECT_EQ(l->getHiliteColor(), hilite) << l->getClassName();
        EXPECT_EQ(l->getBaseColor(), hilite) << l->getClassName();
    }
    EXPECT_EQ(check->getBoxColor(), field);
    EXPECT_EQ(check->getCheckColor(), white);
    EXPECT_EQ(radio->getDiskColor(), field);
    EXPECT_EQ(radio->getRadioColor(), white);
    EXPECT_EQ(arrow->getShadowColor(), shadow);
    EXPECT_EQ(arrow->getHiliteColor(), hilite);
    EXPECT_EQ(group->getTextColor(), black);
    EXPECT_EQ(group->getShadowColor(), shadow);
    EXPECT_EQ(group->getHiliteColor(), hilite);
    EXPECT_EQ(text->getBackColor(), field);
    EXPECT_EQ(text->getTextColor(), white);
    EXPECT_EQ(table->getBackColor(), field);
    EXPECT_EQ(table->getTextColor(), white);
    // FXTable keeps its cell colours by row and column parity, so these four cells cover every
    // cell.
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
            EXPECT_EQ(table->getCellColor(r, c), field) << r << c;
    EXPECT_EQ(list->getBackColor(), field);
    EXPECT_EQ(list->getTextColor(), white);
    // The flat tool bar button takes the back colour only; a class the rules do not name keeps its colours.
    EXPECT_EQ(flat->getTextColor(), flatText);
    EXPECT_EQ(subclass->getBackColor(), subclassBack);
}
