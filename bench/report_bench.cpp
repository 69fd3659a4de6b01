// Each report and the making of next year's file on the large generated year (80 expenses,
// 20 customers): from the opening of the window to its list built and its file written.

#include "bench/LargeYearSeam.h"
#include "core/DataFolder.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/Resources.h"
#include "reports/NextyearDlg.h"
#include "reports/RecurringDlg.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// The large year opened as 2025's, June displayed, with 2026 listed in the master.
class OpenLargeYear {
public:
    // The order matters: DataFilePath joins names to g_strDataFolder, which LocateDataFolder sets,
    // so that call comes before both documents are loaded.
    OpenLargeYear()
    {
        SetResourceFile(COFRIN_RES "/resources.xml");
        // The temporary stream closes at the end of this statement, so the master is complete on
        // disk before it is loaded. Its 2026 entry has an empty file element.
        std::ofstream(m_seam.DataFolder() / "cofrin.xml")
            << "<cofrin><year year=\"2025\"><file>cofrin2025.xml</file><located/></year>"
               "<year year=\"2026\"><file/><located/></year></cofrin>";
        LocateDataFolder();
        CreateAndLoadDom(g_pMasterDoc, DataFilePath("cofrin.xml"));
        g_strDataFileName = "cofrin2025.xml";
        g_strDataFilePath = DataFilePath(g_strDataFileName);
        CreateAndLoadDom(g_pYearDoc, g_strDataFilePath);
        g_nYear = 2025;
        g_strYear = "2025";
        g_nMonth = 6;
        m_previousFolder = std::filesystem::current_path();
        // Files written under relative names now land in the temporary report folder.
        std::filesystem::current_path(m_reportFolder.path());
    }
    // Goes back before m_reportFolder is destroyed, so the process does not stay in that folder.
    ~OpenLargeYear() { std::filesystem::current_path(m_previousFolder); }

    std::filesystem::path DataFolder() const { return m_seam.DataFolder(); }

private:
    LargeYearSeam m_seam;
    TempFolder m_reportFolder;
    std::filesystem::path m_previousFolder;
};

// Times the opening only: CreateForModalRun is measured, while EndModalRun, which closes the
// reused dialog before the next pass, is not. The kind comes from the Arg values registered below.
void BM_Report(benchmark::State& state)
{
    OpenLargeYear year;
    CRecurringDlg report;
    report.m_nReportType = static_cast<int>(state.range(0));
    for (auto _ : state) {
        report.CreateForModalRun();
        benchmark::DoNotOptimize(report.m_list.GetItemCount());
        state.PauseTiming();
        report.EndModalRun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Report)
    ->ArgName("kind")
    ->Arg(CRecurringDlg::kRecurringReport)
    ->Arg(CRecurringDlg::kYearEndReport)
    ->Arg(CRecurringDlg::kMonthlyExpenseReport)
    ->Arg(CRecurringDlg::kMonthlyReceivableReport)
    ->Arg(CRecurringDlg::kReceivableYearReport)
    ->Unit(benchmark::kMillisecond);

void BM_MakeNextYear(benchmark::State& state)
{
    OpenLargeYear year;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass has to start without the 2026 file; remove also accepts that there is none.
        std::filesystem::remove(year.DataFolder() / "cofrin2026.xml");
        CNextyearDlg dialog;
        dialog.CreateForModalRun();
        dialog.GetDlgItem(IDC_NEXTYEAR_YEAR_TO_MAKE)->SetWindowText("2026");
        state.ResumeTiming();
        // Sends what a click on OK sends and returns once it is handled, so the timed part covers
        // that handling.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        state.PauseTiming();
        // A dialog still open after OK has not finished its work, so the run is reported as an
        // error, not as a time.
        if (!dialog.IsModalEnded()) state.SkipWithError("next year was not made");
        dialog.EndModalRun();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeNextYear)->Unit(benchmark::kMillisecond);

} // namespace
