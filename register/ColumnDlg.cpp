/*
 * Edits the width text of one register column in the year document. m_nColumn must be set before
 * the dialog opens, because OnInitDialog uses it to find the column and keeps its width node.
 * OnBnClickedOk writes to that same node and saves the year, but only after IsColumnWidth has
 * accepted the text.
 */
#include "register/ColumnDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

#include <cctype>
#include <cstdlib>

namespace {

// A whole number of characters from 1 up: a column of no width could never be clicked again.
bool IsColumnWidth(const CString& text)
{
    // Four characters are enough for the maximum of 1000 and keep the number far below the
    // overflow of an int. Leading zeros count: "0012" passes as 12, "00012" is refused.
    if (text.IsEmpty() || text.GetLength() > 4) return false;
    for (const char c : text.str()) {
        // A sign, a blank or a decimal point is refused here. The cast is needed because isdigit
        // is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    const int width = std::atoi(text);
    return width >= 1 && width <= CColumnDlg::kMaximumWidth;
}

} // namespace

BEGIN_MESSAGE_MAP(CColumnDlg, CDialogEx)
    ON_BN_CLICKED(IDOK, &CColumnDlg::OnBnClickedOk)
END_MESSAGE_MAP()

CColumnDlg::CColumnDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CColumnDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLUMN_TITLE, m_staticTitle);
    DDX_Control(pDX, IDC_COLUMN_WIDTH, m_editWidth);
}

BOOL CColumnDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // List columns are one ahead of the register columns: a click on list column 3 reads item 2.
    const IXMLDOMNodePtr column = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*").item(m_nColumn - 1);
    m_pWidthNode = column ? column->GetChild(1) : IXMLDOMNodePtr();
    m_editWidth.SetWindowText(m_pWidthNode ? BstrToAnsi(m_pWidthNode->GetText()) : CString());
    m_staticTitle.SetWindowText(ChildText(column, 0));
    return TRUE;
}

void CColumnDlg::OnBnClickedOk()
{
    const CString width = m_editWidth.GetWindowText();
    if (!IsColumnWidth(width)) {
        CString notice;
        notice.Format("The width must be a whole number of characters from 1 to %d. The width was not changed.",
                      kMaximumWidth);
        AfxMessageBox(notice, MB_OK | MB_ICONEXCLAMATION);
        // Returning without EndDialog keeps the dialog open with the typed text, ready to be
        // corrected.
        return;
    }
    // Without a width node the dialog still closes with IDOK, but nothing is written or saved.
    if (m_pWidthNode) {
        m_pWidthNode->PutText(CStringToBstr(width));
        SaveYearDocument();
    }
    EndDialog(IDOK);
}
