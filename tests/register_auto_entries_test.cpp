/*
 * Extends March day by day with UpdateMonth and checks which automatic entries land on its
 * register lines. The fixture's constructor shows March first, because the tests then extend that
 * month. Each placed entry must show up in three places: the line, the matching month record in
 * the year document and, for a sample, the file on disk. Entries that are not due must leave both
 * the lines and their records alone.
 */
#include "tests/RegisterEngineFixture.h"

#include <algorithm>

namespace {

// March 2025, extended to the 12th: the 10th is a Monday, the second of the month.
class AutomaticEntries : public RegisterEngineTest {
protected:
    AutomaticEntries() { ShowMonth(3); }

    // The line children of every line that carries an expense, line 1 first.
    std::vector<std::vector<std::string>> FilledLines()
    {
        // Child 1 is the expense, so a line with an empty one counts as blank and is left out; the
        // order of the lines is kept.
        std::vector<std::vector<std::string>> filled;
        for (const IXMLDOMNodePtr& line : list.GetMonthLines("March")) {
            std::vector<std::string> texts;
            for (int k = 0; k < 12; ++k) texts.push_back(WideToUtf8(line->GetChild(k)->GetText()));
            if (!texts[1].empty()) filled.push_back(texts);
        }
        return filled;
    }

    static const wchar_t* const kElectricMarch;
};

// XPath counts from 1, so record[3] is March. The category is part of the path because Utilities
// has an Electric too.
const wchar_t* const AutomaticEntries::kElectricMarch =
    L"//cofrin/catagories/category[@id='Household']/names/name[@id='Electric']/months/record[3]";

} // namespace

TEST_F(AutomaticEntries, DueEntriesFillTheBlankLinesOfTheirDay)
{
    list.UpdateMonth(12);

    using Texts = std::vector<std::string>;
    // day, expense, debit, check, categoty, status, description, institution, account, info, accumulate, typeofentry
    const std::vector<Texts> expected = {
        {"12", "Electric", "20.00", "", "Utilities", "cleared", "", "First Bank", "Checking", "", "", "auto"},
        {"10", "Salary", "1500.00", "", "Income", "posted", "", "First Bank", "Checking", "2 Mon", "recurring", "deposit"},
        {"10", "Internet", "60.00", "", "Household", "cleared", "", "First Bank", "Checking", "", "recurring", "auto"},
        {"10", "Electric", "75.00", "", "Household", "cleared", "", "First Bank", "Checking", "", "", "auto"},
    };
    EXPECT_EQ(FilledLines(), expected);
    // The upper line of each day stays blank.
    EXPECT_EQ(LineTexts("March", LineChild::kDay), (Texts{"12", "12", "11", "11", "10", "10", "10", "10", "9", "9", "8", "8", "7", "7",
                                            "6", "6", "5", "5", "4", "4", "3", "3", "2", "2", "1", "1"}));
    // Three entries fall on the 10th and its upper line, index 4, stays blank, so that day has
    // four lines instead of two. That makes 24 + 2 = 26 lines, and the grid holds one row more.
    EXPECT_EQ(LineTexts("March", LineChild::kExpense)[4], "");
    EXPECT_EQ(g_grid.size(), 27u);

    EXPECT_EQ(Text((std::wstring(kElectricMarch) + L"/status").c_str()), "cleared");
    EXPECT_EQ(Text((std::wstring(kElectricMarch) + L"/datepaid").c_str()), "3/10/2025");
    EXPECT_EQ(Text(L"//category[@id='Utilities']/names/name[@id='Electric']/months/record[3]/status"), "cleared");
    EXPECT_EQ(Text(L"//income/name[@id='Salary']/months/record[3]/status"), "posted");
    EXPECT_EQ(Text(L"//income/name[@id='Salary']/months/record[3]/received"), "1500.00");

    // Loaded again from disk, to show that the update also saved the document.
    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, g_strDataFilePath);
    EXPECT_EQ(Text(saved, L"//income/name[@id='Salary']/months/record[3]/status"), "posted");
}

TEST_F(AutomaticEntries, EntriesThatAreNotDueStayOut)
{
    list.UpdateMonth(12);

    std::vector<std::string> names;
    for (const auto& line : FilledLines()) names.push_back(line[1]);
    for (const char* absent : {"Mortgage", "Water", "Gas", "Phone", "Pension", "Bonus"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    }
    EXPECT_EQ(Text(L"//name[@id='Mortgage']/months/record[3]/status"), "notpaid");
    EXPECT_EQ(Text(L"//name[@id='Water']/months/record[3]/status"), "pending");
    EXPECT_EQ(Text(L"//income/name[@id='Bonus']/months/record[3]/status"), "notpaid");
}

TEST_F(AutomaticEntries, LaterExtensionsPlaceNothingAgain)
{
    list.UpdateMonth(12);
    const auto placed = FilledLines();

    list.UpdateMonth(12);
    list.UpdateMonth(14);

    EXPECT_EQ(FilledLines(), placed);
    // Days 13 and 14 add two lines each to the 26: 26 + 4 = 30.
    EXPECT_EQ(list.GetMonthLines("March").length(), 30);
}

TEST_F(AutomaticEntries, EntryDueOnTheNewestDayWaitsForItsSecondLine)
{
    list.UpdateMonth(9);
    // Gives the 10th a single line, where an extension gives a day two. Electric is due that day,
    // yet it is not placed and its record stays unpaid.
    list.addxmlline("March", 0, L"10", L"debit");

    list.UpdateMonth(10);

    EXPECT_TRUE(FilledLines().empty());
    EXPECT_EQ(Text((std::wstring(kElectricMarch) + L"/status").c_str()), "notpaid");
}
