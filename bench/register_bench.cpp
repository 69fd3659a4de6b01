/*
 * Times three operations on a generated large year: recalculating a loaded month, extending an
 * emptied month to day 31, and saving the year document. Each benchmark builds its own LargeYear,
 * which installs a quiet seam, writes and loads the XML and sets the globals the list works on, so
 * the fixture has to come first. Counters are filled in after the timed loop, from g_grid, the
 * seam and the window.
 */
#include "bench/LargeYear.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/ActionEnd.h"
#include "platform/MessageBox.h"
#include "platform/Seam.h"
#include "register/ListCtrlEx.h"
#include "res/ResourceIds.h"
#include "tests/RecordingMainWindow.h"
#include "tests/RegisterColumnGlobals.h"
#include "tests/TempFolder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <fstream>

namespace {

// Answers every box at once and counts them: a benchmark that shows boxes measures the wrong thing.
class QuietSeam : public UserSeam {
public:
    int ShowMessageBox(const CString&, const CString&, unsigned int) override
    {
        ++boxes;
        return IDOK;
    }
    CalendarDate Today() override { return {2025, 6, 30}; }
    int boxes = 0;
};

class LargeYear {
public:
    LargeYear()
    {
        SetSeam(&seam);
        list.Create(LVS_REPORT, CRect(0, 0, 800, 600), &window, 1000);
        std::ofstream(file) << LargeYearXml();
        g_strDataFolder = CString(folder.path().string()) + "/";
        // Saves go to year.xml while Reload reads large.xml, so the generated input stays as it
        // was between passes.
        g_strDataFilePath = g_strDataFolder + "year.xml";
        Reload();
        g_nYear = 2025;
        g_nMonth = 6;
        g_strMonthName = "June";
        SetRegisterColumnGlobals(list);
    }
    // Runs before the members are destroyed, so the seam is detached while it still exists.
    ~LargeYear() { SetSeam(nullptr); }

    void Reload() { CreateAndLoadDom(g_pYearDoc, file.string().c_str()); }

    void EmptyMonth(const wchar_t* month)
    {
        IXMLDOMNodePtr node = g_pYearDoc->selectSingleNode(L"//cofrin/register/month[@month=$m]", {{"m", month}});
        while (IXMLDOMNodePtr line = node->GetFirstChild()) node->removeChild(line);
    }

    QuietSeam seam;
    TempFolder folder;
    // Built from folder, which therefore has to be declared above it.
    std::filesystem::path file = folder.path() / "large.xml";
    CListCtrlEx list;
    RecordingMainWindow window{IDC_REFRESH, IDC_UPDATE};
};

void BM_RecalcMonth(benchmark::State& state)
{
    LargeYear year;
    year.list.LoadMonthGrid(g_strMonthName);
    for (auto _ : state) {
        // One action per pass, opened and closed inside the loop, so work done at its end is timed
        // too.
        const ActionScope action;
        year.list.RecalcMonth(g_strMonthName);
    }
    state.counters["lines"] = static_cast<double>(g_grid.size() - 1);
    state.counters["boxes"] = year.seam.boxes;
}
BENCHMARK(BM_RecalcMonth)->Unit(benchmark::kMillisecond);

void BM_ExtendEmptyMonthToDay31(benchmark::State& state)
{
    LargeYear year;
    g_nMonth = 7;
    g_strMonthName = "July";
    for (auto _ : state) {
        // The previous pass extended July, so the document is loaded afresh and emptied again,
        // untimed.
        state.PauseTiming();
        year.Reload();
        year.EmptyMonth(L"July");
        state.ResumeTiming();
        {
            // As a click on Update: one user action, which writes the year once at its end.
            const ActionScope action;
            year.list.UpdateMonth(31);
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(g_grid.size() - 1);
    // kAvgIterations divides by the passes: 30 recorded commands over 10 passes show as 3. The
    // boxes counter stays a plain total.
    state.counters["refreshes"] = benchmark::Counter(static_cast<double>(year.window.commands.size()), benchmark::Counter::kAvgIterations);
    state.counters["boxes"] = year.seam.boxes;
}
BENCHMARK(BM_ExtendEmptyMonthToDay31)->Unit(benchmark::kMillisecond);

void BM_SaveYearFile(benchmark::State& state)
{
    LargeYear year;
    for (auto _ : state) g_pYearDoc->save(_variant_t(g_strDataFilePath));
    // The fixture does not create this file, so its size is read after the loop has saved it.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(g_strDataFilePath.GetString()));
}
BENCHMARK(BM_SaveYearFile)->Unit(benchmark::kMillisecond);

} // namespace
