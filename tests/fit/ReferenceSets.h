// Certified least-squares sets read from tests/fit/data, the digits each must reach, and digit counting.
#pragma once
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One set: the order fitted, the certified C0..Corder and R², and the points.
struct ReferenceSet {
    int order = -1; // -1 when the file is missing or has no order line
    std::vector<double> certified;
    double rSquared = 0;
    std::vector<double> x, y;
};

// The NIST StRD polynomial sets and two exact sets on ill-conditioned ranges, with the least number of
// correct digits every coefficient must reach: fitted freely, and with the constant held at its
// certified value where that value is exact (0: not exact, not tried).
struct ReferenceCase {
    const char *file;
    double freeDigits, fixedDigits;
};
inline const ReferenceCase referenceCases[] = {
    {"norris.dat", 13, 0},         {"pontius.dat", 13, 0},
    {"filip.dat", 12, 0},          {"wampler1.dat", 12, 12},
    {"wampler2.dat", 12, 12},      {"wampler3.dat", 12, 12},
    {"wampler4.dat", 12, 12},      {"wampler5.dat", 10, 10},
    {"offset-order10.dat", 14, 0}, {"negative-order15.dat", 12, 10},
};

// Reads "order m", "certified C0 .. Cm", "rsquared R" and, after "points", one "x y" pair a line;
// lines starting with # are comments.
inline ReferenceSet readReferenceSet(const std::string &file) {
    ReferenceSet set;
    std::ifstream in(std::string(FIT_REFERENCE_DIR) + "/" + file);
    std::string line, word;
    bool points = false;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (line.empty() || line[0] == '#' || !(fields >> word))
            continue;
        double value = 0;
        if (points) {
            set.x.push_back(std::stod(word));
            fields >> value;
            set.y.push_back(value);
        } else if (word == "order") {
            fields >> set.order;
        } else if (word == "certified") {
            while (fields >> value)
                set.certified.push_back(value);
        } else if (word == "rsquared") {
            fields >> set.rSquared;
        } else if (word == "points") {
            points = true;
        }
    }
    return set;
}

// Correct significant digits of value: -log10 of its relative error (99 when it equals certified).
inline double correctDigits(double value, double certified) {
    if (value == certified)
        return 99;
    return -std::log10(std::fabs(value - certified) / std::fabs(certified));
}
