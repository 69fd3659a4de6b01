/*
 * Carries the displayed month's final balances from the grid into the year document, then
 * refreshes the yearly income of the RMD accounts. The balances are read from grid row 0, because
 * posting builds each row on the one below it, so the month's rows must be posted before
 * CloseMonthBalances runs. Writes go through m_recalcEdits, as the postings' own do.
 * InstitutionExists is the check by which PostDeposit turns away a line with an unknown
 * institution.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"
#include "register/GridCell.h"

void CRegisterEngine::WriteClosing(const IXMLDOMNodePtr& column, int k, const CString& cell)
{
    // A blank cell is no balance; the stored closing stays.
    if (!IsBlank(cell)) m_recalcEdits.WriteChild(column, k, cell);
}

void CRegisterEngine::CloseMonthBalances()
{
    for (const BankRec& bank : m_banks) {
        const IXMLDOMNodePtr bankNode = g_pYearDoc->selectSingleNode(
            L"//cofrin/financial-institutions/financial-institution/names/name[@id=$name]", {{"name", CStringToBstr(bank.name)}});
        if (!bankNode) continue;
        const IXMLDOMNodeList accounts = bankNode->selectNodes(L"*");
        // Records and account elements are paired by position, so both must keep a bank's accounts
        // in the same order; the shorter list ends the loop.
        for (size_t k = 0; k < bank.accounts.size() && k < static_cast<size_t>(accounts.length()); ++k) {
            const AccountRec& rec = bank.accounts[k];
            const IXMLDOMNodePtr account = accounts.item(static_cast<long>(k));
            const IXMLDOMNodePtr regColumn = RequiredChild(account, 1);
            // A "0" in child 0 switches the column off. Closings start at child 2, counted from 0:
            // January goes to child 2, December to child 13.
            if (ChildText(regColumn, 0) != "0" && rec.HasRegister()) WriteClosing(regColumn, g_nMonth + 1, GridCell(0, rec.regCol));
            const IXMLDOMNodePtr bankColumn = RequiredChild(account, 2);
            if (ChildText(bankColumn, 0) != "0" && rec.HasBank()) {
                // The message does not stop the run: WriteClosing passes over the blank cell and
                // the next account follows.
                if (IsBlank(GridCell(0, rec.bankCol))) AfxMessageBox("bogus bank closing", MB_OK);
                WriteClosing(bankColumn, g_nMonth + 1, GridCell(0, rec.bankCol));
            }
        }
    }

    const IXMLDOMNodePtr cards =
        g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id='creditcards']");
    for (const IXMLDOMNodePtr& card : RequiredChild(cards, 0)->selectNodes(L"*")) {
        if (ChildText(card, 1) == "0") continue;
        // The card's id is also its register column key. Its closings start at child 6, so March
        // goes to child 8.
        const int column = GetRegisterColumn(card->GetAttribute(L"id").c_str());
        if (column != 0) WriteClosing(card, g_nMonth + 5, GridCell(0, column));
    }

    UpdateRmdIncome();
}

void CRegisterEngine::UpdateRmdIncome()
{
    for (const IXMLDOMNodePtr& individual : g_pYearDoc->selectNodes(L"//cofrin/rmds/*")) {
        for (const IXMLDOMNodePtr& group : individual->GetChildNodes()) {
            for (int k = 1; k < group->GetChildCount(); ++k) {
                const IXMLDOMNodePtr account = group->GetChild(k);
                const CString name = ChildText(account, 0);
                const IXMLDOMNodePtr source = m_incomeSources.Find(name);
                // One unknown name ends the whole update: totals already written stay, and the
                // accounts after it keep their old ones.
                if (!source) {
                    AfxMessageBox("The RMD income " + name + " is not found", MB_OK);
                    return;
                }
                const IXMLDOMNodePtr months = RequiredChild(source, 6);
                double total = 0;
                // All twelve months are summed whichever month is displayed, so the total is built
                // afresh and repeated runs do not add up.
                for (int month = 0; month < 12; ++month) total += CStringToFloat(ChildText(RequiredChild(months, month), 1));
                m_recalcEdits.WriteChild(account, 3, BstrToAnsi(FloatToBstr(total)));
            }
        }
    }
}

BOOL CRegisterEngine::InstitutionExists(CString institution)
{
    if (institution == "creditcards") return TRUE;
    return g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution/names/name[@id=$name]",
                                        {{"name", CStringToBstr(institution)}})
               ? TRUE
               : FALSE;
}
