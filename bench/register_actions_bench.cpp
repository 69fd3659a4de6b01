// The register's actions on a 200-line month of the large generated year, each from the user's
// choice in its picker or pop-up to the document saved and the month posted again: a customer,
// an expense or an income source picked for a line, and a line inserted or deleted, with the
// requests the main window then handles.

#include "app/CofrinDlg.h"
#include "bench/LargeYearSeam.h"
#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/globals.h"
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

    // Measures one pick after another; `pick` fills the line for the iteration it is given.
    void MeasurePicks(benchmark::State& state, const std::function<void(int)>& pick)
    {
        int iteration = 0;
        for (auto _ : state) {
            Act([&] { pick(iteration++); });
            Paint(state);
        }
        state.counters["lines"] = window.m_list.GetItemCount();
    }

    LargeYearSeam seam;
    CCofrinDlg window;
};

constexpr int kRow = 100;

void BM_PickACustomer(benchmark::State& state)
{
    ShownLargeYear shown;
    // The receivable pick: the line is filled, linked to a new revenue entry, saved and posted.
    shown.MeasurePicks(state, [&](int iteration) {
        shown.window.m_list.ApplyReceivable(kRow, g_colExpense, CStringToBstr("Customer " + DecimalText(iteration % 20 + 1)));
        SaveYearDocument();
    });
}
BENCHMARK(BM_PickACustomer)->Unit(benchmark::kMillisecond);

void BM_PickAnExpense(benchmark::State& state)
{
    ShownLargeYear shown;
    // Two recurring expenses in turn, so that every pick changes the line.
    shown.MeasurePicks(state, [&](int iteration) {
        shown.window.m_list.ApplyExpense(kRow, g_colExpense, L"Category 2", iteration % 2 ? L"Expense 2-7" : L"Expense 2-2");
        SaveYearDocument();
    });
}
BENCHMARK(BM_PickAnExpense)->Unit(benchmark::kMillisecond);

void BM_PickAnIncomeSource(benchmark::State& state)
{
    ShownLargeYear shown;
    // The deposit is saved, and the refresh it asks for reads the year and posts the month.
    shown.MeasurePicks(state, [&](int iteration) {
        shown.window.m_list.ApplyIncome(kRow, g_colExpense, "Income " + DecimalText(iteration % 5 + 1));
    });
}
BENCHMARK(BM_PickAnIncomeSource)->Unit(benchmark::kMillisecond);

// The pop-up's insert on row 100, or its delete: each asks for the update as the pop-up ends,
// and the delete once more itself.
void InsertOnTheRow(CListCtrlEx& list)
{
    list.m_row = kRow;
    list.InsertRow(L"check");
    list.RequestUpdate();
}

void DeleteTheRow(CListCtrlEx& list)
{
    list.DeleteLine(kRow, g_strMonthName);
    list.RequestUpdate();
}

// A line inserted and deleted again in every iteration, so that the month keeps its length;
// one of the two is measured.
void MeasureInsertAndDelete(benchmark::State& state, bool insertMeasured)
{
    ShownLargeYear shown;
    CListCtrlEx& list = shown.window.m_list;
    for (auto _ : state) {
        for (const bool insert : {true, false}) {
            if (insert != insertMeasured) state.PauseTiming();
            shown.Act([&] { insert ? InsertOnTheRow(list) : DeleteTheRow(list); });
            if (insert != insertMeasured) {
                QApplication::processEvents();
                state.ResumeTiming();
            } else {
                shown.Paint(state);
            }
        }
    }
    state.counters["lines"] = list.GetItemCount();
}

void BM_InsertALine(benchmark::State& state) { MeasureInsertAndDelete(state, true); }
BENCHMARK(BM_InsertALine)->Unit(benchmark::kMillisecond);

void BM_DeleteALine(benchmark::State& state) { MeasureInsertAndDelete(state, false); }
BENCHMARK(BM_DeleteALine)->Unit(benchmark::kMillisecond);

} // namespace
