#pragma once
// A data folder holding the master file and the large generated year as 2025's data file, and
// a seam dated 30 June 2025 that answers every box at once: the benchmarks measure the work,
// not a user.

#include "bench/LargeYear.h"
#include "platform/MessageBox.h"
#include "platform/Seam.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <fstream>

class LargeYearSeam : public UserSeam {
public:
    LargeYearSeam()
    {
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / "cofrin.xml")
            << "<cofrin><year year=\"2025\"><file>cofrin2025.xml</file><located/></year></cofrin>";
        WriteYear();
        SetSeam(this);
    }
    ~LargeYearSeam() override { SetSeam(nullptr); }
    LargeYearSeam(const LargeYearSeam&) = delete;
    LargeYearSeam& operator=(const LargeYearSeam&) = delete;

    // Puts the generated year back as the data file.
    void WriteYear() { std::ofstream(DataFolder() / "cofrin2025.xml") << m_year; }
    std::filesystem::path DataFolder() const { return m_home.path() / "cofrin"; }

    int ShowMessageBox(const CString&, const CString&, unsigned int) override { return IDOK; }
    CalendarDate Today() override { return {2025, 6, 30}; }
    CString SpecialFolderPath(int) override { return m_home.path().string(); }
    std::vector<MountedVolume> MountedVolumes() override { return {}; }

private:
    TempFolder m_home;
    std::string m_year = LargeYearXml();
};
