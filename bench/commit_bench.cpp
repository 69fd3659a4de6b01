// One committed Amount on a 200-line month of the large generated year: from the end of the
// edit to the month posted again and the year saved.

#include "app/CofrinDlg.h"
#include "bench/LargeYearSeam.h"
#include "core/globals.h"
#include "platform/ActionEnd.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

namespace {

void BM_CommitOneAmount(benchmark::State& state)
{
    LargeYearSeam seam;
    SetResourceFile(COFRIN_RES "/resources.xml");

    CCofrinDlg window;
    AfxSetMainWnd(&window);
    window.CreateForModalRun();
    window.m_hWnd->show();
    QApplication::processEvents();
    const int row = window.m_list.GetItemCount() / 2;
    bool twelve = false;
    for (auto _ : state) {
        state.PauseTiming();
        window.m_list.ShowEditor(row, g_colAmount);
        twelve = !twelve;
        window.m_edit.SetWindowText(twelve ? "12" : "13.50");
        state.ResumeTiming();
        // As the Enter key that ends the edit: one user action, which writes the year at its end.
        const ActionScope action;
        window.m_list.HideEditor(TRUE);
    }
    state.counters["lines"] = window.m_list.GetItemCount();
    window.EndModalRun();
    AfxSetMainWnd(nullptr);
}
BENCHMARK(BM_CommitOneAmount)->Unit(benchmark::kMillisecond);

} // namespace
