/*
 * Checks that UpdateMonth brings the shown month up to a given day by putting two blank lines per
 * missing day on top, newest first. Tests fill the year held in memory, call UpdateMonth, then
 * compare that year and the file at g_strDataFilePath with what they expect. ShowMonth has to come
 * before the call, since the shown month decides which lines grow and where they stop.
 */
#include "tests/RegisterEngineFixture.h"

#include "platform/ActionEnd.h"

#include <filesystem>

namespace {

class MonthExtension : public RegisterEngineTest {
protected:
    MonthExtension() { ShowMonth(4); }
};

} // namespace

TEST_F(MonthExtension, AddsTwoBlankLinesPerDayOnTop)
{
    AddLines("April", {{.day = "12", .expense = "Rent", .amount = "10.00"}, {.day = "11"}});

    list.UpdateMonth(15);

    // Days 13, 14 and 15 are missing, so six lines go above the old two and Rent moves from index
    // 0 to 6.
    const std::vector<std::string> days = LineTexts("April", LineChild::kDay);
    EXPECT_EQ(days, (std::vector<std::string>{"15", "15", "14", "14", "13", "13", "12", "11"}));
    EXPECT_EQ(LineTexts("April", LineChild::kExpense)[6], "Rent");
    EXPECT_EQ(LineTexts("April", LineChild::kExpense)[0], "");
    EXPECT_EQ(LineTexts("April", LineChild::kTypeOfEntry)[0], "debit");
    const IXMLDOMNodeList lines = list.GetMonthLines("April");
    for (long i = 0; i < lines.length(); ++i) EXPECT_EQ(lines.item(i)->GetAttribute(L"line"), std::to_wstring(i + 1));
    EXPECT_EQ(g_grid.size(), 9u);

    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, g_strDataFilePath);
    EXPECT_EQ(list.GetMonthLines(saved, "April").length(), 8);
}

TEST_F(MonthExtension, MonthThatIsAlreadyThereGetsNothing)
{
    AddLines("April", {{.day = "12"}, {.day = "20"}});

    list.UpdateMonth(12);

    EXPECT_EQ(LineTexts("April", LineChild::kDay), (std::vector<std::string>{"12", "20"}));
    // The file was never created, so a call that adds nothing also saves nothing.
    EXPECT_FALSE(std::filesystem::exists(g_strDataFilePath.GetString()));
}

TEST_F(MonthExtension, EmptyMonthUpToTodayFromTheClock)
{
    seam.today = {2025, 4, 3};

    // With -1 the day comes from the clock, here the 3rd.
    list.UpdateMonth(-1);

    EXPECT_EQ(LineTexts("April", LineChild::kDay), (std::vector<std::string>{"3", "3", "2", "2", "1", "1"}));
}

TEST_F(MonthExtension, StopsAtTheMonthsLastDay)
{
    ShowMonth(2);
    AddLines("February", {{.day = "27"}});

    list.UpdateMonth(30);

    EXPECT_EQ(LineTexts("February", LineChild::kDay), (std::vector<std::string>{"28", "28", "27"}));
}

TEST_F(MonthExtension, AWholeMonthInOneActionIsWrittenOnceAsASaveAtEveryStepWouldLeaveIt)
{
    list.UpdateMonth(30);
    const std::string everyStep = ReadBytes(g_strDataFilePath.GetString());
    const long lines = list.GetMonthLines("April").length();
    ASSERT_GE(lines, 60);

    CreateAndLoadDom(g_pYearDoc, (std::string(COFRIN_FIXTURES) + "/register-year.xml").c_str());
    // Overwriting the file with a stub keeps the first run's bytes from passing as the second
    // run's result.
    IXMLDOMDocument other;
    ASSERT_TRUE(other.loadXML(L"<cofrin/>"));
    ASSERT_TRUE(other.save(_variant_t(g_strDataFilePath)));
    const long before = DocumentSavesWritten();
    {
        // While this scope lives, saves are held back; its end writes the file once.
        const ActionScope click;
        list.UpdateMonth(30);
        EXPECT_EQ(DocumentSavesWritten(), before) << "written before the action ended";
    }
    EXPECT_EQ(DocumentSavesWritten() - before, 1);
    EXPECT_EQ(ReadBytes(g_strDataFilePath.GetString()), everyStep);
    EXPECT_EQ(list.GetMonthLines("April").length(), lines);
}
