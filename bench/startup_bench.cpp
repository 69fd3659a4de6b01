// From an application that is running to the main window's first painted register, on the
// large generated year: start-up reads the master and the year file, extends and posts the
// month, builds the list and paints it.

#include "bench/LargeYearSeam.h"
#include "core/ui/CofrinDlg.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace {

void BM_StartToFirstPaintedRegister(benchmark::State& state)
{
    LargeYearSeam seam;
    SetResourceFile(COFRIN_RES "/resources.xml");
    for (auto _ : state) {
        state.PauseTiming();
        seam.WriteYear();
        state.ResumeTiming();
        CCofrinDlg window;
        AfxSetMainWnd(&window);
        window.CreateForModalRun();
        window.m_hWnd->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.m_list.m_hWnd->grab());
        window.EndModalRun();
        AfxSetMainWnd(nullptr);
    }
}
BENCHMARK(BM_StartToFirstPaintedRegister)->Unit(benchmark::kMillisecond);

} // namespace
