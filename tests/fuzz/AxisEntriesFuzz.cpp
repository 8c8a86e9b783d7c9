// libFuzzer target of the typed axis table entries and the pixel-to-value transform.
// Any bytes are the twelve cells of the two axis tables, one line each (per axis the min and then the max
// row, each with real value, x pixels and y pixels), checked and used on linear and logarithmic axes. Every
// change the check makes is reported as an edit; a table that passes holds finite numbers only and passes
// again unchanged; an axis maps its two calibration pixels to its two real values.
#include "FuzzCheck.h"
#include "axis/AxisTransform.h"
#include "io/TextLines.h"
#include "tables/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int cellCount = 12;

std::string &cellAt(AxisTables &tables, int index) {
    return tables.cell(index / 6, index / 3 % 2, index % 3);
}

bool close(double value, double expected, double scale) {
    return std::fabs(value - expected) <= 1e-9 * scale;
}

void checkEdits(const AxisTables &before, AxisTables &after, const std::vector<AxisCellEdit> &edits) {
    bool edited[2][2][3] = {};
    for (const AxisCellEdit &edit : edits) {
        check(edit.axis >= 0 && edit.axis < 2 && edit.row >= 0 && edit.row < 2 && edit.column >= 0 &&
              edit.column < 3);
        check(after.cell(edit.axis, edit.row, edit.column) == edit.text);
        check(!edit.setsTip ||
              (edit.tip.compare(0, 4, "exp(") == 0 && std::isfinite(parseNumber(edit.text))));
        edited[edit.axis][edit.row][edit.column] = true;
    }
    for (int i = 0; i < cellCount; i++)
        check(edited[i / 6][i / 3 % 2][i % 3] || cellAt(after, i) == before.text[i / 6][i / 3 % 2][i % 3]);
}

// On a calibrated linear or logarithmic axis the min and max pixels give back the min and max real values.
void checkCalibration(const AxisTables &tables, const AxisOptions &options, int axis) {
    const int pixelColumn = axis == AxisX ? XPixelsColumn : YPixelsColumn;
    const double pMin = parseNumber(tables.cell(axis, AxisMinRow, pixelColumn));
    const double pMax = parseNumber(tables.cell(axis, AxisMaxRow, pixelColumn));
    const double vMin = parseNumber(tables.cell(axis, AxisMinRow, RealValueColumn));
    const double vMax = parseNumber(tables.cell(axis, AxisMaxRow, RealValueColumn));
    const double scale = std::max(std::fabs(vMin), std::fabs(vMax));
    if (pMin == pMax || !std::isfinite(pMax - pMin) || !std::isfinite(vMax - vMin) || scale > 1e300 ||
        std::min(std::fabs(vMin), std::fabs(vMax)) < 1e-300)
        return;
    check(close(*pixelToValue(tables, options, axis, pMin), vMin, scale));
    check(close(*pixelToValue(tables, options, axis, pMax), vMax, scale));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::vector<std::string> lines =
        splitTextLines(std::string(reinterpret_cast<const char *>(data), size));
    AxisTables typed;
    for (int i = 0; i < cellCount && size_t(i) < lines.size(); i++)
        cellAt(typed, i) = lines[size_t(i)];

    AxisTables tables = typed;
    std::vector<AxisCellEdit> edits;
    const bool valid = validateAxisTables(tables, edits);
    checkEdits(typed, tables, edits);
    if (valid) {
        for (int i = 0; i < cellCount; i++)
            check(isNumericText(cellAt(tables, i)) && std::isfinite(parseNumber(cellAt(tables, i))));
        AxisTables again = tables;
        std::vector<AxisCellEdit> noEdits;
        check(validateAxisTables(again, noEdits) && noEdits.empty());
    }

    for (int scaleType : {0, 1})
        for (bool arrhenius : {false, true}) {
            AxisOptions options;
            options.axisScaleType[AxisX] = options.axisScaleType[AxisY] = scaleType;
            options.arrhenius = arrhenius;
            for (int axis : {AxisX, AxisY}) {
                const bool invalid = logAxisInvalid(tables, options, axis);
                check(!invalid || scaleType == 1);
                check(pixelToValue(tables, options, axis, 0.5).has_value() == !invalid);
                if (valid && !invalid && !arrhenius)
                    checkCalibration(tables, options, axis);
            }
            AxisTables pointTables = typed;
            std::vector<AxisCellEdit> pointEdits;
            const PointValues point =
                transformPoint(pointTables, pointEdits, options, NumberFormatSettings{}, 10.5, 20.5, true);
            check((point.error == AxisError::IncompleteTables) == !valid);
            check((point.error == AxisError::None) == (point.count == 2));
            for (int i = 0; i < point.count; i++)
                check(!point.text[i].empty());
        }
    return 0;
}
