// The Larson-Miller analysis on plain data: reading time/stress/temperature rows, colours by temperature,
// the constant's mouse-wheel and grid steps, the search for the constant, and the summary text of a fit.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One table row as numbers (NaN where a cell holds no number).
struct LmpRow {
    double time = 0, stress = 0, temperature = 0;
};

// The rows read with the constant C: x = (log10(time) + C) * T / 1000 per row (ln(stress) must be finite).
struct LmpReading {
    bool ok = true;
    int illegalRow = -1;      // first row with time or stress not > 0, T < 0, or no finite x and y
    std::vector<double> x;    // per row in table order
    std::vector<double> lmp;  // (log10(time) + C) * T per row
    std::string temperatures; // "%.0lf " of every distinct temperature, in order of first appearance
    double minTemperature = 1e100, maxTemperature = -1;
};

// Reads the rows in table order and stops at the first illegal one.
LmpReading readLarsonMillerRows(const std::vector<LmpRow> &rows, double c);

// Per temperature: the position, among the listed temperatures sorted ascending, of the first one within 1 of
// it (the palette index of its points); -1 when none is.
std::vector<int> temperatureColourIndices(const std::string &temperatureList,
                                          const std::vector<double> &temperatures);

// A step of the constant with the decimals it is shown with.
struct LmpStep {
    double step;
    int decimals;
};

// The wheel's step: 0.1 below 10 and 0.5 above, or 0.02 (2 decimals) and 0.1 when fine (Shift, Control or
// "0.1/0.02 step"). "Below 10" means at most 9.99999.
LmpStep lmpWheelStep(double c, bool fine);
// The constant after one wheel notch (amount > 0 up, otherwise down), kept within 1..100.
double lmpWheelValue(double c, int amount, bool fine);

// The constant snapped down to the grid the "0.1/0.02 step" box selects (0.02 or 0.1 when ticked, 0.1 or 0.5
// when not; "below 10" here means at most 9.9999), plus 0.001 so that the text keeps the grid value.
struct LmpSnap {
    double value;
    int decimals;
};
LmpSnap lmpGridValue(double c, bool ticked);

// The search for the constant: from `start` (20 when outside 1..100) in steps of 1, reversing and halving the
// step whenever the largest difference grows, until the step is below the minimum (0.1, or 0.05 when fine),
// the constant leaves 1..100, a fit fails or 1000 rounds have run. fitAt(C) fits with C as "%.2lf" and gives
// the signed largest % difference, or nothing when the fit fails.
struct LmpSearch {
    bool converged = false; // ended by the step or the range within 1000 rounds, every fit succeeded
    double last = 0;        // the last constant tried
    double best = 0;        // the tried constant with the smallest |largest % difference|
    int rounds = 0;
};
LmpSearch searchLarsonMillerConstant(double start, bool fine,
                                     const std::function<std::optional<double>(double)> &fitAt);

// What the plot summary shows for a Larson-Miller fit.
struct LmpSummaryInput {
    std::string constant, lmpMin, lmpMax, temperatureMin, temperatureMax;
    bool developerMode = false;
    std::vector<std::string> equationTexts, rSquaredTexts, maxDifferenceTexts; // per equation
    std::vector<double> limits;                                                // lim[0..equations]
    double overallMaxDiff = 0;
};
std::string larsonMillerSummary(const LmpSummaryInput &in);
