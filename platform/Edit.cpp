/*
 * Creates a QLineEdit as a child of the given window, attaches it to the CEdit and reports its
 * changes like a template's edit.
 */
#include "Edit.h"

#include "DialogControls.h"

#include <QLineEdit>

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    auto* edit = new QLineEdit(parent ? parent->m_hWnd : nullptr);
    edit->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    edit->setFrame(false);
    if (!AttachCreated(edit)) {
        delete edit;
        return FALSE;
    }
    SetDlgCtrlID(static_cast<int>(id));
    m_style = style;
    ReportEditChanges(edit);
    edit->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

void CEdit::SetSel(int start, int end)
{
    auto* edit = qobject_cast<QLineEdit*>(m_hWnd);
    if (!edit) return;
    // A negative end selects everything, whatever start is; SetSel(2, 5) selects three characters
    // from position 2.
    if (end < 0) edit->selectAll();
    else edit->setSelection(start, end - start);
}
