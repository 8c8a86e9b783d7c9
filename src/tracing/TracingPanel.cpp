// The curve-tracing controls of the Image page: "Pro mode", "Full auto" and "Auto-find curve" in the point
// type group, and the "Point search" group with its direction, location, "# pts" and search-length controls.
#include "app/Ordinax.h"
#include "tracing/TracingControls.h"
#include "ui/WidgetState.h"

using namespace CommandId;

namespace {
// Background given to the "Point search" group and every widget under it, except buttons, list
// boxes and text fields, while paintPointSearchPanel is called with stepping true.
const FXColor steppingColor = FXRGB(200, 200, 255);
// Back colour of the checked location radio when it is not "middle", set in showPickLocation.
const FXColor warningColor = FXRGB(255, 255, 0);
// Order matters: onSearchDirection stores a radio's index straight into searchDirection, and
// showSearchDirection checks radio i when i equals searchDirection, so entry i must name direction
// value i.
const char *const directionLabels[4] = {"Up", "Down", "Left", "Right"};
// Kept in step with directionLabels; entry i becomes the second line of radio i's tip.
const char *const directionTips[4] = {"Scan from bottom to top.", "Scan from top to bottom.",
                                      "Scan from right to left:   <--", "Scan from left to right:   -->"};
// Index i is the pickLocation value of radio i, as onPickLocation and showPickLocation compare
// indices with it directly; the "\n" gives the last radio a two-line label.
const char *const locationLabels[3] = {"middle", "triangle", "inverted\ntriangle"};
// Parallel to locationLabels, one tip per location radio.
const char *const locationTips[3] = {"Pick the middle of the curve/point.",
                                     "Pick 1/3 of the height. Use for triangle point symbols.",
                                     "Pick 2/3 of the height. Use for inverted triangle point symbols."};

// A full-width row with no padding, 2 px between its children and no vertical spacing, used for
// each line of controls inside a group.
FXHorizontalFrame *controlRow(FXComposite *parent) {
    return new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
}

// The index of the sender among the widgets, or 0 when it is none of them.
template <typename Widget, size_t N> int senderIndex(FXObject *sender, Widget *const (&widgets)[N]) {
    // Matches by pointer identity, so every widget in the array may share one selector and still
    // be told apart.
    for (size_t i = 0; i < N; i++)
        if (sender == widgets[i])
            return static_cast<int>(i);
    // An unknown sender maps to the first entry, so the handlers then pick the first preset,
    // direction or location.
    return 0;
}
} // namespace

// The curve-following controls go into pointTypeGroup, so they appear only if that group was built
// before this call; the point search group and the search colour controls then share one new row.
void Ordinax::buildTracingControls(FXComposite *parent) {
    // With no point type group, proMode_Chk and its neighbours stay unset, which
    // syncPointSearchControls allows for.
    if (pointTypeGroup)
        buildCurveFollowingControls(pointTypeGroup);
    FXHorizontalFrame *row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0);
    buildPointSearchControls(row);
    buildSearchColorControls(row);
}

void Ordinax::buildCurveFollowingControls(FXComposite *parent) {
    FXHorizontalFrame *row = controlRow(parent);
    proMode_Chk = new FXCheckButton(row, "Pro mode", this, ID_PRO_MODE, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    proMode_Chk->setTipText("If this is checked, after the 2nd point is found the program will auto-find the "
                            "curve then copy it to the clipboard saving you mouse-clicks.");
    // No target or selector, so toggling "Full auto" runs no handler in this file.
    fullAuto_Chk = new FXCheckButton(row, "Full auto", nullptr, 0, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    // The checkbox label is spliced in as its own piece so the tip quotes the exact "Pro mode"
    // text.
    fullAuto_Chk->setTipText(FXString("Scans entire image for the curve. Use only when the curve is a unique "
                                      "color. \"") +
                             "Pro mode" + "\" must be checked.");
    // Starts disabled (see below); showSearchDirection enables it once workImage is set.
    autoFindCurveButton = new FXButton(row, "Auto-find curve", nullptr, this, ID_AUTO_FIND_CURVE,
                                       BUTTON_NORMAL | LAYOUT_CENTER_Y);
    autoFindCurveButton->setTipText(
        FXString("1) Define the min/max of the axis.\n") +
        FXStringFormat("2) Then the min/max points in %s of the curve (define 2 pts).\n", "X") +
        FXStringFormat("3) Click the \"%s\" button.", "Auto-find curve"));
    autoFindCurveButton->disable();
}

// Builds four rows in the group: the "Auto-find" check with "# pts", the direction radios, the
// location radios, and the search length presets.
void Ordinax::buildPointSearchControls(FXComposite *parent) {
    // The trailing arguments give the group 4 px side padding, 2 px bottom padding and 1 px
    // between rows.
    pointSearchGroup =
        new FXGroupBox(parent, "Point search", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y, 0, 0, 0, 0,
                       4, 4, 0, 2, 0, 1);
    FXHorizontalFrame *row = controlRow(pointSearchGroup);
    autoFindPoint_Chk =
        new FXCheckButton(row, "Auto-find", this, ID_POINT_SEARCH, CHECKBUTTON_NORMAL | LAYOUT_CENTER_Y);
    autoFindPoint_Chk->setTipText(
        "Check this to have the program scan to find the curve point.\nYou can hold "
        "down the CTRL key to temporarily disable this and manually select points.");
    new FXLabel(row, "# pts", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    // The list holds one item per entry of autoFindPointChoices; applyTracingDefaults selects the
    // starting item by index.
    numAutoFindPoints_LB =
        new FXListBox(row, this, ID_POINTS_LIST, FRAME_SUNKEN | FRAME_THICK | LAYOUT_CENTER_Y);
    for (int count : autoFindPointChoices)
        numAutoFindPoints_LB->appendItem(FXStringFormat(" %d ", count));
    // Every choice is visible at once, so the drop-down never scrolls.
    numAutoFindPoints_LB->setNumVisible(autoFindPointChoiceCount);
    numAutoFindPoints_LB->setTipText(
        FXStringFormat("The approximate number of points to find\nwhen clicking \"%s\".\nThis may not exact.",
                       "Auto-find curve"));

    row = controlRow(pointSearchGroup);
    new FXLabel(row, "Direction", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    // All four radios share ID_SEARCH_DIRECTION; showSearchDirection sets the check on each of
    // them, so exactly one ends up checked.
    for (int i = 0; i < 4; i++) {
        searchDirectionRadios[i] = new FXRadioButton(row, directionLabels[i], this, ID_SEARCH_DIRECTION,
                                                     RADIOBUTTON_NORMAL | LAYOUT_CENTER_Y);
        searchDirectionRadios[i]->setTipText(
            FXStringFormat("Scan direction when \"%s\" is checked.\n%s", "Auto-find", directionTips[i]));
    }

    row = controlRow(pointSearchGroup);
    new FXLabel(row, "Location", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    for (int i = 0; i < 3; i++) {
        pickLocationRadios[i] = new FXRadioButton(row, locationLabels[i], this, ID_PICK_LOCATION,
                                                  RADIOBUTTON_NORMAL | LAYOUT_CENTER_Y);
        pickLocationRadios[i]->setTipText(locationTips[i]);
    }

    row = controlRow(pointSearchGroup);
    // Built once and shared by the label and every preset button; it quotes the value of the
    // default preset.
    const FXString lengthTip = FXStringFormat(
        "Search length (pixels) used when \"%s\" is checked.\n%d usually works well.\nFor steep curves use a "
        "larger value.\nFor closely spaced curves use a smaller value.",
        "Auto-find", searchLengthPresets[defaultSearchLengthPreset]);
    FXLabel *label = new FXLabel(row, "     Search length:", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    label->setTipText(lengthTip);
    // Hidden field holding the current search length as text: setPresetField writes it,
    // readPresetField parses it, so the user changes it only through the preset buttons.
    lineThickness_TF = new FXTextField(row, 7, nullptr, 0, TEXTFIELD_NORMAL);
    lineThickness_TF->hide();
    // One fixed 30 px button per preset, all sending ID_SEARCH_LENGTH; onSearchLength finds which
    // one by pointer.
    for (int i = 0; i < searchLengthPresetCount; i++) {
        searchLengthButtons[i] =
            new FXButton(row, FXStringFormat(" %d ", searchLengthPresets[i]), nullptr, this, ID_SEARCH_LENGTH,
                         BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_CENTER_Y, 0, 0, 30, 0, 0, 0);
        searchLengthButtons[i]->setTipText(lengthTip);
    }
}

// The start-up state of the tracing controls, before any settings are read.
void Ordinax::applyTracingDefaults() {
    // The variable is set directly because setTolerancePreset, like setSearchLengthPreset, is
    // called here only for the field text and button colours.
    colorTolerance = tolerancePresets[defaultTolerancePreset];
    setTolerancePreset(defaultTolerancePreset);
    // setSearchLengthPreset writes the hidden field and colours the buttons but leaves
    // searchLength alone, hence the next line.
    setSearchLengthPreset(defaultSearchLengthPreset);
    searchLength = searchLengthPresets[defaultSearchLengthPreset];
    searchDirection = searchUp;
    pickLocation = pickMiddle;
    // Checked before syncPointSearchControls runs below, so the search controls start enabled.
    autoFindPoint_Chk->setCheck(TRUE);
    // An index into autoFindPointChoices, so that array needs at least five entries.
    numAutoFindPoints_LB->setCurrentItem(4);
    showCurveColor(0xFF000000);
    setSearchColorFromSwatch();
    showSelectionColor(0xFFFFFF00);
    colorPickMode = false;
    setSwatchFrames(false);
    // The show and sync calls come after every value is set, because they normalise those values
    // and redraw the radios, image and scan picture from them.
    showSearchDirection();
    showPickLocation();
    syncPointSearchControls();
}

// Bundles the hidden field, the buttons, their count, the default index, the text parser and the
// index/value mappings, so readPresetField, setPresetField and restorePresetField can work on this
// control. ::readSearchLength names the free parser, not the member below.
Ordinax::PresetField Ordinax::searchLengthPresetField() const {
    return {lineThickness_TF,   searchLengthButtons,     searchLengthPresetCount, defaultSearchLengthPreset,
            ::readSearchLength, searchLengthPresetValue, searchLengthPresetIndex};
}

// Parses the hidden field, caches the result in searchLength and returns it.
int Ordinax::readSearchLength() {
    return searchLength = readPresetField(searchLengthPresetField());
}

void Ordinax::setSearchLengthPreset(int index) {
    setPresetField(searchLengthPresetField(), index);
}

void Ordinax::restoreSearchLength(const FXString &stored) {
    restorePresetField(searchLengthPresetField(), stored);
}

// When the parser flags the text with reset, the field is rewritten with the value returned and
// the default button is coloured, so field and buttons agree again.
int Ordinax::readPresetField(const PresetField &preset) {
    const FieldReading reading = preset.read(preset.field->getText().text());
    if (reading.reset) {
        preset.field->setText(FXStringFormat("%d", reading.value));
        colorPresetButtons(preset.buttons, preset.count, preset.defaultIndex);
    }
    return reading.value;
}

// An out-of-range index falls back to preset 0, not to the default; for example index 7 with 5
// presets selects preset 0.
void Ordinax::setPresetField(const PresetField &preset, int index) {
    if (index < 0 || index >= preset.count)
        index = 0;
    colorPresetButtons(preset.buttons, preset.count, index);
    preset.field->setText(FXStringFormat("%d", preset.valueAt(index)));
    // Redraws the image only when one is loaded.
    if (workImage)
        imageView->update();
}

// The stored text goes in verbatim and the button coloured is whatever indexOf maps it to; the
// text is only parsed when readPresetField next runs.
void Ordinax::restorePresetField(const PresetField &preset, const FXString &stored) {
    preset.field->setText(stored);
    colorPresetButtons(preset.buttons, preset.count, preset.indexOf(stored.text()));
}

// The clicked button's position in searchLengthButtons is the preset index.
long Ordinax::onSearchLength(FXObject *sender, FXSelector, void *) {
    setSearchLengthPreset(senderIndex(sender, searchLengthButtons));
    return 1;
}

// The radios, "Auto-find curve" and the scan-direction picture follow searchDirection.
void Ordinax::showSearchDirection() {
    // validSearchDirection brings searchDirection back into range before it drives the radios.
    searchDirection = validSearchDirection(searchDirection);
    for (int i = 0; i < 4; i++)
        searchDirectionRadios[i]->setCheck(i == searchDirection);
    // "Auto-find curve" depends only on whether an image is loaded, not on the direction chosen.
    setEnabled(autoFindCurveButton, workImage != nullptr);
    if (workImage)
        imageView->update();
    drawScanDirectionImage();
}

long Ordinax::onSearchDirection(FXObject *sender, FXSelector, void *) {
    // The radio's index is the direction value (see directionLabels).
    searchDirection = senderIndex(sender, searchDirectionRadios);
    showSearchDirection();
    return 1;
}

// The chosen location is checked; "triangle" and "inverted\ntriangle" show yellow as a reminder.
void Ordinax::showPickLocation() {
    // Any value outside the location range falls back to middle before the radios are drawn.
    if (pickLocation < pickMiddle || pickLocation > pickInvertedTriangle)
        pickLocation = pickMiddle;
    for (int i = 0; i < 3; i++) {
        // Only the checked radio can turn yellow, and only if it is not middle; with pickLocation
        // at triangle, radio 1 is yellow and the other two take buttonNormalColor.
        pickLocationRadios[i]->setBackColor(i == pickLocation && i != pickMiddle ? warningColor
                                                                                 : buttonNormalColor);
        pickLocationRadios[i]->setCheck(i == pickLocation);
    }
}

long Ordinax::onPickLocation(FXObject *sender, FXSelector, void *) {
    // The radio's index is the location value (see locationLabels).
    pickLocation = senderIndex(sender, pickLocationRadios);
    showPickLocation();
    return 1;
}

// "Pro mode" holds "Auto-find" and "Clear data when defining color" checked; "Auto-find" enables the
// controls of the point search.
void Ordinax::syncPointSearchControls() {
    // proMode_Chk is null when buildCurveFollowingControls never ran, and that counts as pro mode
    // off.
    const bool pro = proMode_Chk && proMode_Chk->getCheck();
    if (pro) {
        autoFindPoint_Chk->setCheck(TRUE);
        clearWhenDefiningNewCurveColor_Chk->setCheck(TRUE);
    }
    // While pro mode is on, both checks are forced on and locked so the user cannot clear them.
    setEnabled(autoFindPoint_Chk, !pro);
    setEnabled(clearWhenDefiningNewCurveColor_Chk, !pro);
    // Read after pro mode may have forced it on, so in pro mode the search controls always end up
    // enabled.
    const bool search = autoFindPoint_Chk->getCheck();
    for (FXRadioButton *radio : searchDirectionRadios)
        setEnabled(radio, search);
    setEnabled(numAutoFindPoints_LB, search);
    for (FXButton *button : searchLengthButtons)
        setEnabled(button, search);
    // The tolerance preset buttons follow "Auto-find" too, though they are built elsewhere.
    for (FXButton *button : toleranceButtons)
        setEnabled(button, search);
    if (workImage)
        imageView->update();
    drawScanDirectionImage();
}

// Ignores the sender and re-derives every dependent check and enabled state from the current
// checks.
long Ordinax::onPointSearchOption(FXObject *, FXSelector, void *) {
    syncPointSearchControls();
    return 1;
}

// Changing the number of points only needs the image redrawn.
long Ordinax::onPointsList(FXObject *, FXSelector, void *) {
    if (workImage)
        imageView->update();
    return 1;
}

// While Shift steps points, the "Point search" group and its frames, boxes and labels turn light blue;
// the preset buttons keep their colours and the location radios get theirs back afterwards.
void Ordinax::paintPointSearchPanel(bool stepping) {
    const FXColor color = stepping ? steppingColor : buttonNormalColor;
    // A generic lambda cannot name itself, so it receives itself as self to recurse. Buttons, list
    // boxes and text fields return before recursing, so neither they nor anything inside them is
    // repainted.
    auto paint = [&](auto &&self, FXWindow *window) -> void {
        if (window->isMemberOf(FXMETACLASS(FXButton)) || window->isMemberOf(FXMETACLASS(FXListBox)) ||
            window->isMemberOf(FXMETACLASS(FXTextField)))
            return;
        window->setBackColor(color);
        for (FXWindow *child = window->getFirst(); child; child = child->getNext())
            self(self, child);
    };
    paint(paint, pointSearchGroup);
    // The blanket paint overwrote the yellow on a non-middle location radio; showPickLocation puts
    // it back once stepping ends.
    if (!stepping)
        showPickLocation();
}
