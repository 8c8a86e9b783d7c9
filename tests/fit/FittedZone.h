// A fitted zone with the given coefficients C0..Cn, for the tests of what is made of a fit.
#pragma once
#include "fit/FitData.h"

#include <utility>
#include <vector>

inline ZoneFit fitted(std::vector<double> coefficients) {
    ZoneFit zone;
    zone.order = static_cast<int>(coefficients.size()) - 1;
    zone.fitted = true;
    zone.coefficients = std::move(coefficients);
    return zone;
}
