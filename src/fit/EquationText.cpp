// Equation texts, coefficient tables, adjusted coefficients, program-style lines and the plot summary.
#include "fit/EquationText.h"

#include <algorithm>
#include <cmath>

#include "axis/NumberFormat.h"
#include "fit/FitDifferences.h"
#include "fit/Polynomial.h"
#include "tables/NumberText.h"

const char *const notFittedText = "error - not fitted";
const char *const missingCellText = "You must enter a value for the Excel cell";

namespace {

bool isControl(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Control characters are the ASCII codes below 0x20 and DEL (0x7F).
    return u < 0x20 || u == 0x7F;
}

bool takesLogOfY(int fitType) {
    // These are the fit types that work on ln(y), so their equations are shown inside exp().
    return fitType == XvsLnY || fitType == LnXvsLnY || fitType == InvXvsLnY || fitType == Lmp;
}

int clampedDecimals(int decimals) {
    // The decimals are kept between 0 and 24 whatever the list returns.
    return std::clamp(decimals, 0, 24);
}

// An x limit of the fitted space as the x the user typed: exp for the ln(x) types, 1/v for "1/x vs ln(y)".
double limitAsX(int fitType, double v) {
    if (fitType == LnXvsY || fitType == LnXvsLnY)
        return std::exp(v);
    // A zero limit is returned unchanged instead of being inverted.
    if (fitType == InvXvsLnY && v != 0)
        return 1 / v;
    return v;
}

} // namespace

std::string replaceAll(std::string text, const std::string &from, const std::string &to) {
    if (from.empty())
        return text;
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string normalizeExcelCell(const std::string &text) {
    std::string kept;
    // Control characters are dropped, then the text is trimmed and upper-cased. For example, "
    // b2\t" becomes "B2".
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return !isControl(c); });
    return upperCase(trimWhiteSpace(kept));
}

std::string variableExpression(int fitType, bool simpleFormat, const std::string &excelCell) {
    if (simpleFormat)
        return "x";
    // An empty cell gives an empty expression, which makes equationText return missingCellText.
    if (excelCell.empty())
        return "";
    if (fitType == LnXvsY || fitType == LnXvsLnY)
        return trimWhiteSpace(upperCase("ln(" + excelCell + ")"));
    if (fitType == InvXvsLnY)
        return trimWhiteSpace("(1/" + excelCell + ")");
    return trimWhiteSpace(excelCell);
}

std::string equationText(const ZoneFit &zone, const EquationTextOptions &options) {
    if (!zone.fitted)
        return notFittedText;
    if (options.variable.empty())
        return missingCellText;
    // The polynomial uses at most coefficientColumns terms, with exponents 0, 1, 2 and so on.
    const int count = std::min<int>(zone.coefficients.size(), coefficientColumns);
    std::vector<int> exponents(count);
    for (int i = 0; i < count; ++i)
        exponents[i] = i;
    Polynomial polynomial;
    std::string text = polynomial.toText(count, zone.coefficients.data(), exponents.data(), options.variable,
                                         clampedDecimals(options.decimals));
    // Simple Larson-Miller text loses its '=', '*' and '^' signs. Non-simple text for the ln(y)
    // types instead drops '=' and is wrapped as "= exp(...)".
    if (options.fitType == Lmp && options.simpleFormat) {
        text.erase(
            std::remove_if(text.begin(), text.end(), [](char c) { return c == '=' || c == '*' || c == '^'; }),
            text.end());
        text = trimWhiteSpace(text);
    } else if (!options.simpleFormat && takesLogOfY(options.fitType)) {
        text.erase(std::remove(text.begin(), text.end(), '='), text.end());
        text = "= exp(" + trimWhiteSpace(text) + ")";
    }
    // Exponent markers are upper-cased, so 1.5e-03 is shown as 1.5E-03.
    return replaceAll(replaceAll(text, "e-", "E-"), "e+", "E+");
}

std::string coefficientText(double coefficient, int decimals) {
    return formatScientific(coefficient, clampedDecimals(decimals));
}

std::vector<std::string> CoefficientTable::coefficientRow(bool adjusted) const {
    const auto &row = cells[adjusted ? 2 : 0];
    std::vector<std::string> texts;
    // The texts run from the constant up to the table's order, taken from row 0 or from the
    // adjusted row 2.
    for (int i = 0; i <= order && i < coefficientColumns; ++i)
        texts.push_back(row[i]);
    return texts;
}

CoefficientTable coefficientTable(const ZoneFit &zone, const std::vector<double> &adjusted, int decimals,
                                  bool fillZeros) {
    CoefficientTable table;
    // A failed or empty zone gives a default table with no cells marked as from the fit.
    if (!zone.fitted || zone.coefficients.empty())
        return table;
    table.order = std::min<int>(zone.coefficients.size(), coefficientColumns) - 1;
    // With fillZeros, every cell starts as "0.0"; cells not overwritten below keep it, with
    // fromFit false.
    if (fillZeros)
        for (auto &row : table.cells)
            row.fill("0.0");
    auto put = [&](int row, int column, double value) {
        table.cells[row][column] = coefficientText(value, decimals);
        table.fromFit[row][column] = true;
    };
    // Row 0 holds the coefficients in ascending order, and row 1 holds the same values from the
    // last column leftwards.
    for (int i = 0; i <= table.order; ++i) {
        put(0, i, zone.coefficients[i]);
        put(1, coefficientColumns - 1 - i, zone.coefficients[i]);
    }
    for (int i = 0; i <= table.order && i < static_cast<int>(adjusted.size()); ++i)
        put(2, i, adjusted[i]);
    return table;
}

std::vector<std::vector<double>> adjustedCoefficients(const std::vector<ZoneFit> &zones,
                                                      const std::vector<double> &limits, int referenceZone) {
    // Only zones that have an upper limit, limits.size() - 1 of them, take part. With fewer than
    // two, plain copies of the fitted coefficients are returned.
    const int count = std::min<int>(zones.size(), static_cast<int>(limits.size()) - 1);
    std::vector<std::vector<double>> adjusted(zones.size());
    for (size_t k = 0; k < zones.size(); ++k)
        if (zones[k].fitted)
            adjusted[k] = zones[k].coefficients;
    if (count < 2)
        return adjusted;
    const std::vector<Polynomial> equations = zoneEquations(zones);
    // The jump from zone `from` to its neighbour `to` at their shared limit; 0 when either failed.
    auto jump = [&](int from, int to) {
        if (!zones[from].fitted || !zones[to].fitted)
            return 0.0;
        // The limit shared by neighbouring zones is at the higher of their two indexes; zones 1
        // and 2 meet at limits[2].
        const double limit = limits[std::max(from, to)];
        const double step = equations[from].evaluate(limit) - equations[to].evaluate(limit);
        return std::isfinite(step) ? step : 0.0;
    };
    auto shift = [&](int k, double sum) {
        if (!adjusted[k].empty())
            adjusted[k][0] += sum;
    };
    // The reference zone keeps its coefficients. Each other zone's constant is shifted by the
    // summed jumps back to the reference, so each zone meets its neighbour at their shared limit.
    // Example: with reference 0, jump(0,1)=0.3 and jump(1,2)=-0.1, zone 1 gets +0.3 and zone 2
    // gets +0.2.
    const int reference = std::clamp(referenceZone, 0, count - 1);
    double sum = 0;
    for (int k = reference + 1; k < count; ++k)
        shift(k, sum += jump(k - 1, k));
    sum = 0;
    for (int k = reference - 1; k >= 0; --k)
        shift(k, sum += jump(k + 1, k));
    return adjusted;
}

std::string equationLine(int k, const std::vector<std::string> &coefficientTexts,
                         const std::string &variableName, bool developerMode) {
    std::string line = "eqns[" + std::to_string(k) + "] = ";
    if (developerMode)
        line += "\"";
    if (coefficientTexts.empty())
        line += notFittedText;
    // Terms go from the highest power down, and the sign of each later term becomes its operator.
    // For example, {"1.0","-2.0","3.0"} with X gives "eqns[0] = 3.0*X^2 - 2.0*X + 1.0".
    for (int i = static_cast<int>(coefficientTexts.size()) - 1; i >= 0; --i) {
        std::string term = coefficientTexts[i];
        if (i + 1 < static_cast<int>(coefficientTexts.size())) {
            const bool negative = !term.empty() && term[0] == '-';
            line += negative ? " - " : " + ";
            if (negative)
                term.erase(0, 1);
        }
        line += term;
        if (i == 1)
            line += "*" + variableName;
        else if (i >= 2)
            line += "*" + variableName + "^" + std::to_string(i);
    }
    if (developerMode)
        line += "\";";
    return line;
}

std::string plotSummaryText(const SummaryTextInput &in) {
    // Nothing is returned when the equation is not to be shown on the plot.
    if (!in.displayOnPlot)
        return "";
    auto text = [](const std::vector<std::string> &texts, size_t i) {
        return i < texts.size() ? texts[i] : "";
    };
    auto formatX = [&](double v) { return in.formatX ? in.formatX(v) : formatScientific(v, 6); };
    std::string summary;
    if (in.fitType == Lmp) {
        summary = in.larsonMillerSummary;
    } else if (in.pointCount >= 2) {
        for (size_t i = 0; i < in.upperLimits.size(); ++i) {
            // The first zone starts at the data's minimum x and each later zone at the previous
            // upper limit, both converted back to typed x values.
            const double lower = limitAsX(in.fitType, i == 0 ? in.dataXMin : in.upperLimits[i - 1]);
            const double upper = limitAsX(in.fitType, in.upperLimits[i]);
            summary +=
                "y " + text(in.equationTexts, i) + "   " + formatX(lower) + " - " + formatX(upper) + "  ";
            if (!in.developerMode)
                summary += "R^2 = " + text(in.rSquaredTexts, i) + "   ";
            summary += "Max. diff. = " + text(in.maxDifferenceTexts, i) + "%\n";
        }
    }
    // A space after x^4, x^8 or x^12 becomes a line break, so long equations wrap on the plot.
    for (int power : {4, 8, 12}) {
        const std::string term = in.variable + "^" + std::to_string(power);
        summary = replaceAll(summary, term + " ", term + "\n");
    }
    return summary;
}
