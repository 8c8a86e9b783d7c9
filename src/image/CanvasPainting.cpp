// Painting over the picture: the marker colour radios, markers with the overlay log and its erase, the
// reference and data points, the highlight of table rows, the two-point line and the extended cursor.
#include <algorithm>
#include <climits>

#include "app/Ordinax.h"
#include "image/ToolkitColor.h"

using namespace CommandId;

namespace {
// Used only in tooltips, in the order of the markerColor indices.
const char *const markerColorNames[markerColorCount] = {"red",    "green",  "blue",   "black",
                                                        "yellow", "orange", "purple", "turquoise"};

// A pixel cell read as an integer; typed values beyond int are pinned far outside any picture.
int pixelCell(const Table_qvx1 *table, int row, int column) {
    long value = table->getCellInt(row, column);
    return static_cast<int>(std::clamp<long>(value, INT_MIN / 2, INT_MAX / 2));
}

// Adds a title label and one radio per marker colour, its disk painted in that colour. The tooltip
// gives the colour's name.
void buildColorRadios(FXComposite *parent, const char *title, const char *tip, FXObject *target,
                      FXSelector id, FXRadioButton *(&radios)[markerColorCount]) {
    new FXLabel(parent, title);
    for (int i = 0; i < markerColorCount; i++) {
        FXRadioButton *radio =
            new FXRadioButton(parent, FXString("\t") + tip + " (" + markerColorNames[i] + ")", target, id,
                              RADIOBUTTON_NORMAL | LAYOUT_CENTER_Y, 0, 0, 0, 0, 1, 1, 1, 1);
        FXColor color = toToolkitColor(markerColor(i));
        radio->setDiskColor(color);
        // The dark colours, blue, black and purple, get a white dot; the others get a black one.
        radio->setRadioColor(i == 3 || i == 2 || i == 6 ? FXRGB(255, 255, 255) : FXRGB(0, 0, 0));
        radios[i] = radio;
    }
}

// Paints that put back clean pixels give every pixel one colour, so they may be grouped by colour into
// long runs without changing the result.
void groupByColor(std::vector<PixelPaint> &paints) {
    // std::sort may reorder paints of one colour; that is allowed because each pixel here carries
    // only one colour.
    std::sort(paints.begin(), paints.end(),
              [](const PixelPaint &a, const PixelPaint &b) { return a.color < b.color; });
}

int senderIndex(FXObject *sender, FXRadioButton *const (&radios)[markerColorCount]) {
    for (int i = 0; i < markerColorCount; i++)
        if (sender == radios[i])
            return i;
    // A sender that is no radio gives index 1, the second colour.
    return 1;
}
} // namespace

void Ordinax::buildPaintingControls(FXComposite *parent) {
    FXGroupBox *group = new FXGroupBox(
        parent, "Point color", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 2, 2);
    // Nine columns: each call to buildColorRadios fills one row with its title and eight radios.
    FXMatrix *matrix =
        new FXMatrix(group, 9, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1);
    buildColorRadios(matrix, "Data", "Color of the data points", this, ID_DATA_POINT_COLOR,
                     dataPointColorRadios);
    buildColorRadios(matrix, "Corners", "Color of the corner reference points", this,
                     ID_REFERENCE_POINT_COLOR, referencePointColorRadios);
    FXHorizontalFrame *row = new FXHorizontalFrame(group, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 2, 0);
    resetImageButton = new FXButton(row,
                                    "Reset image\tResets image, but keep the data in the table and the axis "
                                    "definitions.",
                                    nullptr, this, ID_RESET_IMAGE, BUTTON_NORMAL);
    buildCursorControls(row);
    // The sync calls set the checked radios and the colours from the stored indices.
    syncDataPointColor();
    syncReferencePointColor();
    applyCursorStyle();
}

PictureGeometry Ordinax::pictureGeometry() const {
    return PictureGeometry{imageWidth, imageHeight, viewOffsetX, viewOffsetY};
}

void Ordinax::paintPixels(FXImage *image, const std::vector<PixelPaint> &paints, bool logged) {
    if (!image || paints.empty())
        return;
    // Logged paints go into overlayLog so that eraseOverlays can put their pixels back later.
    if (logged)
        overlayLog.add(paints);
    // One device call per run of one colour, in order, so later paints cover earlier ones.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    std::vector<FXPoint> points;
    FXDCWindow dc(image);
    for (size_t i = 0; i < paints.size();) {
        uint32_t color = paints[i].color;
        points.clear();
        for (; i < paints.size() && paints[i].color == color; i++) {
            const PixelPaint &p = paints[i];
            // Off-image pixels are skipped and do not count toward the update rectangle.
            if (p.x < 0 || p.y < 0 || p.x >= image->getWidth() || p.y >= image->getHeight())
                continue;
            points.push_back(FXPoint(static_cast<FXshort>(p.x), static_cast<FXshort>(p.y)));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        if (points.empty())
            continue;
        dc.setForeground(toToolkitColor(color));
        dc.drawPoints(points.data(), static_cast<FXuint>(points.size()));
    }
    if (imageView->getImage() != image)
        imageView->setImage(image);
    // Only the bounding box of drawn pixels is updated, shifted by the scroll position. Pixels
    // (5,7) and (9,3) give a box from (5,3), 5 by 5.
    if (left <= right)
        imageView->update(left + imageView->getXPosition(), top + imageView->getYPosition(), right - left + 1,
                          bottom - top + 1);
}

void Ordinax::drawMarker(int x, int y, uint32_t color, int thickness, int length, bool hollow,
                         FXImage *image) {
    std::vector<PixelPaint> paints;
    // A hollow marker is drawn with the outline colour chosen by highlightOutlineColor for the
    // data colour index.
    appendMarker(paints, pictureGeometry(), x, y, color, MarkerSize{thickness, length}, hollow,
                 highlightOutlineColor(dataPointColorIndex));
    paintPixels(image, paints, true);
}

void Ordinax::eraseOverlays(FXImage *image) {
    if (!image)
        return;
    std::vector<PixelPaint> paints;
    const std::vector<uint32_t> &shown = shownPixels();
    // erase fills paints with the shown colours of logged pixels. When it returns false, the whole
    // picture is copied back instead.
    if (overlayLog.erase(shown.data(), imageWidth, imageHeight, paints)) {
        groupByColor(paints);
        paintPixels(image, paints, false);
    } else {
        restoreWholePicture(image);
    }
}

// For a log that lost pixels, and for a new fine rotation: the whole picture as shown goes back into the
// image.
void Ordinax::restoreWholePicture(FXImage *image) {
    FXColor *data = image->getData();
    const std::vector<uint32_t> &shown = shownPixels();
    // Nothing happens without client data, or when the shown pixels do not match the image size.
    if (!data || shown.size() != static_cast<size_t>(image->getWidth()) * image->getHeight())
        return;
    for (size_t i = 0; i < shown.size(); i++)
        data[i] = toToolkitColor(shown[i]);
    // render sends the changed client data to the image before the view repaints.
    image->render();
    imageView->update();
}

std::vector<CanvasPoint> Ordinax::referencePointPositions() const {
    std::vector<CanvasPoint> points;
    if (!xAxisTable || !yAxisTable)
        return points;
    // The three corners: rows 0 and 1 of the X table and row 1 of the Y table, with pixel x and y
    // in columns 1 and 2. A point needs both cells.
    const std::pair<Table_qvx1 *, int> cells[3] = {{xAxisTable, 0}, {xAxisTable, 1}, {yAxisTable, 1}};
    for (const auto &[table, row] : cells)
        if (!table->isCellEmpty(row, 1) && !table->isCellEmpty(row, 2))
            points.push_back({pixelCell(table, row, 1), pixelCell(table, row, 2)});
    return points;
}

std::vector<CanvasPoint> Ordinax::dataPointPositions() const {
    std::vector<CanvasPoint> points;
    for (int row = 0; row < curvePointsTable->getNumRows(); row++) {
        // Stops at the first row missing a pixel cell, so rows after a gap are not returned.
        if (curvePointsTable->isCellEmpty(row, 3) || curvePointsTable->isCellEmpty(row, 4))
            break;
        points.push_back({pixelCell(curvePointsTable, row, 3), pixelCell(curvePointsTable, row, 4)});
    }
    return points;
}

// An empty pixel cell reads 0, left of the view, so an undefined point draws nothing.
void Ordinax::drawReferencePoints(FXImage *image) {
    if (!image || !xAxisTable || !yAxisTable)
        return;
    std::vector<PixelPaint> paints;
    const std::pair<Table_qvx1 *, int> cells[3] = {{xAxisTable, 0}, {xAxisTable, 1}, {yAxisTable, 1}};
    for (const auto &[table, row] : cells)
        appendMarker(paints, pictureGeometry(), pixelCell(table, row, 1), pixelCell(table, row, 2),
                     referencePointColor, referenceMarkerSize, false);
    paintPixels(image, paints, true);
}

void Ordinax::drawDataPoints(FXImage *image) {
    if (!image)
        return;
    // A finely rotated picture is rendered afresh first, so that it shows the current data colour in its
    // uncovered corners and nothing drawn since the last rendering.
    if (fineRotation != 0) {
        renderFineRotation(fineRotation, image);
        showRotation();
    }
    std::vector<PixelPaint> paints;
    for (const CanvasPoint &p : dataPointPositions())
        appendMarker(paints, pictureGeometry(), p.x, p.y, dataPointColor, dataMarkerSize, false);
    paintPixels(image, paints, true);
}

void Ordinax::redrawOverlays() {
    if (!workImage)
        return;
    eraseOverlays(workImage);
    drawReferencePoints(workImage);
    drawDataPoints(workImage);
}

void Ordinax::highlightRow(int row, bool redrawFirst) {
    // With redrawFirst, earlier highlights are cleared before the hollow marker is drawn.
    if (!workImage || row < 0 || row >= curvePointsTable->getNumRows())
        return;
    if (redrawFirst)
        redrawOverlays();
    int x = pixelCell(curvePointsTable, row, 3), y = pixelCell(curvePointsTable, row, 4);
    drawMarker(x, y, dataPointColor, dataMarkerSize.thickness, dataMarkerSize.length, true, workImage);
    magnifyHighlight(x, y);
}

void Ordinax::magnifyHighlight(int x, int y) {
    if (!showMagnifiedImage)
        return;
    magnifyCentre = FXPoint(static_cast<FXshort>(std::clamp(x, -32768, 32767)),
                            static_cast<FXshort>(std::clamp(y, -32768, 32767)));
    updateMagnifiedViews(x, y);
}

// Highlights every selected row that holds both values, as highlightRow does for each with one redraw
// first; the markers go to the screen together and the magnified views show the last one. A selection
// without such rows still takes away an earlier highlight.
void Ordinax::highlightSelectedRows() {
    std::vector<CanvasPoint> rows;
    if (curvePointsTable->isAnythingSelected()) {
        // The selection is clipped to the table's rows. A row counts when columns 0 and 1 hold
        // values; its position is read from columns 3 and 4.
        int from = std::max(curvePointsTable->getSelStartRow(), 0);
        int to = std::min(curvePointsTable->getSelEndRow(), curvePointsTable->getNumRows() - 1);
        for (int row = from; row <= to; row++)
            if (!curvePointsTable->isCellEmpty(row, 0) && !curvePointsTable->isCellEmpty(row, 1))
                rows.push_back({pixelCell(curvePointsTable, row, 3), pixelCell(curvePointsTable, row, 4)});
    }
    // Overlays are redrawn only when there is something to draw or a highlight to take away.
    if (!rows.empty() || highlightShown)
        redrawOverlays();
    // Without a work image, highlightShown stays false.
    highlightShown = !rows.empty() && workImage;
    if (!highlightShown)
        return;
    std::vector<PixelPaint> paints;
    for (const CanvasPoint &p : rows)
        appendHighlightMarker(paints, pictureGeometry(), p.x, p.y, dataPointColorIndex);
    paintPixels(workImage, paints, true);
    magnifyHighlight(rows.back().x, rows.back().y);
}

void Ordinax::drawLine(FXImage *image) {
    if (!image)
        return;
    // The points are repainted before the line. The line's paints are not logged.
    drawReferencePoints(image);
    drawDataPoints(image);
    std::vector<PixelPaint> paints;
    appendLine(paints, imageWidth, imageHeight, lineX[0], lineY[0], lineX[1], lineY[1], referencePointColor);
    paintPixels(image, paints, false);
}

// The lines are put back from the picture as shown where they were, so a motion costs a row, a column
// and the logged pixels, not the whole picture. The screen then shows the clean picture, the lines and
// the reference points, as the log does.
void Ordinax::drawExtendedCursor(int ix, int iy) {
    const std::vector<uint32_t> &shown = shownPixels();
    if (!workImage || shown.empty())
        return;
    std::vector<PixelPaint> paints;
    // The old lines at extendedCursorAt are rebuilt with colour 0, then recoloured from the shown
    // picture.
    appendExtendedCursor(paints, imageWidth, imageHeight, extendedCursorAt.x, extendedCursorAt.y, 0);
    for (PixelPaint &p : paints)
        p.color = shown[static_cast<size_t>(p.y) * imageWidth + p.x];
    if (overlayLog.erase(shown.data(), imageWidth, imageHeight, paints)) {
        groupByColor(paints);
        paintPixels(workImage, paints, false);
    } else {
        restoreWholePicture(workImage);
    }
    paints.clear();
    appendExtendedCursor(paints, imageWidth, imageHeight, ix, iy, dataPointColor);
    paintPixels(workImage, paints, false);
    // A coordinate of 0 or less stores (-1,-1) as no cursor. Larger values are capped to the
    // FXshort range.
    extendedCursorAt = ix > 0 && iy > 0 ? FXPoint(static_cast<FXshort>(std::min(ix, 32767)),
                                                  static_cast<FXshort>(std::min(iy, 32767)))
                                        : FXPoint(-1, -1);
    drawReferencePoints(workImage);
}

long Ordinax::onResetImage(FXObject *sender, FXSelector, void *) {
    eraseOverlays(workImage);
    drawReferencePoints(workImage);
    // Only the button itself re-arms the log warning.
    if (sender == resetImageButton)
        logWarningShown = false;
    if (workImage)
        imageView->update();
    return 1;
}

long Ordinax::onDataPointColor(FXObject *sender, FXSelector, void *) {
    dataPointColorIndex = senderIndex(sender, dataPointColorRadios);
    syncDataPointColor();
    redrawOverlays();
    return 1;
}

long Ordinax::onReferencePointColor(FXObject *sender, FXSelector, void *) {
    referencePointColorIndex = senderIndex(sender, referencePointColorRadios);
    syncReferencePointColor();
    redrawOverlays();
    return 1;
}

void Ordinax::syncDataPointColor() {
    // With the same-colour box checked, a data colour change pulls the reference colour along. The
    // mutual sync stops after one step because the two indices are then equal.
    dataPointColorIndex = validMarkerColorIndex(dataPointColorIndex);
    for (int i = 0; i < markerColorCount; i++)
        dataPointColorRadios[i]->setCheck(i == dataPointColorIndex);
    dataPointColor = markerColor(dataPointColorIndex);
    if (cornerPointsSameColorAsDataPoints && cornerPointsSameColorAsDataPoints->getCheck() &&
        referencePointColorIndex != dataPointColorIndex) {
        referencePointColorIndex = dataPointColorIndex;
        syncReferencePointColor();
    }
    drawScanDirectionImage();
}

void Ordinax::syncReferencePointColor() {
    referencePointColorIndex = validMarkerColorIndex(referencePointColorIndex);
    for (int i = 0; i < markerColorCount; i++)
        referencePointColorRadios[i]->setCheck(i == referencePointColorIndex);
    referencePointColor = markerColor(referencePointColorIndex);
    if (cornerPointsSameColorAsDataPoints && cornerPointsSameColorAsDataPoints->getCheck() &&
        dataPointColorIndex != referencePointColorIndex) {
        dataPointColorIndex = referencePointColorIndex;
        syncDataPointColor();
    }
}

long Ordinax::onSamePointColors(FXObject *, FXSelector, void *) {
    // Checking the box copies the reference colour onto the data points; unchecking changes
    // nothing.
    if (cornerPointsSameColorAsDataPoints->getCheck() && dataPointColorIndex != referencePointColorIndex) {
        dataPointColorIndex = referencePointColorIndex;
        syncDataPointColor();
    }
    return 1;
}

long Ordinax::onUnhighlight(FXObject *, FXSelector, void *) {
    // Clears the selection and redraws the overlays, which removes every highlight marker.
    curvePointsTable->killSelection();
    redrawOverlays();
    highlightShown = false;
    return 1;
}
