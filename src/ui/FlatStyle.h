// Flat menu titles and tool bar buttons whose background follows the pointer.
#pragma once
#include <fx.h>

// A button whose frame edges take the hover colour and whose background changes on pointer enter
// and leave; ColourTheme repaints only its back colour.
class MenuButtonWin10Style : public FXButton {
    FXDECLARE(MenuButtonWin10Style)
  protected:
    // The protected default constructor is what FXDECLARE and FXIMPLEMENT need to build the object
    // through the metaclass.
    MenuButtonWin10Style() {}

  public:
    MenuButtonWin10Style(FXComposite *p, const FXString &text, FXIcon *ic = nullptr, FXObject *tgt = nullptr,
                         FXSelector sel = 0, FXuint opts = BUTTON_NORMAL, FXint x = 0, FXint y = 0,
                         FXint w = 0, FXint h = 0, FXint pl = DEFAULT_PAD, FXint pr = DEFAULT_PAD,
                         FXint pt = DEFAULT_PAD, FXint pb = DEFAULT_PAD);
    long onEnter(FXObject *, FXSelector, void *);
    long onLeave(FXObject *, FXSelector, void *);
};

// A menu title with the same hover behaviour; its colours are fixed when it is constructed.
class MenuTitleWin10Style : public FXMenuTitle {
    FXDECLARE(MenuTitleWin10Style)
  protected:
    MenuTitleWin10Style() {}

  public:
    MenuTitleWin10Style(FXComposite *p, const FXString &text, FXIcon *ic = nullptr, FXPopup *pup = nullptr,
                        FXuint opts = 0);
    long onEnter(FXObject *, FXSelector, void *);
    long onLeave(FXObject *, FXSelector, void *);

    // Back colour while the pointer is over an enabled title.
    FXColor hoverBackColor = 0;
    FXColor hoverSelBackColor = 0;
    // Background the title goes back to on leave: its parent's background at construction.
    FXColor restBackColor = 0;
};
