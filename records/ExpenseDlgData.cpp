// The expense dialog's lookups in the year document and its rewrites of register lines.

#include "records/ExpenseDlg.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/globals.h"

// Finds categories and expense entries by their id in the loaded year document, and changes the
// expense or category text of register lines that refer to an entry by name. The rewrites change
// the document in memory only, so the caller must save it afterwards.
IXMLDOMNodePtr CExpenseDlg::FindCategory(const CString& id)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category[@id=$id]", {{"id", CStringToBstr(id)}});
}

IXMLDOMNodePtr CExpenseDlg::FindExpenseEntry(const CString& category, const CString& name)
{
    const IXMLDOMNodePtr element = FindCategory(category);
    return element ? element->selectSingleNode(L"names/name[@id=$id]", {{"id", CStringToBstr(name)}}) : IXMLDOMNodePtr();
}

// Both texts must match, because the same expense name may stand in two categories. A line that
// matches neither or just one stays as it is.
void CExpenseDlg::RewriteRegisterLines(const CString& expense, const CString& category, int child, const CString& text)
{
    for (int month = 1; month <= 12; ++month) {
        const IXMLDOMNodePtr element = g_pYearDoc->selectSingleNode(L"//cofrin/register/month[@month=$month]",
                                                                    {{"month", CStringToBstr(MonthName(month))}});
        // A year without this month's element is no error; the remaining months are still
        // rewritten.
        if (!element) continue;
        for (const IXMLDOMNodePtr& line : element->selectNodes(L"item")) {
            if (ChildText(line, LineChild::kExpense) == expense && ChildText(line, LineChild::kCategory) == category) SetChildText(line, child, text);
        }
    }
}

void CExpenseDlg::RenameRegisterExpense(CString category, CString oldName, CString newName)
{
    RewriteRegisterLines(oldName, category, LineChild::kExpense, newName);
}

void CExpenseDlg::UpdateRegisterCategory(CString newCategory, CString oldCategory, CString expenseName)
{
    RewriteRegisterLines(expenseName, oldCategory, LineChild::kCategory, newCategory);
}
