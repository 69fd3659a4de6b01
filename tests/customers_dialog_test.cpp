// The customers dialog on a year with three customers, opened from the real main window.

#include "tests/MainWindowFixture.h"

#include "core/Conversions.h"
#include "records/ReceivablesDlg.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {


// In the order of the fixture file. The position in this list is the index that ClickCustomer
// takes.
const std::vector<CString> kCustomers = {"Acme Corp", "Baker's Dozen", "City Hall"};

// Starts every test on a fresh year file and gives the helpers that drive the dialog with real
// clicks and read the saved result back. Helpers for the dialog are public and static, because the
// case tables call them from lambdas outside the class.
class CustomersDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/customers-year.xml");
        // One answer serves one start of the main window, so a test that starts it twice has to
        // queue another.
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Runs `inside` in the dialog opened by Manage > Receivables.
    void InManageDialog(const std::function<void(CReceivablesDlg&)>& inside)
    {
        RunMainWindow([&](CCofrinDlg& window) {
            // The action must be in place before the command below opens the dialog. The cast
            // holds because that command opens the customers dialog.
            seam.ActInNextDialog([&](CDialog& dialog) {
                Show(dialog);
                inside(static_cast<CReceivablesDlg&>(dialog));
                // A test may leave the dialog open; it is then cancelled here so that the window
                // can go on and end.
                if (!dialog.IsModalEnded()) Press(dialog, IDC_RECEIVABLES_CANCEL);
            });
            Command(window, ID_MANAGE_RECEIVABLES);
        });
    }

    // Loads a new document from disk, independent of the one the program holds in memory, so the
    // checks see what was really written.
    static IXMLDOMDocumentPtr Saved(const fs::path& file)
    {
        auto year = std::make_shared<IXMLDOMDocument>();
        year->load(file.string().c_str());
        return year;
    }
    IXMLDOMDocumentPtr Saved() const { return Saved(YearFile()); }

    // The names come in document order, so a comparison of the lists checks the order of the
    // customers too.
    static std::vector<CString> CustomerNames(const IXMLDOMDocumentPtr& year)
    {
        std::vector<CString> names;
        for (const IXMLDOMNodePtr& customer : year->selectNodes(L"//cofrin/receivables/name"))
            names.push_back(BstrToAnsi(customer->GetAttribute(L"id")));
        return names;
    }

    // Children 1 to 4 of every revenue entry of a customer's month, "line amount paid due status".
    static std::vector<std::string> Entries(const IXMLDOMDocumentPtr& year, const char* customer, const wchar_t* month)
    {
        std::vector<std::string> entries;
        // The name is passed as a variable and not built into the query, since the apostrophe in
        // "Baker's Dozen" would end a quoted text there.
        const IXMLDOMNodePtr node = year->selectSingleNode(L"//cofrin/receivables/name[@id=$name]",
                                                           {{"name", Utf8ToWide(customer)}});
        // A month is an element named after itself, so its name can be part of the path. A
        // customer or month that is not found gives an empty list, which looks the same as a month
        // without entries.
        const IXMLDOMNodePtr monthNode = node ? node->selectSingleNode(L"months/" + std::wstring(month)) : nullptr;
        for (const IXMLDOMNodePtr& entry : monthNode ? monthNode->GetChildNodes() : IXMLDOMNodeList()) {
            std::string text;
            // Joins children 0 to 4 with blanks, for example "9 80.00 3/20/2025 3/20/2025
            // cleared".
            for (int k = 0; k <= 4; ++k) text += (k ? " " : "") + WideToUtf8(entry->GetChild(k)->GetText());
            entries.push_back(text);
        }
        return entries;
    }

public:

    static QTreeWidget* Tree(CDialog& dialog)
    {
        return dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_RECEIVABLES_TREE)->m_hWnd);
    }
    static std::vector<CString> TreeTexts(CDialog& dialog)
    {
        std::vector<CString> texts;
        for (int i = 0; i < Tree(dialog)->topLevelItemCount(); ++i)
            texts.push_back(CString(Tree(dialog)->topLevelItem(i)->text(0).toStdString()));
        return texts;
    }
    // Clicks the centre of the item's row in the coordinates of the viewport. The dialog must be
    // shown first, so that the rows have their places.
    static void ClickCustomer(CDialog& dialog, int index)
    {
        QTreeWidget* tree = Tree(dialog);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(index)).center());
    }
    // Aims three pixels above the lower edge of the tree, which is empty ground as long as the few
    // customers do not fill it.
    static void ClickBelowTheCustomers(CDialog& dialog)
    {
        QTreeWidget* tree = Tree(dialog);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    }

    // The row of the month list that shows the first revenue entry of `month`.
    static int EntryRowOf(CReceivablesDlg& dialog, const char* month)
    {
        // A month has a row with its name, and its entries follow in the rows below, so the first
        // entry is one row further. The month must have an entry: for an empty one, such as July
        // of Baker's Dozen, the row below belongs to the next month.
        for (int row = 0; row < dialog.m_monthList.GetItemCount(); ++row)
            if (dialog.m_monthList.GetItemText(row, 0) == month) return row + 1;
        ADD_FAILURE() << "no month row " << month;
        return -1;
    }
    static void ClickRow(CReceivablesDlg& dialog, int row)
    {
        auto* view = static_cast<ListView*>(dialog.m_monthList.m_hWnd);
        // Scrolling comes before the measuring, because it moves the cell and a click can hit only
        // a visible row.
        dialog.m_monthList.EnsureVisible(row, FALSE);
        CRect cell;
        dialog.m_monthList.GetSubItemRect(row, 1, LVIR_LABEL, cell);
        // The cell's centre is turned from coordinates of the list into those of its viewport,
        // which is what mouseClick expects. With a viewport at (1, 24), the point (60, 50) becomes
        // (59, 26).
        const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - view->viewport()->pos();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    }
    // Replaces the whole text of the control at once; no keys are pressed.
    static void Type(CDialog& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
    static void ChooseStatus(CReceivablesDlg& dialog, const char* status)
    {
        // Takes the entry whose text matches exactly. Without a match the selection stays as it
        // was.
        for (int i = 0; i < dialog.m_entryStatus.GetCount(); ++i) {
            CString entry;
            dialog.m_entryStatus.GetLBText(i, entry);
            if (entry == status) dialog.m_entryStatus.SetCurSel(i);
        }
    }
};

// One way to leave the dialog in pick mode: what the user does, the text the dialog leaves behind
// and the code DoModal returns.
struct PickCase {
    const char* name;
    std::function<void(CDialog&)> act;
    const char* result;
    int ended;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) { return out << c.name; }

class PickACustomer : public CustomersDialogTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickACustomer, LeavesTheCustomerOrNoSelection)
{
    const PickCase& c = GetParam();
    CString result;
    int ended = 0;
    RunMainWindow([&](CCofrinDlg&) {
        // The test makes this dialog itself instead of using a command, because it has to set the
        // mode before DoModal and read the result afterwards.
        CReceivablesDlg dialog;
        dialog.m_nMode = CReceivablesDlg::kModePick;
        seam.ActInNextDialog([&](CDialog& shown) {
            Show(shown);
            EXPECT_EQ(shown.GetWindowText(), "SELECT A CUSTOMER TO ADD TO THE EXPENSE ITEM CELL SELECTED");
            c.act(shown);
            // Presses OK if the action did not end the dialog, so the case with an empty action
            // shows what OK alone does.
            if (!shown.IsModalEnded()) Press(shown, IDC_RECEIVABLES_OK);
        });
        ended = dialog.DoModal();
        result = dialog.m_strResult;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ended, c.ended);
}

// IDOK does not prove that a customer was picked: OK without a click also returns it, with
// "noselection" as the text. A caller has to look at the text as well.
INSTANTIATE_TEST_SUITE_P(
    Ways, PickACustomer,
    ::testing::Values(
        PickCase{"ClickOnACustomer",
                 [](CDialog& d) {
                     CustomersDialogTest::ClickCustomer(d, 1);
                     EXPECT_TRUE(d.IsModalEnded()) << "a click picks at once";
                 },
                 "Baker's Dozen", IDOK},
        PickCase{"ClickBelowTheCustomersThenOk", [](CDialog& d) {
                     CustomersDialogTest::ClickBelowTheCustomers(d);
                     EXPECT_FALSE(d.IsModalEnded());
                 }, "noselection", IDOK},
        PickCase{"OkAlone", [](CDialog&) {}, "noselection", IDOK},
        PickCase{"Cancel", [](CDialog& d) { CustomersDialogTest::Press(d, IDC_RECEIVABLES_CANCEL); }, "noselection", IDCANCEL},
        PickCase{"Escape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, "noselection", IDCANCEL}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Both ways of opening must lead to the same dialog in the same mode.
TEST_F(CustomersDialogTest, TheButtonAndTheMenuOpenTheManageModeWithItsTree)
{
    seam.Answer(IDOK); // no Google Drive, again
    for (const UINT command : {static_cast<UINT>(ID_MANAGE_RECEIVABLES), static_cast<UINT>(IDC_RECEIVABLE_BUTTON)}) {
        RunMainWindow([&](CCofrinDlg& window) {
            seam.ActInNextDialog([](CDialog& dialog) {
                EXPECT_EQ(dialog.GetWindowText(), "SELECT A CUSTOMER TO EDIT OR SELECT ADD NEW TO ADD A NEW CUSTOMER");
                EXPECT_EQ(TreeTexts(dialog), kCustomers);
                // isVisibleTo tells whether the control would be seen if the dialog were, so the
                // check does not depend on the dialog being on screen.
                EXPECT_FALSE(dialog.GetDlgItem(IDC_RECEIVABLES_MONTH_LIST)->m_hWnd->isVisibleTo(dialog.m_hWnd));
                EXPECT_FALSE(dialog.GetDlgItem(IDC_RECEIVABLES_NAME)->m_hWnd->isVisibleTo(dialog.m_hWnd));
                EXPECT_TRUE(dialog.GetDlgItem(IDC_RECEIVABLES_NUMBER)->m_hWnd->isVisibleTo(dialog.m_hWnd));
                Press(dialog, IDC_RECEIVABLES_CANCEL);
            });
            Command(window, command);
        });
    }
    // The record covers both runs: the main window and then the customers dialog, twice over, with
    // nothing else opened in between.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, 216, 102, 216}));
}

TEST_F(CustomersDialogTest, AClickLoadsTheCustomerAndAStoredBankThatIsNotListedStaysAsStored)
{
    std::string before;
    InManageDialog([&](CReceivablesDlg& dialog) {
        // Read once the program is running, so that only writes made from here on can count as a
        // change.
        before = ReadBytes(YearFile());
        ClickCustomer(dialog, 1);
        EXPECT_EQ(dialog.m_name.GetWindowText(), "Baker's Dozen");
        EXPECT_EQ(dialog.m_number.GetWindowText(), "18");
        EXPECT_EQ(dialog.m_institution.GetWindowText(), "Credit Union");
        EXPECT_EQ(dialog.m_account.GetWindowText(), "Savings");
        EXPECT_EQ(dialog.m_account.GetCount(), 1) << "only the bank's own accounts";
        EXPECT_EQ(dialog.m_amount.GetWindowText(), "75.00");

        ClickCustomer(dialog, 2);
        // The stored bank appears as plain text with no list entry selected. Saving must therefore
        // take the text; going by the selection would lose "Old Savings" and "Vault".
        EXPECT_EQ(dialog.m_institution.GetWindowText(), "Old Savings");
        EXPECT_EQ(dialog.m_institution.GetCurSel(), -1) << "no listed bank is taken for the stored one";
        EXPECT_EQ(dialog.m_account.GetWindowText(), "Vault");
        Press(dialog, IDC_RECEIVABLES_SAVE_CHANGES);
        EXPECT_TRUE(dialog.IsModalEnded());
    });
    // Comparing inside EXPECT_TRUE keeps two whole files out of the failure message.
    EXPECT_TRUE(ReadBytes(YearFile()) == before) << "saving the unlisted bank writes it back unchanged";
}

// The clicked customer is the model for the new one, and its position is also the place the new
// one takes.
struct NewCustomerCase {
    const char* name;
    int from; // tree position of the customer clicked after Add New
};

std::ostream& operator<<(std::ostream& out, const NewCustomerCase& c) { return out << c.name; }

class NewCustomer : public CustomersDialogTest, public ::testing::WithParamInterface<NewCustomerCase> {};

// A new customer copies the model's months but not its bookings.
TEST_P(NewCustomer, StandsBeforeItsModelWithOnePlaceholderAMonth)
{
    const int from = GetParam().from;
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, from);
        Menu(dialog, ID_RECORD_ADD_NEW);
        EXPECT_EQ(dialog.m_nMode, CReceivablesDlg::kModeAddNew);
        // The model is clicked again, now in add mode, which loads the list for the new customer.
        // March shows the amount "0" even for Baker's Dozen, whose own March has three entries.
        ClickCustomer(dialog, from);
        EXPECT_EQ(dialog.m_monthList.GetItemText(3, 0), "March");
        EXPECT_EQ(dialog.m_monthList.GetItemText(3, 2), "0");
        EXPECT_EQ(dialog.m_institution.GetCount(), 3) << "both banks and creditcards";
        // No account is offered while no institution is set; both are entered as text below.
        EXPECT_EQ(dialog.m_account.GetCount(), 0);
        Type(dialog, IDC_RECEIVABLES_NAME, "Delta Inc");
        Type(dialog, IDC_RECEIVABLES_NUMBER, "20");
        Type(dialog, IDC_RECEIVABLES_INSTITUTION, "First Bank");
        Type(dialog, IDC_RECEIVABLES_ACCOUNT, "Checking");
        Type(dialog, IDC_RECEIVABLES_AMOUNT, "9.99");
        Press(dialog, IDC_RECEIVABLES_SAVE_NEW);
        EXPECT_TRUE(dialog.IsModalEnded());
    });
    std::vector<CString> expected = kCustomers;
    // Inserting at the model's own index puts the new name in front of it: with 1 the order is
    // Acme Corp, Delta Inc, Baker's Dozen, City Hall.
    expected.insert(expected.begin() + from, "Delta Inc");
    const IXMLDOMDocumentPtr year = Saved();
    EXPECT_EQ(CustomerNames(year), expected);
    const IXMLDOMNodePtr delta = year->selectSingleNode(L"//cofrin/receivables/name[@id='Delta Inc']");
    ASSERT_TRUE(delta);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(WideToUtf8(delta->GetChild(k)->GetText()), (std::vector<std::string>{"20", "First Bank", "Checking", "9.99"}[k]));
    // Child 4 holds the months, behind the number, the bank, the account and the amount.
    ASSERT_EQ(delta->GetChild(4)->GetChildCount(), 12);
    for (const IXMLDOMNodePtr& month : delta->GetChild(4)->GetChildNodes()) {
        const std::vector<std::string> entries = Entries(year, "Delta Inc", month->GetNodeName().c_str());
        // July is empty in Baker's Dozen, so it gets no placeholder in the copy either, while the
        // three March entries shrink to a single one.
        if (month->GetNodeName() == L"July" && from == 1) {
            EXPECT_TRUE(entries.empty()) << "a month without entries stays so";
            continue;
        }
        EXPECT_EQ(entries, (std::vector<std::string>{"DUMMY 0 0 0 0"})) << WideToUtf8(month->GetNodeName());
    }
}

INSTANTIATE_TEST_SUITE_P(Models, NewCustomer,
                         ::testing::Values(NewCustomerCase{"FromTheLastCustomer", 2},
                                           NewCustomerCase{"FromACustomerWithThreeMarchEntries", 1}),
                         [](const ::testing::TestParamInfo<NewCustomerCase>& info) { return std::string(info.param.name); });

// The third customer goes from index 2 to 1 to 0. The selection has to move along with the
// customer, or the second press would move another one.
TEST_F(CustomersDialogTest, MoveUpTwiceMakesTheThirdFirstAndUpOnTheFirstDoesNothing)
{
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, 2);
        Press(dialog, IDC_RECEIVABLES_MOVE_UP);
        Press(dialog, IDC_RECEIVABLES_MOVE_UP);
        EXPECT_EQ(TreeTexts(dialog), (std::vector<CString>{"City Hall", "Acme Corp", "Baker's Dozen"}));
        EXPECT_EQ(dialog.m_tree.GetItemText(dialog.m_hItem), "City Hall");
        // The document in memory and the tree must show the same order after the moves.
        EXPECT_EQ(CustomerNames(g_pYearDoc), TreeTexts(dialog));
        // The file is read while the dialog is still open. The third press, with the customer
        // already first, must leave these bytes as they are.
        const std::string moved = ReadBytes(YearFile());
        Press(dialog, IDC_RECEIVABLES_MOVE_UP);
        EXPECT_EQ(TreeTexts(dialog), (std::vector<CString>{"City Hall", "Acme Corp", "Baker's Dozen"}));
        EXPECT_TRUE(ReadBytes(YearFile()) == moved);
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    EXPECT_EQ(CustomerNames(Saved()), (std::vector<CString>{"City Hall", "Acme Corp", "Baker's Dozen"}));
}

// The counterpart at the lower end: the last customer stays put, and neither the tree nor the file
// changes.
TEST_F(CustomersDialogTest, MoveDownOnTheLastDoesNothing)
{
    std::string before;
    InManageDialog([&](CReceivablesDlg& dialog) {
        before = ReadBytes(YearFile());
        ClickCustomer(dialog, 2);
        Press(dialog, IDC_RECEIVABLES_MOVE_DOWN);
        EXPECT_EQ(TreeTexts(dialog), kCustomers);
    });
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

// Delete on the tree removes a whole customer, so in the name field the same key must reach the
// edit and take away one character. Enter would press a dialog's default button; here it must not
// end the dialog.
TEST_F(CustomersDialogTest, DeleteInTheNameEditDeletesACharacterAndEnterNeverCloses)
{
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, 0);
        auto* name = qobject_cast<QLineEdit*>(dialog.m_name.m_hWnd);
        name->setFocus();
        name->setCursorPosition(0);
        QTest::keyClick(name, Qt::Key_Delete);
        EXPECT_EQ(dialog.m_name.GetWindowText(), "cme Corp");
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(dialog.m_number.m_hWnd, Qt::Key_Return);
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    // The dialog was cancelled, so the shortened name must not have reached the file.
    EXPECT_EQ(CustomerNames(Saved()), kCustomers);
}

TEST_F(CustomersDialogTest, DeleteOnTheTreeRemovesTheCustomerAndWithNothingClickedSaysSo)
{
    // Queued behind the answer for the start of the program, this one is for the notice that
    // nothing is selected.
    seam.Answer(IDOK);
    InManageDialog([&](CReceivablesDlg& dialog) {
        Menu(dialog, ID_RECORD_DELETE);
        EXPECT_EQ(seam.boxes.back().text, "You have not selected a Receivable to delete");
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    seam.Answer(IDOK); // no Google Drive, again
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            ClickCustomer(dialog, 1);
            // The key goes to the control that has the focus, and it is on the tree that Delete
            // means the record.
            Tree(dialog)->setFocus();
            QTest::keyClick(Tree(dialog), Qt::Key_Delete);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_RECEIVABLES);
    });
    EXPECT_EQ(CustomerNames(Saved()), (std::vector<CString>{"Acme Corp", "City Hall"}));
}

// Twelve months with a name row and one placeholder row make 24. Counting months from 0, month m
// is in row 2m and its entry in row 2m + 1, so December, month 11, has rows 22 and 23.
TEST_F(CustomersDialogTest, ACustomerWithOnlyPlaceholdersShowsTwentyFourRows)
{
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, 2);
        ASSERT_EQ(dialog.m_monthList.GetItemCount(), 24);
        EXPECT_EQ(dialog.m_monthList.GetItemText(22, 0), "December");
        EXPECT_EQ(dialog.m_monthList.GetItemText(23, 1), "DUMMY");
        // Loading a second customer fills the list again, which must not add the columns a second
        // time.
        ClickCustomer(dialog, 1);
        EXPECT_EQ(dialog.m_monthList.GetHeaderCtrl()->GetItemCount(), 8) << "the columns are added once";
    });
}

// What is typed into the clicked entry, and the entries that selected months must hold afterwards;
// months that are not listed are not compared.
struct ApplyAllCase {
    const char* name;
    const char* month; // the month whose first entry is clicked
    const char* status;
    const char* dueDate;
    const char* datePaid;
    std::vector<std::pair<const wchar_t*, std::vector<std::string>>> expected; // month, its entries
};

std::ostream& operator<<(std::ostream& out, const ApplyAllCase& c) { return out << c.name; }

class ApplyToAllMonths : public CustomersDialogTest, public ::testing::WithParamInterface<ApplyAllCase> {};

// The clicked entry takes the values as typed. In a later month just the first entry changes and
// keeps its own line, such as "2" in October, while a month without entries stays empty and does
// not hold up those after it.
TEST_P(ApplyToAllMonths, WritesTheClickedEntryAndTheFirstOfEachLaterMonth)
{
    const ApplyAllCase& c = GetParam();
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, 1);
        ClickRow(dialog, EntryRowOf(dialog, c.month));
        Type(dialog, IDC_RECEIVABLES_ENTRY_AMOUNT, "60.00");
        Type(dialog, IDC_RECEIVABLES_ENTRY_DUE, c.dueDate);
        Type(dialog, IDC_RECEIVABLES_ENTRY_PAID, c.datePaid);
        ChooseStatus(dialog, c.status);
        Press(dialog, IDC_RECEIVABLES_APPLY_ALL);
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    const IXMLDOMDocumentPtr year = Saved();
    for (const auto& [month, entries] : c.expected) EXPECT_EQ(Entries(year, "Baker's Dozen", month), entries) << WideToUtf8(month);
}

// With "notpaid" the due date moves on with the month: from May to August, 5/15/2025 becomes
// 8/15/2025, and past December it enters the next year, 1/15/2026. With "no entry" the date stays
// 6/1/2025 in every month checked and also fills the paid field. A due date of "0" stays "0" under
// "pending".
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyToAllMonths,
    ::testing::Values(
        ApplyAllCase{"MayNotPaid", "May", "notpaid", "5/15/2025", "0",
                     {{L"April", {"DUMMY 0 0 0 0"}},
                      {L"May", {"4 60.00 0 5/15/2025 notpaid"}},
                      {L"June", {"DUMMY 60.00 0 6/15/2025 notpaid"}},
                      {L"July", {}},
                      {L"August", {"DUMMY 60.00 0 8/15/2025 notpaid"}},
                      {L"October", {"2 60.00 0 10/15/2025 notpaid"}},
                      {L"December", {"DUMMY 60.00 0 12/15/2025 notpaid"}}}},
        ApplyAllCase{"MayNoEntry", "May", "no entry", "6/1/2025", "0",
                     {{L"May", {"4 60.00 6/1/2025 6/1/2025 no entry"}},
                      {L"November", {"DUMMY 60.00 6/1/2025 6/1/2025 no entry"}}}},
        ApplyAllCase{"OctoberRollsIntoTheNextYear", "October", "notpaid", "11/15/2025", "0",
                     {{L"September", {"DUMMY 0 0 0 0"}},
                      {L"October", {"2 60.00 0 11/15/2025 notpaid"}},
                      {L"November", {"DUMMY 60.00 0 12/15/2025 notpaid"}},
                      {L"December", {"DUMMY 60.00 0 1/15/2026 notpaid"}}}},
        ApplyAllCase{"MarchWritesItsFirstEntryOnly", "March", "pending", "0", "0",
                     {{L"March",
                       {"5 60.00 0 0 pending", "9 80.00 3/20/2025 3/20/2025 cleared", "12 5.00 0 3/25/2025 pending"}},
                      {L"April", {"DUMMY 60.00 0 0 pending"}}}}),
    [](const ::testing::TestParamInfo<ApplyAllCase>& info) { return std::string(info.param.name); });

TEST_F(CustomersDialogTest, ApplyWritesOneEntryWithItsCheckNumber)
{
    InManageDialog([&](CReceivablesDlg& dialog) {
        ClickCustomer(dialog, 1);
        const int row = EntryRowOf(dialog, "March") + 1;
        ClickRow(dialog, row);
        EXPECT_EQ(dialog.m_entryAmount.GetWindowText(), "80.00");
        EXPECT_EQ(dialog.m_entryStatus.GetCurSel(), 2) << "the row's status is selected";
        // Just two fields are typed. The others keep what the click loaded, which is why dates and
        // status come out unchanged in the file.
        Type(dialog, IDC_RECEIVABLES_ENTRY_AMOUNT, "81.00");
        Type(dialog, IDC_RECEIVABLES_ENTRY_CHECK, "1002");
        Press(dialog, IDC_RECEIVABLES_APPLY);
        // The row in the list must show the new amount at once, without the customer being loaded
        // again.
        EXPECT_EQ(dialog.m_monthList.GetItemText(row, 2), "81.00");
    });
    const IXMLDOMDocumentPtr year = Saved();
    EXPECT_EQ(Entries(year, "Baker's Dozen", L"March")[1], "9 81.00 3/20/2025 3/20/2025 cleared");
    // The two indexes count differently: name[2] in the query is the second customer, as XPath
    // counts from 1, while item(1) is the second entry, counted from 0. The check number is child
    // 6.
    EXPECT_EQ(WideToUtf8(year->selectNodes(L"//cofrin/receivables/name[2]/months/March/revenue").item(1)->GetChild(6)->GetText()),
              "1002");
}

// What is clicked in the month list before the button is pressed. A month row carries just the
// month's name and is no entry to write to.
enum class Clicked { Nothing, MonthRow, Entry };

// An apply that must not write. The notice flag separates the cases that end with a message from
// those that pass in silence.
struct RefusedApply {
    const char* name;
    int button;
    Clicked clicked;
    const char* dueDate;
    bool notice;
};

std::ostream& operator<<(std::ostream& out, const RefusedApply& c) { return out << c.name; }

class ApplyThatWritesNothing : public CustomersDialogTest, public ::testing::WithParamInterface<RefusedApply> {};

TEST_P(ApplyThatWritesNothing, LeavesTheFileAsItWas)
{
    const RefusedApply& c = GetParam();
    // An answer is queued just for the cases that raise a message.
    if (c.notice) seam.Answer(IDOK);
    std::string before;
    InManageDialog([&](CReceivablesDlg& dialog) {
        before = ReadBytes(YearFile());
        ClickCustomer(dialog, 1);
        if (c.clicked == Clicked::Entry) ClickRow(dialog, EntryRowOf(dialog, "May"));
        // The month's own row is directly above its first entry.
        if (c.clicked == Clicked::MonthRow) ClickRow(dialog, EntryRowOf(dialog, "May") - 1);
        // The fields are typed after the click, because clicking an entry loads its values into
        // them and would overwrite the typed ones.
        Type(dialog, IDC_RECEIVABLES_ENTRY_DUE, c.dueDate);
        Type(dialog, IDC_RECEIVABLES_ENTRY_AMOUNT, "1.00");
        ChooseStatus(dialog, "notpaid");
        Press(dialog, c.button);
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
    if (c.notice) {
        // The message quotes the due date as it was typed, so an empty one shows as a pair of
        // quotes.
        EXPECT_EQ(seam.boxes.back().text,
                  CString("The due date \"") + c.dueDate + "\" is not a date of the form month/day/year. Nothing was changed.");
    }
}

// Without an entry to write to, the buttons do nothing and say nothing. With an entry, a due date
// that is a day alone or empty is refused with a message under "notpaid", the status whose date
// has to be moved from month to month.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyThatWritesNothing,
    ::testing::Values(RefusedApply{"ApplyWithNoRowClicked", IDC_RECEIVABLES_APPLY, Clicked::Nothing, "5/1/2025", false},
                      RefusedApply{"ApplyOnAMonthRow", IDC_RECEIVABLES_APPLY, Clicked::MonthRow, "5/1/2025", false},
                      RefusedApply{"ApplyToAllOnAMonthRow", IDC_RECEIVABLES_APPLY_ALL, Clicked::MonthRow, "5/1/2025", false},
                      RefusedApply{"ApplyToAllWithADayAlone", IDC_RECEIVABLES_APPLY_ALL, Clicked::Entry, "15", true},
                      RefusedApply{"ApplyWithADayAlone", IDC_RECEIVABLES_APPLY, Clicked::Entry, "15", true},
                      RefusedApply{"ApplyToAllWithNoDate", IDC_RECEIVABLES_APPLY_ALL, Clicked::Entry, "", true}),
    [](const ::testing::TestParamInfo<RefusedApply>& info) { return std::string(info.param.name); });

} // namespace
