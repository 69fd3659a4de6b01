// The credit cards dialog, opened from the real main window.

#include "tests/InstitutionDialogFixture.h"

#include "records/DialogCreditCards.h"

namespace {

class CreditCardDialogTest : public InstitutionDialogTest {
public:
    static void Press(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static void Type(CDialog& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
    static bool Shown(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd->isVisibleTo(dialog.m_hWnd); }

    static void EnterNewCard(CDialog& dialog)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_RECORD_ADD_NEW, 0), 0);
        Type(dialog, IDC_CREDITCARD_NAME, "V");
        Type(dialog, IDC_CREDITCARD_TITLE, "T");
        Type(dialog, IDC_CREDITCARD_LASTYEAR, "250.00");
        Type(dialog, IDC_CREDITCARD_CLOSINGDAY, "15");
        Type(dialog, IDC_CREDITCARD_DUEDAY, "10");
    }
};

TEST_F(CreditCardDialogTest, NewCardComesWithItsColumnAndExpenseAndReachesTheRegister)
{
    RunMainWindow([&](CCofrinDlg& window) {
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
        EXPECT_EQ(HeaderTitles(window), HeaderOfTheFile());
        EXPECT_EQ(HeaderTitles(window)[12], "T");
    });

    const IXMLDOMDocumentPtr year = SavedYear();
    const IXMLDOMNodePtr card = year->selectSingleNode(
        L"//cofrin/financial-institutions/financial-institution[@id='creditcards']/names/name[@id='V']");
    ASSERT_TRUE(card);
    ASSERT_EQ(card->GetChildCount(), 18);
    std::vector<std::string> children;
    for (int k = 0; k < 6; ++k)
        children.push_back(WideToUtf8(card->GetChild(k)->GetNodeName()) + "=" + ChildText(card, k).str());
    EXPECT_EQ(children, (std::vector<std::string>{"type=creditcards", "columnname=T", "lastyearclosing=250.00", "apr=",
                                                  "closingday=15", "dueday=10"}));
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(ChildText(card, month + 5), "0") << month;

    const IXMLDOMNodePtr column = year->selectSingleNode(L"//cofrin/registercolumns/column[@column='V']");
    EXPECT_EQ(ChildText(column, 0), "T");
    EXPECT_EQ(ChildText(column, 3), "12");
    ExpectConsecutivePositions(year);

    const IXMLDOMNodePtr expense = year->selectSingleNode(L"//cofrin/catagories/category/names/name");
    EXPECT_EQ(GetAttributeText(L"id", expense), "V");
    // Copied from Rent, the entry it now stands before: its kind and accounts stay.
    EXPECT_EQ(ChildText(expense, 1), "recurring");
    EXPECT_EQ(ChildText(expense, 4), "BankA");
    const IXMLDOMNodeList records = RequiredChild(expense, 7)->GetChildNodes();
    ASSERT_EQ(records.length(), 12);
    for (const IXMLDOMNodePtr& record : records) {
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(ChildText(record, k), "0") << ChildText(record, 0).str() << " child " << k;
    }
    EXPECT_EQ(ChildText(records.item(0), 0), "Jan");
    EXPECT_EQ(GetAttributeText(L"id", expense->GetNextSibling()), "Rent");
}

TEST_F(CreditCardDialogTest, SaveWithoutAnExpenseToCopyMakesNothing)
{
    IXMLDOMDocumentPtr year = SavedYear();
    for (IXMLDOMNodePtr names : year->selectNodes(L"//cofrin/catagories/category/names")) {
        for (const IXMLDOMNodePtr& expense : names->GetChildNodes()) names->removeChild(expense);
    }
    // March's line names an expense, which the register would miss.
    IXMLDOMNodePtr march = year->selectSingleNode(L"//cofrin/register/month[@month='March']");
    march->removeChild(march->GetFirstChild());
    ASSERT_TRUE(year->save(YearFile().string().c_str()));
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            const std::string before = WideToUtf8(g_pYearDoc->GetXml());
            EnterNewCard(dialog);
            seam.Answer(IDOK);
            Press(dialog, IDC_CREDITCARD_SAVE);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_EQ(WideToUtf8(g_pYearDoc->GetXml()), before);
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_CREDITCARD);
    });
    EXPECT_EQ(BoxTexts().back(),
              "The data file holds no expense entry to copy for the card's expense. Add an expense first, then add the card.");
}

} // namespace
