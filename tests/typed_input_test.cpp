// Every amount and every name the user types, in a register cell or a record dialog of the real
// main window, against the texts that once reached the data file: refused with the one notice
// and the file left byte for byte, or stored as typed.

#include "tests/ExpenseDialogFixture.h"
#include "tests/InstitutionDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include "res/ResourceIds.h"
#include "records/DescriptionDlg.h"
#include "records/IncomeDlg.h"
#include "records/ReceivablesDlg.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <string>

namespace {

// January of the example year extended to the 31st: Rent stands on row 60.
constexpr int kRentRow = 60;

using Gesture = std::function<void(CDialog&, const CString&)>;
using Reader = std::function<CString(const IXMLDOMDocument&)>;

// A field the user types into: where it is, how a text is typed and committed, and where the
// data file keeps what was stored.
struct TypedField {
    // First half of the test-case name, as in RegisterAmount_Inf. It must be unique within its
    // table and hold only letters and digits, because GoogleTest rejects duplicate parameter names
    // and names with other characters.
    const char* name;
    const char* year;  // the year file the program starts on
    UINT command;      // the command that opens the field's dialog; 0 for the register, shown on January
    const char* field; // as the notice names it
    // Runs between two readings of the year file, so whatever the commit writes has to be on disk
    // by the time this returns.
    Gesture type;      // types the text into the field and commits it
    // Gets the year file loaded afresh from disk after the program has run, and finds the value by
    // its position or by a name that the gesture left alone.
    Reader stored;
    // Read by the amount tests alone: an empty text is then expected to be stored instead of
    // refused. The name tests ignore it and expect an empty name to be refused everywhere.
    bool emptyAllowed = false;
    bool addsCents = false; // a register amount without a point gets ".00"
};

struct TypedText {
    const char* name;
    // A std::string rather than a literal pointer, because one of the texts is built at run time
    // from ten thousand digits.
    std::string text;
};

// GoogleTest finds these overloads by argument-dependent lookup, so they have to stay in the same
// namespace as the two structs. Without them a failing case would print its parameters as raw
// bytes instead of short names.
void PrintTo(const TypedField& field, std::ostream* os) { *os << field.name; }
void PrintTo(const TypedText& text, std::ostream* os) { *os << text.name; }

using Case = std::tuple<TypedField, TypedText>;

// Joins the two names of a combined parameter: the field RegisterAmount with the text Inf gives
// RegisterAmount_Inf. The text itself could not be used, since "12,50" or an empty string is not a
// valid test name.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

CString TextOf(const IXMLDOMNodePtr& node) { return node ? CString(WideToUtf8(node->GetText())) : CString("<none>"); }

// Follows zero-based child positions downwards: {6, 0, 1} is the second child of the first child
// of the seventh child. Once a step yields null the remaining steps keep it null, so callers can
// pass the result straight to TextOf.
IXMLDOMNodePtr Child(const IXMLDOMNodePtr& node, std::initializer_list<int> path)
{
    IXMLDOMNodePtr at = node;
    for (const int k : path) at = at ? at->GetChild(k) : nullptr;
    return at;
}

CString IdOf(const IXMLDOMNodePtr& node)
{
    return node ? CString(WideToUtf8(node->GetAttribute(L"id"))) : CString("<none>");
}

// The name is bound to the query variable $name instead of being pasted into the query, so a quote
// inside a name cannot break the expression. Queries passed here therefore have to use $name.
IXMLDOMNodePtr Named(const IXMLDOMDocument& year, const BSTR& query, const char* name)
{
    return year.selectSingleNode(query, {{"name", Utf8ToWide(name)}});
}

IXMLDOMNodePtr Income(const IXMLDOMDocument& year, const char* name)
{
    return Named(year, L"//cofrin/income/name[@id=$name]", name);
}

IXMLDOMNodePtr Expense(const IXMLDOMDocument& year, const char* name)
{
    return Named(year, L"//cofrin/catagories/category[@id='Household']/names/name[@id=$name]", name);
}

IXMLDOMNodePtr Customer(const IXMLDOMDocument& year, const char* name)
{
    return Named(year, L"//cofrin/receivables/name[@id=$name]", name);
}

// Both paths serve in two ways: whole, to pick a record by its position, and with an [@id=$name]
// predicate appended, to pick it by name. They must therefore end in the name step, with no
// predicate of their own on it.
const wchar_t* const kBanks = L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name";
const wchar_t* const kCards = L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name";

IXMLDOMNodePtr Bank(const IXMLDOMDocument& year, const char* name)
{
    return Named(year, std::wstring(kBanks) + L"[@id=$name]", name);
}

IXMLDOMNodePtr Card(const IXMLDOMDocument& year, const char* name)
{
    return Named(year, std::wstring(kCards) + L"[@id=$name]", name);
}

// The account of the first name group of the individual Doe whose name is `account`.
IXMLDOMNodePtr RmdAccount(const IXMLDOMDocument& year, const char* account)
{
    // Child 0 of an individual is its first name group. If Doe is absent, the null passes through
    // Child and the loop below is skipped.
    const IXMLDOMNodePtr group = Child(year.selectSingleNode(L"//cofrin/rmds/rmd[@id='Doe']"), {0});
    // Starts at 1 because child 0 of a group holds the group's own name; the accounts follow it.
    for (int k = 1; group && k < group->GetChildCount(); ++k) {
        if (TextOf(Child(group, {k, 0})) == account) return group->GetChild(k);
    }
    return nullptr;
}

// The bank's account whose name is `account`.
IXMLDOMNodePtr BankAccount(const IXMLDOMDocument& year, const char* bank, const char* account)
{
    const IXMLDOMNodePtr node = Bank(year, bank);
    // Starts at 0, unlike the loop over a name group: a bank keeps its name in the id attribute,
    // so its accounts begin with the first child.
    for (int k = 0; node && k < node->GetChildCount(); ++k) {
        if (TextOf(Child(node, {k, 0})) == account) return node->GetChild(k);
    }
    return nullptr;
}

QString Wide(const CString& text) { return QString::fromStdString(text.str()); }

// Types over an editor's whole text at once, as a paste does, and ends the edit with Enter.
void EnterInEditor(QLineEdit* editor, const CString& text)
{
    // ASSERT_TRUE returns from this helper alone. The test is marked as failed, but the gesture
    // that called it carries on with its next step.
    ASSERT_TRUE(editor) << "no editor is open";
    editor->selectAll();
    editor->del();
    // insert() is subject to a validator on the editor, as a user's paste is, whereas setText()
    // would bypass it. For the empty text the deletion above is what does the work.
    editor->insert(Wide(text));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Puts the text into the control in one go, without keystrokes. The gestures that use it commit
// afterwards with a button press.
void Type(CDialog& dialog, int id, const CString& text) { dialog.GetDlgItem(id)->SetWindowText(text); }

QTreeWidget* TreeOf(CDialog& dialog, int id) { return InstitutionDialogTest::Tree(dialog, id); }

// The tree item at a path of labels from a root item.
QTreeWidgetItem* ItemLabelled(QTreeWidget* tree, std::initializer_list<const char*> labels)
{
    // Null stands for the level above the top-level items, so the first label is looked up among
    // those and each later label among the children of the item just found. The first match in
    // column 0 wins, and a label that is not found ends the search with null.
    QTreeWidgetItem* item = nullptr;
    for (const char* label : labels) {
        QTreeWidgetItem* found = nullptr;
        const int count = item ? item->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count && !found; ++i) {
            QTreeWidgetItem* candidate = item ? item->child(i) : tree->topLevelItem(i);
            if (candidate->text(0).toStdString() == label) found = candidate;
        }
        if (!found) return nullptr;
        item = found;
    }
    return item;
}

void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item) { InstitutionDialogTest::Click(tree, item); }

// Ends the label edit that a click opened without storing anything.
void DropLabel(QTreeWidget* tree)
{
    // The editor has to be open already. Gestures that click their way down a bank tree call this
    // after each step, so that no open label is left over when the next item is clicked.
    QLineEdit* editor = InstitutionDialogTest::LabelEditor(tree);
    ASSERT_TRUE(editor) << "the click opened no label";
    QTest::keyClick(editor, Qt::Key_Escape);
}

void EditLabelAt(QTreeWidget* tree, QTreeWidgetItem* item, const CString& text)
{
    // The click comes first because it is what opens the label editor that the next statement
    // looks up.
    ClickTreeItem(tree, item);
    EnterInEditor(InstitutionDialogTest::LabelEditor(tree), text);
}

// A click on a list row, in its second column.
void ClickListRow(CListCtrl& list, int row)
{
    // The control's handle is the Qt widget itself. The cast is unchecked, so the list must be
    // backed by a ListView.
    auto* view = static_cast<ListView*>(list.m_hWnd);
    // Scrolls the row into view before its rectangle is read; a row outside the viewport would
    // have a position that the simulated click could not hit.
    list.EnsureVisible(row, FALSE);
    CRect cell;
    list.GetSubItemRect(row, 1, LVIR_LABEL, cell);
    // Turns the middle of the cell from list coordinates into viewport coordinates, which
    // mouseClick expects. With a cell from 100 to 200 across and 40 to 60 down, and a viewport
    // placed at (1, 21), the centre (150, 50) becomes (149, 29).
    const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - view->viewport()->pos();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QApplication::processEvents();
}

// These casts are unchecked: the dialog must be the one opened by ID_MANAGE_INCOME or
// ID_MANAGE_RECEIVABLES respectively, as the command in the field's table row ensures.
CIncomedlg& IncomeDialog(CDialog& dialog) { return static_cast<CIncomedlg&>(dialog); }
CReceivablesDlg& CustomersDialog(CDialog& dialog) { return static_cast<CReceivablesDlg&>(dialog); }

void ClickPensionJanuary(CDialog& dialog)
{
    // Pension is expected in the first row of the income table. It is selected before the month
    // row, so that the month clicked is one of Pension's.
    ClickListRow(IncomeDialog(dialog).m_incomeTable, 0);
    ClickListRow(IncomeDialog(dialog).m_monthList, 0);
}

void ClickCustomer(CDialog& dialog, int index)
{
    QTreeWidget* tree = TreeOf(dialog, IDC_RECEIVABLES_TREE);
    ClickTreeItem(tree, tree->topLevelItem(index));
}

// Acme Corp loaded, and the row of its first January entry clicked.
void ClickAcmeJanuaryEntry(CDialog& dialog)
{
    ClickCustomer(dialog, 0);
    CReceivablesDlg& customers = CustomersDialog(dialog);
    for (int row = 0; row < customers.m_monthList.GetItemCount(); ++row) {
        if (customers.m_monthList.GetItemText(row, 0) == "January") {
            // The row that reads January is a heading and the entry stands directly below it: with
            // the heading on row 0, row 1 is clicked.
            ClickListRow(customers.m_monthList, row + 1);
            return;
        }
    }
    // Records a failure without stopping, so the calling gesture still types and presses its
    // button afterwards.
    ADD_FAILURE() << "no January row";
}

void ClickRent(CDialog& dialog) { ExpenseDialogTest::ClickExpense(dialog, 0, 0); }

// The register's editor opened on a cell of the month shown, as a double click does.
void EditRegisterCell(CDialog& dialog, int row, int column, const CString& text)
{
    auto& window = static_cast<CCofrinDlg&>(dialog);
    // Set by hand before ShowEditor, because no real double click takes place here to prepare the
    // list.
    window.m_list.m_bEditorOpen = TRUE;
    ASSERT_TRUE(window.m_list.ShowEditor(row, column));
    // If the edit control is not backed by a QLineEdit the cast gives null, which EnterInEditor
    // reports as a missing editor.
    EnterInEditor(qobject_cast<QLineEdit*>(window.m_edit.m_hWnd), text);
}

// One gesture for two fields: NewCard varies the name and keeps the closing at "250.00", while
// CardLastYearClosing varies the closing and keeps the name "V". The remaining fields hold fixed
// values, so the text under test is the one thing that differs between cases.
void StartNewCard(CDialog& dialog, const CString& name, const CString& lastYear)
{
    MainWindowTest::Menu(dialog, ID_RECORD_ADD_NEW);
    Type(dialog, IDC_CREDITCARD_NAME, name);
    Type(dialog, IDC_CREDITCARD_TITLE, "T");
    Type(dialog, IDC_CREDITCARD_LASTYEAR, lastYear);
    Type(dialog, IDC_CREDITCARD_CLOSINGDAY, "15");
    Type(dialog, IDC_CREDITCARD_DUEDAY, "10");
    MainWindowTest::Press(dialog, IDC_CREDITCARD_SAVE);
}

// Add > ACCOUNT for BankB with only a bank-balance column.
void AddAccountToBankB(CDialog& dialog, const CString& account, const CString& startingBalance)
{
    MainWindowTest::Menu(dialog, ID_ADD_ACCOUNT);
    Type(dialog, IDC_BANK_ACCOUNT, account);
    Type(dialog, IDC_BANK_BALANCE_COLUMN, "B");
    Type(dialog, IDC_BANK_STARTING_BALANCE, startingBalance);
    QTreeWidget* tree = TreeOf(dialog, IDC_BANK_TREE);
    // Item {1} is the second bank, BankB, which is to receive the account. Clicking it also opens
    // its label, and that has to be closed before the apply button is pressed.
    ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {1}));
    DropLabel(tree);
    MainWindowTest::Press(dialog, IDC_BANK_APPLY);
}

// Name and amount are both parameters so that a caller can vary one and hold the other at a fixed
// value. They are typed after the click and the menu command, so neither of those can overwrite
// them.
void NewIncome(CDialog& dialog, const CString& name, const CString& repeating)
{
    ClickListRow(IncomeDialog(dialog).m_incomeTable, 0);
    MainWindowTest::Menu(dialog, ID_RECORD_ADD_NEW);
    Type(dialog, IDC_INCOME_NAME, name);
    Type(dialog, IDC_INCOME_REPEATING, repeating);
    MainWindowTest::Press(dialog, IDC_INCOME_SAVE_NEW);
}

void EditPension(CDialog& dialog, const CString& name, const CString& repeating)
{
    ClickListRow(IncomeDialog(dialog).m_incomeTable, 0);
    Type(dialog, IDC_INCOME_NAME, name);
    Type(dialog, IDC_INCOME_REPEATING, repeating);
    MainWindowTest::Press(dialog, IDC_INCOME_SAVE_EDIT);
}

void NewExpense(CDialog& dialog, const CString& name, const CString& repeating)
{
    ClickRent(dialog);
    MainWindowTest::ChooseMenu(dialog, "Add New");
    // Rent is clicked a second time after the menu command. The typing comes last, so anything
    // that either click puts into the fields is replaced by the text under test.
    ClickRent(dialog);
    Type(dialog, IDC_EXPENSE_NAME, name);
    Type(dialog, IDC_EXPENSE_REPEAT, repeating);
    MainWindowTest::Press(dialog, IDC_EXPENSE_SAVE_NEW);
}

// Both fields are typed in every case, even the one that is not under test: the rename passes "0"
// as the amount, and the amount test passes the unchanged name "Rent".
void EditRent(CDialog& dialog, const CString& name, const CString& repeating)
{
    ClickRent(dialog);
    Type(dialog, IDC_EXPENSE_NAME, name);
    Type(dialog, IDC_EXPENSE_REPEAT, repeating);
    MainWindowTest::Press(dialog, IDC_EXPENSE_SAVE);
}

void NewCustomer(CDialog& dialog, const CString& name, const CString& amount)
{
    ClickCustomer(dialog, 0);
    MainWindowTest::Menu(dialog, ID_RECORD_ADD_NEW);
    // As with a new expense, the record is clicked again once the menu command has been given, and
    // the fields are filled after that.
    ClickCustomer(dialog, 0);
    Type(dialog, IDC_RECEIVABLES_NAME, name);
    Type(dialog, IDC_RECEIVABLES_AMOUNT, amount);
    MainWindowTest::Press(dialog, IDC_RECEIVABLES_SAVE_NEW);
}

void EditAcme(CDialog& dialog, const CString& name, const CString& amount)
{
    ClickCustomer(dialog, 0);
    Type(dialog, IDC_RECEIVABLES_NAME, name);
    Type(dialog, IDC_RECEIVABLES_AMOUNT, amount);
    MainWindowTest::Press(dialog, IDC_RECEIVABLES_SAVE_CHANGES);
}

void EditRmdLabel(CDialog& dialog, std::initializer_list<const char*> labels, const CString& text)
{
    // The edit button is pressed before the tree is searched and the label clicked.
    MainWindowTest::Press(dialog, IDC_RMD_EDIT);
    QTreeWidget* tree = TreeOf(dialog, IDC_RMD_TREE);
    QTreeWidgetItem* item = ItemLabelled(tree, labels);
    ASSERT_TRUE(item);
    EditLabelAt(tree, item, text);
}

const char* const kExampleYear = "example-year.xml";
const char* const kRecordsYear = "records-year.xml";
const char* const kExpenseYear = "expense-year.xml";
const char* const kCustomersYear = "customers-year.xml";
const char* const kBanksYear = "banks-year.xml";

// Each row is initialised by position, in the order of TypedField's members, with the two flags
// left false unless given. Every row is run against all eleven amount texts, so one new row adds
// eleven tests. The field text must match the wording of the notice exactly, which is why some
// entries are in capitals and others are not.
const TypedField kAmountFields[] = {
    {"RegisterAmount", kExampleYear, 0, "AMOUNT",
     [](CDialog& d, const CString& t) { EditRegisterCell(d, kRentRow, g_colAmount, t); },
     [](const IXMLDOMDocument& y) {
         return TextOf(Child(y.selectSingleNode(L"//cofrin/register/month[@month='January']/item[@line='61']"), {LineChild::kDebit}));
     },
     true, true},
    {"IncomeApply", kRecordsYear, ID_MANAGE_INCOME, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickPensionJanuary(d);
         Type(d, IDC_INCOME_MONTH_AMOUNT, t);
         MainWindowTest::Press(d, IDC_INCOME_APPLY);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Income(y, "Pension"), {6, 0, 1})); }},
    {"IncomeApplyToAllMonths", kRecordsYear, ID_MANAGE_INCOME, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickPensionJanuary(d);
         Type(d, IDC_INCOME_MONTH_AMOUNT, t);
         Type(d, IDC_INCOME_MONTH_DATE, "0");
         // The value is read back from month child 11, not from child 0 that was clicked, so the
         // test shows that the amount went beyond January to the last month.
         MainWindowTest::Press(d, IDC_INCOME_APPLY_ALL);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Income(y, "Pension"), {6, 11, 1})); }},
    {"IncomeNewRepeating", kRecordsYear, ID_MANAGE_INCOME, "REPEATING INCOME",
     [](CDialog& d, const CString& t) { NewIncome(d, "Annuity", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Income(y, "Annuity"), {5})); }},
    {"IncomeEditedRepeating", kRecordsYear, ID_MANAGE_INCOME, "REPEATING INCOME",
     [](CDialog& d, const CString& t) { EditPension(d, "Pension", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Income(y, "Pension"), {5})); }},
    {"ExpenseApply", kExpenseYear, ID_MANAGE_EXPENSE, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickRent(d);
         // The month row is clicked after Rent, so that it is a month of that expense; row 0
         // matches month child 0 in the reader below.
         ExpenseDialogTest::ClickMonthRow(d, 0);
         Type(d, IDC_EXPENSE_AMOUNT, t);
         MainWindowTest::Press(d, IDC_EXPENSE_APPLY);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Expense(y, "Rent"), {7, 0, 1})); }},
    {"ExpenseApplyToAllMonths", kExpenseYear, ID_MANAGE_EXPENSE, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickRent(d);
         ExpenseDialogTest::ClickMonthRow(d, 0);
         Type(d, IDC_EXPENSE_AMOUNT, t);
         Type(d, IDC_EXPENSE_DUE_DATE, "0");
         // Read back from month child 11 as well, to prove that the amount was applied past the
         // month clicked.
         MainWindowTest::Press(d, IDC_EXPENSE_APPLY_ALL);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Expense(y, "Rent"), {7, 11, 1})); }},
    {"ExpenseNewRepeating", kExpenseYear, ID_MANAGE_EXPENSE, "REPEATING AMOUNT",
     [](CDialog& d, const CString& t) { NewExpense(d, "Gym", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Expense(y, "Gym"), {6})); }, true},
    {"ExpenseEditedRepeating", kExpenseYear, ID_MANAGE_EXPENSE, "REPEATING AMOUNT",
     [](CDialog& d, const CString& t) { EditRent(d, "Rent", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Expense(y, "Rent"), {6})); }, true},
    {"CustomerNewRepeating", kCustomersYear, ID_MANAGE_RECEIVABLES, "REPEATING AMOUNT",
     [](CDialog& d, const CString& t) { NewCustomer(d, "Delta Inc", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Customer(y, "Delta Inc"), {3})); }},
    {"CustomerEditedRepeating", kCustomersYear, ID_MANAGE_RECEIVABLES, "REPEATING AMOUNT",
     [](CDialog& d, const CString& t) { EditAcme(d, "Acme Corp", t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Customer(y, "Acme Corp"), {3})); }},
    {"CustomerEntryApply", kCustomersYear, ID_MANAGE_RECEIVABLES, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickAcmeJanuaryEntry(d);
         Type(d, IDC_RECEIVABLES_ENTRY_AMOUNT, t);
         MainWindowTest::Press(d, IDC_RECEIVABLES_APPLY);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Customer(y, "Acme Corp"), {4, 0, 0, 1})); }},
    {"CustomerEntryApplyToAllMonths", kCustomersYear, ID_MANAGE_RECEIVABLES, "AMOUNT",
     [](CDialog& d, const CString& t) {
         ClickAcmeJanuaryEntry(d);
         Type(d, IDC_RECEIVABLES_ENTRY_AMOUNT, t);
         Type(d, IDC_RECEIVABLES_ENTRY_DUE, "0");
         // January's entry is the one clicked, but the reader looks at month child 11 and its
         // first entry.
         MainWindowTest::Press(d, IDC_RECEIVABLES_APPLY_ALL);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Customer(y, "Acme Corp"), {4, 11, 0, 1})); }},
    {"RmdBalanceLastYear", kRecordsYear, ID_MANAGE_RMD, "Balance last year",
     [](CDialog& d, const CString& t) {
         // The path ends in the value that the label shows now, since labels are found by their
         // text. If the fixture's balance changes, "50000.00" has to change with it, or the item
         // is not found.
         EditRmdLabel(d, {"Doe", "John Doe", "Pension", "Balance last year", "50000.00"}, t);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(RmdAccount(y, "Pension"), {1})); }},
    {"RmdAmount", kRecordsYear, ID_MANAGE_RMD, "rmd amount",
     [](CDialog& d, const CString& t) {
         EditRmdLabel(d, {"Doe", "John Doe", "IRA Distribution", "rmd amount", "3900.00"}, t);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(RmdAccount(y, "IRA Distribution"), {2})); }},
    {"CardLastYearClosing", kBanksYear, ID_MANAGE_CREDITCARD, "LAST YEAR CLOSING",
     [](CDialog& d, const CString& t) { StartNewCard(d, "V", t); },
     [](const IXMLDOMDocument& y) {
         const IXMLDOMNodePtr card = Card(y, "V");
         return TextOf(card ? card->selectSingleNode(L"lastyearclosing") : nullptr);
     }},
    {"CardClosingValue", kBanksYear, ID_MANAGE_CREDITCARD, "CLOSING VALUES",
     [](CDialog& d, const CString& t) {
         QTreeWidget* tree = TreeOf(d, IDC_CREDITCARD_TREE);
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0}));
         // Position 6 is paired with the Jun node in the reader, so the months in this branch
         // stand one place further on than a zero-based month number, which would be 5 for June.
         EditLabelAt(tree, InstitutionDialogTest::Item(tree, {0, 3, 6, 0}), t);
     },
     [](const IXMLDOMDocument& y) {
         const IXMLDOMNodePtr card = Card(y, "Visa");
         return TextOf(card ? card->selectSingleNode(L"Jun") : nullptr);
     }},
    {"BankStartingBalance", kBanksYear, ID_MANAGE_BANK, "STARTING BANK BALANCE",
     [](CDialog& d, const CString& t) { AddAccountToBankB(d, "Sav", t); },
     [](const IXMLDOMDocument& y) {
         // Child 2 of the account is its balance column; child 0 is the name that BankAccount
         // matched on.
         const IXMLDOMNodePtr column = Child(BankAccount(y, "BankB", "Sav"), {2});
         return TextOf(column ? column->selectSingleNode(L"lastyearclosing") : nullptr);
     }},
    {"BankClosingValue", kBanksYear, ID_MANAGE_BANK, "CLOSING VALUES",
     [](CDialog& d, const CString& t) {
         QTreeWidget* tree = TreeOf(d, IDC_BANK_TREE);
         // The path is opened one level at a time, bank and then account. Each click opens a label
         // editor, which is dropped before the next click so that the closing value is the one
         // label edited.
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0}));
         DropLabel(tree);
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0, 0}));
         DropLabel(tree);
         EditLabelAt(tree, InstitutionDialogTest::Item(tree, {0, 0, 1, 1, 6, 0}), t);
     },
     [](const IXMLDOMDocument& y) {
         const IXMLDOMNodePtr column = Child(BankAccount(y, "BankA", "Chk"), {2});
         return TextOf(column ? column->selectSingleNode(L"Jun") : nullptr);
     }},
};

// These gestures change or create the very name being checked, so most readers find the record by
// position: a renamed one where it stood before, a new one where it is expected to be inserted.
// Changing the order of records in a fixture therefore breaks them.
const TypedField kNameFields[] = {
    {"BankRename", kBanksYear, ID_MANAGE_BANK, "Bank",
     [](CDialog& d, const CString& t) {
         QTreeWidget* tree = TreeOf(d, IDC_BANK_TREE);
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0}));
         EnterInEditor(InstitutionDialogTest::LabelEditor(tree), t);
     },
     [](const IXMLDOMDocument& y) {
         // selectSingleNode gives the first match, which is BankA's node whatever its name has
         // become.
         return IdOf(y.selectSingleNode(kBanks));
     }},
    {"AccountRename", kBanksYear, ID_MANAGE_BANK, "Account",
     [](CDialog& d, const CString& t) {
         QTreeWidget* tree = TreeOf(d, IDC_BANK_TREE);
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0}));
         DropLabel(tree);
         ClickTreeItem(tree, InstitutionDialogTest::Item(tree, {0, 0}));
         EnterInEditor(InstitutionDialogTest::LabelEditor(tree), t);
     },
     [](const IXMLDOMDocument& y) { return TextOf(Child(Bank(y, "BankA"), {0, 0})); }},
    {"NewBank", kBanksYear, ID_MANAGE_BANK, "BANK NAME",
     [](CDialog& d, const CString& t) {
         MainWindowTest::Menu(d, ID_ADD_BANK);
         Type(d, IDC_BANK_NAME, t);
         // The other fields get acceptable values, so that a refusal can be put down to the bank's
         // name.
         Type(d, IDC_BANK_ACCOUNT, "Main");
         Type(d, IDC_BANK_BALANCE_COLUMN, "C BANK");
         Type(d, IDC_BANK_STARTING_BALANCE, "1.00");
         MainWindowTest::Press(d, IDC_BANK_APPLY);
     },
     [](const IXMLDOMDocument& y) {
         // The fixture has two banks, BankA and BankB, so a bank added at the end is the third, at
         // index 2.
         return IdOf(y.selectNodes(kBanks).item(2));
     }},
    {"NewAccount", kBanksYear, ID_MANAGE_BANK, "ACCOUNT NAME",
     [](CDialog& d, const CString& t) { AddAccountToBankB(d, t, "5.00"); },
     [](const IXMLDOMDocument& y) {
         // The new account is expected to be appended, so it is looked for as BankB's last child,
         // whose child 0 is its name.
         const IXMLDOMNodePtr bank = Bank(y, "BankB");
         return TextOf(bank ? Child(bank->GetLastChild(), {0}) : nullptr);
     }},
    {"NewCard", kBanksYear, ID_MANAGE_CREDITCARD, "CREDITCARD NAME",
     [](CDialog& d, const CString& t) { StartNewCard(d, t, "250.00"); },
     [](const IXMLDOMDocument& y) {
         // Index 1 is the place after Visa, the card already in the fixture.
         return IdOf(y.selectNodes(kCards).item(1));
     }},
    {"CategoryRename", kRecordsYear, ID_MANAGE_CATEGORY, "CATEGORY",
     [](CDialog& d, const CString& t) {
         QTreeWidget* tree = TreeOf(d, IDC_CATEGORY_TREE);
         EditLabelAt(tree, tree->topLevelItem(0), t);
         // Enter never leaves a category's label: the click on OK does.
         MainWindowTest::Click(d, IDOK);
     },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectSingleNode(L"//cofrin/catagories/category")); }},
    {"NewExpense", kExpenseYear, ID_MANAGE_EXPENSE, "NAME",
     [](CDialog& d, const CString& t) { NewExpense(d, t, "45.00"); },
     [](const IXMLDOMDocument& y) {
         // Takes the first name in Household: the new expense is expected ahead of Rent, the entry
         // that was clicked.
         return IdOf(y.selectSingleNode(L"//cofrin/catagories/category[@id='Household']/names/name"));
     }},
    {"ExpenseRename", kExpenseYear, ID_MANAGE_EXPENSE, "NAME",
     [](CDialog& d, const CString& t) { EditRent(d, t, "0"); },
     [](const IXMLDOMDocument& y) {
         return IdOf(y.selectSingleNode(L"//cofrin/catagories/category[@id='Household']/names/name"));
     }},
    {"NewIncome", kRecordsYear, ID_MANAGE_INCOME, "NAME",
     [](CDialog& d, const CString& t) { NewIncome(d, t, "100.00"); },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectSingleNode(L"//cofrin/income/name")); }},
    {"IncomeRename", kRecordsYear, ID_MANAGE_INCOME, "NAME",
     [](CDialog& d, const CString& t) { EditPension(d, t, "1500.00"); },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectSingleNode(L"//cofrin/income/name")); }},
    {"NewCustomer", kCustomersYear, ID_MANAGE_RECEIVABLES, "NAME",
     [](CDialog& d, const CString& t) { NewCustomer(d, t, "9.99"); },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectSingleNode(L"//cofrin/receivables/name")); }},
    {"CustomerRename", kCustomersYear, ID_MANAGE_RECEIVABLES, "NAME",
     [](CDialog& d, const CString& t) { EditAcme(d, t, "500.00"); },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectSingleNode(L"//cofrin/receivables/name")); }},
    {"DescriptionRename", kExampleYear, ID_MANAGE_DESCRIPTION, "DESCRIPTION",
     [](CDialog& d, const CString& t) {
         QTreeWidget* items = TreeOf(d, IDC_DESCRIPTION_TREE);
         ClickTreeItem(items, items->topLevelItem(0));
         CTreeCtrl& tree = static_cast<CDescriptionDlg&>(d).m_tree;
         // The label is opened through the control's own EditLabel, which returns the editor, and
         // not by the click as in the other trees. GetRootItem is the same first item that was
         // clicked above.
         CWnd* editor = tree.EditLabel(tree.GetRootItem());
         ASSERT_TRUE(editor);
         EnterInEditor(qobject_cast<QLineEdit*>(editor->m_hWnd), t);
     },
     [](const IXMLDOMDocument& y) { return TextOf(y.selectSingleNode(L"//cofrin/descriptions/description")); }},
    {"RmdIndividual", kRecordsYear, ID_MANAGE_RMD, "Individual",
     [](CDialog& d, const CString& t) { EditRmdLabel(d, {"Doe"}, t); },
     [](const IXMLDOMDocument& y) { return IdOf(y.selectNodes(L"//cofrin/rmds/*").item(1)); }},
    {"RmdName", kRecordsYear, ID_MANAGE_RMD, "Name",
     [](CDialog& d, const CString& t) { EditRmdLabel(d, {"Doe", "John Doe"}, t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(y.selectNodes(L"//cofrin/rmds/*").item(1), {0, 0})); }},
    {"RmdAccount", kRecordsYear, ID_MANAGE_RMD, "Account",
     [](CDialog& d, const CString& t) { EditRmdLabel(d, {"Doe", "John Doe", "IRA Distribution"}, t); },
     [](const IXMLDOMDocument& y) { return TextOf(Child(y.selectNodes(L"//cofrin/rmds/*").item(1), {0, 1, 0})); }},
};

// The last three texts are numbers to be stored; the others are to be refused, except the empty
// one where a field allows it. A C-style parser such as strtod would take "inf", "nan" and "0x10"
// as numbers, overflow on "1e400", and stop part-way through "12,50" and "12.3.4" with 12 and
// 12.3. A further acceptable text must also be added to the test's own list of numbers.
const TypedText kAmountTexts[] = {
    {"Inf", "inf"},         {"Nan", "nan"},       {"TooLarge", "1e400"}, {"Hexadecimal", "0x10"},
    {"DecimalComma", "12,50"}, {"TwoPoints", "12.3.4"}, {"Empty", ""},   {"TenThousandDigits", std::string(10000, '7')},
    {"Whole", "12"},        {"Negative", "-3.5"}, {"ThreeDecimals", "0.125"},
};

// The blank text is kept apart from the empty one because a plain check for emptiness would let it
// through. One letter is the shortest name that must be accepted.
const TypedText kNameTexts[] = {{"Empty", ""}, {"Blanks", "   "}, {"OneLetter", "a"}};

// Shared base of both suites. A test calls TypeIntoField first; the expectations then judge the
// boxes and bytes it left in the members, while Stored reads the file again.
class TypedInputTest : public MainWindowTest {
protected:
    // Must be the same file name that TypeIntoField installs the fixture under.
    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Starts the program on the field's year, types `text` into the field and commits it; the
    // boxes the commit showed and the year file's bytes before and after it are kept.
    void TypeIntoField(const TypedField& field, const CString& text)
    {
        InstallYear("2025", "cofrin2025.xml", (std::string(COFRIN_FIXTURES "/") + field.year).c_str());
        // Set before the window runs, because a box can appear in the middle of a gesture, where
        // the test has no chance to answer it.
        seam.pressEnterAtEveryBox = true;
        RunMainWindow([&](CCofrinDlg& window) {
            Show(window);
            const auto commit = [&](CDialog& dialog) {
                // Read just before the gesture, when the window and dialog are already open, so
                // nothing written while they opened counts as a change.
                before = ReadBytes(YearFile());
                // Boxes shown earlier are left out: if two had appeared before the gesture and a
                // third came during it, copying starts at index 2 and takes that one.
                const size_t from = seam.boxes.size();
                field.type(dialog, text);
                for (size_t i = from; i < seam.boxes.size(); ++i) boxes.push_back(seam.boxes[i].text);
                // Read while the dialog is still on screen, so whatever ending the dialog may
                // write is not mixed up with the commit.
                after = ReadBytes(YearFile());
            };
            // The register belongs to the main window itself: January is shown and the window is
            // passed as the dialog, with no second dialog to wait for.
            if (!field.command) {
                Command(window, IDC_JANUARY);
                commit(window);
                return;
            }
            // The action has to be registered before the command is sent, because the command
            // opens a modal dialog and the action must already be waiting for it.
            seam.ActInNextDialog([&](CDialog& dialog) {
                Show(dialog);
                commit(dialog);
                // A gesture may have closed the dialog itself, as the category rename does by
                // clicking OK, so it is ended here only if it is still running.
                if (!dialog.IsModalEnded()) dialog.EndDialog(IDCANCEL);
            });
            Command(window, field.command);
        });
    }

    CString Stored(const TypedField& field) const
    {
        // Loads the file from disk instead of asking the program, so the check covers what was
        // really written.
        IXMLDOMDocument year;
        EXPECT_TRUE(year.load(YearFile().string().c_str()));
        return field.stored(year);
    }

    void ExpectRefused(const CString& notice) const
    {
        // Has to be a fatal assertion, since front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(boxes.empty()) << "no notice";
        // Compares the first box that the gesture raised; later ones are not examined.
        EXPECT_EQ(boxes.front(), notice);
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not the full
        // contents of both files.
        EXPECT_TRUE(after == before) << "the year file changed";
    }

    void ExpectNoNotice(const CString& notice) const
    {
        // Other boxes are tolerated, since a successful save may show some; just this exact notice
        // must be absent.
        EXPECT_EQ(std::find(boxes.begin(), boxes.end(), notice), boxes.end()) << "refused";
    }

    // Filled by TypeIntoField and empty until then. Comparing whole contents catches a rewrite
    // that alters nothing but formatting.
    std::string before;
    std::string after;
    std::vector<CString> boxes;
};

class TypedAmounts : public TypedInputTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TypedAmounts, AreOneNumberBelowTenToTheThirteenOrRefusedWithTheFileUnchanged)
{
    const auto& [field, typed] = GetParam();
    const CString text(typed.text.c_str());
    TypeIntoField(field, text);
    const CString notice = AmountNotice(field.field, text);
    // The accepted texts are named outright instead of being worked out by a parser, so the test
    // does not share a mistake with the code it checks.
    const bool number = typed.text == "12" || typed.text == "-3.5" || typed.text == "0.125";
    // An empty text goes on to the storage check for the register amount, but is expected to be
    // refused for IncomeApply, whose emptyAllowed is false.
    if (!number && !(text.IsEmpty() && field.emptyAllowed)) {
        ExpectRefused(notice);
        return;
    }
    ExpectNoNotice(notice);
    // For the register, "12" is expected as "12.00" and the empty text as ".00", while "-3.5"
    // already has a point and stays as it is. Other fields keep "12" unchanged, and "0.125" keeps
    // its three decimals everywhere.
    EXPECT_EQ(Stored(field), field.addsCents && text.Find('.') < 0 ? text + ".00" : text);
}

// Pairs each of the 19 fields with each of the 11 texts, 209 tests, every one with its own run of
// the main window.
INSTANTIATE_TEST_SUITE_P(Fields, TypedAmounts,
                         ::testing::Combine(::testing::ValuesIn(kAmountFields), ::testing::ValuesIn(kAmountTexts)),
                         CaseName);

// A class apart from TypedAmounts, though built alike, so that each suite is instantiated with its
// own tables.
class TypedNames : public TypedInputTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TypedNames, AreRefusedWhenEmptyOrBlankWithTheFileUnchanged)
{
    const auto& [field, typed] = GetParam();
    const CString text(typed.text.c_str());
    TypeIntoField(field, text);
    const CString notice = NameNotice(field.field, text);
    // Of the name texts only "a" is acceptable; a further valid name in the table would need this
    // condition and the expected value below changed.
    if (typed.text != "a") {
        ExpectRefused(notice);
        return;
    }
    ExpectNoNotice(notice);
    EXPECT_EQ(Stored(field), "a");
}

// 16 fields with 3 texts each make 48 tests. The prefix Fields can be used again here because the
// suite is a different one.
INSTANTIATE_TEST_SUITE_P(Fields, TypedNames,
                         ::testing::Combine(::testing::ValuesIn(kNameFields), ::testing::ValuesIn(kNameTexts)),
                         CaseName);

} // namespace
