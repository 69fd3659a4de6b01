/*
 * Checks how register lines are inserted into a month and how that month is shown in the grid.
 * MonthLines starts each test with three March lines, newest first, and follows an insertion
 * through the year document, the global g_grid and the file on disk. The MonthGrid tests add lines
 * of their own and then call LoadMonthGrid() before they look at g_grid. The grid holds one row
 * for each line plus the opening row at the bottom, so its size is the line count plus one.
 */
#include "tests/RegisterEngineFixture.h"

#include <algorithm>

namespace {

// The children of a line in document order, compared by exact spelling. Other tests address
// children by position, for example 7 for the institution and 8 for the account, so the order
// matters as much as the names.
const std::vector<std::string> kLineChildNames = {"day",         "expense", "debit",      "check",
                                                  "categoty",    "status",  "description", "institution",
                                                  "account",     "info",    "accumulate", "typeofentry"};

// Keeps document order and duplicates, so a comparison also notices a missing, doubled or moved
// child.
std::vector<std::string> ChildNames(const IXMLDOMNodePtr& line)
{
    std::vector<std::string> names;
    for (const IXMLDOMNodePtr& child : line->GetChildNodes()) names.push_back(WideToUtf8(child->GetNodeName()));
    return names;
}

class MonthLines : public RegisterEngineTest {
protected:
    MonthLines()
    {
        ShowMonth(3);
        AddLines("March", {{.day = "3", .expense = "Rent", .amount = "10.00", .type = "check"},
                           {.day = "2", .expense = "Groceries", .amount = "20.00", .description = "Weekly shopping"},
                           {.day = "1", .expense = "Salary", .amount = "30.00", .type = "deposit"}});
    }

    std::vector<std::string> LineNumbers()
    {
        std::vector<std::string> numbers;
        for (const IXMLDOMNodePtr& line : list.GetMonthLines("March")) numbers.push_back(WideToUtf8(line->GetAttribute(L"line")));
        return numbers;
    }
};

} // namespace

TEST_F(MonthLines, InsertingOnTopRenumbersEveryLine)
{
    list.addxmlline("March", 0, L"4", L"check");

    EXPECT_EQ(LineNumbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(LineTexts("March", LineChild::kDay), (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(LineTexts("March", LineChild::kTypeOfEntry), (std::vector<std::string>{"check", "check", "debit", "deposit"}));
    EXPECT_EQ(g_grid.size(), 5u);
    EXPECT_EQ(g_grid[0][2], "4");
    // Row 4 is the opening row below the four lines; a cell without text holds one space, not an
    // empty string.
    EXPECT_EQ(g_grid[4][5], " ");
}

TEST_F(MonthLines, InsertedCopyKeepsOnlyTheElementNames)
{
    // Index 2 lands between Groceries and Salary. Both neighbours have an expense, so the empty
    // text at position 2 below proves that no neighbour's contents came along.
    list.addxmlline("March", 2, L"1", L"medication");

    const IXMLDOMNodePtr line = list.get_lines(2, "March");
    EXPECT_EQ(ChildNames(line), kLineChildNames);
    EXPECT_EQ(WideToUtf8(line->GetAttribute(L"line")), "3");
    EXPECT_EQ(LineTexts("March", LineChild::kExpense), (std::vector<std::string>{"Rent", "Groceries", "", "Salary"}));
    EXPECT_EQ(LineTexts("March", LineChild::kDescription), (std::vector<std::string>{"", "Weekly shopping", "", ""}));
    EXPECT_EQ(LineTexts("March", LineChild::kTypeOfEntry)[2], "medication");
    EXPECT_EQ(LineNumbers(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(MonthLines, FirstLineOfAnEmptyMonthIsAFreshLineSavedToTheFile)
{
    list.addxmlline("April", 0, L"1", L"debit");

    const IXMLDOMNodePtr line = list.get_lines(0, "April");
    ASSERT_TRUE(line);
    EXPECT_EQ(ChildNames(line), kLineChildNames);
    EXPECT_EQ(WideToUtf8(line->GetAttribute(L"line")), "1");
    EXPECT_EQ(LineTexts("April", LineChild::kTypeOfEntry), std::vector<std::string>{"debit"});

    // Reads the file into a second document, because the document in memory would show the new
    // line even if it had never been written.
    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, g_strDataFilePath);
    EXPECT_EQ(Text(saved, L"//cofrin/register/month[@month='April']/item/day"), "1");
}

TEST_F(MonthLines, InsertingPastTheLastLineIsReported)
{
    seam.Answer(IDOK);

    list.addxmlline("March", 7, L"1", L"debit");

    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "runtime error in addxmlline() ");
    EXPECT_EQ(LineNumbers().size(), 3u);
}

TEST_F(MonthLines, LookupsOfMissingLinesAndRecordsGiveNothing)
{
    EXPECT_FALSE(list.get_lines(3, "March"));
    EXPECT_FALSE(list.get_lines(0, "Smarch"));
    // Category and month both take part in the lookup: the same expense under another category, or
    // in month 13, gives an empty result.
    EXPECT_EQ(list.get_expense("Electric", "Household", 3).length(), 7);
    EXPECT_EQ(list.get_expense("Electric", "Resturants", 3).length(), 0);
    EXPECT_EQ(list.get_expense("Electric", "Household", 13).length(), 0);
    EXPECT_EQ(list.GetRegisterColumn(L"Info"), 22);
    // An unknown key gives 0, so 0 has to be read as not found.
    EXPECT_EQ(list.GetRegisterColumn(L"Nothing"), 0);
}

using MonthGrid = RegisterEngineTest;

TEST_F(MonthGrid, WeekdayStandsOnTheOldestLineOfEachDay)
{
    ShowMonth(3);
    // Rows 0 and 1 share day 5, rows 2 and 3 share day 3, and the last two lines have no day. The
    // weekday belongs on the lower row of each pair, which is row 1 and row 3.
    AddLines("March", {{.day = "5"}, {.day = "5", .description = ""}, {.day = "3"}, {.day = "3"}, {.day = ""}, {.day = ""}});

    list.LoadMonthGrid("March");

    ASSERT_EQ(g_grid.size(), 7u);
    std::vector<std::string> weekdays;
    for (const GridRow& row : g_grid) weekdays.push_back(row[1].str());
    // 5 March 2025 is a Wednesday, 3 March a Monday.
    EXPECT_EQ(weekdays, (std::vector<std::string>{" ", "Wed", " ", "Mon", " ", " ", " "}));
    EXPECT_EQ(g_grid[1][3], "2");
    EXPECT_EQ(g_grid[1][9], " ");
    EXPECT_EQ(g_grid[5][2], " ");
    // Info stands at column 22 and the entry type two columns after it. The line named no type, so
    // the default debit appears.
    EXPECT_EQ(g_grid[0][24], "debit");
}

TEST_F(MonthGrid, RowsAreWideEnoughForManyBalanceColumns)
{
    // Eight more balance columns move Info from 22 to 30, and the type then needs index 32, hence
    // a row of at least 33 cells.
    for (int k = 0; k < 8; ++k) InsertRegisterColumn(CString("EXTRA ") + char('A' + k), "EXTRA", 11);
    ShowMonth(3);
    AddLines("March", {{.day = "1", .info = "17", .accumulate = "recurring", .type = "receivable"}});

    list.LoadMonthGrid("March");

    const int info = list.GetRegisterColumn(L"Info");
    ASSERT_EQ(info, 30);
    ASSERT_GE(g_grid[0].size(), 33u);
    EXPECT_EQ(g_grid[0][info], "17");
    EXPECT_EQ(g_grid[0][info + 1], "recurring");
    EXPECT_EQ(g_grid[0][info + 2], "receivable");
}

TEST_F(MonthGrid, AnInfoPositionOutsideTheRegisterShowsItsChildrenNowhere)
{
    ShowMonth(3);
    AddLines("March", {{.day = "4", .expense = "Rent", .info = "17", .type = "check"}});
    // The largest int would overflow once an offset is added, two values are negative, and 1000
    // lies far beyond the row.
    for (const wchar_t* position : {L"2147483647", L"-5", L"-2147483648", L"1000"}) {
        g_pYearDoc->selectSingleNode(L"//cofrin/registercolumns/column[@column='Info']")->GetChild(3)->PutText(position);

        list.LoadMonthGrid("March");

        ASSERT_EQ(g_grid.size(), 2u);
        // The row must keep its 30 cells and not grow to reach the position.
        EXPECT_EQ(g_grid[0].size(), 30u) << WideToUtf8(position);
        EXPECT_EQ(g_grid[0][2], "4");
        EXPECT_EQ(g_grid[0][4], "Rent");
        EXPECT_EQ(std::count(g_grid[0].begin(), g_grid[0].end(), CString("check")), 0) << WideToUtf8(position);
    }
}
