// Larson-Miller reading, temperature colours, constant steps and search, and the summary text.
#include "lmp/LarsonMiller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {
std::string format(const char *pattern, double value) {
    char buffer[64];
    // snprintf cuts anything longer than 63 characters; the pattern must take exactly one double.
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*lf", decimals, value);
    return buffer;
}
} // namespace

LmpReading readLarsonMillerRows(const std::vector<LmpRow> &rows, double c) {
    LmpReading reading;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LmpRow &row = rows[i];
        // A NaN cell fails every one of these comparisons, so a row with an empty or non-numeric
        // cell is illegal.
        const bool legal = row.time > 0 && row.stress > 0 && row.temperature >= 0;
        // Example: time 1000, C = 20 and T = 800 give (3 + 20) * 800 = 18400, so x = 18.4.
        const double lmp = (std::log10(row.time) + c) * row.temperature;
        const double x = lmp * 0.001, y = std::log(row.stress);
        if (!legal || !std::isfinite(x) || !std::isfinite(y)) {
            reading.ok = false;
            reading.illegalRow = static_cast<int>(i);
            return reading;
        }
        reading.x.push_back(x);
        reading.lmp.push_back(lmp);
        // Whole entries are compared: "100 " is not in the list because "1100 " is.
        const std::string listed = format("%.0lf ", row.temperature);
        if ((" " + reading.temperatures).find(" " + listed) == std::string::npos)
            reading.temperatures += listed;
        // The starting values 1e100 and -1 make the first legal row set both the minimum and the
        // maximum.
        reading.minTemperature = std::min(reading.minTemperature, row.temperature);
        reading.maxTemperature = std::max(reading.maxTemperature, row.temperature);
    }
    return reading;
}

std::vector<int> temperatureColourIndices(const std::string &temperatureList,
                                          const std::vector<double> &temperatures) {
    std::vector<double> listed;
    std::istringstream in(temperatureList);
    for (std::string field; in >> field;)
        listed.push_back(std::strtod(field.c_str(), nullptr));
    std::sort(listed.begin(), listed.end());
    std::vector<int> indices;
    for (double t : temperatures) {
        // The first match in ascending order wins. Example: the list "900 800 " sorts to {800,
        // 900}; a T of 800.4 gets 0, 900 gets 1, and 1000 gets -1.
        const auto near =
            std::find_if(listed.begin(), listed.end(), [t](double s) { return std::fabs(s - t) <= 1; });
        indices.push_back(near == listed.end() ? -1 : static_cast<int>(near - listed.begin()));
    }
    return indices;
}

LmpStep lmpWheelStep(double c, bool fine) {
    const bool below10 = c <= 9.99999;
    if (!fine)
        return {below10 ? 0.1 : 0.5, 1};
    return below10 ? LmpStep{0.02, 2} : LmpStep{0.1, 1};
}

double lmpWheelValue(double c, int amount, bool fine) {
    const double step = lmpWheelStep(c, fine).step;
    // An amount of 0 counts as down. Example: c = 9.95 with fine steps going down gives 9.93; c =
    // 100 going up by 0.5 is clamped back to 100.
    return std::clamp(amount > 0 ? c + step : c - step, 1.0, 100.0);
}

LmpSnap lmpGridValue(double c, bool ticked) {
    const bool below10 = c <= 9.9999;
    double grid = below10 ? 0.1 : 0.5;
    int decimals = 1;
    if (ticked) {
        grid = below10 ? 0.02 : 0.1;
        decimals = below10 ? 2 : 1;
    }
    // The cast truncates toward zero. Example: c = 20.3 unticked uses grid 0.5, 40.6 steps
    // truncate to 40, giving 20.001. Ticked, c = 9.97 uses grid 0.02, 498.5 steps truncate to 498,
    // giving 9.961.
    const double steps = std::clamp(c / grid, -1e9, 1e9);
    return {static_cast<int>(steps) * grid + 0.001, decimals};
}

LmpSearch searchLarsonMillerConstant(double start, bool fine,
                                     const std::function<std::optional<double>(double)> &fitAt) {
    LmpSearch search;
    // A NaN start fails isfinite and also starts at 20.
    double c = start < 1 || start > 100 || !std::isfinite(start) ? 20 : start;
    // previous starts at 1e6, so the first difference never counts as growth and the direction
    // does not reverse in the first round.
    double direction = 1, step = 1, previous = 1e6, bestDifference = 0;
    const double minimumStep = fine ? 0.05 : 0.1;
    bool ended = false, failed = false;
    for (search.rounds = 0; search.rounds < 1000 && !ended; ++search.rounds) {
        // The constant is rounded to two decimals, so the value tried and recorded equals the
        // "%.2lf" text the fit reads.
        const double tried = std::strtod(fixed(c, 2).c_str(), nullptr);
        search.last = tried;
        const std::optional<double> difference = fitAt(tried);
        if (!difference) {
            failed = true;
            // break skips the loop's own increment, so the failed round is counted here.
            ++search.rounds;
            break;
        }
        if (search.rounds == 0 || std::fabs(*difference) < std::fabs(bestDifference)) {
            search.best = tried;
            bestDifference = *difference;
        }
        // Example: differences 5, 3, 4 at steps of 1. At 4 the search turns back and the step
        // halves to 0.5.
        if (std::fabs(*difference) > std::fabs(previous)) {
            direction = -direction;
            step /= 2;
        }
        // The stop test looks at the constant just tried; the move below is applied but never
        // tried once ended is true.
        ended = step < minimumStep || c < 1 || c > 100;
        c += step * direction;
        previous = *difference;
    }
    search.converged = ended && !failed;
    return search;
}

std::string larsonMillerSummary(const LmpSummaryInput &in) {
    auto text = [](const std::vector<std::string> &texts, size_t i) {
        // A missing entry shows as empty text.
        return i < texts.size() ? texts[i] : "";
    };
    const size_t equations = in.equationTexts.size();
    std::string summary = "C = " + in.constant + "     LMP = " + in.lmpMin + " - " + in.lmpMax +
                          "     T = " + in.temperatureMin + " - " + in.temperatureMax + "     Max. diff. = ";
    // With one equation the summary shows its own largest difference and no limits. With several
    // it shows the overall largest difference with one decimal, and each equation with its x range
    // to three decimals.
    if (equations <= 1) {
        summary += text(in.maxDifferenceTexts, 0) + "%";
        if (!in.developerMode)
            summary += "     R^2 = " + text(in.rSquaredTexts, 0);
        return summary + "\n\n" + text(in.equationTexts, 0);
    }
    summary += fixed(in.overallMaxDiff, 1) + "%";
    for (size_t k = 0; k < equations; ++k) {
        // limits[k] and limits[k + 1] bound equation k; a limit that is absent shows as empty.
        const std::string lower = k < in.limits.size() ? fixed(in.limits[k], 3) : "";
        const std::string upper = k + 1 < in.limits.size() ? fixed(in.limits[k + 1], 3) : "";
        summary += "\n\n" + in.equationTexts[k] + "   ";
        if (!in.developerMode)
            summary += "R^2 = " + text(in.rSquaredTexts, k) + "   ";
        summary += lower + " - " + upper;
    }
    return summary;
}
