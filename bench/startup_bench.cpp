// From an application that is running to the main window's first painted register, on the
// large generated year: start-up reads the master and the year file, extends and posts the
// month, builds the list and paints it.

#include "bench/LargeYear.h"
#include "core/ui/CofrinDlg.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Seam.h"
#include "tests/TempFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <fstream>

namespace {

// Answers every box at once: the benchmark measures the work, not a user.
class StartUpSeam : public UserSeam {
public:
    explicit StartUpSeam(const std::filesystem::path& home) : m_home(home) {}
    int ShowMessageBox(const CString&, const CString&, unsigned int) override { return IDOK; }
    CalendarDate Today() override { return {2025, 6, 30}; }
    CString SpecialFolderPath(int) override { return m_home.string(); }
    std::vector<MountedVolume> MountedVolumes() override { return {}; }

private:
    std::filesystem::path m_home;
};

void BM_StartToFirstPaintedRegister(benchmark::State& state)
{
    TempFolder home;
    const std::filesystem::path data = home.path() / "cofrin";
    std::filesystem::create_directories(data);
    std::ofstream(data / "cofrin.xml") << "<cofrin><year year=\"2025\"><file>cofrin2025.xml</file><located/></year></cofrin>";
    const std::string year = LargeYearXml();
    StartUpSeam seam(home.path());
    SetSeam(&seam);
    SetResourceFile(COFRIN_RES "/resources.xml");
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(data / "cofrin2025.xml") << year;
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
    SetSeam(nullptr);
}
BENCHMARK(BM_StartToFirstPaintedRegister)->Unit(benchmark::kMillisecond);

} // namespace
