// From an application that is running to the main window's first painted register, on the
// large generated year: start-up reads the master and the year file, extends and posts the
// month, builds the list and paints it.

#include "app/CofrinDlg.h"
#include "bench/LargeYearSeam.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace {

void StartAndPaint()
{
    CCofrinDlg window;
    AfxSetMainWnd(&window);
    window.CreateForModalRun();
    window.m_hWnd->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.m_list.m_hWnd->grab());
    window.EndModalRun();
    AfxSetMainWnd(nullptr);
}

// The first start in a month: the month's automatic entries are placed, a save for each.
void BM_StartToFirstPaintedRegister(benchmark::State& state)
{
    LargeYearSeam seam;
    SetResourceFile(COFRIN_RES "/resources.xml");
    for (auto _ : state) {
        state.PauseTiming();
        seam.WriteYear();
        state.ResumeTiming();
        StartAndPaint();
    }
}
BENCHMARK(BM_StartToFirstPaintedRegister)->Unit(benchmark::kMillisecond);

// A later start: the month is already extended and its automatic entries placed.
void BM_LaterStartToFirstPaintedRegister(benchmark::State& state)
{
    LargeYearSeam seam;
    SetResourceFile(COFRIN_RES "/resources.xml");
    StartAndPaint();
    for (auto _ : state) StartAndPaint();
}
BENCHMARK(BM_LaterStartToFirstPaintedRegister)->Unit(benchmark::kMillisecond);

} // namespace
