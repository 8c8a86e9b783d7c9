// The theme is applied by each window's exact class name, so a subclass with colours of its own keeps them
// unless it is named here.
#include "ui/ColourTheme.h"

#include <string>
#include <type_traits>
#include <unordered_map>

namespace {
struct Theme {
    FXColor back, field, shadow, hilite;
    FXColor backText, fieldText; // the text colours that read on back and on field
};

FXColor textColourOn(FXColor colour) {
    double luminance = 0.299 * FXREDVAL(colour) + 0.587 * FXGREENVAL(colour) + 0.114 * FXBLUEVAL(colour);
    return luminance > 100 ? FXRGB(0, 0, 0) : FXRGB(255, 255, 255);
}

void paintBack(FXWindow *w, const Theme &t) {
    w->setBackColor(t.back);
}

// Back colour and frame colours. A raised frame draws its lit edges in the base and the hilite colour, so
// both take the hilite colour; menu entries have no base colour.
template <class Framed> void paintFrame(FXWindow *w, const Theme &t) {
    auto *framed = static_cast<Framed *>(w);
    framed->setBackColor(t.back);
    framed->setShadowColor(t.shadow);
    framed->setHiliteColor(t.hilite);
    if constexpr (!std::is_base_of_v<FXMenuCaption, Framed>)
        framed->setBaseColor(t.hilite);
}

// Labels and buttons, group boxes and menu commands: back colour, text colour and frame colours.
template <class Labelled> void paintLabelled(FXWindow *w, const Theme &t) {
    paintFrame<Labelled>(w, t);
    static_cast<Labelled *>(w)->setTextColor(t.backText);
}

void paintCheckButton(FXWindow *w, const Theme &t) {
    paintLabelled<FXCheckButton>(w, t);
    static_cast<FXCheckButton *>(w)->setBoxColor(t.field);
    static_cast<FXCheckButton *>(w)->setCheckColor(t.fieldText);
}

void paintRadioButton(FXWindow *w, const Theme &t) {
    paintLabelled<FXRadioButton>(w, t);
    static_cast<FXRadioButton *>(w)->setDiskColor(t.field);
    static_cast<FXRadioButton *>(w)->setRadioColor(t.fieldText);
}

// Menu captions, cascades, titles and tab items: back colour and text colour only.
template <class Captioned> void paintCaption(FXWindow *w, const Theme &t) {
    w->setBackColor(t.back);
    static_cast<Captioned *>(w)->setTextColor(t.backText);
}

void paintMenuCheck(FXWindow *w, const Theme &t) {
    paintLabelled<FXMenuCaption>(w, t);
    static_cast<FXMenuCheck *>(w)->setBoxColor(t.field);
}

void paintMenuRadio(FXWindow *w, const Theme &t) {
    paintLabelled<FXMenuCaption>(w, t);
    static_cast<FXMenuRadio *>(w)->setRadioColor(t.field);
}

// Text fields, lists and tables: the field colour with its text colour.
template <class Field> void paintField(FXWindow *w, const Theme &t) {
    w->setBackColor(t.field);
    static_cast<Field *>(w)->setTextColor(t.fieldText);
}

void paintDirBox(FXWindow *w, const Theme &t) {
    w->setBackColor(t.field);
} // its text colour is fixed

void paintTable(FXWindow *w, const Theme &t) {
    paintField<FXTable>(w, t);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 2; c++)
            static_cast<FXTable *>(w)->setCellColor(r, c, t.field);
}

using Painter = void (*)(FXWindow *, const Theme &);

const std::unordered_map<std::string, Painter> &painters() {
    static const std::unordered_map<std::string, Painter> table = {
        {"FXDialogBox", paintBack},
        {"FXFrame", paintBack},
        {"FXPacker", paintBack},
        {"FXHorizontalFrame", paintBack},
        {"FXVerticalFrame", paintBack},
        {"FXMatrix", paintBack},
        {"FXTabBook", paintBack},
        {"FXSeparator", paintBack},
        {"FXHorizontalSeparator", paintBack},
        {"FXVerticalSeparator", paintBack},
        {"FXScrollWindow", paintBack},
        {"FXScrollBar", paintBack},
        {"FXToolBar", paintBack},
        {"FXMenuPane", paintBack},
        {"FXMenuBar", paintBack},
        {"MenuButtonWin10Style", paintBack},
        {"MenuTitleWin10Style", paintBack},
        {"FXLabel", paintLabelled<FXLabel>},
        {"FXButton", paintLabelled<FXLabel>},
        {"FXToggleButton", paintLabelled<FXLabel>},
        {"FXMenuButton", paintLabelled<FXLabel>},
        {"FXArrowButton", paintFrame<FXArrowButton>},
        {"FXCheckButton", paintCheckButton},
        {"FXRadioButton", paintRadioButton},
        {"FXMenuCaption", paintCaption<FXMenuCaption>},
        {"FXMenuCascade", paintCaption<FXMenuCaption>},
        {"FXMenuTitle", paintCaption<FXMenuCaption>},
        {"FXTabItem", paintCaption<FXLabel>},
        {"FXMenuCommand", paintLabelled<FXMenuCaption>},
        {"FXMenuCheck", paintMenuCheck},
        {"FXMenuRadio", paintMenuRadio},
        {"FXGroupBox", paintLabelled<FXGroupBox>},
        {"FXTextField", paintField<FXTextField>},
        {"FXList", paintField<FXList>},
        {"FXListBox", paintField<FXListBox>},
        {"FXComboBox", paintField<FXComboBox>},
        {"FXIconList", paintField<FXIconList>},
        {"FXFileList", paintField<FXIconList>},
        {"FXDirBox", paintDirBox},
        {"FXText", paintField<FXText>},
        {"FXTable", paintTable},
    };
    return table;
}

// Children first, so that a compound widget has the last word on its own parts (a list box recolours the
// button that shows its current item).
void paintTree(FXWindow *window, const Theme &theme) {
    for (FXWindow *child = window->getFirst(); child; child = child->getNext())
        paintTree(child, theme);
    auto painter = painters().find(window->getClassName());
    if (painter != painters().end())
        painter->second(window, theme);
}
} // namespace

void applyColourTheme(FXWindow *window, FXColor back, FXColor field, FXColor shadow, FXColor hilite) {
    paintTree(window, {back, field, shadow, hilite, textColourOn(back), textColourOn(field)});
}
