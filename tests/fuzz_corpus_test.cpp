// The fuzz corpus (tests/fuzz, made from the example year by make_corpus.py): each mutated year
// file is started in the real main window, every month updated and the register refreshed, with
// Enter pressed at every box. Nothing may crash, hang or trip a sanitizer; a file that cannot be
// read as a year file is left byte for byte, and the backup beside it too; a file that can keeps
// loading, and the program writes no number into it that is not finite.

#include "tests/MainWindowFixture.h"

#include "core/YearFile.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {


std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(COFRIN_FUZZ_CORPUS)) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool LoadsAsAYear(const fs::path& path) { return ReadYearFile(path.string().c_str()).document != nullptr; }

bool LooksNotFinite(std::string text)
{
    text.erase(0, text.find_first_not_of(" \t\r\n+-"));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.rfind("inf", 0) == 0 || text.rfind("nan", 0) == 0;
}

// The texts of a year file that read as infinite or as no number at all, in document order.
std::vector<std::string> NotFiniteTexts(const fs::path& path)
{
    IXMLDOMDocument year;
    year.load(path.string().c_str());
    std::vector<std::string> texts;
    for (const IXMLDOMNodePtr& node : year.selectNodes(L"//*[not(*)]")) {
        const std::string text = WideToUtf8(node->GetText());
        if (LooksNotFinite(text)) texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

class FuzzCorpus : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }
    fs::path Backup() const { return home.path() / "Documents" / "cofrin" / "backup" / "cofrin2025.xml"; }
};

TEST_P(FuzzCorpus, StartsAndRecalculatesSafely)
{
    const fs::path mutated = fs::path(COFRIN_FUZZ_CORPUS) / GetParam();
    InstallYear("2025", "cofrin2025.xml", mutated.string().c_str());
    fs::create_directories(Backup().parent_path());
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", Backup());
    const bool readable = LoadsAsAYear(mutated);
    seam.pressEnterAtEveryBox = true;

    RunMainWindow([](CCofrinDlg& window) {
        Command(window, ID_TOOLS_UPDATEALLMONTHS);
        Command(window, ID_TOOLS_REFRESH);
    });

    if (!readable) {
        EXPECT_EQ(ReadBytes(YearFile()), ReadBytes(mutated)) << "an unreadable year file was written";
        EXPECT_EQ(ReadBytes(Backup()), ReadBytes(COFRIN_FIXTURES "/example-year.xml")) << "the good backup was replaced";
        return;
    }
    EXPECT_TRUE(LoadsAsAYear(YearFile())) << "the year file no longer loads";
    const std::vector<std::string> before = NotFiniteTexts(mutated);
    const std::vector<std::string> after = NotFiniteTexts(YearFile());
    EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
        << "the program wrote a number that is not finite";
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpus, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = fs::path(info.param).stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
