// One full repaint of a register-sized list whose owner answers every text and colour.

#include "platform/ListView.h"
#include "register/ListCtrlEx.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 300;
constexpr int kColumns = 25;
constexpr UINT kListId = 1000;

// Answers the list's texts from a grid and colours each cell on the way, as the register's
// window does.
class OwnerWindow : public CWnd {
public:
    OwnerWindow()
    {
        auto* widget = new QWidget;
        widget->resize(1200, 800);
        Attach(widget);
        m_list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), this, kListId);
        for (int col = 0; col < kColumns; ++col) m_list.InsertColumn(col, "COLUMN", LVCFMT_LEFT, 60);
        m_grid.assign(kRows, std::vector<CString>(kColumns));
        for (int row = 0; row < kRows; ++row) {
            m_list.InsertItem(row, " ");
            for (int col = 0; col < kColumns; ++col) m_grid[row][col].Format("%d.%02d", row * 7 + col, col);
        }
    }

    CListCtrlEx m_list;
    long requests = 0;

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        const int row = info->item.iItem;
        const int col = info->item.iSubItem;
        m_list.SetCellColors(row, col, row % 2 ? RGB(197, 190, 151) : RGB(204, 255, 255), col == 5 ? RGB(255, 0, 0) : 0);
        std::snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", m_grid[row][col].GetString());
        ++requests;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::vector<CString>> m_grid;
};

BEGIN_MESSAGE_MAP(OwnerWindow, CWnd)
    ON_NOTIFY(LVN_GETDISPINFO, kListId, &OwnerWindow::OnGetDispInfo)
END_MESSAGE_MAP()

// What the delegate asks for every cell of the list: its text and its custom-draw colours.
void BM_FullRepaintDataRequests(benchmark::State& state)
{
    OwnerWindow owner;
    auto& view = *dynamic_cast<ListView*>(owner.m_list.m_hWnd);
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) benchmark::DoNotOptimize(view.LookOf(row, col));
    }
    state.counters["cells"] = kRows * kColumns;
}
BENCHMARK(BM_FullRepaintDataRequests)->Unit(benchmark::kMillisecond);

// A repaint of the visible part of the list, as the screen shows it.
void BM_VisibleRepaint(benchmark::State& state)
{
    OwnerWindow owner;
    owner.m_hWnd->show();
    auto& view = *dynamic_cast<ListView*>(owner.m_list.m_hWnd);
    for (auto _ : state) benchmark::DoNotOptimize(view.viewport()->grab());
}
BENCHMARK(BM_VisibleRepaint)->Unit(benchmark::kMillisecond);

} // namespace
