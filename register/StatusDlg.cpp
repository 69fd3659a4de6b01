/*
 * Offers seven status words, the first of them empty, and hands back the box's text in
 * m_strStatus. Update and Cancel both set that field before they end the dialog, so a caller can
 * read it after either result.
 */
#include "register/StatusDlg.h"

#include "platform/MessageBox.h"
#include "register/PickerWords.h"

BEGIN_MESSAGE_MAP(CStatusdlg, CDialogEx)
    ON_BN_CLICKED(IDC_STATUS_UPDATE, &CStatusdlg::OnBnClickedUpdate)
    ON_BN_CLICKED(IDC_STATUS_CANCEL, &CStatusdlg::OnBnClickedCancel)
END_MESSAGE_MAP()

CStatusdlg::CStatusdlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CStatusdlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_COMBO, m_combo);
}

BOOL CStatusdlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    for (const char* status : {"", "notpaid", "no entry", "cleared", "processing", "pending", "skip"})
        m_combo.AddString(status);
    return TRUE;
}

void CStatusdlg::OnBnClickedUpdate()
{
    // The text is read, not the selection, so a typed word counts too.
    m_strStatus = m_combo.GetWindowText();
    EndDialog(IDOK);
}

void CStatusdlg::OnBnClickedCancel()
{
    m_strStatus = kPickerCanceled;
    EndDialog(IDCANCEL);
}

void CStatusdlg::OnCancel() { OnBnClickedCancel(); }
