// The credit cards dialog, opened from the real main window.

#include "tests/InstitutionDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include "records/DialogCreditCards.h"

namespace {

class CreditCardDialogTest : public InstitutionDialogTest {
public:
    // Static, like EnterNewCard, so that lambdas without a capture can call it.
    static QTreeWidget* Cards(CDialog& dialog) { return Tree(dialog, IDC_CREDITCARD_TREE); }

    // The menu command has to come first, because the save button is hidden until a new card is
    // begun. Name "V" and title "T" differ on purpose: a test can then tell which of the two ended
    // up in which place.
    static void EnterNewCard(CDialog& dialog)
    {
        Menu(dialog, ID_RECORD_ADD_NEW);
        Type(dialog, IDC_CREDITCARD_NAME, "V");
        Type(dialog, IDC_CREDITCARD_TITLE, "T");
        Type(dialog, IDC_CREDITCARD_LASTYEAR, "250.00");
        Type(dialog, IDC_CREDITCARD_CLOSINGDAY, "15");
        Type(dialog, IDC_CREDITCARD_DUEDAY, "10");
    }
};

// Follows one new card through the whole program: typed in the dialog, shown in the open
// register's header, then found in the saved file as a card, a column and an expense.
TEST_F(CreditCardDialogTest, NewCardComesWithItsColumnAndExpenseAndReachesTheRegister)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // The action is handed over before the command that opens the dialog, since it has to be
        // waiting when the dialog appears.
        seam.ActInNextDialog([](CDialog& dialog) {
            EXPECT_EQ(static_cast<CDialogCreditCards&>(dialog).m_strMode, "edit");
            EXPECT_FALSE(Shown(dialog, IDC_CREDITCARD_SAVE));
            EnterNewCard(dialog);
            for (const int id : {IDC_CREDITCARD_NAME_LABEL, IDC_CREDITCARD_NAME, IDC_CREDITCARD_DUEDAY_LABEL,
                                 IDC_CREDITCARD_DUEDAY, IDC_CREDITCARD_SAVE})
                EXPECT_TRUE(Shown(dialog, id)) << id;
            EXPECT_EQ(dialog.GetDlgItem(IDC_CREDITCARD_SAVE)->GetWindowText(), "SAVE");
            Press(dialog, IDC_CREDITCARD_SAVE);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_CREDITCARD);
        // The header on screen must already agree with the saved file, without a restart of the
        // program.
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
        EXPECT_EQ(HeaderTitles(window)[12], "T");
    });

    // The checks from here on read the year back from disk, so a change made only in memory would
    // fail them.
    const IXMLDOMDocumentPtr year = SavedYear();
    const IXMLDOMNodePtr card = year->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name[@id='V']");
    ASSERT_TRUE(card);
    // Six fixed children, type to dueday, and twelve monthly closings make 18.
    ASSERT_EQ(card->GetChildCount(), 18);
    std::vector<std::string> children;
    for (int k = 0; k < 6; ++k)
        children.push_back(WideToUtf8(card->GetChild(k)->GetNodeName()) + "=" + ChildText(card, k).str());
    EXPECT_EQ(children, (std::vector<std::string>{"type=creditcards", "columnname=T", "lastyearclosing=250.00", "apr=",
                                                  "closingday=15", "dueday=10"}));
    // Month m is child m + 5, so January is child 6 and December child 17. A new card starts with
    // "0" in each of them.
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(ChildText(card, month + 5), "0") << month;

    // The column is keyed by the card's name but shows its title. Child 3 holds the position,
    // "12", which matches the index at which the header showed "T".
    const IXMLDOMNodePtr column = year->selectSingleNode(L"//cofrin/registercolumns/column[@column='V']");
    EXPECT_EQ(ChildText(column, 0), "T");
    EXPECT_EQ(ChildText(column, 3), "12");
    // The new column goes in among the existing ones, so those behind it have to move on for the
    // positions to stay without gaps or duplicates.
    ExpectConsecutivePositions(year);

    // A query for a single node gives the first match in document order, so this also checks that
    // the new expense stands at the very front.
    const IXMLDOMNodePtr expense = year->selectSingleNode(L"//cofrin/catagories/category/names/name");
    EXPECT_EQ(GetAttributeText(L"id", expense), "V");
    // Copied from Rent, the entry it now stands before: its kind and accounts stay.
    EXPECT_EQ(ChildText(expense, 1), "recurring");
    EXPECT_EQ(ChildText(expense, 4), "BankA");
    const IXMLDOMNodeList records = RequiredChild(expense, 7)->GetChildNodes();
    ASSERT_EQ(records.length(), 12);
    // Child 0 is the month's name and stays; children 1 to 6 must be reset, or the amounts of the
    // copied expense would be charged to the card.
    for (const IXMLDOMNodePtr& record : records) {
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(ChildText(record, k), "0") << ChildText(record, 0).str() << " child " << k;
    }
    EXPECT_EQ(ChildText(records.item(0), 0), "Jan");
    EXPECT_EQ(GetAttributeText(L"id", expense->GetNextSibling()), "Rent");
}

// A year without expense entries; March loses its line too, which names an expense the
// register would miss.
void RemoveEveryExpense(const IXMLDOMDocumentPtr& year)
{
    for (IXMLDOMNodePtr names : year->selectNodes(L"//cofrin/catagories/category/names")) {
        for (const IXMLDOMNodePtr& expense : names->GetChildNodes()) names->removeChild(expense);
    }
    IXMLDOMNodePtr march = year->selectSingleNode(L"//cofrin/register/month[@month='March']");
    march->removeChild(march->GetFirstChild());
}

// One way to make a save fail. The fields other than last year's closing are the good values of
// EnterNewCard, so a refusal can be put down to the year file or to that one text.
struct RefusedSave {
    const char* name;
    void (*changeYear)(const IXMLDOMDocumentPtr&); // the year file before the program starts, or none
    const char* lastYearClosing;
    CString notice;
};

// Lets GoogleTest print the case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RefusedSave& c) { return out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class RefusedSaves : public CreditCardDialogTest, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(RefusedSaves, MakeNothingAndKeepTheDialogOpen)
{
    const RefusedSave& c = GetParam();
    // The file must be changed before the main window starts, because the program works on the
    // document it has loaded by then.
    if (c.changeYear) {
        IXMLDOMDocumentPtr year = SavedYear();
        c.changeYear(year);
        ASSERT_TRUE(year->save(YearFile().string().c_str()));
    }
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            // The whole document is compared, not just the cards: a save touches card, column and
            // expense, and a refusal halfway must not leave one of them behind.
            const std::string before = WideToUtf8(g_pYearDoc->GetXml());
            EnterNewCard(dialog);
            // Overwrites the "250.00" that EnterNewCard typed; the case without an expense types
            // the same text again.
            Type(dialog, IDC_CREDITCARD_LASTYEAR, c.lastYearClosing);
            // The answer is queued before the press, which raises the message box.
            seam.Answer(IDOK);
            Press(dialog, IDC_CREDITCARD_SAVE);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_EQ(WideToUtf8(g_pYearDoc->GetXml()), before);
            // The refused save left the dialog open, so the test has to close it for the window to
            // go on and end.
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_CREDITCARD);
    });
    // The last box is the one that counts, as the notice about Google Drive comes before it.
    EXPECT_EQ(BoxTexts().back(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSaves,
    ::testing::Values(RefusedSave{"NoExpenseToCopy", &RemoveEveryExpense, "250.00",
                                  "The data file holds no expense entry to copy for the card's expense. Add an expense "
                                  "first, then add the card."},
                      RefusedSave{"LastYearClosingThatIsNoAmount", nullptr, "",
                                  AmountNotice("LAST YEAR CLOSING", "")}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.name); });

// Pins the shape of the tree: a card holds labels, and a label holds its value as a child.
// Closings go one level deeper, with "lastyear" at 0 and month m at m, so {0, 3, 1, 0} is the
// January value. This test opens the dialog by the button, the others by the menu command.
TEST_F(CreditCardDialogTest, TreeShowsEachCardWithItsTitleDaysAndClosings)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([](CDialog& dialog) {
            QTreeWidget* tree = Cards(dialog);
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            QTreeWidgetItem* visa = Item(tree, {0});
            EXPECT_EQ(Text(visa), "Visa");
            EXPECT_FALSE(visa->isExpanded());
            ASSERT_EQ(visa->childCount(), 4);
            const std::vector<std::pair<std::string, std::string>> expected{
                {"COLUMN TITLE", "VISA"}, {"CLOSING DAY", "20"}, {"DUE DAY", "15"}};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(Text(Item(tree, {0, k})), expected[static_cast<size_t>(k)].first);
                EXPECT_EQ(Text(Item(tree, {0, k, 0})), expected[static_cast<size_t>(k)].second);
            }
            QTreeWidgetItem* closings = Item(tree, {0, 3});
            EXPECT_EQ(Text(closings), "CLOSING VALUES");
            ASSERT_EQ(closings->childCount(), 13);
            EXPECT_EQ(Text(Item(tree, {0, 3, 0})) + " " + Text(Item(tree, {0, 3, 0, 0})), "lastyear 120.00");
            EXPECT_EQ(Text(Item(tree, {0, 3, 1})) + " " + Text(Item(tree, {0, 3, 1, 0})), "Jan 140.00");
            EXPECT_EQ(Text(Item(tree, {0, 3, 12})) + " " + Text(Item(tree, {0, 3, 12, 0})), "Dec 0");
            Press(dialog, IDCANCEL);
        });
        Command(window, IDC_CREDITCARD_BUTTON);
    });
}

// A second card, Amex, after Visa: the first card's values must open as the last card's do.
class CreditCardEdits : public CreditCardDialogTest {
protected:
    // The deep copy gives Amex the same values as Visa under another id. It gets no register
    // column and no expense, so Visa remains the card to check there.
    void SetUp() override
    {
        CreditCardDialogTest::SetUp();
        IXMLDOMDocumentPtr year = SavedYear();
        IXMLDOMNodePtr visa = year->selectSingleNode(
            L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name[@id='Visa']");
        IXMLDOMNodePtr amex = visa->cloneNode(true);
        amex->SetAttribute(L"id", L"Amex");
        visa->GetParentNode()->appendChild(amex);
        ASSERT_TRUE(year->save(YearFile().string().c_str()));
    }

    // Loads the file anew on each call, so a node taken before an edit and one taken after it can
    // be compared.
    IXMLDOMNodePtr SavedVisa() const
    {
        return SavedYear()->selectSingleNode(
            L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name[@id='Visa']");
    }
};

// Ties a place in the tree to a place in the file. June is item 6 under the closings, hence the
// path {3, 6, 0}, and child 6 + 5 = 11 of the card.
struct CardValueEdit {
    const char* name;
    std::vector<int> value; // the path of the value item under Visa
    const char* typed;
    int child;               // the card's child that takes the text, -1 for the column title
};

std::ostream& operator<<(std::ostream& out, const CardValueEdit& c) { return out << c.name; }

class CardValueEdits : public CreditCardEdits, public ::testing::WithParamInterface<CardValueEdit> {};

TEST_P(CardValueEdits, AClickOnTheFirstCardsValueOpensItAndItsEditWritesThatChildOnly)
{
    const CardValueEdit& c = GetParam();
    const std::string before = WideToUtf8(SavedVisa()->GetXml());
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Cards(dialog);
            // The card must be opened first: its value items are hidden while it is closed and
            // could not be hit by a click.
            Click(tree, Item(tree, {0}));
            EXPECT_TRUE(Item(tree, {0, 3})->isExpanded()) << "a click on a card opens all of it";
            EXPECT_FALSE(Item(tree, {1})->isExpanded()) << "the next card stays closed";
            EXPECT_FALSE(LabelEditor(tree));
            QTreeWidgetItem* value = Item(tree, {0});
            for (const int index : c.value) value = value->child(index);
            Click(tree, value);
            TypeLabel(tree, c.typed);
            EXPECT_EQ(Text(value), c.typed);
            EXPECT_FALSE(dialog.IsModalEnded());
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_CREDITCARD);
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });

    const IXMLDOMNodePtr visa = SavedVisa();
    std::string expected = before;
    // Builds the expected text from the old one by replacing what stands between the child's tags,
    // so any other difference in the card fails. For the closing day, "<closingday>20" becomes
    // "<closingday>22" and the closing tag stays.
    if (c.child >= 0) {
        const std::string tag = WideToUtf8(visa->GetChild(c.child)->GetNodeName());
        const size_t at = expected.find("<" + tag + ">");
        const size_t end = expected.find("</" + tag + ">", at);
        expected.replace(at, end - at, "<" + tag + ">" + c.typed);
    }
    EXPECT_EQ(WideToUtf8(visa->GetXml()), expected) << "the title edit leaves columnname as it was";
    const IXMLDOMNodePtr column = SavedYear()->selectSingleNode(L"//cofrin/registercolumns/column[@column='Visa']");
    // The title lives in the register column, so the title case changes it there; the other cases
    // must leave "VISA" alone.
    EXPECT_EQ(ChildText(column, 0), c.child < 0 ? c.typed : "VISA");
}

INSTANTIATE_TEST_SUITE_P(Values, CardValueEdits,
                         ::testing::Values(CardValueEdit{"Title", {0, 0}, "VISA CARD", -1},
                                           CardValueEdit{"ClosingDay", {1, 0}, "22", 4},
                                           CardValueEdit{"DueDay", {2, 0}, "12", 5},
                                           CardValueEdit{"LastYear", {3, 0, 0}, "99.50", 2},
                                           CardValueEdit{"June", {3, 6, 0}, "310.25", 11}),
                         [](const ::testing::TestParamInfo<CardValueEdit>& info) { return std::string(info.param.name); });

TEST_F(CreditCardEdits, FixedLabelsAreRefusedAndEscapeOrAClosingThatIsNoAmountWritesNothing)
{
    const std::string before = WideToUtf8(SavedVisa()->GetXml());
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Cards(dialog);
            Click(tree, Item(tree, {0}));
            // Three labels from different levels: CLOSING DAY, CLOSING VALUES and the second
            // month. A click on one raises a notice and opens no editor, so one answer is queued
            // per round.
            for (QTreeWidgetItem* label : {Item(tree, {0, 1}), Item(tree, {0, 3}), Item(tree, {0, 3, 2})}) {
                seam.Answer(IDOK);
                Click(tree, label);
                EXPECT_FALSE(LabelEditor(tree)) << Text(label);
            }
            Click(tree, Item(tree, {0, 3, 0, 0}));
            // Escape must bring the old text back without a message; the list of boxes below has
            // no entry for it.
            TypeLabel(tree, "1.00", Qt::Key_Escape);
            EXPECT_EQ(Text(Item(tree, {0, 3, 0, 0})), "120.00");
            // A closing that is no amount would stop the postings of its month.
            Click(tree, Item(tree, {0, 3, 6, 0}));
            seam.Answer(IDOK);
            TypeLabel(tree, "none");
            EXPECT_EQ(Text(Item(tree, {0, 3, 6, 0})), "0");
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_CREDITCARD);
    });
    // The order of the boxes follows the steps: the start of the program, three refused labels,
    // then the closing that is no amount.
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, "you cannot edit this entry", "you cannot edit this entry",
                                                "you cannot edit this entry", AmountNotice("CLOSING VALUES", "none")}));
    EXPECT_EQ(WideToUtf8(SavedVisa()->GetXml()), before);
}

TEST_F(CreditCardDialogTest, DeleteRemovesTheCardItsColumnAndItsExpense)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            QTreeWidget* tree = Cards(dialog);
            // Nothing clicked, then a label that names no card: both refused.
            seam.Answer(IDOK);
            Menu(dialog, ID_RECORD_DELETE);
            Click(tree, Item(tree, {0}));
            // Two answers are needed: the click on the fixed label raises its own notice, and the
            // delete command then raises the refusal.
            seam.Answer(IDOK);
            Click(tree, Item(tree, {0, 0}));
            seam.Answer(IDOK);
            Menu(dialog, ID_RECORD_DELETE);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_TRUE(SavedYear()->selectSingleNode(L"//cofrin/registercolumns/column[@column='Visa']"));

            // With the card itself selected again, the same command goes through and ends the
            // dialog.
            Click(tree, Item(tree, {0}));
            Menu(dialog, ID_RECORD_DELETE);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        Command(window, ID_MANAGE_CREDITCARD);
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
    });
    const char* const refusal = "You failed to select a credit card to delete. try again after selecting";
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, refusal, "you cannot edit this entry", refusal}));

    const IXMLDOMDocumentPtr year = SavedYear();
    EXPECT_FALSE(year->selectSingleNode(L"//cofrin/financial-institutions/financial-institution/names/name[@id='Visa']"));
    EXPECT_FALSE(year->selectSingleNode(L"//cofrin/catagories/category/names/name[@id='Visa']"));
    // The category keeps its names element, but nothing may be left in it once its one card
    // expense is gone.
    EXPECT_EQ(year->selectNodes(L"//cofrin/catagories/category[@id='Credit Cards']/names/*").length(), 0);
    const std::vector<std::string> keys = ColumnKeys(year);
    // Compares from index 11 to the end, so a column too many or too few behind that point fails
    // as well. It needs a list of at least 11 keys.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 11, keys.end()),
              (std::vector<std::string>{"A CHK PEND", "A CHK BANK", "A CHK REG", "A SAV BANK", "B CHK BANK", "B CHK REG",
                                        "Info", "Accumulate", "Typeofentry"}));
    ExpectConsecutivePositions(year);
}

} // namespace
