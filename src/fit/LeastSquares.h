// Least-squares polynomial fit by an orthogonal method, with or without a fixed constant term.
#pragma once

// The largest order the engine accepts: a Polynomial holds at most 100 terms.
constexpr int maxEngineOrder = 99;

// Fits y = C0 + C1 x + ... + Cm x^m to n points. `coefficients` has room for m+1 values, C0 first.
// Returns false when the fit is not determined (too few distinct x, or a term numerically dependent on
// the others at the precision of the data) or gives a non-finite coefficient or R²; rSquared and the
// coefficients are then left untouched. R² comes from the residuals; it is -1 when all y are equal.
bool fitPolynomialFree(int n, int m, const double *x, const double *y, double *coefficients,
                       double &rSquared);

// As fitPolynomialFree with the constant term held at c: C0 is c exactly, C1..Cm minimise
// the squared distance of y - c from the remaining terms.
bool fitPolynomialFixedConstant(int n, int m, const double *x, const double *y, double c,
                                double *coefficients, double &rSquared);
