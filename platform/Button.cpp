/*
 * Reads and sets the check through the toolkit's button; a missing or non-checkable one reads as
 * unchecked and ignores SetCheck.
 */
#include "Button.h"

#include <QAbstractButton>

int CButton::GetCheck() const
{
    const auto* button = qobject_cast<const QAbstractButton*>(m_hWnd);
    return button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    auto* button = qobject_cast<QAbstractButton*>(m_hWnd);
    if (button && button->isCheckable()) button->setChecked(check == BST_CHECKED);
}
