// The records behind the banks dialog, driven without its window: renames carried into every
// record, new banks and accounts with their columns, deletions with theirs.

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "records/Bankdlg.h"
#include "tests/InstitutionRecords.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Calls the record methods of CBankdlg directly, without opening its window. They work on the
// global year document, path and month, which the constructor sets afresh for each test.
class BankRecordsTest : public ::testing::Test {
protected:
    BankRecordsTest()
    {
        // Saves go to a temporary folder, while the document is loaded from the fixture. The
        // fixture is therefore never overwritten, and the file at this path does not exist until a
        // method saves.
        g_strDataFilePath = CString((folder.path() / "cofrin2025.xml").string());
        CreateAndLoadDom(g_pYearDoc, COFRIN_FIXTURES "/banks-year.xml");
        // March. A new bank's starting balance is placed by this month.
        g_nMonth = 3;
    }
    // Releases the global document so that it does not outlive the test. This runs before the
    // members are destroyed, and the folder, declared first, goes last.
    ~BankRecordsTest() override { g_pYearDoc.reset(); }

    // Loads the file into a document of its own, so a test sees what was really written and not
    // what g_pYearDoc holds.
    IXMLDOMDocumentPtr Saved() const
    {
        IXMLDOMDocumentPtr saved;
        return CreateAndLoadDom(saved, g_strDataFilePath);
    }

    TempFolder folder;
    ScriptedSeam seam;
    CBankdlg dialog;
};

// A rename and the full list of references expected after it, in document order. Records that must
// stay as they are appear too, so a rename that reaches too far fails as surely as one that misses
// a record.
struct RenameCase {
    const char* name;
    std::function<void(CBankdlg&)> rename;
    std::vector<std::string> references;
};

std::ostream& operator<<(std::ostream& out, const RenameCase& c) { return out << c.name; }

class Renames : public BankRecordsTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Renames, ReachEveryRecordOfThatBankAndAccountOnly)
{
    GetParam().rename(dialog);
    EXPECT_EQ(AccountReferences(g_pYearDoc), GetParam().references);
}

// Renaming Chk leaves "BankA/Sav" and "BankB/Chk" alone, while renaming BankA changes the
// references to both of its accounts. In either case "January 3 to: BankA/Chk", the receiving side
// of a transfer, keeps the old name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Renames,
    ::testing::Values(
        RenameCase{"AccountOfBankA",
                   [](CBankdlg& d) { d.PropagateAccountRename("BankA", "Chk", "Main"); },
                   {"expense Rent: BankA/Main", "expense Gas: BankB/Chk", "expense Savings plan: BankA/Sav",
                    "expense Visa: BankA/Main", "January 1: BankA/Main", "January 1 to: /", "January 2: BankB/Chk",
                    "January 2 to: /", "January 3: BankB/Chk", "January 3 to: BankA/Chk", "January 4: BankA/Main",
                    "January 4 to: /", "March 1: BankA/Main", "March 1 to: /", "December 1: BankB/Chk",
                    "December 1 to: /", "December 2: BankA/Main", "December 2 to: /", "customer Acme: BankA/Main",
                    "customer Bolt: BankB/Chk", "income Salary: BankA/Main", "income Pension: BankB/Chk"}},
        RenameCase{"BankA",
                   [](CBankdlg& d) { d.PropagateBankRename("BankA", "Alpha"); },
                   {"expense Rent: Alpha/Chk", "expense Gas: BankB/Chk", "expense Savings plan: Alpha/Sav",
                    "expense Visa: Alpha/Chk", "January 1: Alpha/Chk", "January 1 to: /", "January 2: BankB/Chk",
                    "January 2 to: /", "January 3: BankB/Chk", "January 3 to: BankA/Chk", "January 4: Alpha/Chk",
                    "January 4 to: /", "March 1: Alpha/Chk", "March 1 to: /", "December 1: BankB/Chk",
                    "December 1 to: /", "December 2: Alpha/Chk", "December 2 to: /", "customer Acme: Alpha/Chk",
                    "customer Bolt: BankB/Chk", "income Salary: Alpha/Chk", "income Pension: BankB/Chk"}},
        // A bank saved before it was named: blank institutions are not its references.
        RenameCase{"UnnamedBank",
                   [](CBankdlg& d) {
                       // Both calls look for an empty name, and the list expected afterwards is
                       // the same as before them.
                       d.PropagateBankRename("", "Alpha");
                       d.PropagateAccountRename("", "", "Main");
                   },
                   {"expense Rent: BankA/Chk", "expense Gas: BankB/Chk", "expense Savings plan: BankA/Sav",
                    "expense Visa: BankA/Chk", "January 1: BankA/Chk", "January 1 to: /", "January 2: BankB/Chk",
                    "January 2 to: /", "January 3: BankB/Chk", "January 3 to: BankA/Chk", "January 4: BankA/Chk",
                    "January 4 to: /", "March 1: BankA/Chk", "March 1 to: /", "December 1: BankB/Chk",
                    "December 1 to: /", "December 2: BankA/Chk", "December 2 to: /", "customer Acme: BankA/Chk",
                    "customer Bolt: BankB/Chk", "income Salary: BankA/Chk", "income Pension: BankB/Chk"}}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

// An account Sav with the columns R, B and P typed and 500.00 to start with.
CBankdlg::EntryFields NewAccountFields(bool ticked)
{
    // The register and pending names are filled in even when ticked is false, so a test can show
    // that the boxes decide and not the text.
    CBankdlg::EntryFields fields;
    fields.accountName = "Sav";
    fields.registerColumnName = "R";
    fields.bankColumnName = "B";
    fields.pendingColumnName = "P";
    fields.startingBalance = "500.00";
    fields.addRegisterColumn = fields.addPendingColumn = ticked;
    return fields;
}

TEST_F(BankRecordsTest, NewAccountInsertsItsColumnsPendingFirstAndStartsInLastYearsClosing)
{
    dialog.ApplyNewAccount(CBankdlg::FindBank("BankB"), NewAccountFields(true));

    const std::vector<std::string> keys = ColumnKeys(g_pYearDoc);
    // The 21 columns of the fixture plus three.
    ASSERT_EQ(keys.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 11, keys.end()),
              (std::vector<std::string>{"P", "B", "R", "Visa", "A CHK PEND", "A CHK BANK", "A CHK REG", "A SAV BANK",
                                        "B CHK BANK", "B CHK REG", "Info", "Accumulate", "Typeofentry"}));
    ExpectConsecutivePositions(g_pYearDoc);
    const IXMLDOMNodePtr bankColumn = FindRegisterColumn("B");
    EXPECT_EQ(ChildText(bankColumn, 0), "B");
    // The stored position counts from zero: 11 fixed columns take 0 to 10, P takes 11 and B 12.
    EXPECT_EQ(ChildText(bankColumn, 1), "12");
    EXPECT_EQ(ChildText(bankColumn, 2), "balance");

    const IXMLDOMNodePtr account = CBankdlg::FindAccount(CBankdlg::FindBank("BankB"), "Sav");
    ASSERT_TRUE(account);
    EXPECT_EQ(ColumnElement(RequiredChild(account, 1)), "R 500.00 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ColumnElement(RequiredChild(account, 2)), "B 500.00 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ChildText(account, 3), "P");
}

TEST_F(BankRecordsTest, NewAccountWithoutTheCheckBoxesHasOnlyItsBankColumn)
{
    dialog.ApplyNewAccount(CBankdlg::FindBank("BankB"), NewAccountFields(false));

    // One column more than the fixture's 21, although three names were given.
    EXPECT_EQ(ColumnKeys(g_pYearDoc).size(), 22u);
    EXPECT_FALSE(FindRegisterColumn("R"));
    EXPECT_FALSE(FindRegisterColumn("P"));
    const IXMLDOMNodePtr account = CBankdlg::FindAccount(CBankdlg::FindBank("BankB"), "Sav");
    // The account keeps an element for the register column it does not have, with "0" as key and
    // in all thirteen closings. The 500.00 goes to the bank column alone.
    EXPECT_EQ(ColumnElement(RequiredChild(account, 1)), "0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ColumnElement(RequiredChild(account, 2)), "B 500.00 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ChildText(account, 3), "0");
}

TEST_F(BankRecordsTest, NewBankStartsInTheOpeningOfTheDisplayedMonthAndKeepsItsShapeThroughASave)
{
    // Returns the element that holds all the banks, not the new bank, which is its last child. The
    // bank starts out with an empty id and zeros, and FillNewBank then fills that same node in
    // place.
    const IXMLDOMNodePtr names = dialog.AppendNewBank();
    ASSERT_EQ(names, CBankdlg::BankNames());
    const IXMLDOMNodePtr bank = names->GetLastChild();
    EXPECT_EQ(GetAttributeText(L"id", bank), "");
    EXPECT_EQ(ColumnElement(RequiredChild(bank->GetChild(0), 2)), "0 0 0 0 0 0 0 0 0 0 0 0 0 0");

    // The pending column is neither named nor ticked, which is why child 3 of the account is "0"
    // at the end.
    CBankdlg::EntryFields fields;
    fields.bankName = "BankC";
    fields.accountName = "Main";
    fields.registerColumnName = "C REG";
    fields.bankColumnName = "C BANK";
    fields.startingBalance = "75.10";
    fields.addRegisterColumn = true;
    dialog.FillNewBank(bank, fields);
    ASSERT_TRUE(SaveDocumentChecked(g_pYearDoc, g_strDataFilePath));

    const IXMLDOMDocumentPtr saved = Saved();
    const IXMLDOMNodePtr account =
        saved->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankC']/account");
    ASSERT_TRUE(account);
    EXPECT_EQ(ChildText(account, 0), "Main");
    // March is shown: its opening is the February closing, child 3.
    EXPECT_EQ(ColumnElement(RequiredChild(account, 1)), "C REG 0 0 75.10 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ColumnElement(RequiredChild(account, 2)), "C BANK 0 0 75.10 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(ChildText(account, 3), "0");
    const std::vector<std::string> keys = ColumnKeys(saved);
    EXPECT_EQ(keys[11], "C BANK");
    EXPECT_EQ(keys[12], "C REG");
    ExpectConsecutivePositions(saved);
}

TEST_F(BankRecordsTest, DeletingAnAccountWithoutACheckRegisterRemovesOnlyItsOtherColumns)
{
    // The answer must be waiting before the call, because the question comes up inside
    // DeleteAccount. The method also saves, so the result is read from the file.
    seam.Answer(IDYES);
    dialog.DeleteAccount("BankA", "Sav");

    const IXMLDOMDocumentPtr saved = Saved();
    // Of the 21 columns, only A SAV BANK is gone. The columns of BankA's other account stay.
    EXPECT_EQ(ColumnKeys(saved),
              (std::vector<std::string>{"Day", "Date", "Item", "Expense", "Amount", "Check", "Category", "Status",
                                        "Description", "Institution", "Account", "Visa", "A CHK PEND", "A CHK BANK",
                                        "A CHK REG", "B CHK BANK", "B CHK REG", "Info", "Accumulate", "Typeofentry"}));
    ExpectConsecutivePositions(saved);
    EXPECT_EQ(saved->selectNodes(L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name[@id='BankA']/account")
                  .length(),
              1);
}

TEST_F(BankRecordsTest, DeletingABankRemovesEveryAccountWithItsColumns)
{
    seam.Answer(IDYES);
    dialog.DeleteBank("BankA");

    const IXMLDOMDocumentPtr saved = Saved();
    // Four columns go, the three of Chk and the one of Sav, which leaves 17. Visa and BankB's two
    // remain.
    EXPECT_EQ(ColumnKeys(saved),
              (std::vector<std::string>{"Day", "Date", "Item", "Expense", "Amount", "Check", "Category", "Status",
                                        "Description", "Institution", "Account", "Visa", "B CHK BANK", "B CHK REG",
                                        "Info", "Accumulate", "Typeofentry"}));
    ExpectConsecutivePositions(saved);
    const IXMLDOMNodeList banks =
        saved->selectNodes(L"//cofrin/financial-institutions/financial-institution[@id='banks']/names/name");
    ASSERT_EQ(banks.length(), 1);
    EXPECT_EQ(GetAttributeText(L"id", banks.item(0)), "BankB");
}

TEST_F(BankRecordsTest, DeclinedOrUnfoundDeletionsChangeNothing)
{
    const BSTR before = g_pYearDoc->GetXml();
    // Answers are used in order: No to the account question, OK to the notice that follows it,
    // then No to the bank question. The call for Visa must raise no box, so nothing is queued for
    // it.
    seam.Answer(IDNO);
    seam.Answer(IDOK);
    dialog.DeleteAccount("BankA", "Sav");
    seam.Answer(IDNO);
    dialog.DeleteBank("BankA");
    dialog.DeleteBank("Visa"); // a card is no bank: no question

    // Stops the test if a box is missing, because the checks below index into the list. Three
    // boxes also mean that declining a bank brings no second notice.
    ASSERT_EQ(seam.boxes.size(), 3u);
    EXPECT_EQ(seam.boxes[1].text,
              "You chosen to not delete the selected bank account. You may want to edit and alter the accounts name. If "
              "that is the case after you exit from here select account edit from the cofrin menu");
    EXPECT_EQ(seam.boxes[2].text.Left(34), "you have selected to delete a bank");
    EXPECT_EQ(g_pYearDoc->GetXml(), before);
    // The document was loaded from elsewhere, so a file at this path could only come from a save.
    EXPECT_FALSE(std::filesystem::exists(g_strDataFilePath.str()));
}

} // namespace
