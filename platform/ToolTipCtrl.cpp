/*
 * Puts tool tips straight on the tools' widgets; AddTool refuses until Create has stored a parent.
 */
#include "ToolTipCtrl.h"

#include <QWidget>

BOOL CToolTipCtrl::Create(CWnd* parent)
{
    m_pParent = parent;
    return parent != nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, const CString& text)
{
    if (!m_pParent || !tool || !tool->m_hWnd) return FALSE;
    tool->m_hWnd->setToolTip(QString::fromStdString(text.str()));
    return TRUE;
}
