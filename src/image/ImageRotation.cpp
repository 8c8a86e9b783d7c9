// Turning the picture: fine steps about the rotation centre, quarter and half turns, and the read-out.
#include "app/Ordinax.h"
#include "axis/AxisTransform.h"
#include "image/Markers.h"
#include "image/PointTypeLogic.h"
#include "image/Rotation.h"
#include "ui/ToolkitString.h"

using namespace CommandId;

namespace {
// Thousandths of a degree per click of the four fine-rotation buttons.
int fineStep(FXSelector id) {
    switch (id) {
    case ID_ROTATE_CW_FINE:
        return 100;
    case ID_ROTATE_CW_FINER:
        return 25;
    case ID_ROTATE_CCW_FINE:
        return -100;
    case ID_ROTATE_CCW_FINER:
        return -25;
    default:
        return 0;
    }
}
} // namespace

// Pixel positions in the tables belong to the picture before the step, so the points go; the axis tables go
// too unless only the origin is defined, which stays as the centre of the turn.
long Ordinax::onFineRotation(FXObject *, FXSelector sel, void *) {
    if (!workImage)
        return 1;
    leaveLineMode();
    if (!pointTypeShown(pointMaxX)) {
        resetPointType();
        for (Table_qvx1 *table : {xAxisTable, yAxisTable})
            for (int row = AxisMinRow; row <= AxisMaxRow; row++)
                table->setCellText(row, RealValueColumn, FXString());
        colorAxisTables();
    }
    emptyCurvePoints();
    updatePointTableHatching();
    fineRotation += fineStep(FXSELID(sel));
    renderFineRotation(fineRotation, workImage);
    showRotation();
    imageView->update();
    return 1;
}

// Always from cleanPixels, so that steps never add up errors; at angle 0 the clean picture itself is shown.
void Ordinax::renderFineRotation(int angle, FXImage *image) {
    const size_t size = static_cast<size_t>(imageWidth) * imageHeight;
    if (!image || size == 0 || cleanPixels.size() != size)
        return;
    if (angle == 0) {
        std::vector<uint32_t>().swap(finePixels);
    } else {
        finePixels.resize(size);
        rotatePicture(cleanPixels.data(), imageWidth, imageHeight, angle, rotationCentre.x, rotationCentre.y,
                      dataPointColor, finePixels.data());
    }
    restoreWholePicture(image);
    overlayLog.clear();
    if (marksRotationCentre(rotationCentre.x, rotationCentre.y, imageWidth, imageHeight)) {
        std::vector<PixelPaint> crossLines;
        appendCrossLines(crossLines, imageWidth, imageHeight, rotationCentre.x, rotationCentre.y,
                         dataPointColor);
        paintPixels(image, crossLines, false);
    }
    drawReferencePoints(image);
}

long Ordinax::onTurn(FXObject *, FXSelector sel, void *) {
    switch (FXSELID(sel)) {
    case ID_ROTATE_90_CW:
        turnImage(90);
        break;
    case ID_ROTATE_90_CCW:
        turnImage(-90);
        break;
    default:
        turnImage(180);
        break;
    }
    return 1;
}

// The turned clean picture replaces the old one as a new image does, which drops any fine rotation and
// resets the points; only the sum of the turns carries over.
void Ordinax::turnImage(int degrees) {
    if (!workImage || cleanPixels.size() != static_cast<size_t>(imageWidth) * imageHeight)
        return;
    const int whole = wholeRotation + degrees;
    TurnedPicture turned = turnPicture(std::move(cleanPixels), imageWidth, imageHeight, degrees);
    showNewImage(std::move(turned.pixels), turned.width, turned.height);
    resetForNewImage();
    wholeRotation = whole;
    showRotation();
    imageView->update();
}

void Ordinax::showRotation() {
    wholeRotation = normalisedWholeRotation(wholeRotation);
    rotationLabel->setText(toFXString(rotationReadout(fineRotation, wholeRotation)));
}

void Ordinax::resetRotation() {
    wholeRotation = 0;
    fineRotation = 0;
    std::vector<uint32_t>().swap(finePixels);
    showRotation();
}

void Ordinax::keepShownRotation() {
    if (!finePixels.empty())
        cleanPixels.swap(finePixels);
}

const std::vector<uint32_t> &Ordinax::shownPixels() const {
    return finePixels.size() == cleanPixels.size() ? finePixels : cleanPixels;
}
