// The banks and accounts dialog, opened from the real main window.

#include "tests/InstitutionDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include "platform/Menu.h"
#include "records/Bankdlg.h"

namespace {

// Compared whole with the text of the box that a bank rename raises, so spelling, double spaces
// and line breaks all count. A change of wording in the dialog must be made here too.
const char* const kBankQuestion =
    "You are about to change the name of an existing bank/institution...\nyou need to aware that if you have used that "
    "bank/imstitution name in an expense,income or receivable entry that those references to the old  bank/institution  "
    "name will be updated to the new name\nSelecting yes will automatically cause this to happen. If this is not your "
    "intention select NO to reject the change";
const char* const kAccountQuestion =
    "You are about to change the name of an existing account...\nyou need to aware that if you have used that account "
    "name in an expense,income or receivable entry that those references to the old account name will be updated to the "
    "new name \nSelecting yes will automatically cause this to happen. If this is not your intention select NO to reject "
    "this change";
const char* const kDeleteAccountQuestion =
    "you have selected to delete an account. If you have used this account for to post an expense in your cofrin, the "
    "expense will no longer have an account to credit or debit. Do you want to continue to delete this account";
// The answer to a delete with nothing clicked, with empty space clicked, and with a column, title,
// month or amount selected.
const char* const kCannotDelete = "You cannot delete the item you have selected";

// Drives the dialog through real clicks and keys, then reads the results back from the saved year
// file. The helpers are static and public because PickBankB and the lambdas of the RefusedApply
// table call them from outside a fixture.
class BankDialogTest : public InstitutionDialogTest {
public:
    static QTreeWidget* Banks(CDialog& dialog) { return Tree(dialog, IDC_BANK_TREE); }

    // Drops the label edit a click opened, so that the next click asks nothing.
    static void CancelLabel(QTreeWidget* tree)
    {
        // A fatal assertion needs a void function and leaves only this helper. The caller carries
        // on after the failure.
        QLineEdit* editor = LabelEditor(tree);
        ASSERT_TRUE(editor) << "the click opened no label";
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    // Clicks BankA open and its account Chk, leaving Chk's label open.
    static void OpenBankAChk(QTreeWidget* tree)
    {
        // The first click expands BankA, which brings Chk into view. Its label has to be dropped
        // before the second click, because leaving an open label would count as a rename and bring
        // up the question. Paths count from zero, so {0, 0} is the first account of the first
        // bank.
        Click(tree, Item(tree, {0}));
        CancelLabel(tree);
        Click(tree, Item(tree, {0, 0}));
    }

    // Toggles the box as a user would, so a second call on the same id would clear it again. The
    // box must be visible first.
    static void Tick(CDialog& dialog, int id)
    {
        QWidget* box = dialog.GetDlgItem(id)->m_hWnd;
        ASSERT_TRUE(box->isVisible());
        // The click lands 6 pixels from the left edge at half height, where the check mark sits,
        // rather than in the middle of a widget that may be wider than its text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // Both the submenu and the position count from zero, so this looks at the window's second
    // submenu.
    static bool AddItemEnabled(CDialog& dialog, int position) { return GetWindowMenu(dialog).GetSubMenu(1).IsItemEnabled(position); }

    // Add > ACCOUNT with every field of an account typed; the bank is still to be clicked.
    static void EnterNewAccount(CDialog& dialog)
    {
        // The ticks come before the typing because the register and pending name fields stay
        // hidden until their boxes are ticked. The bank is left out so that a test can choose one,
        // change its choice or apply without any.
        Menu(dialog, ID_ADD_ACCOUNT);
        Tick(dialog, IDC_BANK_ADD_REGISTER);
        Tick(dialog, IDC_BANK_ADD_PENDING);
        Type(dialog, IDC_BANK_ACCOUNT, "Sav");
        Type(dialog, IDC_BANK_REGISTER_COLUMN, "R");
        Type(dialog, IDC_BANK_BALANCE_COLUMN, "B");
        Type(dialog, IDC_BANK_PENDING_COLUMN, "P");
        Type(dialog, IDC_BANK_STARTING_BALANCE, "500.00");
    }

protected:
    // Compares the file as raw bytes, so even a change of formatting counts as a write. Tests that
    // expect no change take this once before the action and once after.
    std::string SavedBytes() const { return ReadBytes(YearFile()); }

    // Reads the saved file rather than the document in memory. The filter on 'banks' keeps other
    // kinds of institution out of the count. The fixture has two banks, so a newly added one is
    // item(2).
    IXMLDOMNodeList SavedBanks() const
    {
        return SavedYear()->selectNodes(L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name");
    }
};

TEST_F(BankDialogTest, TreeShowsEveryBankWithItsAccountsColumnsTitlesAndClosings)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // The action is registered before the command that opens the dialog, because Command
        // returns only after the dialog has closed. The lambda runs while the dialog is open and
        // has to close it itself.
        seam.ActInNextDialog([](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Bank or institution");
            QTreeWidget* tree = Banks(dialog);
            ASSERT_EQ(tree->topLevelItemCount(), 2);
            EXPECT_EQ(Text(Item(tree, {0})) + " " + Text(Item(tree, {1})), "BankA BankB");
            EXPECT_EQ(Text(Item(tree, {0, 0})) + " " + Text(Item(tree, {0, 1})) + " " + Text(Item(tree, {1, 0})), "Chk Sav Chk");
            QTreeWidgetItem* chk = Item(tree, {0, 0});
            ASSERT_EQ(chk->childCount(), 3);
            EXPECT_EQ(Text(chk->child(0)) + "/" + Text(chk->child(1)) + "/" + Text(chk->child(2)),
                      "CHECK REGISTER/BANK BALANCE/PENDING");
            // The path reads bank, account, column, heading, value: {0, 0, 0, 0, 0} is BankA, Chk,
            // CHECK REGISTER, COLUMN TITLE and then the title's text. The second heading of a
            // column, index 1, holds the closings.
            EXPECT_EQ(Text(Item(tree, {0, 0, 0, 0})) + ": " + Text(Item(tree, {0, 0, 0, 0, 0})), "COLUMN TITLE: A REGISTER");
            EXPECT_EQ(Text(Item(tree, {0, 0, 1, 0, 0})), "A BANK");
            EXPECT_EQ(Text(Item(tree, {0, 0, 2, 0})) + ": " + Text(Item(tree, {0, 0, 2, 0, 0})), "COLUMN TITLE: A PENDING");
            EXPECT_EQ(Item(tree, {0, 0, 2})->childCount(), 1) << "a pending column has no closing values";
            QTreeWidgetItem* closings = Item(tree, {0, 0, 1, 1});
            EXPECT_EQ(Text(closings), "CLOSING VALUES");
            // Last year's closing plus twelve months. With last year at index 0, the index of a
            // month is its number: Jan is 1 and Dec is 12. The amount is the child of the month
            // label, not part of it.
            ASSERT_EQ(closings->childCount(), 13);
            EXPECT_EQ(Text(closings->child(0)) + " " + Text(closings->child(0)->child(0)), "lastyear 1100.00");
            EXPECT_EQ(Text(closings->child(1)) + " " + Text(closings->child(1)->child(0)), "Jan 950.00");
            EXPECT_EQ(Text(closings->child(12)), "Dec");
            EXPECT_EQ(Text(Item(tree, {0, 1, 0, 0, 0})), "0") << "an account without a check register shows 0";
            EXPECT_FALSE(Item(tree, {0})->isExpanded());
            // The result is read inside the lambda, right after Cancel, while the dialog object is
            // still at hand.
            Press(dialog, IDCANCEL);
            EXPECT_EQ(static_cast<CBankdlg&>(dialog).m_strResult, "cancel");
        });
        // This test goes in through the main window's button; the others use the menu command
        // ID_MANAGE_BANK.
        Command(window, IDC_BANK_BUTTON);
    });
}

TEST_F(BankDialogTest, ClickOnABankOpensItWholeAndItsNameForEditing)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            Click(tree, Item(tree, {0}));
            // Samples each depth below the clicked bank, including the second account's column, to
            // show that one click expands the whole branch and not just its first level.
            for (QTreeWidgetItem* item : {Item(tree, {0}), Item(tree, {0, 0}), Item(tree, {0, 0, 1, 1}), Item(tree, {0, 1, 0})})
                EXPECT_TRUE(item->isExpanded()) << Text(item);
            EXPECT_FALSE(Item(tree, {1})->isExpanded());
            QLineEdit* editor = LabelEditor(tree);
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->text().toStdString(), "BankA");
            CancelLabel(tree);
            // The label is closed first, so that Enter goes to the dialog itself and cannot be
            // taken as the end of an edit.
            QTest::keyClick(dialog.m_hWnd, Qt::Key_Return);
            EXPECT_FALSE(dialog.IsModalEnded()) << "Enter never closes the dialog";
            // Fixed labels and month labels open nothing on a click.
            for (QTreeWidgetItem* label : {Item(tree, {0, 0, 0}), Item(tree, {0, 0, 2}), Item(tree, {0, 0, 1, 1}),
                                           Item(tree, {0, 0, 1, 1, 3})}) {
                Click(tree, label);
                EXPECT_FALSE(LabelEditor(tree)) << Text(label);
            }
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_BANK);
    });
}

// One rename typed into the tree. A path of more than one index means the account Chk of BankA, a
// single index means BankA itself, and the test picks its clicks and its expected records by that
// length.
struct RenameCase {
    const char* name;
    std::vector<int> item;
    const char* typed;
    CString box;          // the question, or the notice that refuses the name before asking
    int answer;
    const char* label;    // the label afterwards
    // Only whether this is null matters to the test: null ends it after the check of the boxes.
    // The text to be replaced is worked out from the path, not taken from here.
    const char* oldName;  // the name the rename replaces in the records; none when nothing changes
};

// Lets GoogleTest print the case by name in a failure message instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const RenameCase& c) { return out << c.name; }

class Renames : public BankDialogTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Renames, AskAndReachTheRecordsOrLeaveTheFileAsItWas)
{
    const RenameCase& c = GetParam();
    std::string before;
    // Taken inside the dialog before the rename, but kept out here because the comparison happens
    // after the main window has closed.
    std::vector<std::string> referencesBefore;
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            before = SavedBytes();
            referencesBefore = AccountReferences(SavedYear());
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            // Both branches end with one label open, which is what TypeLabel types into.
            if (c.item.size() > 1) OpenBankAChk(tree);
            else Click(tree, Item(tree, {0}));
            // Queued before the name is typed, because the box appears while TypeLabel is still
            // running.
            seam.Answer(c.answer);
            TypeLabel(tree, c.typed);
            QTreeWidgetItem* item = c.item.size() > 1 ? Item(tree, {0, 0}) : Item(tree, {0});
            EXPECT_EQ(Text(item), c.label);
            // Checked while the dialog is still open, so a refused or declined name is shown to
            // write nothing at the moment of the edit.
            if (!c.oldName) {
                EXPECT_EQ(SavedBytes(), before);
            }
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_BANK);
    });
    // The main window raises its own notice at startup, so it comes first in the list. Comparing
    // whole lists also proves that the rename raised exactly one box.
    std::vector<CString> expectedBoxes{kNoGoogleDriveNotice};
    expectedBoxes.push_back(c.box);
    EXPECT_EQ(BoxTexts(), expectedBoxes);
    if (!c.oldName) return;

    // Every record that names BankA's Chk (or BankA) as its own bank and account takes the new
    // name; the second bank and account of a transfer do not.
    const std::string from = c.item.size() > 1 ? "BankA/Chk" : "BankA/";
    const std::string to = c.item.size() > 1 ? std::string("BankA/") + c.typed : std::string(c.typed) + "/";
    std::vector<std::string> expected;
    for (std::string reference : referencesBefore) {
        // The search includes the ": " before the bank, so at points to the colon and the
        // replacement starts two characters later, at the bank name.
        const size_t at = reference.find(": " + from);
        if (at != std::string::npos && reference.find(" to: ") == std::string::npos)
            reference.replace(at + 2, from.size(), to);
        expected.push_back(reference);
    }
    const IXMLDOMDocumentPtr year = SavedYear();
    EXPECT_EQ(AccountReferences(year), expected);
    // These two entries must be in the list as they stood before. They make sure that the data
    // really holds a transfer into BankA and an account Chk of another bank, without which the
    // comparison above would prove less.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "January 3 to: BankA/Chk"), expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "expense Gas: BankB/Chk"), expected.end());
    // BankB has an account of the same name. The rename must not reach that account's own record
    // either.
    const IXMLDOMNodePtr bankB = year->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankB']/account");
    EXPECT_EQ(ChildText(bankB, 0), "Chk");
}

// The blank and empty names get a notice instead of the question, so their answer is IDOK.
// BankUnchangedYes shows that retyping the same name still asks, and that Yes then leaves the
// references equal to what they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, Renames,
    ::testing::Values(RenameCase{"AccountYes", {0, 0}, "Main", kAccountQuestion, IDYES, "Main", "Chk"},
                      RenameCase{"AccountNo", {0, 0}, "Main", kAccountQuestion, IDNO, "Chk", nullptr},
                      RenameCase{"AccountBlank", {0, 0}, "  ", NameNotice("Account", "  "), IDOK, "Chk", nullptr},
                      RenameCase{"AccountEmpty", {0, 0}, "", NameNotice("Account", ""), IDOK, "Chk", nullptr},
                      RenameCase{"BankYes", {0}, "Alpha", kBankQuestion, IDYES, "Alpha", "BankA"},
                      RenameCase{"BankUnchangedYes", {0}, "BankA", kBankQuestion, IDYES, "BankA", "BankA"},
                      RenameCase{"BankNo", {0}, "Alpha", kBankQuestion, IDNO, "BankA", nullptr},
                      RenameCase{"BankBlank", {0}, " ", NameNotice("Bank", " "), IDOK, "BankA", nullptr}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

TEST_F(BankDialogTest, PendingLabelIsNotEditableAndEscapeOrAClosingThatIsNoAmountChangesNothing)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            const std::string before = SavedBytes();
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            OpenBankAChk(tree);
            // Escape drops the typed text without a question, so no answer is queued for it.
            TypeLabel(tree, "Other", Qt::Key_Escape);
            EXPECT_EQ(Text(Item(tree, {0, 0})), "Chk");
            QTreeWidgetItem* pending = Item(tree, {0, 0, 2});
            Click(tree, pending);
            EXPECT_FALSE(LabelEditor(tree));
            // Queued between the two clicks because only the second one raises a box. The first
            // merely selects the pending column.
            seam.Answer(IDOK);
            Click(tree, pending); // a click on the selected item asks the tree itself to edit it
            EXPECT_FALSE(LabelEditor(tree));
            // A closing that is no amount would stop the postings of its month.
            QTreeWidgetItem* june = Item(tree, {0, 0, 1, 1, 6, 0});
            Click(tree, june);
            seam.Answer(IDOK);
            TypeLabel(tree, "n/a");
            // The refused text is gone from the tree as well, and the old amount is back.
            EXPECT_EQ(Text(june), "0");
            EXPECT_EQ(SavedBytes(), before);
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_BANK);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, "you cannot edit this entry",
                                                AmountNotice("CLOSING VALUES", "n/a")}));
}

// One edit of a title or closing below Chk, with the place in the saved file where it must arrive.
struct ValueEdit {
    const char* name;
    std::vector<int> item; // from BankA's Chk
    const char* typed;
    const wchar_t* query;  // where the text must land in the file
    // Counts the children of the element found by query. In a regcolumn or bankcolumn, child 0 is
    // the column key, so a closing sits one place further on than in the tree: lastyear, tree
    // index 0, is child 1 and March, tree index 3, is child 4.
    int child;
};

std::ostream& operator<<(std::ostream& out, const ValueEdit& c) { return out << c.name; }

class ValueEdits : public BankDialogTest, public ::testing::WithParamInterface<ValueEdit> {};

TEST_P(ValueEdits, ReachTheirElementAndTheRegisterHeader)
{
    const ValueEdit& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            OpenBankAChk(tree);
            // The open account label must go before the value is clicked, or the click would end
            // an account edit first.
            CancelLabel(tree);
            QTreeWidgetItem* value = Item(tree, {0, 0});
            for (const int index : c.item) value = value->child(index);
            Click(tree, value);
            TypeLabel(tree, c.typed);
            EXPECT_EQ(Text(value), c.typed);
            // The file is read before OK is pressed, so the edit itself has to save; the button
            // only closes the dialog.
            EXPECT_EQ(ChildText(SavedYear()->selectSingleNode(c.query), c.child), c.typed);
            Press(dialog, IDC_BANK_OK);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_BANK);
        // After the dialog the main window must show the titles that the file now holds, which
        // matters most for the two title cases.
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });
    // Just the startup notice: titles and amounts are taken without a question.
    EXPECT_EQ(BoxTexts().size(), 1u);
}

// BankA has two accounts, and selectSingleNode returns the first match in document order, which is
// Chk. The title cases look the column up by its key, so they also prove that a new title leaves
// the key as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueEdits,
    ::testing::Values(
        ValueEdit{"RegisterLastYear", {0, 1, 0, 0}, "1001.00", L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankA']/account/regcolumn", 1},
        ValueEdit{"BankMarch", {1, 1, 3, 0}, "777.77", L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankA']/account/bankcolumn", 4},
        ValueEdit{"RegisterTitle", {0, 0, 0}, "A CHECKBOOK", L"//cofrin/registercolumns/column[@column='A CHK REG']", 0},
        ValueEdit{"PendingTitle", {2, 0, 0}, "A OUT", L"//cofrin/registercolumns/column[@column='A CHK PEND']", 0}),
    [](const ::testing::TestParamInfo<ValueEdit>& info) { return std::string(info.param.name); });

TEST_F(BankDialogTest, DeleteRemovesTheClickedAccountWithItsColumnsAndRefusesTheRest)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            seam.Answer(IDOK);
            Menu(dialog, ID_RECORD_DELETE); // nothing clicked
            ClickBelowTheItems(tree);
            seam.Answer(IDOK);
            Menu(dialog, ID_RECORD_DELETE); // empty space clicked
            // Clicking the bank expands it, so the labels below can be clicked.
            Click(tree, Item(tree, {0}));
            CancelLabel(tree);
            for (QTreeWidgetItem* label : {Item(tree, {0, 0, 2}), Item(tree, {0, 0, 0, 0}), Item(tree, {0, 0, 0, 0, 0}),
                                           Item(tree, {0, 0, 1, 1, 2}), Item(tree, {0, 0, 1, 1, 2, 0})}) {
                Click(tree, label);
                // The title text and the February amount open a label when clicked; the other
                // three items do not. An open label is dropped so that the delete command meets a
                // plain selection.
                if (LabelEditor(tree)) CancelLabel(tree);
                seam.Answer(IDOK);
                Menu(dialog, ID_RECORD_DELETE);
            }
            // None of the seven refused deletes may have touched the columns. The fixture starts
            // with 21.
            EXPECT_EQ(ColumnKeys(SavedYear()).size(), 21u);

            Click(tree, Item(tree, {0, 1}));
            CancelLabel(tree);
            seam.Answer(IDYES);
            Menu(dialog, ID_RECORD_DELETE);
            EXPECT_EQ(Item(tree, {0})->childCount(), 1) << "the deleted account leaves the tree";
            // The record of the deleted item is gone with it.
            seam.Answer(IDOK);
            Menu(dialog, ID_RECORD_DELETE);
            EXPECT_FALSE(dialog.IsModalEnded());
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_BANK);
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });
    // Seven refusals come first, two for no selection and five for the labels. Then come the
    // question for Sav and one more refusal, because the deleted account is no longer a selection.
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, kCannotDelete, kCannotDelete, kCannotDelete,
                                                kCannotDelete, kCannotDelete, kCannotDelete, kCannotDelete,
                                                kDeleteAccountQuestion, kCannotDelete}));

    const IXMLDOMDocumentPtr year = SavedYear();
    const std::vector<std::string> keys = ColumnKeys(year);
    // The first 11 columns, Day to Account, are the fixed ones and are skipped. Sav had just one
    // column, A SAV BANK, so 20 of the 21 remain and 9 are listed here.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 11, keys.end()),
              (std::vector<std::string>{"Visa", "A CHK PEND", "A CHK BANK", "A CHK REG", "B CHK BANK", "B CHK REG", "Info",
                                        "Accumulate", "Typeofentry"}));
    // Taking a column out leaves a gap in the stored positions, which the deletion has to close.
    ExpectConsecutivePositions(year);
    EXPECT_EQ(year->selectNodes(L"//cofrin/financial-institutions/financial-institution/names/name[@id='BankA']/account")
                  .length(),
              1);
}

const char* const kApplyQuestion =
    "Check the data you have just entered for typOs \n Click YES if you want to contiue or NO to go back and change your "
    "entries";

// Follows an add from the menu to the saved file: the fields that appear, the bank chosen by a
// click, the question on APPLY, then the columns and the account record.
TEST_F(BankDialogTest, NewAccountOfTheSecondBankClickedGetsItsThreeColumnsInFront)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            EXPECT_TRUE(AddItemEnabled(dialog, 0) && AddItemEnabled(dialog, 1));
            Menu(dialog, ID_ADD_ACCOUNT);
            EXPECT_EQ(static_cast<CBankdlg&>(dialog).m_nMode, CBankdlg::kModeAddAccount);
            EXPECT_EQ(dialog.GetDlgItem(IDC_BANK_INSTRUCTION)->GetWindowText(),
                      "You have selected to add an account to an existing bank. First select the bank from your list of "
                      "columns below where you want the new account columns to appear. ");
            EXPECT_FALSE(AddItemEnabled(dialog, 0) || AddItemEnabled(dialog, 1)) << "an add is under way";
            for (const int id : {IDC_BANK_TREE, IDC_BANK_NAME, IDC_BANK_ACCOUNT, IDC_BANK_BALANCE_COLUMN,
                                 IDC_BANK_STARTING_BALANCE, IDC_BANK_ADD_REGISTER, IDC_BANK_ADD_PENDING, IDC_BANK_APPLY})
                EXPECT_TRUE(Shown(dialog, id)) << id;
            // These two name fields depend on their check boxes and appear once EnterNewAccount
            // has ticked them.
            EXPECT_FALSE(Shown(dialog, IDC_BANK_REGISTER_COLUMN));
            EXPECT_FALSE(Shown(dialog, IDC_BANK_PENDING_COLUMN));
            EnterNewAccount(dialog);
            EXPECT_TRUE(Shown(dialog, IDC_BANK_REGISTER_COLUMN));
            EXPECT_TRUE(Shown(dialog, IDC_BANK_PENDING_COLUMN));

            // Two banks are clicked in turn to show that the last click decides. The name field
            // follows each click, and the account must end up under BankB. A click still opens a
            // label while adding, so each one is dropped.
            Click(tree, Item(tree, {0}));
            CancelLabel(tree);
            EXPECT_EQ(dialog.GetDlgItem(IDC_BANK_NAME)->GetWindowText(), "BankA");
            Click(tree, Item(tree, {1}));
            CancelLabel(tree);
            EXPECT_EQ(dialog.GetDlgItem(IDC_BANK_NAME)->GetWindowText(), "BankB");
            EXPECT_FALSE(Item(tree, {1})->isExpanded()) << "a bank clicked while adding is picked, not opened";

            seam.Answer(IDYES);
            Press(dialog, IDC_BANK_APPLY);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_BANK);
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, kApplyQuestion}));

    const IXMLDOMDocumentPtr year = SavedYear();
    const std::vector<std::string> keys = ColumnKeys(year);
    // The three new columns take the places from index 11 on, pending first, then bank, then
    // register, and push Visa and all that follows back by three.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 11, keys.end()),
              (std::vector<std::string>{"P", "B", "R", "Visa", "A CHK PEND", "A CHK BANK", "A CHK REG", "A SAV BANK",
                                        "B CHK BANK", "B CHK REG", "Info", "Accumulate", "Typeofentry"}));
    ExpectConsecutivePositions(year);
    EXPECT_EQ(ChildText(year->selectSingleNode(L"//cofrin/registercolumns/column[@column='Visa']"), 3), "15");
    // XPath counts from 1, so account[2] is the one placed after BankB's existing Chk.
    const IXMLDOMNodePtr account = year->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankB']/account[2]");
    ASSERT_TRUE(account);
    EXPECT_EQ(ChildText(account, 0), "Sav");
    // Children of an account are its name, the register column, the bank column and the pending
    // key. The starting balance goes into the first slot after the key, last year's closing, and
    // the twelve months stay at 0.
    EXPECT_EQ(ColumnElement(account->GetChild(1)), "R 500.00 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ColumnElement(account->GetChild(2)), "B 500.00 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ChildText(account, 3), "P");
}

TEST_F(BankDialogTest, NewBankWhileMarchIsShownStartsInFebruarysClosing)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            Menu(dialog, ID_ADD_BANK);
            EXPECT_FALSE(Shown(dialog, IDC_BANK_TREE));
            // Adding a bank does not change the mode, unlike adding an account. The hidden tree is
            // what shows that a bank is being added.
            EXPECT_EQ(static_cast<CBankdlg&>(dialog).m_nMode, CBankdlg::kModeMaintain);
            // Compares just the opening sentence, which is 37 characters long with its final
            // space.
            EXPECT_EQ(dialog.GetDlgItem(IDC_BANK_INSTRUCTION)->GetWindowText().Left(37), "You have selected to add a new bank. ");
            EXPECT_FALSE(AddItemEnabled(dialog, 0) || AddItemEnabled(dialog, 1)) << "an add is under way";
            Type(dialog, IDC_BANK_NAME, "BankC");
            Type(dialog, IDC_BANK_ACCOUNT, "Main");
            // Only the register box is ticked. With no pending column, the account stores "0" as
            // its pending key and two columns are added instead of three.
            Tick(dialog, IDC_BANK_ADD_REGISTER);
            Type(dialog, IDC_BANK_REGISTER_COLUMN, "C REG");
            Type(dialog, IDC_BANK_BALANCE_COLUMN, "C BANK");
            Type(dialog, IDC_BANK_STARTING_BALANCE, "75.10");
            seam.Answer(IDYES);
            Press(dialog, IDC_BANK_APPLY);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_BANK);
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });
    const IXMLDOMNodeList banks = SavedBanks();
    ASSERT_EQ(banks.length(), 3);
    const IXMLDOMNodePtr bank = banks.item(2);
    EXPECT_EQ(GetAttributeText(L"id", bank), "BankC");
    const IXMLDOMNodePtr account = bank->GetChild(0);
    EXPECT_EQ(ChildText(account, 0), "Main");
    // Key, last year, January, then February's closing: March's opening. The posting of March
    // after the dialog carries it into March's closing.
    EXPECT_EQ(ColumnElement(account->GetChild(1)).substr(0, 21), "C REG 0 0 75.10 75.1 ");
    EXPECT_EQ(ColumnElement(account->GetChild(2)).substr(0, 22), "C BANK 0 0 75.10 75.1 ");
    EXPECT_EQ(ChildText(account, 3), "0");
    const std::vector<std::string> keys = ColumnKeys(SavedYear());
    EXPECT_EQ(keys[11] + " " + keys[12] + " " + keys[13], "C BANK C REG Visa");
    ExpectConsecutivePositions(SavedYear());
}

// The menu command alone already puts a blank bank into the document, and saving without APPLY
// stores it as it is: no name, an account named "0" and no columns in the register.
TEST_F(BankDialogTest, AddBankThenSaveAndExitStoresAnEmptyBank)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Banks(dialog);
            Click(tree, Item(tree, {0}));
            ASSERT_TRUE(LabelEditor(tree));
            // The open label goes with the tree it hides, and asks nothing.
            Menu(dialog, ID_ADD_BANK);
            EXPECT_EQ(Text(Item(tree, {0})), "BankA");
            Press(dialog, IDC_BANK_SAVE_AND_EXIT);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_BANK);
    });
    const IXMLDOMNodeList banks = SavedBanks();
    ASSERT_EQ(banks.length(), 3);
    EXPECT_EQ(GetAttributeText(L"id", banks.item(2)), "");
    const IXMLDOMNodePtr account = banks.item(2)->GetChild(0);
    EXPECT_EQ(ChildText(account, 0), "0");
    // Fourteen zeros: one in place of the column key and thirteen closings.
    EXPECT_EQ(ColumnElement(account->GetChild(1)), "0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ColumnElement(account->GetChild(2)), "0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ChildText(account, 3), "0");
    EXPECT_EQ(ColumnKeys(SavedYear()).size(), 21u);
}

// One way to fill in the fields so that APPLY does not go through. The enter function runs inside
// the open dialog, and also picks which kind of add is under way.
struct RefusedApply {
    const char* name;
    std::function<void(CDialog&)> enter;
    CString notice; // empty when APPLY asks and is answered No
};

std::ostream& operator<<(std::ostream& out, const RefusedApply& c) { return out << c.name; }

class RefusedApplies : public BankDialogTest, public ::testing::WithParamInterface<RefusedApply> {};

TEST_P(RefusedApplies, WriteNothingAndKeepTheDialogOpen)
{
    const RefusedApply& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            const std::string before = SavedBytes();
            // The document in memory is compared as well as the file, since a half-made change
            // there would be written by the next save.
            const std::string document = WideToUtf8(g_pYearDoc->GetXml());
            Show(dialog);
            c.enter(dialog);
            // The tree is hidden only while a bank is being added, so this tells the two kinds of
            // add apart. Adding a bank has already put a blank one into the document, and the
            // comparison in memory is therefore left out for it.
            const bool addingBank = !Shown(dialog, IDC_BANK_TREE);
            seam.Answer(c.notice.IsEmpty() ? IDNO : IDOK);
            Press(dialog, IDC_BANK_APPLY);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_EQ(SavedBytes(), before);
            if (!addingBank) {
                EXPECT_EQ(WideToUtf8(g_pYearDoc->GetXml()), document);
            }
            EXPECT_TRUE(Shown(dialog, IDC_BANK_APPLY));
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_BANK);
    });
    // Only the last box is compared; it is the one APPLY raised.
    EXPECT_EQ(BoxTexts().back(), c.notice.IsEmpty() ? CString(kApplyQuestion) : c.notice);
    // A new bank that was never applied is gone with the reload after the dialog.
    EXPECT_EQ(SavedBanks().length(), 2);
    EXPECT_EQ(ColumnKeys(SavedYear()).size(), 21u);
}

// Chooses BankB as the holder of the new account and drops the label that the click opens, so that
// APPLY is not preceded by a rename.
void PickBankB(CDialog& dialog)
{
    QTreeWidget* tree = BankDialogTest::Banks(dialog);
    BankDialogTest::Click(tree, BankDialogTest::Item(tree, {1}));
    BankDialogTest::CancelLabel(tree);
}

// Most cases enter a complete account and then spoil a single field, so the notice can have one
// cause only. The last one spoils nothing and gets as far as the question, which is answered No.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedApplies,
    ::testing::Values(
        RefusedApply{"AccountWithNoBankClicked", [](CDialog& d) { BankDialogTest::EnterNewAccount(d); },
                     "Click the bank that is to hold the new account in the list, then click APPLY."},
        RefusedApply{"BlankAccountName",
                     [](CDialog& d) {
                         BankDialogTest::EnterNewAccount(d);
                         PickBankB(d);
                         BankDialogTest::Type(d, IDC_BANK_ACCOUNT, " ");
                     },
                     NameNotice("ACCOUNT NAME", " ")},
        RefusedApply{"EmptyKeyOfATickedColumn",
                     [](CDialog& d) {
                         BankDialogTest::EnterNewAccount(d);
                         PickBankB(d);
                         // EnterNewAccount has ticked the pending box, and a ticked column must
                         // have a name.
                         BankDialogTest::Type(d, IDC_BANK_PENDING_COLUMN, "");
                     },
                     NameNotice("OUTSTANDING DOLLARS COLUMN NAME", "")},
        RefusedApply{"BlankBankName",
                     [](CDialog& d) {
                         // The bank's name is the one field left out here. Neither box is ticked,
                         // so the register and pending names are not needed.
                         BankDialogTest::Menu(d, ID_ADD_BANK);
                         BankDialogTest::Type(d, IDC_BANK_ACCOUNT, "Main");
                         BankDialogTest::Type(d, IDC_BANK_BALANCE_COLUMN, "C BANK");
                         BankDialogTest::Type(d, IDC_BANK_STARTING_BALANCE, "1.00");
                     },
                     NameNotice("BANK NAME", "")},
        RefusedApply{"StartingBalanceThatIsNoAmount",
                     [](CDialog& d) {
                         BankDialogTest::EnterNewAccount(d);
                         PickBankB(d);
                         BankDialogTest::Type(d, IDC_BANK_STARTING_BALANCE, "");
                     },
                     AmountNotice("STARTING BANK BALANCE", "")},
        RefusedApply{"AnsweredNo",
                     [](CDialog& d) {
                         BankDialogTest::EnterNewAccount(d);
                         PickBankB(d);
                     },
                     ""}),
    [](const ::testing::TestParamInfo<RefusedApply>& info) { return std::string(info.param.name); });

} // namespace
