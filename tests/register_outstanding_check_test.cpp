/*
 * Checks what PostOutstandingCheck() does when a check number is typed on a new line and the check
 * written earlier has to be found. The search takes older lines of the same month, then earlier
 * months, and for January last year's file, which the master document names. A found check is
 * marked cleared and its details are copied onto the typed line. The tests prepare the year
 * document first, load the grid next and post last, then read the result from the documents or the
 * saved files.
 */
#include "tests/RegisterEngineFixture.h"

namespace {

// Category and expense name lead to an existing expense entry, so clearing this check can also
// update that entry's month record.
const Line kRentCheck{.day = "2", .expense = "Rent", .amount = "40.00", .check = "101", .category = "Household",
                      .status = "pending", .description = "March rent", .institution = "First Bank",
                      .account = "Checking", .accumulate = "recurring", .type = "check"};

class OutstandingCheck : public RegisterEngineTest {
protected:
    OutstandingCheck() { ShowMonth(3); }

    // The line on which the cleared check's number was typed: line 1 of March.
    void TypeCheckNumber(const char* number, std::vector<Line> olderLines)
    {
        olderLines.insert(olderLines.begin(), Line{.day = "20", .check = number});
        AddLines("March", olderLines);
        list.LoadMonthGrid("March");
        list.PostOutstandingCheck("March", 0, g_colCheck);
    }

    void NameLastYearsFile(const char* fileName)
    {
        // Replaces the whole master document with one entry for 2024, the year before the
        // displayed 2025.
        g_pMasterDoc->loadXML(L"<cofrin><year year=\"2024\"><file>" + CStringToBstr(fileName)
                              + L"</file><located>0</located></year></cofrin>");
    }
};

} // namespace

TEST_F(OutstandingCheck, CheckOfTheSameMonthClearsAndIsCopiedOntoTheNewLine)
{
    // The line with check 77 stands between the two, so the search has to pass a check that does
    // not match.
    TypeCheckNumber("101", {{.day = "9", .check = "77"}, kRentCheck});

    EXPECT_EQ(LineTexts("March", LineChild::kTypeOfEntry), (std::vector<std::string>{"posted check", "debit", "check"}));
    EXPECT_EQ(LineTexts("March", LineChild::kDay)[0], "20");
    EXPECT_EQ(LineTexts("March", LineChild::kExpense)[0], "Rent");
    EXPECT_EQ(LineTexts("March", LineChild::kDebit)[0], "40.00");
    EXPECT_EQ(LineTexts("March", LineChild::kInstitution)[0], "First Bank");
    EXPECT_EQ(LineTexts("March", LineChild::kAccumulate)[0], "recurring");
    // The middle status stays empty: only the typed line and the matched check are cleared.
    EXPECT_EQ(LineTexts("March", LineChild::kStatus), (std::vector<std::string>{"cleared", "", "cleared"}));
    EXPECT_EQ(Text(L"//name[@id='Rent']/months/record[3]/status"), "cleared");
    EXPECT_EQ(Text(L"//name[@id='Rent']/months/record[3]/amount"), "40.00");

    list.LoadMonthGrid("March");
    list.RecalcMonth("March");
    // March opens from February's closings, which are 0.
    EXPECT_EQ(Cell(2, L"CHK REG"), "-40.00");
    // The written check lowers the register alone, giving -40.00 against a bank balance of 0. The
    // posted line on row 0 then lowers the bank to -40.00, and the pending difference returns to
    // 0.00.
    EXPECT_EQ(Cell(2, L"CHK BANK"), "0");
    EXPECT_EQ(Cell(0, L"CHK REG"), "-40.00");
    EXPECT_EQ(Cell(0, L"CHK BANK"), "-40.00");
    EXPECT_EQ(Cell(0, L"CHK PEND"), "0.00");
}

TEST_F(OutstandingCheck, CheckOfAnEarlierMonthMarksTheDisplayedMonthsRecord)
{
    AddLines("January", {kRentCheck});

    TypeCheckNumber("101", {});

    EXPECT_EQ(LineTexts("January", LineChild::kStatus)[0], "cleared");
    EXPECT_EQ(LineTexts("March", LineChild::kExpense)[0], "Rent");
    // The payment counts for the month in which the check cleared, so record 3 changes while
    // January's record 1 stays notpaid.
    EXPECT_EQ(Text(L"//name[@id='Rent']/months/record[3]/status"), "cleared");
    EXPECT_EQ(Text(L"//name[@id='Rent']/months/record[1]/status"), "notpaid");
}

TEST_F(OutstandingCheck, NewerLineOfTheSameMonthIsNotSearched)
{
    AddLines("March", {kRentCheck, {.day = "1", .check = "101"}});
    list.LoadMonthGrid("March");
    seam.Answer(IDOK);

    // Row 1 is posted while the matching check stands above it on row 0. Only older lines are
    // candidates, so the number is not found and the pending status remains.
    list.PostOutstandingCheck("March", 1, g_colCheck);

    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "Check number not found");
    EXPECT_EQ(LineTexts("March", LineChild::kStatus), (std::vector<std::string>{"pending", ""}));
}

TEST_F(OutstandingCheck, CheckOfLastDecemberIsClearedInLastYearsFile)
{
    ShowMonth(1);
    IXMLDOMDocumentPtr lastYear;
    CreateAndLoadDom(lastYear, (std::string(COFRIN_FIXTURES) + "/register-year.xml").c_str());
    // November holds the same number with another amount. December is nearer and must win, which
    // 35.00 instead of 9.00 shows.
    AddLines(lastYear, "November", {{.day = "3", .expense = "Rent", .amount = "9.00", .check = "55", .category = "Household"}});
    AddLines(lastYear, "December", {{.day = "28", .expense = "Rent", .amount = "35.00", .check = "55",
                                     .category = "Household", .institution = "First Bank", .account = "Checking",
                                     .type = "check"}});
    // Last year's document has to be on disk before posting, because the result is read back from
    // that file.
    lastYear->save(_variant_t(g_strDataFolder + "cofrin2024.xml"));
    NameLastYearsFile("cofrin2024.xml");
    AddLines("January", {{.day = "5", .check = "55"}});
    list.LoadMonthGrid("January");

    list.PostOutstandingCheck("January", 0, g_colCheck);

    EXPECT_EQ(LineTexts("January", LineChild::kDebit)[0], "35.00");
    EXPECT_EQ(LineTexts("January", LineChild::kTypeOfEntry)[0], "posted check");
    // Work on the 2024 file must leave the displayed year at 2025.
    EXPECT_EQ(g_nYear, 2025);
    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, g_strDataFolder + "cofrin2024.xml");
    EXPECT_EQ(Text(saved, L"//cofrin/register/month[@month='December']/item/status"), "cleared");
    EXPECT_EQ(Text(saved, L"//cofrin/register/month[@month='November']/item/status"), "");
    EXPECT_EQ(Text(saved, L"//name[@id='Rent']/months/record[12]/status"), "cleared");
    EXPECT_EQ(Text(saved, L"//name[@id='Rent']/months/record[12]/amount"), "35.00");
    // This year's December record has the same position as the one updated in last year's file and
    // must not be touched.
    EXPECT_EQ(Text(L"//name[@id='Rent']/months/record[12]/status"), "notpaid");
}

TEST_F(OutstandingCheck, CheckWhoseExpenseHasNoEntryStillPosts)
{
    // Old Bill has no expense entry whose record could be updated; the copy and both cleared marks
    // must still happen.
    TypeCheckNumber("300", {{.day = "4", .expense = "Old Bill", .amount = "12.00", .check = "300",
                             .institution = "First Bank", .account = "Checking", .type = "check"}});

    EXPECT_EQ(LineTexts("March", LineChild::kExpense)[0], "Old Bill");
    EXPECT_EQ(LineTexts("March", LineChild::kStatus), (std::vector<std::string>{"cleared", "cleared"}));
}

struct MissingCheckCase {
    const char* name;
    // Null leaves the master document as the fixture made it.
    const char* lastYearsFile;
};

// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const MissingCheckCase& c, std::ostream* out) { *out << c.name; }

class MissingCheck : public OutstandingCheck, public ::testing::WithParamInterface<MissingCheckCase> {};

TEST_P(MissingCheck, IsReportedAndChangesNothing)
{
    if (GetParam().lastYearsFile) NameLastYearsFile(GetParam().lastYearsFile);
    // The answer is queued before posting, since the message box opens inside that call.
    seam.Answer(IDOK);

    TypeCheckNumber("999", {kRentCheck});

    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "Check number not found");
    EXPECT_EQ(seam.boxes[0].caption, "cofrin");
    EXPECT_EQ(LineTexts("March", LineChild::kTypeOfEntry), (std::vector<std::string>{"debit", "check"}));
    EXPECT_EQ(LineTexts("March", LineChild::kStatus), (std::vector<std::string>{"", "pending"}));
}

// Three ways in which last year cannot be searched: no entry for it, an entry without a real file
// name, and a file name for which this test writes no file. All must end in the same message.
INSTANTIATE_TEST_SUITE_P(LastYear, MissingCheck,
                         ::testing::Values(MissingCheckCase{"NoMasterEntry", nullptr},
                                           MissingCheckCase{"NotInitialized", "not initialized"},
                                           MissingCheckCase{"FileMissing", "cofrin2024.xml"}),
                         [](const auto& info) { return std::string(info.param.name); });
