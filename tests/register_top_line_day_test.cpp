// A month whose newest line carries a day that no month has: at start-up the real main window
// opens with two blank lines for each day up to today on top of it, and no more.

#include "tests/MainWindowFixture.h"

#include "core/Conversions.h"

#include <string>
#include <vector>

namespace {

struct TopLineDay {
    const char* name;
    const char* day;
    int today;
};

std::ostream& operator<<(std::ostream& out, const TopLineDay& c) { return out << c.name; }

class TopLineDays : public MainWindowTest, public ::testing::WithParamInterface<TopLineDay> {
protected:
    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // The example year with one line in March, Groceries of January on the given day.
    void InstallMarchWithOneLine(const char* day)
    {
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load(COFRIN_FIXTURES "/example-year.xml"));
        IXMLDOMNodePtr line = year.selectSingleNode(L"//cofrin/register/month[@month='January']/item[@line='2']")->cloneNode(true);
        line->SetAttribute(L"line", L"1");
        line->GetChild(LineChild::kDay)->PutText(Utf8ToWide(day));
        year.selectSingleNode(L"//cofrin/register/month[@month='March']")->appendChild(line);
        ASSERT_TRUE(year.save(YearFile().string().c_str()));
        RecordYear("2025", "cofrin2025.xml");
    }

    std::vector<std::string> SavedMarchDays()
    {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        std::vector<std::string> days;
        for (const IXMLDOMNodePtr& line : year.selectNodes(L"//cofrin/register/month[@month='March']/item"))
            days.push_back(WideToUtf8(line->GetChild(LineChild::kDay)->GetText()));
        return days;
    }
};

TEST_P(TopLineDays, CountAsNoDayYet)
{
    const TopLineDay& c = GetParam();
    seam.today = CalendarDate{2025, 3, c.today};
    InstallMarchWithOneLine(c.day);
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        EXPECT_EQ(Title(window), "March 2025");
        EXPECT_EQ(window.m_list.GetItemCount(), 2 * c.today + 1);
    });

    std::vector<std::string> expected;
    for (int day = c.today; day >= 1; --day) expected.insert(expected.end(), 2, std::to_string(day));
    expected.push_back(c.day);
    EXPECT_EQ(SavedMarchDays(), expected);
    EXPECT_LE(SavedMarchDays().size() - 1, 62u);
}

INSTANTIATE_TEST_SUITE_P(
    Days, TopLineDays,
    ::testing::Values(TopLineDay{"FarNegative", "-100000", 5}, TopLineDay{"LargestInt", "2147483647", 31},
                      TopLineDay{"BeyondInt", "99999999999", 31}, TopLineDay{"Zero", "0", 3},
                      TopLineDay{"PastAnyMonth", "32", 4}),
    [](const ::testing::TestParamInfo<TopLineDay>& info) { return std::string(info.param.name); });

} // namespace
