// The register's actions on a 200-line month of the large generated year, each from the user's
// choice in its picker or pop-up to the document saved and the month posted again: a customer
// picked for a line, an expense picked for a line, and a line inserted or deleted with the
// requests the main window then handles.

#include "bench/LargeYearSeam.h"
#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "core/ui/CofrinDlg.h"
#include "platform/ActionEnd.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <functional>

namespace {

// The main window on the large year's June, shown as the user sees it.
class ShownLargeYear {
public:
    ShownLargeYear()
    {
        SetResourceFile(COFRIN_RES "/resources.xml");
        AfxSetMainWnd(&window);
        window.CreateForModalRun();
        window.m_hWnd->show();
        QApplication::processEvents();
    }
    ~ShownLargeYear()
    {
        window.EndModalRun();
        AfxSetMainWnd(nullptr);
    }
    ShownLargeYear(const ShownLargeYear&) = delete;
    ShownLargeYear& operator=(const ShownLargeYear&) = delete;

    // One user action and the requests it posted, as the main window handles them; painting the
    // list is not part of it.
    void Act(const std::function<void()>& action)
    {
        {
            const ActionScope scope;
            action();
        }
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }

    // Paints what the last action changed, outside the measure.
    void Paint(benchmark::State& state)
    {
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }

    LargeYearSeam seam;
    CCofrinDlg window;
};

constexpr int kRow = 100;

void BM_PickACustomer(benchmark::State& state)
{
    ShownLargeYear shown;
    CListCtrlEx& list = shown.window.m_list;
    int customer = 0;
    for (auto _ : state) {
        const CString name = "Customer " + DecimalText(customer % 20 + 1);
        ++customer;
        // The receivable pick: the line is filled, linked to a new revenue entry, saved and posted.
        shown.Act([&] {
            list.ApplyReceivable(kRow, g_colExpense, CStringToBstr(name));
            SaveYearDocument();
        });
        shown.Paint(state);
    }
    state.counters["lines"] = list.GetItemCount();
}
BENCHMARK(BM_PickACustomer)->Unit(benchmark::kMillisecond);

void BM_PickAnExpense(benchmark::State& state)
{
    ShownLargeYear shown;
    CListCtrlEx& list = shown.window.m_list;
    for (auto _ : state) {
        shown.Act([&] {
            list.ApplyExpense(kRow, g_colExpense, L"Category 2", L"Expense 2-2");
            SaveYearDocument();
        });
        shown.Paint(state);
    }
    state.counters["lines"] = list.GetItemCount();
}
BENCHMARK(BM_PickAnExpense)->Unit(benchmark::kMillisecond);

void BM_InsertALine(benchmark::State& state)
{
    ShownLargeYear shown;
    CListCtrlEx& list = shown.window.m_list;
    for (auto _ : state) {
        // Insert on a line of the old month's length, the refresh and the update included.
        shown.Act([&] {
            list.m_row = kRow;
            list.InsertRow(L"check");
            list.RequestUpdate();
        });
        state.PauseTiming();
        QApplication::processEvents();
        shown.Act([&] {
            list.DeleteLine(kRow, g_strMonthName);
            list.RequestUpdate();
        });
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = list.GetItemCount();
}
BENCHMARK(BM_InsertALine)->Unit(benchmark::kMillisecond);

void BM_DeleteALine(benchmark::State& state)
{
    ShownLargeYear shown;
    CListCtrlEx& list = shown.window.m_list;
    for (auto _ : state) {
        state.PauseTiming();
        shown.Act([&] {
            list.m_row = kRow;
            list.InsertRow(L"debit");
            list.RequestUpdate();
        });
        QApplication::processEvents();
        state.ResumeTiming();
        // Delete asks for the update twice: once itself, once as the pop-up ends.
        shown.Act([&] {
            list.DeleteLine(kRow, g_strMonthName);
            list.RequestUpdate();
        });
        shown.Paint(state);
    }
    state.counters["lines"] = list.GetItemCount();
}
BENCHMARK(BM_DeleteALine)->Unit(benchmark::kMillisecond);

} // namespace
