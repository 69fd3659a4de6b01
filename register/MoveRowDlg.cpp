/*
 * Asks for a line number and leaves it in m_nTargetLine. Zero stands for no target, whether the
 * dialog was cancelled or no number was typed.
 */
#include "register/MoveRowDlg.h"

#include "core/ChildText.h"
#include "platform/MessageBox.h"

BEGIN_MESSAGE_MAP(CMoveRowDlg, CDialogEx)
    ON_BN_CLICKED(IDOK, &CMoveRowDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDCANCEL, &CMoveRowDlg::OnBnClickedCancel)
END_MESSAGE_MAP()

CMoveRowDlg::CMoveRowDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CMoveRowDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MOVE_ROW_TARGET, m_editTarget);
}

BOOL CMoveRowDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    return TRUE;
}

void CMoveRowDlg::OnBnClickedOk()
{
    // The dialog closes even when no number can be read. The number is not compared with the lines
    // of the month here, so its range is up to the code that uses it.
    m_nTargetLine = LeadingInteger(m_editTarget.GetWindowText()).value_or(0);
    EndDialog(IDOK);
}

void CMoveRowDlg::OnBnClickedCancel()
{
    // Clears a number that an earlier use of the same object may have left.
    m_nTargetLine = 0;
    EndDialog(IDCANCEL);
}
