// The axis finder in the window: both axis ends recorded from the min corner, or the warning and the reset.
#include "app/Ordinax.h"
#include "axis/AxisFinder.h"
#include "image/PointTypeLogic.h"
#include "ui/Dialogs.h"
#include "ui/ToolkitString.h"

// Searches the clean picture with the tolerance and search length the click has just read.
bool Ordinax::findAxes(int x0, int y0) {
    const SearchSettings settings = searchSettings();
    const AxisEnds ends = ::findAxes(pixelView(), x0, y0, settings.color.tolerance, settings.length);
    if (!ends.found()) {
        failAxisFinding(ends.failure, x0, y0);
        return false;
    }
    // Each end is recorded as the click that defines it would record it; the counter ends at data.
    recordNextReferencePoint(ends.maxX, y0);
    recordNextReferencePoint(x0, ends.maxY);
    // The axes are taken as straight: both angle read-outs show their ideal angle in green.
    for (int axis : {AxisX, AxisY}) {
        axisAngleFields[axis]->setBackColor(FXRGB(0, 255, 0));
        axisAngleFields[axis]->setText(FXStringFormat("%.*lf", 0, axis == AxisX ? 0.0 : 90.0));
    }
    return true;
}

// The points start over as for a new image, the box is unchecked, and unless the corner's row held no axis
// the corner is defined again so that the user goes on with Max X.
void Ordinax::failAxisFinding(int failure, int x0, int y0) {
    Dialogs::warning(this, toFXString(axisFindFailureCaption(failure)),
                     toFXString(axisFindFailureText(failure)));
    // The reset forgets the overlay log, so the corner's marker is erased before it.
    eraseOverlays(workImage);
    resetForNewImage();
    autoFindAxisMaxXY_Chk->setCheck(FALSE);
    if (failure == noXAxisEnd)
        return;
    recordNextReferencePoint(x0, y0);
}

void Ordinax::recordNextReferencePoint(int x, int y) {
    const PointTypeStep step = pointTypeForClick(nextPointType);
    pointType = step.pointType;
    nextPointType = cappedPointType(step.nextPointType);
    recordReferencePoint(pointType, x, y);
    showPointType(nextPointType);
}
