// The expense dialog on the large generated year (80 expenses in 10 categories): opening it,
// which fills its tree, and a click on an expense, which loads its editors and month records.

#include "bench/LargeYearSeam.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/Resources.h"
#include "records/ExpenseDlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

void LoadLargeYear(const LargeYearSeam& seam)
{
    SetResourceFile(COFRIN_RES "/resources.xml");
    g_strDataFilePath = (seam.DataFolder() / "cofrin2025.xml").string();
    CreateAndLoadDom(g_pYearDoc, _variant_t(g_strDataFilePath));
}

void BM_OpenExpenseDialog(benchmark::State& state)
{
    LargeYearSeam seam;
    LoadLargeYear(seam);
    for (auto _ : state) {
        CExpenseDlg dialog;
        dialog.m_nMode = CExpenseDlg::kModeEdit;
        dialog.CreateForModalRun();
        dialog.m_hWnd->show();
        QApplication::processEvents();
        state.PauseTiming();
        dialog.EndModalRun();
        state.ResumeTiming();
    }
    g_pYearDoc.reset();
}
BENCHMARK(BM_OpenExpenseDialog)->Unit(benchmark::kMillisecond);

// Two expenses of one category clicked in turn, so that every click loads an expense.
void BM_ClickAnExpense(benchmark::State& state)
{
    LargeYearSeam seam;
    LoadLargeYear(seam);
    CExpenseDlg dialog;
    dialog.m_nMode = CExpenseDlg::kModeEdit;
    dialog.CreateForModalRun();
    dialog.m_hWnd->show();
    auto* tree = dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_EXPENSE_TREE)->m_hWnd);
    QTreeWidgetItem* category = tree->topLevelItem(5);
    tree->expandItem(category);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        QTreeWidgetItem* expense = category->child(next);
        next = 1 - next;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(expense).center());
        QApplication::processEvents();
    }
    state.counters["records"] = dialog.m_monthList.GetItemCount();
    dialog.EndModalRun();
    g_pYearDoc.reset();
}
BENCHMARK(BM_ClickAnExpense)->Unit(benchmark::kMillisecond);

} // namespace
