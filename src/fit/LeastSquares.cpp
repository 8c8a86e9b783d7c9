// Polynomial least squares by Householder QR on a Chebyshev basis in extended precision.
#include "fit/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Extended precision for the solve and the change of basis: 64 mantissa bits on x86, 11 more than double.
using Real = long double;

// A basis column whose part independent of the columns before it is below this share of its length
// is taken as dependent: the double data cannot fix its coefficient, so the fit fails instead of
// returning noise.
constexpr Real dependentColumnShare = 1e-13L;

// True when x holds at least `needed` distinct values (zeros left out when asked): with fewer, the
// problem is singular whatever rounding does.
bool hasDistinctValues(int n, const double *x, int needed, bool skipZero) {
    std::vector<double> seen;
    for (int j = 0; j < n && static_cast<int>(seen.size()) < needed; ++j) {
        if (skipZero && x[j] == 0)
            continue;
        if (std::find(seen.begin(), seen.end(), x[j]) == seen.end())
            seen.push_back(x[j]);
    }
    return static_cast<int>(seen.size()) >= needed;
}

bool allFinite(int n, const double *values) {
    return std::all_of(values, values + n, [](double v) { return std::isfinite(v); });
}

// The affine map t = (x - centre) / halfWidth that takes the range of the points' x onto [-1, 1].
struct UnitInterval {
    Real centre = 0, halfWidth = 1;
    Real resolution = 0; // how far apart in t two neighbouring doubles of x can lie
};

UnitInterval unitInterval(int n, const double *x) {
    const auto [low, high] = std::minmax_element(x, x + n);
    UnitInterval map;
    map.centre = (static_cast<Real>(*low) + *high) / 2;
    if (*high > *low) {
        map.halfWidth = (static_cast<Real>(*high) - *low) / 2;
        map.resolution = std::numeric_limits<double>::epsilon() *
                         std::max(std::fabs(*low), std::fabs(*high)) / map.halfWidth;
    }
    return map;
}

// An extended value kept as two doubles whose sum is exactly that value: the solve moves these in and
// out of memory far faster than the 80-bit format, and loses nothing.
struct SplitReal {
    double high = 0, low = 0;
    Real get() const { return static_cast<Real>(high) + low; }
    void set(Real value) {
        high = static_cast<double>(value);
        low = static_cast<double>(value - high);
    }
};

// The least-squares system, column by column: p basis columns and the right-hand side as column p.
struct System {
    int n = 0, p = 0;
    std::vector<SplitReal> entries;
    SplitReal *column(int k) { return &entries[static_cast<size_t>(k) * n]; }
};

// Column k holds w(x_j) T_k(t_j), with T_k the Chebyshev polynomials, which keep the columns close to
// orthogonal on [-1, 1]. w is 1, or x / xWeight when the constant is fixed (xWeight = max|x| > 0), so
// that every basis function vanishes at x = 0. The right-hand side is `target`.
System designSystem(int n, int p, const double *x, const UnitInterval &map, Real xWeight,
                    const std::vector<Real> &target) {
    System system{n, p, std::vector<SplitReal>(static_cast<size_t>(n) * (p + 1))};
    for (int j = 0; j < n; ++j) {
        const Real t = (x[j] - map.centre) / map.halfWidth, w = xWeight > 0 ? x[j] / xWeight : 1;
        Real previous = w, current = w * t;
        for (int k = 0; k < p; ++k) {
            system.column(k)[j].set(previous);
            const Real next = 2 * t * current - previous;
            previous = current;
            current = next;
        }
        system.column(p)[j].set(target[j]);
    }
    return system;
}

// Σ u_j w_j for j in [from, to), in four partial sums so that the extended-precision adds overlap.
Real dot(const SplitReal *u, const SplitReal *w, int from, int to) {
    Real s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int j = from;
    for (; j + 4 <= to; j += 4) {
        s0 += u[j].get() * w[j].get();
        s1 += u[j + 1].get() * w[j + 1].get();
        s2 += u[j + 2].get() * w[j + 2].get();
        s3 += u[j + 3].get() * w[j + 3].get();
    }
    for (; j < to; ++j)
        s0 += u[j].get() * w[j].get();
    return (s0 + s1) + (s2 + s3);
}

// Householder reflections turn the basis columns into R and the right-hand side into Qᵀb; back
// substitution gives z. Fails when a column's part independent of the ones before it is below
// `dependentShare` of its length. residualSquares is |a z - b|², the squares of Qᵀb below row p.
bool solveByHouseholder(System &system, Real dependentShare, std::vector<Real> &z, Real &residualSquares) {
    const int n = system.n, p = system.p;
    std::vector<Real> diagonal(p);
    for (int k = 0; k < p; ++k) {
        SplitReal *v = system.column(k);
        const Real above = dot(v, v, 0, k), below = dot(v, v, k, n), length = std::sqrt(below);
        if (!(length > dependentShare * std::sqrt(above + below)))
            return false;
        // The reflection maps v[k..n) onto alpha e_k; v[k] - alpha never cancels.
        const Real alpha = v[k].get() > 0 ? -length : length;
        const Real scale = 1 / (length * (length + std::fabs(v[k].get())));
        v[k].set(v[k].get() - alpha);
        diagonal[k] = alpha;
        for (int c = k + 1; c <= p; ++c) {
            SplitReal *column = system.column(c);
            const Real factor = scale * dot(v, column, k, n);
            for (int j = k; j < n; ++j)
                column[j].set(column[j].get() - factor * v[j].get());
        }
    }
    const SplitReal *b = system.column(p);
    residualSquares = dot(b, b, p, n);
    z.assign(p, 0);
    for (int i = p - 1; i >= 0; --i) {
        Real s = b[i].get();
        for (int c = i + 1; c < p; ++c)
            s -= system.column(c)[i].get() * z[c];
        z[i] = s / diagonal[i];
    }
    return true;
}

// Σ z_k T_k(t) rewritten as coefficients of powers of t, lowest first.
std::vector<Real> chebyshevToPowers(const std::vector<Real> &z) {
    const size_t p = z.size();
    std::vector<Real> powers(p, 0), previous(p, 0), current(p, 0), next(p, 0);
    if (p > 0)
        previous[0] = 1; // T_0
    if (p > 1)
        current[1] = 1; // T_1
    for (size_t k = 0; k < p; ++k) {
        for (size_t i = 0; i <= k; ++i)
            powers[i] += z[k] * previous[i];
        // T_{k+2} = 2 t T_{k+1} - T_k
        for (size_t i = 0; i < p; ++i)
            next[i] = (i > 0 ? 2 * current[i - 1] : 0) - previous[i];
        previous.swap(current);
        current.swap(next);
    }
    return powers;
}

// A polynomial in t = (x - centre) / halfWidth rewritten in powers of x, by Horner's scheme on
// polynomials: each step multiplies by (x - centre) / halfWidth and adds the next coefficient.
std::vector<Real> powersOfX(const std::vector<Real> &inT, const UnitInterval &map) {
    std::vector<Real> result;
    const Real slope = 1 / map.halfWidth, offset = -map.centre / map.halfWidth;
    for (auto d = inT.rbegin(); d != inT.rend(); ++d) {
        result.push_back(0);
        for (size_t i = result.size() - 1; i > 0; --i)
            result[i] = result[i] * offset + result[i - 1] * slope;
        result[0] = result[0] * offset + *d;
    }
    return result;
}

// 1 - SS_res / SS_tot, or -1 when all y are equal.
double coefficientOfDetermination(int n, const double *y, Real residualSquares) {
    if (std::all_of(y, y + n, [&](double v) { return v == y[0]; }))
        return -1;
    Real sum = 0;
    for (int j = 0; j < n; ++j)
        sum += y[j];
    const Real mean = sum / n;
    Real total = 0;
    for (int j = 0; j < n; ++j)
        total += (y[j] - mean) * (y[j] - mean);
    return static_cast<double>(1 - residualSquares / total);
}

bool fitPolynomial(int n, int m, const double *x, const double *y, bool fixConstant, double c,
                   double *coefficients, double &rSquared) {
    if (n < 1 || m < 0 || m > maxEngineOrder || !x || !y || !coefficients)
        return false;
    if (!allFinite(n, x) || !allFinite(n, y) || (fixConstant && !std::isfinite(c)))
        return false;
    // With C0 fixed the terms x..x^m must be independent on the points, which takes m distinct non-zero x.
    if (!hasDistinctValues(n, x, fixConstant ? m : m + 1, fixConstant))
        return false;

    // With C0 fixed, c moves to the right-hand side and the basis x T_k(t), k < m, spans x..x^m. The
    // right-hand side is scaled by a power of two into [-1, 1], so that no stored value can overflow.
    const int p = fixConstant ? m : m + 1;
    Real xWeight = 0, largest = 0;
    std::vector<Real> target(y, y + n);
    for (int j = 0; j < n; ++j) {
        if (fixConstant) {
            target[j] -= c;
            xWeight = std::max(xWeight, static_cast<Real>(std::fabs(x[j])));
        }
        largest = std::max(largest, std::fabs(target[j]));
    }
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (Real &v : target)
        v = std::ldexp(v, -exponent);

    const UnitInterval map = unitInterval(n, x);
    System system = designSystem(n, p, x, map, xWeight, target);
    // T_k moves by up to k² times a shift of t, so a column must stand out from what rounding x can move.
    const Real dependentShare = std::max(dependentColumnShare, static_cast<Real>(m) * m * map.resolution);
    std::vector<Real> z;
    Real residualSquares = 0;
    if (!solveByHouseholder(system, dependentShare, z, residualSquares))
        return false;
    for (Real &v : z)
        v = std::ldexp(v, exponent);

    std::vector<double> fitted;
    if (fixConstant)
        fitted.push_back(c);
    for (Real v : powersOfX(chebyshevToPowers(z), map)) {
        // A coefficient beyond the double range, or so small that it would lose its digits, fails the fit.
        const Real coefficient = fixConstant ? v / xWeight : v;
        fitted.push_back(static_cast<double>(coefficient));
        if (!std::isfinite(fitted.back()) || (coefficient != 0 && !std::isnormal(fitted.back())))
            return false;
    }
    const double r2 = coefficientOfDetermination(n, y, std::ldexp(residualSquares, 2 * exponent));
    if (!std::isfinite(r2))
        return false;
    std::copy(fitted.begin(), fitted.end(), coefficients);
    rSquared = r2;
    return true;
}

} // namespace

bool fitPolynomialFree(int n, int m, const double *x, const double *y, double *coefficients,
                       double &rSquared) {
    return fitPolynomial(n, m, x, y, false, 0, coefficients, rSquared);
}

bool fitPolynomialFixedConstant(int n, int m, const double *x, const double *y, double c,
                                double *coefficients, double &rSquared) {
    return fitPolynomial(n, m, x, y, true, c, coefficients, rSquared);
}
