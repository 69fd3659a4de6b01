/*
 * Inserts a line into a month of the year document and triggers the follow-up work in the parent
 * window. addxmlline changes the document, saves it, rebuilds the grid from it and then asks for a
 * refresh. Refresh and update requests are posted as button clicks, so they run after the current
 * message handler has returned, not inside it.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/LineChildren.h"
#include "core/RuntimeError.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "register/RevenueLinks.h"
#include "res/ResourceIds.h"

#include <stdexcept>

IXMLDOMNodePtr CRegisterEngine::CreateLineElement()
{
    IXMLDOMNodePtr line = g_pYearDoc->createElement(L"item");
    line->SetAttribute(L"line", L"1");
    // The order of kNames matters, because other register code reaches a line's children by
    // position.
    for (const wchar_t* name : LineChild::kNames) line->appendChild(g_pYearDoc->createElement(name));
    line->GetLastChild()->PutText(L"debit");
    return line;
}

void CRegisterEngine::addxmlline(CString monthName, int position, BSTR dayText, BSTR typeText)
{
    try {
        IXMLDOMNodePtr month =
            g_pYearDoc->selectSingleNode(L"//cofrin/register/month[@month=$name]", {{"name", CStringToBstr(monthName)}});
        if (!month) throw std::out_of_range("no such month");
        const IXMLDOMNodeList lines = month->selectNodes(L"*");

        IXMLDOMNodePtr line;
        IXMLDOMNodePtr before;
        if (lines.length() == 0) {
            line = month->appendChild(CreateLineElement());
        } else {
            // position counts from 0. The check throws before the month is touched, so a bad
            // position leaves the document as it was.
            before = lines.item(position);
            if (!before) throw std::out_of_range("no line at the insertion position");
            line = before->cloneNode(true);
        }
        // A copy keeps only the element names of the line it was made from.
        for (IXMLDOMNodePtr child : line->selectNodes(L"*")) {
            const BSTR name = child->GetNodeName();
            child->PutText(name == L"day" ? dayText : name == L"typeofentry" ? typeText : BSTR());
        }
        if (before) month->insertBefore(line, before);

        // Maps old line numbers to new ones. Inserting at position 2 keeps numbers 1 and 2 and
        // turns 3 into 4, 4 into 5. In a month that was empty, before is null and no number moves.
        RenumberMonthLines(month, [&](int n) { return before && n > position ? n + 1 : n; });

        SaveYearDocument();
        LoadMonthGrid(monthName);
        RequestRefresh();
    } catch (...) {
        ReportRuntimeError("addxmlline");
    }
}

// Without a parent window or such a button the request is dropped silently.
void CRegisterEngine::PostButtonClick(int buttonId)
{
    CWnd* parent = m_list.GetParent();
    if (!parent) return;
    CWnd* button = parent->GetDlgItem(buttonId);
    if (!button) return;
    parent->PostMessage(WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
}

void CRegisterEngine::RequestRefresh() { PostButtonClick(IDC_REFRESH); }

void CRegisterEngine::RequestUpdate() { PostButtonClick(IDC_UPDATE); }
