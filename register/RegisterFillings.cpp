// Filling a register line from what an Expense-cell pick chose: an expense, a customer, an
// income source or a transfer. Each writes the grid row and the line's element together.

#include "register/ListCtrlEx.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/Customers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "register/GridCell.h"
#include "register/RevenueLinks.h"
#include "register/TransferDlg.h"

#include <stdexcept>

namespace {

// The caption-only notice of a filling whose source the year's file does not hold.
void ShowNotFound() { MessageBox("", "expense not found", MB_OK); }

// The grid cell and the line child that keep one value of the line.
void SetLineValue(const IXMLDOMNodePtr& line, int row, int column, int k, const CString& text)
{
    // Only the grid's copy goes through CellText; the line element gets the text as passed.
    GridCell(row, column) = CellText(text);
    SetChildText(line, k, text);
}

bool IsAutomaticKind(const CString& kind) { return kind == "auto" || kind == "Auto-Bank"; }

} // namespace

// Copies the expense's category, institution and account onto the line, then branches on its kind.
// An accumulating expense waits for a typed amount, an automatic one takes its kind as type of
// entry, and a recurring one becomes a check that marks a month record as pending.
void CListCtrlEx::ApplyExpense(int row, int column, BSTR category, BSTR name)
{
    const IXMLDOMNodePtr entry = m_engine.FindExpenseEntry(BstrToAnsi(name), BstrToAnsi(category));
    // Looked up before the line is touched, so an unknown expense changes nothing.
    if (!entry) {
        ShowNotFound();
        return;
    }
    const IXMLDOMNodePtr line = LineOfRow(row);
    SetLineValue(line, row, column, 1, BstrToAnsi(name));
    SetLineValue(line, row, g_colCategory, LineChild::kCategory, ChildText(entry, 0));
    SetLineValue(line, row, g_colInstitution, LineChild::kInstitution, ChildText(entry, 4));
    SetLineValue(line, row, g_colAccount, LineChild::kAccount, ChildText(entry, 2));

    const CString kind = ChildText(entry, 1);
    if (kind != "recurring" && !IsAutomaticKind(kind)) {
        // An accumulating expense: its amount is typed later.
        SetLineValue(line, row, g_colAccumulate, 10, "accumulate");
        // The type of entry is not set in this branch, so the one the line already had decides
        // whether today's date goes into Info.
        if (ChildText(line, LineChild::kTypeOfEntry) == "check") SetLineValue(line, row, g_colInfo, LineChild::kInfo, g_strToday);
        // Emptied in the line too, or the old amount comes back when the grid is rebuilt.
        SetLineValue(line, row, g_colAmount, 2, "");
        Invalidate();
        return;
    }

    SetLineValue(line, row, g_colAccumulate, 10, "recurring");
    const IXMLDOMNodePtr records = RequiredChild(entry, 7);
    if (IsAutomaticKind(kind)) {
        SetItemText(row, g_colTypeofentry, kind);
        SetLineValue(line, row, g_colTypeofentry, 11, kind);
    } else {
        // Paid by check: the record the check pays is marked paid today.
        SetLineValue(line, row, g_colTypeofentry, 11, "check");
        SetLineValue(line, row, g_colStatus, 5, "pending");
        SetChildText(line, LineChild::kInfo, g_strToday);
        GridCell(row, g_colInfo) = DecimalText(g_nMonth);
        // January has no earlier month among these records, so the check is booked on January's
        // own record and Info names month 1.
        if (g_nMonth == 1) {
            const IXMLDOMNodePtr january = RequiredChild(records, 0);
            SetChildText(january, 2, g_strToday);
            SetChildText(january, 4, "pending");
            SetChildText(line, LineChild::kInfo, "1");
        } else {
            // The records count from 0, so g_nMonth - 2 is the month before: in March it is index
            // 1, February, and Info becomes 2.
            const IXMLDOMNodePtr previous = RequiredChild(records, g_nMonth - 2);
            // A "0" in child 2 means no payment date yet. A record already dated, or marked "no
            // entry", is left alone so that its earlier payment is not overwritten.
            if (ChildText(previous, 2) == "0" && ChildText(previous, 4) != "no entry") {
                SetChildText(previous, 2, g_strToday);
                SetChildText(previous, 4, "pending");
                SetLineValue(line, row, g_colInfo, 9, DecimalText(g_nMonth - 1));
            }
        }
    }

    const CString repeating = ChildText(entry, 6);
    // An empty or "0" repeating amount must not replace the amount in the displayed month's
    // record; the line takes the repeating text either way.
    if (!repeating.IsEmpty() && repeating != "0") SetChildText(RequiredChild(records, g_nMonth - 1), 1, repeating);
    SetLineValue(line, row, g_colAmount, 2, repeating);

    m_nHighlightRow = row;
    Invalidate();
    // No cell stays current once the pick has filled the row.
    g_nCurRow = -1;
    g_nCurCol = -1;
}

// Links the line to a new revenue entry under the customer's displayed month. The customer, the
// month and an entry to copy are all found before the first write, so a missing one leaves the
// line and its old link intact.
void CListCtrlEx::ApplyReceivable(int row, int column, BSTR name)
{
    const CString customerName = BstrToAnsi(name);
    const IXMLDOMNodePtr customer = FindCustomer(customerName);
    if (!customer) {
        ShowNotFound();
        return;
    }
    const IXMLDOMNodePtr line = LineOfRow(row);
    IXMLDOMNodePtr month = RequiredChild(RequiredChild(customer, 4), g_nMonth - 1);
    const IXMLDOMNodePtr revenue = g_pYearDoc->selectSingleNode(L"//cofrin/receivables/revenue");
    if (!revenue) throw std::out_of_range("no revenue entry to copy");
    // A line is linked to one revenue entry at most: a new pick gives up the old link first.
    if (ChildText(line, LineChild::kCategory) == "Receivables") RemoveLinkedRevenueEntry(ChildText(line, LineChild::kExpense), row + 1);

    // The old customer's name had to be read before this write, since the link is looked up by
    // name and line number.
    SetLineValue(line, row, column, 1, customerName);
    SetLineValue(line, row, g_colCategory, 4, "Receivables");
    SetLineValue(line, row, g_colInfo, LineChild::kInfo, ChildText(customer, 0));
    SetLineValue(line, row, g_colInstitution, LineChild::kInstitution, ChildText(customer, 1));
    SetLineValue(line, row, g_colAccount, LineChild::kAccount, ChildText(customer, 2));

    // A deep copy gives the new entry the full set of children and leaves the copied one in place
    // for later picks.
    const IXMLDOMNodePtr entry = revenue->cloneNode(true);
    // The cell left of the picked one goes into child 0 of the entry. Child 1, the amount, is
    // filled when CommitLineCell commits a typed amount.
    SetChildText(entry, 0, GridCell(row, column - 1));
    SetChildText(entry, 2, g_strToday);
    month->appendChild(entry);

    // Saved before posting, because RecalcMonth throws on a text that is no number and the pick
    // would otherwise stay unsaved.
    SaveYearDocument();
    RecalcMonth(g_strMonthName);
}

// Fills the line from the income source, including its preset amount in child 5. The money is not
// added to the source here; PostDeposit does that when the month is posted.
void CListCtrlEx::ApplyIncome(int row, int column, CString name)
{
    const IXMLDOMNodePtr source =
        g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id=$name]", {{"name", CStringToBstr(name)}});
    if (!source) {
        ShowNotFound();
        return;
    }
    const IXMLDOMNodePtr line = LineOfRow(row);
    SetLineValue(line, row, column, 1, name);
    SetLineValue(line, row, g_colInstitution, LineChild::kInstitution, ChildText(source, 0));
    SetLineValue(line, row, g_colAccount, LineChild::kAccount, ChildText(source, 1));
    SetLineValue(line, row, g_colAmount, LineChild::kDebit, ChildText(source, 5));
    SetLineValue(line, row, g_colCategory, 4, "Income");
    SaveYearDocument();
    RequestRefresh();
}

void CListCtrlEx::ApplyTransfer(int row, int column, CString word)
{
    CtransferDlg dialog;
    // Cancelling leaves the line as it was, since nothing is written before the dialog closes with
    // OK.
    if (dialog.DoModal() != IDOK) return;
    const IXMLDOMNodePtr line = LineOfRow(row);
    SetLineValue(line, row, column, 1, word);
    SetLineValue(line, row, g_colInstitution, 7, dialog.m_strFromInstitution);
    SetLineValue(line, row, g_colAccount, 8, dialog.m_strFromAccount);
    // A transfer has no columns of its own for its target: Info holds the TO institution and
    // Accumulate the TO account, and PostTransfer reads them back from there.
    SetLineValue(line, row, g_colInfo, 9, dialog.m_strToInstitution);
    SetLineValue(line, row, g_colAccumulate, 10, dialog.m_strToAccount);
    SetLineValue(line, row, g_colAmount, 2, dialog.m_strAmount);
    SaveYearDocument();
    RequestRefresh();
}
