// The "Search color" group: the "Curve" and "Selection" swatches, the colour-difference presets with their
// hidden field, the colour test of the window, and picking the curve colour off the picture.
#include "app/Ordinax.h"
#include "image/ToolkitColor.h"
#include "tracing/ColorTest.h"
#include "tracing/TracingControls.h"
#include "ui/Dialogs.h"

using namespace CommandId;

namespace {
// Background of the selected tolerance preset button; the others get buttonNormalColor.
const FXColor presetSelectedColor = FXRGB(0, 200, 0);
// Opaque colours, with the alpha byte FF set, used by showSearchResult on the Selection swatch.
const uint32_t foundColor = 0xFF00FF00, notFoundColor = 0xFFFFFF00;
// Indexed by preset, so both arrays must hold tolerancePresetCount entries.
const char *const toleranceLabels[tolerancePresetCount] = {"L", "M", "H"};
const char *const toleranceTips[tolerancePresetCount] = {"Low color difference.", "Medium color difference.",
                                                         "High color difference."};
// The Curve swatch shows a groove while a pick is in progress and a plain line otherwise.
const FXuint swatchFrame = FRAME_LINE, pickingSwatchFrame = FRAME_GROOVE;

// Read-only, 12 characters wide. With a target, as for the Curve swatch, a click reaches
// onCurveColor; the Selection swatch has none.
FXTextField *makeSwatch(FXComposite *parent, FXObject *target, FXSelector id) {
    return new FXTextField(parent, 12, target, id, TEXTFIELD_READONLY | swatchFrame | LAYOUT_CENTER_Y);
}
} // namespace

// Only the button at index selected turns green. An index outside 0..count-1 leaves all of them
// normal.
void Ordinax::colorPresetButtons(FXButton *const *buttons, int count, int selected) {
    for (int i = 0; i < count; i++)
        buttons[i]->setBackColor(i == selected ? presetSelectedColor : buttonNormalColor);
}

void Ordinax::buildSearchColorControls(FXComposite *parent) {
    FXGroupBox *group = new FXGroupBox(
        parent, "Search color", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 0, 2);
    FXMatrix *swatches =
        new FXMatrix(group, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1);
    new FXLabel(swatches, "Curve", nullptr, LABEL_NORMAL | LAYOUT_RIGHT | LAYOUT_CENTER_Y);
    curveColorSwatch = makeSwatch(swatches, this, ID_CURVE_COLOR);
    curveColorSwatch->setTipText(
        FXStringFormat("Color to accept as a valid data point when using \"%s\" or \"%s\".",
                       "Auto-find curve", "Auto-find"));
    new FXLabel(swatches, "Selection", nullptr, LABEL_NORMAL | LAYOUT_RIGHT | LAYOUT_CENTER_Y);
    selectionColorSwatch = makeSwatch(swatches, nullptr, 0);

    FXHorizontalFrame *row = new FXHorizontalFrame(group, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0);
    new FXLabel(row, "Difference:", nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
    for (int i = 0; i < tolerancePresetCount; i++) {
        // All presets share one ID and a fixed 30 px width; onColorTolerance finds the index by
        // sender.
        toleranceButtons[i] = new FXButton(row, toleranceLabels[i], nullptr, this, ID_COLOR_TOLERANCE,
                                           BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_CENTER_Y, 0, 0, 30, 0);
        toleranceButtons[i]->setTipText(FXStringFormat(
            "%s\n\nColor difference to match the curve color with in\n\"%s\" and \"%s\" methods.",
            toleranceTips[i], "Auto-find curve", "Auto-find"));
    }
    // Hidden; it holds the tolerance text that the preset field helpers read, set and restore.
    colorTol_TF = new FXTextField(row, 3, nullptr, 0, TEXTFIELD_NORMAL);
    colorTol_TF->hide();
    clearWhenDefiningNewCurveColor_Chk = new FXCheckButton(group, "Clear data when defining color");
    clearWhenDefiningNewCurveColor_Chk->setTipText(
        "Clear any data in the table\nwhen defining new curve color");
}

void Ordinax::showSwatchColor(FXTextField *swatch, uint32_t color) {
    // Alpha is forced to FF for the background. The text colour comes from contrastColor so the
    // label stays legible on any swatch.
    swatch->setBackColor(toToolkitColor(color | 0xFF000000));
    swatch->setText(colorSwatchText(color).c_str());
    swatch->setTextColor(toToolkitColor(contrastColor(color)));
}

void Ordinax::showCurveColor(uint32_t color) {
    showSwatchColor(curveColorSwatch, color);
}

void Ordinax::showSelectionColor(uint32_t color) {
    showSwatchColor(selectionColorSwatch, color);
}

// The swatch keeps its text; only the colours tell found (green) from not found (yellow).
void Ordinax::showSearchResult(bool found) {
    const uint32_t color = found ? foundColor : notFoundColor;
    selectionColorSwatch->setBackColor(toToolkitColor(color));
    selectionColorSwatch->setTextColor(toToolkitColor(contrastColor(color)));
}

uint32_t Ordinax::curveColor() const {
    // The swatch background is the stored curve colour, read back with alpha set.
    return fromToolkitColor(curveColorSwatch->getBackColor()) | 0xFF000000;
}

// Splits 0xAARRGGBB into bytes. For example, 0xFF336699 gives red 0x33, green 0x66 and blue 0x99.
void Ordinax::setSearchColorFromSwatch() {
    const uint32_t color = curveColor();
    searchRed = (color >> 16) & 0xFF;
    searchGreen = (color >> 8) & 0xFF;
    searchBlue = color & 0xFF;
}

bool Ordinax::colorMatches(uint32_t pixel) const {
    // Depends on the bytes from setSearchColorFromSwatch and on colorTolerance from
    // readColorTolerance.
    return ::colorMatches(pixel, rgbColor(searchRed, searchGreen, searchBlue), colorTolerance);
}

Ordinax::PresetField Ordinax::tolerancePresetField() const {
    // Bundles the hidden field, the buttons, their count, the default preset and the three
    // conversion functions for the shared preset helpers.
    return {colorTol_TF,          toleranceButtons,     tolerancePresetCount, defaultTolerancePreset,
            ::readColorTolerance, tolerancePresetValue, tolerancePresetIndex};
}

int Ordinax::readColorTolerance() {
    // Stores the value in colorTolerance as well as returning it.
    return colorTolerance = readPresetField(tolerancePresetField());
}

void Ordinax::setTolerancePreset(int index) {
    setPresetField(tolerancePresetField(), index);
}

void Ordinax::restoreColorTolerance(const FXString &stored) {
    restorePresetField(tolerancePresetField(), stored);
}

long Ordinax::onColorTolerance(FXObject *sender, FXSelector, void *) {
    // A sender that is not one of the buttons falls back to preset 0.
    int index = 0;
    for (int i = 0; i < tolerancePresetCount; i++)
        if (sender == toleranceButtons[i])
            index = i;
    setTolerancePreset(index);
    return 1;
}

void Ordinax::setSwatchFrames(bool picking) {
    curveColorSwatch->setFrameStyle(picking ? pickingSwatchFrame : swatchFrame);
    // The Selection swatch is only reset here when a pick ends; picking never gives it a groove.
    if (!picking)
        selectionColorSwatch->setFrameStyle(swatchFrame);
}

// The "Curve" swatch released: starts a pick, or cancels the one in progress.
long Ordinax::onCurveColor(FXObject *, FXSelector, void *) {
    if (!workImage) {
        Dialogs::warning(this, "Color definition", "You must first have an image and define the axis.");
        return 1;
    }
    // An unchecked "Data" point type means the axis is not yet defined.
    if (!dataPointTypeRadio || !dataPointTypeRadio->getCheck()) {
        Dialogs::warning(this, "Color definition", "You must first define the axis.");
        return 1;
    }
    // A second click on the swatch cancels the pick.
    if (colorPickMode)
        cancelColorPick();
    else
        startColorPick();
    return 1;
}

void Ordinax::startColorPick() {
    imageView->setDefaultCursor(colourPickCursor.get());
    // Saved so that cancelColorPick can put the old colour back.
    savedCurveColor = curveColor();
    colorPickMode = true;
    setSwatchFrames(true);
    // Remembered so that cancelling restores the cleared data from the backup, and only when it
    // was cleared.
    colorPickCleared = clearWhenDefiningNewCurveColor_Chk->getCheck();
    if (colorPickCleared)
        onClearData(this, FXSEL(SEL_COMMAND, ID_CLEAR_DATA), nullptr);
    imageView->update();
}

void Ordinax::cancelColorPick() {
    colorPickMode = false;
    if (colorPickCleared)
        restoreFromBackup();
    colorPickCleared = false;
    showCurveColor(savedCurveColor);
    // Follows showCurveColor because it reads the colour back from the swatch.
    setSearchColorFromSwatch();
    setSwatchFrames(false);
    rebuildCursors();
}

// The canvas cursor goes back also when the click was off the picture, so the pick cursor never outlives
// the pick.
void Ordinax::completeColorPick(std::optional<uint32_t> pixel) {
    // With no pixel the swatch keeps its previous colour, yet the mode still ends.
    if (pixel)
        showCurveColor(*pixel);
    rebuildCursors();
    // Must come after showCurveColor, since the search bytes are read from the swatch.
    setSearchColorFromSwatch();
    colorPickMode = false;
    colorPickCleared = false;
    setSwatchFrames(false);
}
