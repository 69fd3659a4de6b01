/*
 * Checks how a month's lines are turned into running balances, month closings and income or
 * expense records. The table cases post January lines and compare grid cells, document texts and
 * message boxes. Further tests follow closings from one month into the next, call single steps
 * such as PostTransfer() and CloseMonthBalances() directly, and force failures half way, after
 * which the document must be unchanged. Row 0 is the newest line and the opening row lies below
 * the oldest, so balances build from the bottom upwards and the month closes with row 0.
 */
#include "tests/RegisterEngineFixture.h"

#include <stdexcept>

namespace {

struct CellExpectation {
    // Counts from the newest line at 0; the number of lines is the opening row.
    int row;
    // The column's key, which is looked up to get its position, so a case does not depend on where
    // a column stands.
    const wchar_t* key;
    const char* text;
};

struct DocumentExpectation {
    // An XPath query whose first match is compared, so it must be narrow enough to name the
    // intended node.
    const wchar_t* query;
    const char* text;
};

struct PostingCase {
    const char* name;
    // Posting runs from the last entry to the first. For two deposits, 500.1 first becomes 2000.10
    // with 1500.00 and then 2100.10 with 100.00 on row 0.
    std::vector<Line> lines; // newest first
    // Pending is bank minus register: a written check of 40.00 gives 500.1 - 460.10 = 40.00.
    // Posting the check lowers the bank to 460.10 as well and brings pending back to 0.00.
    std::vector<CellExpectation> cells;
    // The posted amount can differ from the amount shown. A restaurant line of 20.00 with 5 in its
    // info child keeps 20.00 in its cell, but the record gets 25.00 and the register falls to
    // 475.10.
    std::vector<DocumentExpectation> document;
    std::vector<ShownBox> boxes;
};

const wchar_t* const kSalaryJanuary = L"//cofrin/income/name[@id='Salary']/months/record[1]/received";

// January opens from last year's closings, in the opening row's short form:
// Checking 500.1 / 500.1, Money Market 1000 / 900, Bills 300 / 300, Visa 100.
const PostingCase kPostingCases[] = {
    {"CheckWrittenLowersOnlyTheRegister",
     {{.day = "2", .expense = "Rent", .amount = "40.00", .check = "101", .category = "Household", .status = "pending",
       .institution = "First Bank", .account = "Checking", .type = "check"}},
     {{0, L"CHK REG", "460.10"}, {0, L"CHK BANK", "500.1"}, {0, L"CHK PEND", "40.00"}},
     {},
     {}},
    {"PostedCheckLowersOnlyTheBank",
     {{.day = "9", .expense = "Rent", .amount = "40.00", .check = "101", .category = "Household", .status = "cleared",
       .institution = "First Bank", .account = "Checking", .type = "posted check"},
      {.day = "2", .expense = "Rent", .amount = "40.00", .check = "101", .category = "Household", .status = "pending",
       .institution = "First Bank", .account = "Checking", .type = "check"}},
     {{0, L"CHK REG", "460.10"}, {0, L"CHK BANK", "460.10"}, {0, L"CHK PEND", "0.00"}, {1, L"CHK PEND", "40.00"}},
     {},
     {}},
    {"SkipChangesNoBalance",
     {{.day = "3", .expense = "Rent", .amount = "25.00", .category = "Household", .status = "skip",
       .institution = "First Bank", .account = "Checking"}},
     {{0, L"CHK REG", "500.10"}, {0, L"CHK BANK", "500.10"}, {0, L"CHK PEND", "0.00"}},
     {},
     {}},
    {"NegativeAmountIsPostedAsAnExpense",
     {{.day = "3", .expense = "Groceries", .amount = "-30.00", .category = "Household", .institution = "First Bank",
       .account = "Checking"}},
     {{0, L"Amount", "30.00"}, {0, L"CHK REG", "470.10"}, {0, L"CHK BANK", "470.10"}},
     {{L"//cofrin/catagories/category[@id='Household']/names/name[@id='Groceries']/months/record[1]/amount", "30.00"}},
     {}},
    {"NegativeAmountsOnAnAccumulatingExpenseAddUp",
     {{.day = "4", .expense = "Groceries", .amount = "-30.00", .category = "Household", .institution = "First Bank",
       .account = "Checking"},
      {.day = "3", .expense = "Groceries", .amount = "20.00", .category = "Household", .institution = "First Bank",
       .account = "Checking"}},
     {{0, L"CHK REG", "450.10"}},
     {{L"//cofrin/catagories/category[@id='Household']/names/name[@id='Groceries']/months/record[1]/amount", "50.00"}},
     {}},
    {"RestaurantTipIsPostedButNotShown",
     {{.day = "3", .expense = "Dining", .amount = "20.00", .category = "Resturants", .institution = "First Bank",
       .account = "Checking", .info = "5"}},
     {{0, L"Amount", "20.00"}, {0, L"CHK REG", "475.10"}},
     {{L"//cofrin/catagories/category[@id='Resturants']/names/name/months/record[1]/amount", "25.00"}},
     {}},
    {"CardChargeRaisesTheCardAndNoBank",
     {{.day = "5", .expense = "Clothes", .amount = "30.00", .category = "Household", .institution = "creditcards",
       .account = "Visa", .type = "credit card"},
      {.day = "4", .expense = "Clothes", .amount = "12.00", .category = "Household", .institution = "creditcards",
       .account = "Visa", .type = "credit card"}},
     {{0, L"Visa", "142.00"}, {0, L"CHK REG", "500.1"}, {0, L"CHK BANK", "500.1"}, {0, L"CHK PEND", " "}},
     {{L"//cofrin/catagories/category/names/name[@id='Clothes']/months/record[1]/amount", "30.00"}},
     {}},
    {"CardBillPaidByPostedCheckLowersBankAndCard",
     {{.day = "6", .expense = "Visa", .amount = "50.00", .category = "Credit Cards", .status = "cleared",
       .institution = "Second Bank", .account = "Bills", .type = "posted check"}},
     {{0, L"BILLS REG", "300"},
      {0, L"BILLS BANK", "250.00"},
      {0, L"Visa", "50.00"},
      {0, L"MM PEND", "-100.00"},
      {0, L"CHK PEND", "0.00"}},
     {},
     {}},
    {"DepositsRaiseBalancesAndAddUpInTheIncomeRecord",
     {{.day = "20", .expense = "Salary", .amount = "100.00", .category = "Income", .institution = "First Bank",
       .account = "Checking", .type = "deposit"},
      {.day = "13", .expense = "Salary", .amount = "1500.00", .category = "Income", .institution = "First Bank",
       .account = "Checking", .type = "deposit"}},
     {{0, L"CHK REG", "2100.10"}, {0, L"CHK BANK", "2100.10"}, {0, L"CHK PEND", "0.00"}},
     {{kSalaryJanuary, "1600.00"}},
     {}},
    {"DepositTypedNegativeIsStillReceived",
     {{.day = "13", .expense = "Salary", .amount = "-50.00", .category = "Income", .institution = "First Bank",
       .account = "Checking", .type = "deposit"}},
     {{0, L"CHK REG", "550.10"}, {0, L"CHK BANK", "550.10"}},
     {{kSalaryJanuary, "50.00"}},
     {}},
    {"ReceivableRaisesBalancesAndLeavesTheCustomer",
     {{.day = "7", .expense = "Acme", .amount = "200.00", .category = "Receivables", .institution = "First Bank",
       .account = "Checking", .info = "17", .type = "receivable"}},
     {{0, L"CHK REG", "700.10"}, {0, L"CHK BANK", "700.10"}},
     {{L"//cofrin/receivables/name[@id='Acme']/months/January", "DUMMY000000"}},
     {}},
    {"ReceivableOfAnUnknownCustomerIsSkipped",
     {{.day = "7", .expense = "Nobody", .amount = "200.00", .category = "Receivables", .institution = "First Bank",
       .account = "Checking", .type = "receivable"}},
     {{0, L"CHK REG", "500.10"}, {0, L"CHK BANK", "500.10"}},
     {},
     {{"", "deposit name not found on line 1 ...skipping", MB_OK}}},
    {"TransferBetweenBanks",
     {{.day = "8", .expense = "transfer", .amount = "200.00", .category = "Income", .institution = "First Bank",
       .account = "Checking", .info = "Second Bank", .accumulate = "Money Market", .type = "deposit"}},
     {{0, L"CHK REG", "300.10"},
      {0, L"CHK BANK", "300.10"},
      {0, L"MM REG", "1200.00"},
      {0, L"MM BANK", "1100.00"},
      {0, L"MM PEND", "-100.00"},
      {0, L"CHK PEND", "0.00"},
      {0, L"BILLS BANK", "300"}},
     {{L"//cofrin/income/name[@id='transfer']/months/record[1]/received", "200.00"}},
     {}},
    {"TransferToTheSameAccountIsRefused",
     {{.day = "8", .expense = "transfer", .amount = "200.00", .category = "Income", .institution = "First Bank",
       .account = "Checking", .info = "First Bank", .accumulate = "Checking", .type = "deposit"}},
     {{0, L"CHK REG", "500.1"}, {0, L"CHK BANK", "500.1"}, {0, L"MM REG", "1000"}},
     {},
     {{"Your to and from account for a move or transfer are the same for line 1 Correct and try again", "cofrin",
       MB_OK}}},
    {"UnknownInstitutionPostsNothing",
     {{.day = "9", .expense = "Rent", .amount = "10.00", .category = "Household", .institution = "Nowhere",
       .account = "Checking"},
      {.day = "8", .expense = "Rent", .amount = "10.00", .category = "Household", .institution = "First Bank",
       .account = "Checking"},
      {.day = "7", .expense = "Rent", .amount = "10.00", .category = "Household", .institution = "Nowhere",
       .account = "Checking"}},
     {{0, L"CHK REG", "490.10"}, {2, L"CHK REG", "500.1"}},
     {},
     {{"Institution not found on line 3", "cofrin", MB_OK}, {"Institution not found on line 1", "cofrin", MB_OK}}},
    {"UnknownCategoryAndExpenseAreSkipped",
     {{.day = "9", .expense = "Nothing", .amount = "10.00", .category = "Household", .institution = "First Bank",
       .account = "Checking"},
      {.day = "8", .expense = "Rent", .amount = "10.00", .category = "Nope", .institution = "First Bank",
       .account = "Checking"}},
     {{0, L"CHK REG", "500.1"}},
     {},
     {{"", "category for expense on line 2 not found...skipping", MB_OK},
      {"", "Name of expense on line 1 not found ", MB_OK}}},
};

// Keeps failure output to the case name, since the nested vectors would be unreadable.
void PrintTo(const PostingCase& c, std::ostream* out) { *out << c.name; }

class PostingTable : public RegisterEngineTest, public ::testing::WithParamInterface<PostingCase> {};

} // namespace

TEST_P(PostingTable, PostsTheMonthIntoTheBalanceColumns)
{
    const PostingCase& c = GetParam();
    // Lines are added before the recalculation, because posting works on the rows loaded from
    // them.
    AddLines("January", c.lines);
    // One OK is queued for each expected box; the count is checked after the run.
    for (size_t i = 0; i < c.boxes.size(); ++i) seam.Answer(IDOK);

    Recalculate();

    for (const CellExpectation& cell : c.cells) {
        // Cells are compared as text, so 500.1 and 500.10 differ. The short form means that no
        // amount was ever applied to the column, while two decimals show that a line went through
        // it, even a skipped one that changed nothing.
        EXPECT_EQ(Cell(cell.row, cell.key), CString(cell.text)) << "row " << cell.row << " " << WideToUtf8(cell.key);
    }
    for (const DocumentExpectation& node : c.document) {
        EXPECT_EQ(Text(node.query), CString(node.text)) << WideToUtf8(node.query);
    }
    // A fatal check, because the loop below indexes both lists by the expected count.
    ASSERT_EQ(seam.boxes.size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) {
        EXPECT_EQ(seam.boxes[i].text, c.boxes[i].text);
        EXPECT_EQ(seam.boxes[i].caption, c.boxes[i].caption);
    }
}

// The case names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Lines, PostingTable, ::testing::ValuesIn(kPostingCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MonthRecalculation = RegisterEngineTest;

TEST_F(MonthRecalculation, FebruaryOpensFromJanuaryAndClosesIntoFebruary)
{
    ShowMonth(2);
    // Newest first again: Salary on day 1 is posted first and Groceries on day 20 last.
    AddLines("February",
             {{.day = "20", .expense = "Groceries", .amount = "30.00", .category = "Household",
               .institution = "First Bank", .account = "Checking"},
              {.day = "15", .expense = "IRA", .amount = "1000.00", .category = "Income", .institution = "Second Bank",
               .account = "Money Market", .type = "deposit"},
              {.day = "10", .expense = "Clothes", .amount = "25.00", .category = "Household",
               .institution = "creditcards", .account = "Visa", .type = "credit card"},
              {.day = "8", .expense = "Clothes", .amount = "15.00", .category = "Household",
               .institution = "creditcards", .account = "Visa", .type = "credit card"},
              {.day = "5", .expense = "Groceries", .amount = "20.00", .category = "Household",
               .institution = "First Bank", .account = "Checking"},
              {.day = "1", .expense = "Salary", .amount = "1500.00", .category = "Income", .institution = "First Bank",
               .account = "Checking", .type = "deposit"}});
    // February has no Pension line, so this 800.00 is a leftover. It must be 0 afterwards, which
    // proves that income records are rebuilt from the lines and not added to.
    g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id='Pension']/months/record[2]/received")->PutText(L"800.00");

    Recalculate();

    // Row 6 is the opening row under six lines and shows January's closings in their short form.
    EXPECT_EQ(Cell(6, L"CHK REG"), "1234.5");
    EXPECT_EQ(Cell(6, L"CHK BANK"), "123456.78");
    EXPECT_EQ(Cell(6, L"Visa"), "80");
    // 1234.5 + 1500.00 - 20.00 - 30.00 = 2684.50. The bank column takes the same steps from
    // 123456.78 and ends at 124906.78.
    EXPECT_EQ(Cell(0, L"CHK REG"), "2684.50");
    EXPECT_EQ(Cell(0, L"CHK BANK"), "124906.78");
    // 80 + 15.00 + 25.00 = 120.00; the card purchases raise the card and leave the bank columns
    // alone.
    EXPECT_EQ(Cell(0, L"Visa"), "120.00");
    EXPECT_EQ(Cell(0, L"MM BANK"), "1900.00");

    // The closing stored for February is the text of row 0.
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/regcolumn/Feb"), "2684.50");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/bankcolumn/Feb"), "124906.78");
    // The following month is not filled in ahead of time.
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/bankcolumn/Mar"), "0");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[2]/regcolumn/Feb"), "0");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[2]/bankcolumn/Feb"), "2000");
    EXPECT_EQ(Text(L"//name[@id='Second Bank']/account[1]/regcolumn/Feb"), "2000.00");
    EXPECT_EQ(Text(L"//financial-institution[@id='creditcards']/names/name[@id='Visa']/Feb"), "120.00");
    EXPECT_EQ(Text(L"//financial-institution[@id='creditcards']/names/name[@id='Amex']/Feb"), "0");

    // Groceries accumulates, so 20.00 and 30.00 give 50.00. Clothes does not: the later 25.00
    // replaces the earlier 15.00.
    EXPECT_EQ(Text(L"//name[@id='Groceries']/months/record[2]/amount"), "50.00");
    EXPECT_EQ(Text(L"//name[@id='Clothes']/months/record[2]/amount"), "25.00");
    EXPECT_EQ(Text(L"//income/name[@id='Salary']/months/record[2]/received"), "1500.00");
    // January's record must survive a recalculation of February.
    EXPECT_EQ(Text(L"//income/name[@id='Salary']/months/record[1]/received"), "1500.00");
    EXPECT_EQ(Text(L"//income/name[@id='Pension']/months/record[2]/received"), "0");
    // The draw is stored with six decimals, unlike the two decimals of posted amounts, and the
    // comparison is by text.
    EXPECT_EQ(Text(L"//rmd[@id='Doe']/group/account/currentdraw"), "12000.000000");
    EXPECT_EQ(g_strMonthNumber, "2");
    EXPECT_TRUE(seam.boxes.empty());

    // The closings must be in the file too, not only in the document in memory.
    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, g_strDataFilePath);
    EXPECT_EQ(Text(saved, L"//name[@id='First Bank']/account[1]/regcolumn/Feb"), "2684.50");
}

TEST_F(MonthRecalculation, EmptyMonthClosesWithItsOpeningTexts)
{
    ShowMonth(2);

    Recalculate();

    // With no lines the opening row is also row 0, so the closing copies its text. That is why
    // 1234.5 is stored and not 1234.50.
    ASSERT_EQ(g_grid.size(), 1u);
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/regcolumn/Feb"), "1234.5");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/bankcolumn/Feb"), "123456.78");
    EXPECT_EQ(Text(L"//financial-institution[@id='creditcards']/names/name[@id='Visa']/Feb"), "80");
}

TEST_F(MonthRecalculation, ShortOpeningRoundsHalfACentAwayFromZero)
{
    // 0.125 and 0.625 are exact in binary, so these are true halves. Rounding half to even would
    // give 0.12 and -0.62; the expected 0.13 and -0.63 move away from zero.
    g_pYearDoc->selectSingleNode(L"//name[@id='First Bank']/account[1]/regcolumn/Jan")->PutText(L"0.125");
    g_pYearDoc->selectSingleNode(L"//name[@id='First Bank']/account[1]/bankcolumn/Jan")->PutText(L"-0.625");
    ShowMonth(2);

    Recalculate();

    EXPECT_EQ(Cell(0, L"CHK REG"), "0.13");
    EXPECT_EQ(Cell(0, L"CHK BANK"), "-0.63");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/regcolumn/Feb"), "0.13");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/bankcolumn/Feb"), "-0.63");
}

TEST_F(MonthRecalculation, StoredShortOpeningIsReadBackTheNextMonth)
{
    ShowMonth(2);
    // February has to be closed before March is shown, because March opens from the closing stored
    // here.
    Recalculate();
    ShowMonth(3);

    Recalculate();

    // The short text 1234.5 written by one month must be readable as the opening of the next and
    // come out unchanged.
    EXPECT_EQ(Cell(0, L"CHK REG"), "1234.5");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/regcolumn/Mar"), "1234.5");
}

struct FailureCase {
    const char* name;
    // Texts given to nodes of January: no number, or numbers whose posting is not finite.
    std::vector<std::pair<const wchar_t*, const wchar_t*>> texts;
    // The default serves texts refused as numbers; cases that fail in another way bring their own
    // message.
    const char* error = "invalid stof argument";
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailingRecalculation : public RegisterEngineTest, public ::testing::WithParamInterface<FailureCase> {};

// Saves the document before and after a recalculation that throws, then compares the two files
// byte for byte. A record, closing or draw that was changed before the failure and not put back
// would show up.
TEST_P(FailingRecalculation, LeavesTheDocumentAsItWas)
{
    AddLines("January",
             {{.day = "5", .expense = "Groceries", .amount = "25.00", .category = "Household",
               .institution = "First Bank", .account = "Checking"},
              {.day = "4", .expense = "Groceries", .amount = "20.00", .category = "Household",
               .institution = "First Bank", .account = "Checking"},
              {.day = "3", .expense = "Salary", .amount = "700.00", .category = "Income", .institution = "First Bank",
               .account = "Checking", .type = "deposit"}});
    // The lines would make this 20.00 + 25.00 = 45.00. Starting from 99.00 makes a record that was
    // reset or partly summed visible.
    g_pYearDoc->selectSingleNode(L"//name[@id='Groceries']/months/record[1]/amount")->PutText(L"99.00");
    // The bad texts go in before the first save, so they are in both files and do not count as a
    // difference.
    for (const auto& [node, text] : GetParam().texts) g_pYearDoc->selectSingleNode(node)->PutText(text);
    const std::filesystem::path before = folder.path() / "before.xml";
    g_pYearDoc->save(_variant_t(before.string().c_str()));

    // Loading stays outside the try block, so only an error from the recalculation itself counts
    // as the expected one.
    list.LoadMonthGrid(g_strMonthName);
    try {
        list.RecalcMonth(g_strMonthName);
        // Records a failure without leaving the test, so the files are still compared.
        ADD_FAILURE() << "the recalculation went through";
    } catch (const std::logic_error& error) {
        // The logic_error handler takes both invalid_argument and out_of_range, so the text is
        // what tells the failures apart.
        EXPECT_STREQ(error.what(), GetParam().error);
    }
    // Writes the document in memory over the data file, through the same save() as the first copy,
    // so equal documents give equal bytes.
    g_pYearDoc->save(_variant_t(g_strDataFilePath));

    EXPECT_EQ(ReadBytes(g_strDataFilePath.GetString()), ReadBytes(before));
}

// XPath counts from 1, so item[1] is the newest line. It is posted last, when the older lines have
// already changed balances and records.
const wchar_t* const kNewestAmount = L"//cofrin/register/month[@month='January']/item[1]/debit";
// January's register balance starts from this text; there is no earlier month in the year to take
// it from.
const wchar_t* const kCheckingOpening = L"//name[@id='First Bank']/account[1]/regcolumn/lastyearclosing";
// The largest finite double. Twice this value, or its negative less this value, is infinite.
const wchar_t* const kLargest = L"1.7976931348623157e308";

// The failures come at different depths: while a text is read (abc, inf, 0x1A, 1e400), while a
// balance or pending amount is formed, and in the draws. The two 1.79e308 incomes are each valid
// and only their sum is infinite.
INSTANTIATE_TEST_SUITE_P(
    HalfWay, FailingRecalculation,
    ::testing::Values(FailureCase{"AmountOfTheNewestLine", {{kNewestAmount, L"abc"}}},
                      // Fails in the distribution draws, after the closings were written.
                      FailureCase{"IncomeOfADistribution", {{L"//income/name[@id='IRA']/months/record[12]/received", L"abc"}}},
                      FailureCase{"InfiniteAmount", {{kNewestAmount, L"inf"}}},
                      FailureCase{"HexadecimalAmount", {{kNewestAmount, L"0x1A"}}},
                      FailureCase{"AmountPastTheLargestNumber", {{kNewestAmount, L"1e400"}}, "stof argument out of range"},
                      // Without a pending column, whose difference would refuse so many dollars first.
                      FailureCase{"BalancePastTheLargestNumber",
                                  {{L"//name[@id='First Bank']/account[1]/outstanding", L"0"},
                                   {kCheckingOpening, L"-1.7976931348623157e308"}, {kNewestAmount, kLargest}},
                                  "amount is not finite"},
                      FailureCase{"PendingOfTooManyDollars", {{kCheckingOpening, L"1e16"}}, "amount has too many dollars"},
                      FailureCase{"DistributionDrawPastTheLargestNumber",
                                  {{L"//income/name[@id='IRA']/months/record[11]/received", kLargest},
                                   {L"//income/name[@id='IRA']/months/record[12]/received", kLargest}},
                                  "amount is not finite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthRecalculation, TransferReachingWithAPositiveAmountStillMovesFromTheFromAccount)
{
    // The info and accumulate children name the receiving institution and account. Household has
    // no expense called move, so the normal pass reports the line and moves nothing.
    AddLines("January", {{.day = "8", .expense = "move", .amount = "200.00", .category = "Household",
                          .institution = "First Bank", .account = "Checking", .info = "Second Bank",
                          .accumulate = "Money Market"}});
    seam.Answer(IDOK);
    Recalculate();
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].caption, "Name of expense on line 1 not found ");

    // Called directly, because the pass above did not get as far as a transfer. A positive 200.0
    // must still lower Checking from 500.10 to 300.10 and raise the Money Market bank balance from
    // 900 to 1100.00.
    list.PostTransfer(0, 200.0);

    EXPECT_EQ(Cell(0, L"CHK REG"), "300.10");
    EXPECT_EQ(Cell(0, L"MM BANK"), "1100.00");
}

TEST_F(MonthRecalculation, BlankBankCellOfTheNewestRowKeepsTheStoredClosing)
{
    ShowMonth(2);
    Recalculate();
    const int bankColumn = list.GetRegisterColumn(L"CHK BANK");
    // Only the grid is altered after the recalculation, so the document still holds the closing
    // stored by that pass.
    g_grid[0][bankColumn] = " ";
    g_grid[0][list.GetRegisterColumn(L"CHK REG")] = "777.00";
    seam.Answer(IDOK);

    // Called alone, since a full recalculation would compute the two altered cells again.
    list.CloseMonthBalances();

    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "bogus bank closing");
    // A blank cell is no balance: it is reported and the stored text stays. The register cell
    // beside it is still written as 777.00, so one bad column does not stop the other.
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/bankcolumn/Feb"), "123456.78");
    EXPECT_EQ(Text(L"//name[@id='First Bank']/account[1]/regcolumn/Feb"), "777.00");
}

TEST_F(MonthRecalculation, DistributionWithoutItsIncomeSourceIsReportedOnce)
{
    g_pYearDoc->selectSingleNode(L"//rmd[@id='Doe']/group/account/accountname")->PutText(L"Annuity");
    IXMLDOMNodePtr group = g_pYearDoc->selectSingleNode(L"//rmd[@id='Doe']/group");
    // The clone is taken after the rename and so carries Annuity too; the next step gives it the
    // name IRA, which does have an income entry.
    IXMLDOMNodePtr second = group->GetChild(1)->cloneNode(true);
    second->GetChild(0)->PutText(L"IRA");
    group->appendChild(second);
    seam.Answer(IDOK);

    Recalculate();

    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "The RMD income Annuity is not found");
    // The added account is child 2 of the group. Its 0 shows that no draw was worked out for it,
    // although its own income exists: the missing source before it ended the step.
    EXPECT_EQ(BstrToAnsi(group->GetChild(2)->GetChild(3)->GetText()), "0");
}

TEST_F(MonthRecalculation, InstitutionsAreBanksCardsAndTheCardGroup)
{
    // A bank, a single card and the card group all count as institutions. The comparison takes the
    // whole name and respects case, so creditcard and first bank are both unknown, and so is an
    // empty name.
    EXPECT_TRUE(list.InstitutionExists("First Bank"));
    EXPECT_TRUE(list.InstitutionExists("Visa"));
    EXPECT_TRUE(list.InstitutionExists("creditcards"));
    EXPECT_FALSE(list.InstitutionExists("creditcard"));
    EXPECT_FALSE(list.InstitutionExists("first bank"));
    EXPECT_FALSE(list.InstitutionExists(""));
}
