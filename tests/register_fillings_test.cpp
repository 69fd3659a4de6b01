// Filling a register line from an Expense-cell pick: an expense with its month record, a
// customer with a revenue entry, an income source, or a transfer entered in its dialog.

#include "tests/RegisterActionsFixture.h"

#include "register/TransferDlg.h"
#include "tests/ExpenseDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include <QTreeWidget>

namespace {

// Categories and expenses in the expense picker's tree.
constexpr int kHousehold = 0;
// Positions below the category, counted from 0. The three behave differently when picked: Rent is
// recurring and paid by check, Groceries accumulates, and Internet is recurring but automatic.
constexpr int kRent = 0;
constexpr int kGroceries = 1;
constexpr int kInternet = 2;

// Shared steps for filling a line through the dialogs that a click on its Expense cell opens. Rows
// passed to the helpers count from 0 as in g_grid, while SavedLine counts from 1, so row 0 is
// checked as SavedLine(1) and the deposit line, row 7, as SavedLine(8).
class FillingTest : public RegisterActionsTest {
protected:
    // Left-clicks a line's Expense cell and picks from the expense picker.
    void PickExpense(RequestRecordingWindow& window, int row, int expense)
    {
        // The handler has to be queued before the click, because the click itself opens the dialog
        // that the handler then drives.
        InNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(static_cast<CExpenseDlg&>(dialog).m_nMode, CExpenseDlg::kModePickExpense);
            ExpenseDialogTest::ClickExpense(dialog, kHousehold, expense);
        });
        LeftClick(window, row, g_colExpense);
    }

    // Left-clicks a receivable line's Expense cell and picks a customer.
    void PickCustomer(RequestRecordingWindow& window, int row, int customer)
    {
        InNextDialog([&](CDialog& dialog) {
            // Item views take mouse events on their viewport, and visualItemRect answers in the
            // same coordinates, so the click lands on the customer's own item. Customers are the
            // top-level items, counted from 0.
            auto* tree = dialog.m_hWnd->findChild<QTreeWidget*>();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(tree->topLevelItem(customer)).center());
        });
        LeftClick(window, row, g_colExpense);
    }

    // Left-clicks the deposit line's Expense cell and acts in the income picker.
    void OnIncomePicker(RequestRecordingWindow& window, const std::function<void(CDialog&)>& act)
    {
        InNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(static_cast<CExpenseDlg&>(dialog).m_nMode, CExpenseDlg::kModePickIncome);
            act(dialog);
        });
        LeftClick(window, 7, g_colExpense);
    }

    // Picks the word "transfer" for the deposit line and acts in the transfer dialog.
    void OnTransferDialog(RequestRecordingWindow& window, const std::function<void(CDialog&)>& act)
    {
        // Two dialogs open one after the other from a single click, so two handlers are queued in
        // that order: row 1 of the income picker is the word "transfer", and picking it brings up
        // the second dialog.
        InNextDialog([](CDialog& dialog) {
            ExpenseDialogTest::ClickMonthRow(dialog, 1);
        });
        InNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetTemplateId(), static_cast<UINT>(IDD_TRANSFER));
            act(dialog);
        });
        LeftClick(window, 7, g_colExpense);
    }

public:
    // Child k of an expense's record of a month (1 = January) in the shown year.
    static void SetRecordChild(const char* expense, int month, int k, const char* text)
    {
        // Changes the year in memory and not the file; the new text reaches the file with the save
        // that a later pick causes. Child 7 of the expense holds its month records, of which these
        // tests use child 1 as amount, 2 as date paid and 4 as status. It is public because the
        // case lambdas outside the class call it through a FillingTest reference.
        IXMLDOMNodePtr entry = g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category/names/name[@id=$name]",
                                                            {{"name", Utf8ToWide(expense)}});
        entry->GetChild(7)->GetChild(month - 1)->GetChild(k)->PutText(Utf8ToWide(text));
    }
};

// One state of February's record and what a pick of Rent in March makes of it. The file and the
// grid have separate expectations because they can differ: with February settled, the file's Info
// holds month 3 while the cell still shows 3/5/2025.
struct RecurringCase {
    const char* name;
    std::function<void(FillingTest&)> before; // in the shown year, before the pick
    const char* info;                         // the line's child 9 in the file
    const char* infoCell;                     // what the Info cell shows until the grid is rebuilt
    const char* februaryPaid;                 // February's date paid and status afterwards
    const char* februaryStatus;
};

// GoogleTest prints a parameter through this operator; without it a failing case would be shown as
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RecurringCase& c) { return out << c.name; }

class RecurringExpense : public FillingTest, public ::testing::WithParamInterface<RecurringCase> {};

TEST_P(RecurringExpense, MakesACheckThatPaysTheRecordBeforeTheMonthUnlessThatOneIsSettled)
{
    const RecurringCase& c = GetParam();
    OnMarch([&](RequestRecordingWindow& window) {
        // Has to run in here, once March is shown, and ahead of the pick, which chooses the month
        // to pay from the records as they stand.
        c.before(*this);
        PickExpense(window, 0, kRent);
        EXPECT_EQ(g_grid[0][static_cast<size_t>(g_colInfo)], c.infoCell);
        EXPECT_EQ(window.m_list.m_nHighlightRow, 0) << "the filled line is highlighted";
        EXPECT_TRUE(DeliveredRequests(window).empty());
    });
    // The debit line on day 14 keeps its day, bank and account; name, amount, category, status,
    // Info and both type fields come from the pick.
    EXPECT_EQ(SavedLine(1), (std::vector<CString>{"14", "Rent", "1200.00", "", "Household", "pending", "", "First Bank",
                                                  "Checking", c.info, "recurring", "check"}));
    // An unsettled February takes the payment date and turns pending. In the other two cases these
    // values must be the ones the record had before the pick.
    EXPECT_EQ(SavedRecordChild("Rent", 2, 2), c.februaryPaid);
    EXPECT_EQ(SavedRecordChild("Rent", 2, 4), c.februaryStatus);
    EXPECT_EQ(SavedRecordChild("Rent", 3, 2), "3/1/2025") << "the month's own record is left alone";
}

// Either sign is enough to settle February. FebruaryPaid has a date while its status is still
// "notpaid", and FebruaryNoEntry has the status "no entry" while its date is still "0". Both then
// give Info 3 for March in place of 2.
INSTANTIATE_TEST_SUITE_P(
    Februaries, RecurringExpense,
    ::testing::Values(RecurringCase{"FebruaryUnpaid", [](FillingTest&) {}, "2", "2", "3/5/2025", "pending"},
                      RecurringCase{"FebruaryPaid", [](FillingTest& t) { t.SetRecordChild("Rent", 2, 2, "2/3/2025"); },
                                    "3/5/2025", "3", "2/3/2025", "notpaid"},
                      RecurringCase{"FebruaryNoEntry", [](FillingTest& t) { t.SetRecordChild("Rent", 2, 4, "no entry"); },
                                    "3/5/2025", "3", "0", "no entry"}),
    [](const ::testing::TestParamInfo<RecurringCase>& info) { return std::string(info.param.name); });

TEST_F(FillingTest, ARecurringExpenseInJanuaryMarksJanuary)
{
    OnMarch([&](RequestRecordingWindow& window) {
        // Puts January in the unpaid state first, so that the date and status found afterwards can
        // come only from the pick.
        SetRecordChild("Rent", 1, 2, "0");
        SetRecordChild("Rent", 1, 4, "notpaid");
        Command(window, IDC_JANUARY);
        PickExpense(window, 0, kRent);
    });
    // January has no earlier month in the year to fall back on, so Info names month 1 and
    // January's own record is marked.
    const IXMLDOMNodePtr line = Saved()->selectSingleNode(L"//cofrin/register/month[@month='January']/item");
    EXPECT_EQ(BstrToAnsi(line->GetChild(LineChild::kInfo)->GetText()), "1");
    EXPECT_EQ(BstrToAnsi(line->GetChild(LineChild::kTypeOfEntry)->GetText()), "check");
    EXPECT_EQ(SavedRecordChild("Rent", 1, 2), "3/5/2025");
    EXPECT_EQ(SavedRecordChild("Rent", 1, 4), "pending");
}

TEST_F(FillingTest, AnAccumulatingExpenseEmptiesTheAmountAndDatesOnlyACheckLine)
{
    OnMarch([&](RequestRecordingWindow& window) {
        PickExpense(window, 5, kGroceries);
        // The emptied amount is a single space in the grid but an empty text in the file, as the
        // saved line below shows.
        EXPECT_EQ(g_grid[5][static_cast<size_t>(g_colAmount)], " ");
        PickExpense(window, 0, kGroceries);
    });
    // Row 5 was already a check line, so its Info gets the date 3/5/2025. Row 0, filled from the
    // same expense, is a debit line and gets neither a date nor a new type of entry.
    EXPECT_EQ(SavedLine(6), (std::vector<CString>{"9", "Groceries", "", "", "Household", "", "", "creditcards", "Visa",
                                                  "3/5/2025", "accumulate", "check"}));
    EXPECT_EQ(SavedLine(1).at(LineChild::kInfo), "") << "a debit line keeps its Info";
    EXPECT_EQ(SavedLine(1).at(LineChild::kTypeOfEntry), "debit");
}

TEST_F(FillingTest, AnAutomaticExpenseGivesTheLineItsKindAndTheRecordItsAmount)
{
    OnMarch([&](RequestRecordingWindow& window) {
        PickExpense(window, 0, kInternet);
        // The cell must already show the new kind while the window is open, not just after the
        // month is loaded again.
        EXPECT_EQ(Look(window, 0, g_colTypeofentry).text, "auto");
    });
    EXPECT_EQ(SavedLine(1), (std::vector<CString>{"14", "Internet", "60.00", "", "Household", "", "", "First Bank",
                                                  "Checking", "", "recurring", "auto"}));
    // Unlike a recurring check, which pays the month before, an automatic expense works on the
    // shown month: March's record receives the line's 60.00 and stays "notpaid".
    EXPECT_EQ(SavedRecordChild("Internet", 3, 1), "60.00");
    EXPECT_EQ(SavedRecordChild("Internet", 3, 4), "notpaid");
}

// A way to end the expense picker without an expense, the mouse button that opened it, and the
// requests the window should then receive.
struct NoExpenseCase {
    const char* name;
    std::function<void(CDialog&)> act;
    Qt::MouseButton button;
    std::vector<int> requests;
};

std::ostream& operator<<(std::ostream& out, const NoExpenseCase& c) { return out << c.name; }

class NoExpensePicked : public FillingTest, public ::testing::WithParamInterface<NoExpenseCase> {};

TEST_P(NoExpensePicked, LeavesTheLineAndOnlyTheRightClickAsksForTheUpdate)
{
    const NoExpenseCase& c = GetParam();
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        // The bytes are taken after March is shown and right before the click, so a difference at
        // the end can come only from the click.
        before = ReadBytes(YearFile());
        InNextDialog([&](CDialog& dialog) {
            c.act(dialog);
        });
        QTest::mouseClick(View(window)->viewport(), c.button, {}, CellCentre(window, 0, g_colExpense));
        // A row index of -1 means that no line is highlighted, in contrast to a successful pick,
        // which highlights the filled one.
        EXPECT_EQ(window.m_list.m_nHighlightRow, -1);
        EXPECT_EQ(DeliveredRequests(window), c.requests);
    });
    // Comparing inside EXPECT_TRUE keeps two whole files out of the message when the test fails.
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

// Pressing OK with just a category selected counts as picking nothing, the same as Cancel. The
// right-click case ends in Escape and is the one that expects IDC_UPDATE.
INSTANTIATE_TEST_SUITE_P(
    Ends, NoExpensePicked,
    ::testing::Values(
        NoExpenseCase{"LeftCancel", [](CDialog& d) { RegisterActionsTest::Click(d, IDC_EXPENSE_CANCEL); }, Qt::LeftButton, {}},
        NoExpenseCase{"LeftCategoryOnly",
                      [](CDialog& d) {
                          ExpenseDialogTest::ClickCategory(d, kHousehold);
                          RegisterActionsTest::Click(d, IDC_EXPENSE_OK);
                      },
                      Qt::LeftButton, {}},
        NoExpenseCase{"RightEscape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, Qt::RightButton,
                      {IDC_UPDATE}}),
    [](const ::testing::TestParamInfo<NoExpenseCase>& info) { return std::string(info.param.name); });

TEST_F(FillingTest, AnExpensePickedByARightClickFillsTheLineWithoutARequest)
{
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog([&](CDialog& dialog) {
            ExpenseDialogTest::ClickExpense(dialog, kHousehold, kInternet);
        });
        // The update request belongs to a right click that ends without a pick; once an expense is
        // chosen, the right click behaves like the left one and sends nothing.
        RightClick(window, 1, g_colExpense);
        EXPECT_TRUE(DeliveredRequests(window).empty());
    });
    EXPECT_EQ(SavedLine(2).at(LineChild::kExpense), "Internet");
}

TEST_F(FillingTest, EachReceivableLineIsLinkedToOneEntryOfItsCustomer)
{
    OnMarch([&](RequestRecordingWindow& window) {
        // Rows 8 and 9 both go to Acme Corp, then row 8 is moved to Bolt Ltd. The move has to take
        // the old link away as well as make a new one.
        PickCustomer(window, 8, 0);
        PickCustomer(window, 9, 0);
        EXPECT_EQ(g_grid[8][static_cast<size_t>(g_colInfo)], "17");
        PickCustomer(window, 8, 1);
    });
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", "7", "5", "10"}));
    EXPECT_EQ(SavedRevenueLines("Bolt Ltd"), (std::vector<CString>{"DUMMY", "9"}));
    // Info follows the customer too: it was 17 while the line belonged to Acme Corp and is 23
    // after the move.
    EXPECT_EQ(SavedLine(9), (std::vector<CString>{"3", "Bolt Ltd", "", "", "Receivables", "", "", "Credit Union",
                                                  "Savings", "23", "", "receivable"}));
    EXPECT_EQ(SavedLine(10).at(LineChild::kExpense), "Acme Corp");
    // Finds the entry by customer, month and line number together, then checks that linking it
    // also filled in its date.
    const IXMLDOMNodePtr entry =
        Saved()->selectSingleNode(L"//cofrin/receivables/name[@id='Bolt Ltd']/months/March/revenue[line='9']/datepaid");
    EXPECT_EQ(BstrToAnsi(entry->GetText()), "3/5/2025");
}

TEST_F(FillingTest, AnIncomeSourceMakesTheDepositLineThenAsksForARefresh)
{
    OnMarch([&](RequestRecordingWindow& window) {
        OnIncomePicker(window, [](CDialog& d) { ExpenseDialogTest::ClickMonthRow(d, 0); });
        // An income pick ends in a refresh request and no highlighted row, the reverse of an
        // expense pick, which highlights its row and requests nothing.
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_REFRESH});
        EXPECT_EQ(window.m_list.m_nHighlightRow, -1);
    });
    // The source supplies name, amount and the category Income, and the type of entry becomes
    // "deposit"; day, bank and account belong to the line.
    EXPECT_EQ(SavedLine(8), (std::vector<CString>{"5", "IRA Distribution", "325.00", "", "Income", "", "", "First Bank",
                                                  "Checking", "", "", "deposit"}));
}

TEST_F(FillingTest, AnIncomePickerEndedWithoutANameLeavesTheLine)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        // OK is pressed with no row selected, so there is no name to apply: the file stays the
        // same and no refresh is requested.
        OnIncomePicker(window, [](CDialog& d) { RegisterActionsTest::Click(d, IDC_EXPENSE_OK); });
        EXPECT_TRUE(DeliveredRequests(window).empty());
    });
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

TEST_F(FillingTest, TheWordTransferOpensTheTransferDialogWhoseSidesFillTheLine)
{
    OnMarch([&](RequestRecordingWindow& window) {
        OnTransferDialog(window, [](CDialog& dialog) {
            // Choosing an institution refills the account list with that institution's accounts,
            // so it has to come before the account. Going from Credit Union to First Bank shows
            // that the list is replaced and not added to: Savings is gone and Checking is alone.
            Choose(dialog, IDC_TRANSFER_FROM_INSTITUTION, "Credit Union");
            EXPECT_EQ(ComboItems(dialog, IDC_TRANSFER_FROM_ACCOUNT), std::vector<CString>{"Savings"});
            Choose(dialog, IDC_TRANSFER_FROM_INSTITUTION, "First Bank");
            EXPECT_EQ(ComboItems(dialog, IDC_TRANSFER_FROM_ACCOUNT), std::vector<CString>{"Checking"});
            Choose(dialog, IDC_TRANSFER_FROM_ACCOUNT, "Checking");
            Choose(dialog, IDC_TRANSFER_TO_INSTITUTION, "Credit Union");
            Choose(dialog, IDC_TRANSFER_TO_ACCOUNT, "Savings");
            // The receiving side still offers both institutions, including the one already chosen
            // as the source.
            EXPECT_EQ(ComboItems(dialog, IDC_TRANSFER_TO_INSTITUTION), (std::vector<CString>{"Credit Union", "First Bank"}));
            Type(dialog, IDC_TRANSFER_AMOUNT, "100");
            Click(dialog, IDC_TRANSFER_PERFORM);
        });
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_REFRESH});
    });
    // The source fills the line's own bank and account, children 7 and 8, and the destination goes
    // into 9 and 10, where other kinds of line keep Info and type. The amount is stored as typed,
    // "100", without added decimals.
    EXPECT_EQ(SavedLine(8), (std::vector<CString>{"5", "transfer", "100", "", "", "", "", "First Bank", "Checking",
                                                  "Credit Union", "Savings", "deposit"}));
}

struct TransferEndCase {
    const char* name;
    std::function<void(CDialog&)> end;
};

std::ostream& operator<<(std::ostream& out, const TransferEndCase& c) { return out << c.name; }

// Runs the ways of leaving the transfer dialog without performing the transfer; both must leave
// the file byte for byte the same and send no refresh.
class TransferNotPerformed : public FillingTest, public ::testing::WithParamInterface<TransferEndCase> {};

TEST_P(TransferNotPerformed, LeavesTheLineAsItWas)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        OnTransferDialog(window, [](CDialog& dialog) {
            // Makes a choice first, so the dialog holds input that has to be dropped when it ends.
            Choose(dialog, IDC_TRANSFER_FROM_INSTITUTION, "First Bank");
            // GetParam is a static member, which is why this lambda can call it without capturing
            // the test.
            GetParam().end(dialog);
        });
        EXPECT_TRUE(DeliveredRequests(window).empty());
    });
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TransferNotPerformed,
    ::testing::Values(TransferEndCase{"Cancel", [](CDialog& d) { RegisterActionsTest::Click(d, IDC_TRANSFER_CANCEL); }},
                      TransferEndCase{"Escape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }}),
    [](const ::testing::TestParamInfo<TransferEndCase>& info) { return std::string(info.param.name); });

TEST_F(FillingTest, ATransferAmountThatIsNoNumberKeepsTheDialogOpen)
{
    // Queues the reply to the notice about the amount; it has to be in place before the dialog
    // raises that box.
    seam.Answer(IDOK);
    OnMarch([&](RequestRecordingWindow& window) {
        OnTransferDialog(window, [](CDialog& dialog) {
            // "lots" is refused with a notice and the dialog stays open, so the amount can be
            // corrected in place; 12.50 then goes through with Enter.
            Type(dialog, IDC_TRANSFER_AMOUNT, "lots");
            Click(dialog, IDC_TRANSFER_PERFORM);
            EXPECT_FALSE(dialog.IsModalEnded());
            Type(dialog, IDC_TRANSFER_AMOUNT, "12.50");
            QTest::keyClick(dialog.m_hWnd, Qt::Key_Return);
            EXPECT_TRUE(dialog.IsModalEnded()) << "Enter performs the transfer";
        });
    });
    // Another box comes before the notice, which is why the notice is entry 1 of two.
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, AmountNotice("ENTER AMOUNT TO TRANSFER", "lots"));
    EXPECT_EQ(SavedLine(8).at(LineChild::kDebit), "12.50");
}

// A name that the year does not hold, given straight to the list's own fill method with no picker
// in between.
struct NotFoundCase {
    const char* name;
    std::function<void(CListCtrlEx&)> fill;
};

std::ostream& operator<<(std::ostream& out, const NotFoundCase& c) { return out << c.name; }

class FillingFromNothing : public FillingTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(FillingFromNothing, ShowsTheCaptionOnlyNoticeAndWritesNothing)
{
    seam.Answer(IDOK);
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        // This must be a copy: a reference to g_grid[0] would be compared with itself and could
        // never show a change.
        const GridRow shown = g_grid[0];
        GetParam().fill(window.m_list);
        EXPECT_EQ(g_grid[0], shown);
    });
    ASSERT_EQ(seam.boxes.size(), 2u);
    // The whole message is in the caption and the text is empty. The same caption serves for a
    // missing expense, customer or income source.
    EXPECT_EQ(seam.boxes[1].caption, "expense not found");
    EXPECT_EQ(seam.boxes[1].text, "");
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

// Rent exists, but under Household, so the Credit Cards case shows that category and expense have
// to match together; finding the name somewhere in the year is not enough.
INSTANTIATE_TEST_SUITE_P(
    Sources, FillingFromNothing,
    ::testing::Values(
        NotFoundCase{"UnknownExpense", [](CListCtrlEx& l) { l.ApplyExpense(0, g_colExpense, L"Household", L"Water"); }},
        NotFoundCase{"UnknownCategory", [](CListCtrlEx& l) { l.ApplyExpense(0, g_colExpense, L"Garden", L"Rent"); }},
        NotFoundCase{"ExpenseOfAnotherCategory", [](CListCtrlEx& l) { l.ApplyExpense(0, g_colExpense, L"Credit Cards", L"Rent"); }},
        NotFoundCase{"UnknownCustomer", [](CListCtrlEx& l) { l.ApplyReceivable(0, g_colExpense, L"Nobody"); }},
        NotFoundCase{"UnknownIncome", [](CListCtrlEx& l) { l.ApplyIncome(0, g_colExpense, "Salary"); }}),
    [](const ::testing::TestParamInfo<NotFoundCase>& info) { return std::string(info.param.name); });

} // namespace
