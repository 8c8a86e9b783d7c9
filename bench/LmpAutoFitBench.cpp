// "Auto-fit" of the Larson-Miller constant on 200 rows of creep data with two quadratic equations: the whole
// search, from a start away from the data's constant, with the window's refits and the final paint.
// Needs an X display (xvfb-run).
#include "BenchApp.h"
#include "app/Ordinax.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
Ordinax *lmpWindow() {
    static Ordinax *win = nullptr;
    if (win || !(win = newBenchWindow()))
        return win;
    win->resize(1300, 1000);
    win->showLMPStuff_Chk->setCheck(TRUE);
    win->handle(win->showLMPStuff_Chk, FXSEL(SEL_COMMAND, CommandId::ID_SHOW_LMP_TAB), nullptr);
    // 200 rows: five temperatures, 40 lives each from 10 h to 10^5 h, 0.5 % scatter.
    int row = 0;
    for (double t : {800.0, 850.0, 900.0, 950.0, 1000.0})
        for (int i = 0; i < 40; i++, row++) {
            const double life = std::pow(10.0, 1 + 4.0 * i / 39);
            const double p = t * (20 + std::log10(life)) / 1000;
            const double stress = std::exp(7 + 0.2 * p - 0.012 * p * p) * (1 + 0.005 * std::sin(row * 1.7));
            win->lmpTable->setCellText(row, 0, FXStringFormat("%.6g", life));
            win->lmpTable->setCellText(row, 1, FXStringFormat("%.6g", stress));
            win->lmpTable->setCellText(row, 2, FXStringFormat("%.0f", t));
        }
    win->fitType = Lmp;
    win->applyFitType();
    win->numOfEquations_LB->setCurrentItem(1);
    win->applyEquationCount();
    for (int k = 0; k < 2; k++)
        win->setOrder(k, 2);
    win->mainTabs->setCurrent(3, TRUE);
    settleBenchWindow();
    return win;
}

void BM_LmpAutoFit(benchmark::State &state) {
    Ordinax *win = lmpWindow();
    if (!win) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        win->lmpConstant->setText("26");
        win->handle(win->lmpAutoFitButton, FXSEL(SEL_COMMAND, CommandId::ID_LMP_AUTO_FIT), nullptr);
        win->getApp()->runWhileEvents(); // the plots are painted for the constant found
        win->getApp()->flush(true);
    }
    state.counters["rows"] = win->countLmpRows();
    state.counters["C"] = win->lmpConstant->getFieldDouble();
}
BENCHMARK(BM_LmpAutoFit)->Unit(benchmark::kMillisecond);
} // namespace
