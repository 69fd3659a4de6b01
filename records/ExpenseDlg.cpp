// The expense dialog: its controls, its message map, its modes and its ends.

#include "records/ExpenseDlg.h"

#include "platform/MessageBox.h"

// Attaches the expense dialog's controls to its members, routes their messages to the handlers and
// opens the dialog in the mode that m_nMode names, which must be set before the window is created.
// Initialization attaches the controls first, then clears the result and move state, and last lets
// the mode prepare the window. The OK and CANCEL handlers leave their answer for the caller in
// m_strResult, where "noselection" means that nothing was picked. Neither of them writes the year
// document, so text typed but not saved by another handler is dropped.
BEGIN_MESSAGE_MAP(CExpenseDlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_EXPENSE_TREE, &CExpenseDlg::OnClickTree)
    ON_NOTIFY(TVN_SELCHANGING, IDC_EXPENSE_TREE, &CExpenseDlg::OnSelchangingTree)
    ON_CBN_SELCHANGE(IDC_EXPENSE_INSTITUTION, &CExpenseDlg::OnSelchangeInstitution)
    ON_BN_CLICKED(IDC_EXPENSE_SAVE, &CExpenseDlg::OnSaveAboveChanges)
    ON_BN_CLICKED(IDC_EXPENSE_OK, &CExpenseDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDC_EXPENSE_CANCEL, &CExpenseDlg::OnBnClickedCancel)
    ON_NOTIFY(NM_CLICK, IDC_EXPENSE_MONTH_LIST, &CExpenseDlg::OnClickMonthList)
    ON_BN_CLICKED(IDC_EXPENSE_APPLY, &CExpenseDlg::OnApply)
    ON_BN_CLICKED(IDC_EXPENSE_APPLY_ALL, &CExpenseDlg::OnApplyToAllMonths)
    ON_BN_CLICKED(IDC_EXPENSE_CANCEL_EDIT, &CExpenseDlg::OnCancelEdit)
    ON_CBN_SELCHANGE(IDC_EXPENSE_STATUS, &CExpenseDlg::OnSelchangeStatus)
    ON_BN_CLICKED(IDC_EXPENSE_SAVE_NEW, &CExpenseDlg::OnSaveNewExpense)
    ON_BN_CLICKED(IDC_EXPENSE_MOVE_UP, &CExpenseDlg::OnMoveUp)
    ON_BN_CLICKED(IDC_EXPENSE_MOVE_DOWN, &CExpenseDlg::OnMoveDown)
    ON_COMMAND(ID_EXPENSE_DELETE, &CExpenseDlg::OnDelete)
    ON_COMMAND(ID_EXPENSE_ADD_NEW, &CExpenseDlg::OnAddNew)
    ON_COMMAND(ID_EXPENSE_MOVE_TO_CATEGORY, &CExpenseDlg::OnMoveToCategory)
END_MESSAGE_MAP()

CExpenseDlg::CExpenseDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

// Runs first from the base OnInitDialog and ties each member to its window there; before that the
// members have no window to act on.
void CExpenseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPENSE_TREE, m_tree);
    DDX_Control(pDX, IDC_EXPENSE_MONTH_LIST, m_monthList);
    DDX_Control(pDX, IDC_EXPENSE_NAME_LABEL, m_staticName);
    DDX_Control(pDX, IDC_EXPENSE_NAME, m_editName);
    DDX_Control(pDX, IDC_EXPENSE_CATEGORY_LABEL, m_staticCategoryLabel);
    DDX_Control(pDX, IDC_EXPENSE_CATEGORY, m_staticCategory);
    DDX_Control(pDX, IDC_EXPENSE_TYPE_LABEL, m_staticType);
    DDX_Control(pDX, IDC_EXPENSE_TYPE, m_comboType);
    DDX_Control(pDX, IDC_EXPENSE_INSTITUTION_LABEL, m_staticInstitution);
    DDX_Control(pDX, IDC_EXPENSE_INSTITUTION, m_comboInstitution);
    DDX_Control(pDX, IDC_EXPENSE_ACCOUNT_LABEL, m_staticAccount);
    DDX_Control(pDX, IDC_EXPENSE_ACCOUNT, m_comboAccount);
    DDX_Control(pDX, IDC_EXPENSE_REPEAT_LABEL, m_staticRepeat);
    DDX_Control(pDX, IDC_EXPENSE_REPEAT, m_editRepeat);
    DDX_Control(pDX, IDC_EXPENSE_CLOSING_LABEL, m_staticClosing);
    DDX_Control(pDX, IDC_EXPENSE_CLOSING, m_editClosing);
    DDX_Control(pDX, IDC_EXPENSE_SAVE, m_buttonSave);
    DDX_Control(pDX, IDC_EXPENSE_SAVE_NEW, m_buttonSaveNew);
    DDX_Control(pDX, IDC_EXPENSE_MOVE_UP, m_buttonMoveUp);
    DDX_Control(pDX, IDC_EXPENSE_MOVE_DOWN, m_buttonMoveDown);
    DDX_Control(pDX, IDC_EXPENSE_OK, m_buttonOk);
    DDX_Control(pDX, IDC_EXPENSE_CANCEL, m_buttonCancel);
    DDX_Control(pDX, IDC_EXPENSE_MOVE_PROMPT, m_staticMovePrompt);
    DDX_Control(pDX, IDC_EXPENSE_AMOUNT_LABEL, m_staticAmount);
    DDX_Control(pDX, IDC_EXPENSE_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_EXPENSE_DUE_DATE_LABEL, m_staticDueDate);
    DDX_Control(pDX, IDC_EXPENSE_DUE_DATE, m_editDueDate);
    DDX_Control(pDX, IDC_EXPENSE_DATE_PAID_LABEL, m_staticDatePaid);
    DDX_Control(pDX, IDC_EXPENSE_DATE_PAID, m_editDatePaid);
    DDX_Control(pDX, IDC_EXPENSE_CHECK_LABEL, m_staticCheck);
    DDX_Control(pDX, IDC_EXPENSE_CHECK, m_editCheck);
    DDX_Control(pDX, IDC_EXPENSE_STATUS_LABEL, m_staticStatus);
    DDX_Control(pDX, IDC_EXPENSE_STATUS, m_comboStatus);
    DDX_Control(pDX, IDC_EXPENSE_APPLY_ALL, m_buttonApplyAll);
    DDX_Control(pDX, IDC_EXPENSE_APPLY, m_buttonApply);
    DDX_Control(pDX, IDC_EXPENSE_CANCEL_EDIT, m_buttonCancelEdit);
}

BOOL CExpenseDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The header is reached through the list, so this must wait until m_monthList is attached. The
    // test covers a list that has no header.
    if (CHeaderCtrl* header = m_monthList.GetHeaderCtrl()) m_header.SubclassWindow(header->GetSafeHwnd());
    // OnBnClickedOk takes an empty result as "nothing picked", so text left from an earlier run of
    // the same object must go.
    m_strResult.Empty();
    m_strItemParent.Empty();
    m_bMovePending = FALSE;
    m_buttonSaveNew.ShowWindow(SW_HIDE);
    // Another value, such as the default 0, matches no branch and leaves the tree unfilled here.
    if (m_nMode == kModePickExpense) InitPickExpenseMode();
    else if (m_nMode == kModeEdit) InitEditMode();
    else if (m_nMode == kModePickIncome) InitPickIncomeMode();
    return TRUE;
}

// Begins with the tree alone, since there is no expense to edit until one is chosen; LoadExpense
// brings the editors back.
void CExpenseDlg::InitEditMode()
{
    SetWindowText("SELECT AND EXPENSE TO EDIT");
    ShowExpenseEditors(FALSE);
    m_buttonMoveUp.ShowWindow(SW_HIDE);
    m_buttonMoveDown.ShowWindow(SW_HIDE);
    FillCategoryTree();
}

// SAVE is shown and hidden with the editors but SAVE NEW is not, so OnAddNew swaps the two buttons
// itself after calling this.
void CExpenseDlg::ShowExpenseEditors(BOOL show)
{
    ShowDlgItems(*this,
                 {IDC_EXPENSE_NAME_LABEL, IDC_EXPENSE_NAME, IDC_EXPENSE_CATEGORY_LABEL, IDC_EXPENSE_CATEGORY,
                  IDC_EXPENSE_TYPE_LABEL, IDC_EXPENSE_TYPE, IDC_EXPENSE_INSTITUTION_LABEL, IDC_EXPENSE_INSTITUTION,
                  IDC_EXPENSE_ACCOUNT_LABEL, IDC_EXPENSE_ACCOUNT, IDC_EXPENSE_REPEAT_LABEL, IDC_EXPENSE_REPEAT,
                  IDC_EXPENSE_CLOSING_LABEL, IDC_EXPENSE_CLOSING, IDC_EXPENSE_SAVE},
                 show ? SW_SHOW : SW_HIDE);
}

// Keeps a pick already stored in m_strResult. The save, delete and category move handlers end the
// dialog themselves with IDOK and do not pass through here, so they leave m_strResult as it
// stands.
void CExpenseDlg::OnBnClickedOk()
{
    if (m_strResult.IsEmpty()) m_strResult = "noselection";
    EndDialog(IDOK);
}

// Overwrites even a pick already made. Dropping a pending move needs no undo, because
// OnMoveToCategory only remembers the entry and leaves it in its place.
void CExpenseDlg::OnBnClickedCancel()
{
    m_strResult = "noselection";
    m_bMovePending = FALSE;
    EndDialog(IDCANCEL);
}

// Enter acts as the OK button, Escape and the close box as the CANCEL button.
void CExpenseDlg::OnOK() { OnBnClickedOk(); }

// Without this override the base class would close the dialog with m_strResult still holding an
// earlier pick.
void CExpenseDlg::OnCancel() { OnBnClickedCancel(); }
