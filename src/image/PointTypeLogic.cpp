// The decisions of the mouse and keys on the picture: point types, stepping, arrow keys, the constrained
// pointer and the scan-direction view.
#include "image/PointTypeLogic.h"

#include <algorithm>
#include <cstdlib>

// For example, counter 7 shows radio 4 (Data) and -3 shows radio 0.
int pointTypeRadioFor(int nextPointType) {
    return std::clamp(nextPointType, 0, static_cast<int>(pointData));
}

PointTypeStep pointTypeForClick(int nextPointType) {
    // Capping first keeps the data branch's result at most maxNextPointType + 1.
    nextPointType = std::min(nextPointType, maxNextPointType);
    PointTypeStep step{pointOrigin, nextPointType};
    // Traced: 0 or less gives origin and counter 1; 1 gives Max X and 2 + 1 = 3; 2 or 3 gives Max
    // Y and 4 + 1 = 5; 4 to 10 give a data point and counter n + 1, for example 10 gives 11, which
    // cappedPointType brings back to 10.
    if (nextPointType <= pointOrigin) {
        step.nextPointType = pointOrigin;
    } else if (nextPointType == pointMaxX) {
        step.pointType = pointMaxX;
        step.nextPointType = pointMinY;
    } else if (nextPointType <= pointMaxY) {
        step.pointType = pointMaxY;
        step.nextPointType = pointData;
    } else {
        step.pointType = pointData;
    }
    step.nextPointType++;
    return step;
}

int cappedPointType(int nextPointType) {
    return std::clamp(nextPointType, 0, maxNextPointType);
}

StepAction stepActionForMotion(bool pointSearch, int searchDirection, std::optional<PointerPosition> last,
                               bool firstMotion, PointerPosition pointer, int spacing) {
    // Far enough in both directions that any rule adds a point.
    const long long far = 2LL * spacing;
    // The defaults are computed in long long, so adding far to a coordinate near the int limits
    // cannot overflow.
    long long lastX = pointer.x + far, lastY = pointer.y + far;
    if (last && !firstMotion) {
        lastX = last->x;
        lastY = last->y;
    }
    const long long dx = std::llabs(lastX - pointer.x), dy = std::llabs(lastY - pointer.y);
    if (pointSearch) {
        // Scan directions 0 and 1 (up, down) measure the x distance; any other value measures the
        // y distance.
        const bool vertical = searchDirection == 0 || searchDirection == 1;
        return (vertical ? dx : dy) > spacing ? StepAction::Click : StepAction::None;
    }
    return dx > spacing || dy > spacing ? StepAction::AddPoint : StepAction::None;
}

int arrowKeyStep(bool shift, bool control) {
    if (shift && control)
        return 9;
    return shift || control ? 3 : 1;
}

PointerPosition arrowKeyTarget(PointerPosition pointer, ArrowKey key, int step, const PointerBounds &bounds) {
    // Moves one coordinate towards its bound ahead, in wide arithmetic so no position can overflow.
    auto towards = [step](int from, int bound, bool down) {
        // A coordinate already at or past the bound ahead is returned unchanged rather than pulled
        // back onto the bound.
        if (down ? from <= bound : from >= bound)
            return from;
        const long long to = static_cast<long long>(from) + (down ? -1LL : 1LL) * step;
        // The result is clamped to the bound. For example, from 5 with step 9 towards bound 0
        // gives -4, which becomes 0.
        return static_cast<int>(down ? std::max<long long>(to, bound) : std::min<long long>(to, bound));
    };
    PointerPosition to = pointer;
    switch (key) {
    case ArrowKey::Left:
        to.x = towards(pointer.x, bounds.left, true);
        break;
    case ArrowKey::Right:
        to.x = towards(pointer.x, bounds.right, false);
        break;
    case ArrowKey::Up:
        to.y = towards(pointer.y, bounds.top, true);
        break;
    case ArrowKey::Down:
        to.y = towards(pointer.y, bounds.bottom, false);
        break;
    }
    return to;
}

ConstrainedPointer constrainPointer(bool active, bool maxXShown, bool maxYShown,
                                    std::optional<PointerPosition> origin, PointerPosition pointer) {
    // Inactive writes both rows; active starts with neither written, and only the shown axis turns
    // one on.
    ConstrainedPointer result{pointer, false, !active, !active};
    if (!active || !origin)
        return result;
    // When both Max X and Max Y are shown, Max X wins.
    if (maxXShown) {
        result.pointer.y = origin->y;
        result.writesX = true;
    } else if (maxYShown) {
        result.pointer.x = origin->x;
        result.writesY = true;
    }
    // moved is true only when the origin's row or column differed from the pointer's.
    result.moved = result.pointer.x != pointer.x || result.pointer.y != pointer.y;
    return result;
}

std::optional<int> scanDirectionForClick(double fx, double fy) {
    const double third = 1.0 / 3, twoThirds = 2.0 / 3;
    // The bounds are inclusive, so a click exactly on a third line counts as middle. For example,
    // (1/3, 1/3) is in the middle column with fy <= third and gives up (0), because that test runs
    // first.
    const bool middleColumn = fx >= third && fx <= twoThirds, middleRow = fy >= third && fy <= twoThirds;
    if (middleColumn && fy <= third)
        return 0;
    if (middleColumn && fy >= twoThirds)
        return 1;
    if (middleRow && fx <= third)
        return 2;
    if (middleRow && fx >= twoThirds)
        return 3;
    return std::nullopt;
}
