// Number and weekday texts in the environment this test is run in (a locale with a decimal
// comma, time zones whose daylight saving is odd), with the application object made as the
// program makes it: the texts are the same in every one.

#include "tests/MainWindowFixture.h"

#include "core/Conversions.h"
#include "res/ResourceIds.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace {


std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Skips the test when the system cannot give the environment it was asked to run in, which
// would make it pass without showing anything.
void RequireTheAskedEnvironment()
{
    const std::string lang = Environment("LANG");
    if (!lang.empty() && lang != "C" && lang != "C.UTF-8" && lang != "POSIX") {
        // The application set the C library's locale from the environment; the names follow it.
        const char* names = std::setlocale(LC_TIME, nullptr);
        if (!names || lang != names) {
            GTEST_SKIP() << "the locale LANG=" << lang << " is not available on this system (it is built with "
                         << "localedef from Debian's locales package into LOCPATH=" << Environment("LOCPATH") << ")";
        }
    }
    const std::string zone = Environment("TZ");
    if (!zone.empty() && zone != "UTC" && !fs::exists(fs::path("/usr/share/zoneinfo") / zone)) {
        GTEST_SKIP() << "the time zone TZ=" << zone << " is not available on this system (Debian's tzdata package)";
    }
}

TEST(NumberTexts, CLibraryNumbersKeepThePoint)
{
    RequireTheAskedEnvironment();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    CString text;
    text.Format("%.2f", 1234.5);
    EXPECT_EQ(text, "1234.50");
}

TEST(NumberTexts, ReadAndWrittenWithAPoint)
{
    RequireTheAskedEnvironment();
    EXPECT_DOUBLE_EQ(WideToFloat(L"12.50"), 12.5);
    EXPECT_DOUBLE_EQ(WideToFloat(L"1.5e3"), 1500);
    EXPECT_DOUBLE_EQ(CStringToFloat("-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(WideToFloat(L"1,5"), 1);
    EXPECT_EQ(FloatToBstr(0.5), L"0.500000");
    EXPECT_EQ(FloatToBstr(1234.5), L"1234.500000");
    EXPECT_EQ(AmountToText(1234.5), "1234.50");
    EXPECT_EQ(ShortAmountText(1234.5), "1234.5");
    EXPECT_EQ(SubtractAmounts("10.00", "25.50"), "15.50");
}

TEST(WeekdayTexts, AreFactsOfTheCalendar)
{
    RequireTheAskedEnvironment();
    const struct {
        int day, month, year;
        const char* name;
    } cases[] = {
        {5, 3, 2025, "Wed"},  {1, 1, 2025, "Wed"},   {31, 12, 2025, "Wed"}, {15, 7, 2025, "Tue"},
        {30, 3, 2025, "Sun"}, {26, 10, 2025, "Sun"}, {1, 3, 2025, "Sat"},   {6, 4, 2025, "Sun"},
        {0, 3, 2025, "Fri"},  {32, 12, 2024, "Wed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayOfWeekName(c.day, c.month, c.year), c.name) << c.day << "/" << c.month << "/" << c.year;
    }
}

class NumberTextsInTheMainWindow : public MainWindowTest {};

TEST_F(NumberTextsInTheMainWindow, AreTheSameInTheRegisterAndTheFile)
{
    RequireTheAskedEnvironment();
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([](CCofrinDlg& window) {
        // March shows its two lines of the 5th on top; the weekday stands on the lower one.
        EXPECT_EQ(Look(window, 1, 1).text, "Wed");
        EXPECT_EQ(Look(window, 3, 1).text, "Tue");
        Command(window, IDC_JANUARY);
        const size_t opening = g_grid.size() - 1;
        EXPECT_EQ(g_grid[opening][static_cast<size_t>(window.m_list.GetRegisterColumn(L"CHECKING REG"))], "2000");
        EXPECT_EQ(g_grid[opening][static_cast<size_t>(window.m_list.GetRegisterColumn(L"Visa"))], "250");
        EXPECT_EQ(Look(window, static_cast<int>(opening) - 3, 1).text, "Thu"); // Groceries, 2 January
    });

    IXMLDOMDocument year;
    ASSERT_TRUE(year.load((DataFolder() / "cofrin2025.xml").string().c_str()));
    const auto text = [&](const wchar_t* query) {
        const IXMLDOMNodePtr node = year.selectSingleNode(query);
        return node ? CString(WideToUtf8(node->GetText())) : CString("<none>");
    };
    EXPECT_EQ(text(L"//cofrin/financial-institutions/financial-institution/names/name[@id='Visa']/Jan"), "295.20");
    EXPECT_EQ(text(L"//cofrin/financial-institutions/financial-institution/names/name[@id='First Bank']/account/regcolumn/Jan"),
              "1625.00");
    EXPECT_EQ(text(L"//cofrin/rmds/rmd[@id='Doe']/group/account/currentdraw"), "650.000000");
}

} // namespace
