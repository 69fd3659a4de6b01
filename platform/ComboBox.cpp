#include "ComboBox.h"

#include "ControlIds.h"
#include "DialogControls.h"

#include <QAbstractItemView>

ComboWidget::ComboWidget(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { SendCommandToParent(this, CBN_SELCHANGE); });
}

void ComboWidget::showPopup()
{
    m_droppedDown = true;
    SendCommandToParent(this, CBN_DROPDOWN);
    QComboBox::showPopup();
}

void ComboWidget::hidePopup()
{
    QComboBox::hidePopup();
    m_droppedDown = false;
    SendCommandToParent(this, CBN_CLOSEUP);
}

ComboWidget* CComboBox::Combo() const { return dynamic_cast<ComboWidget*>(m_hWnd); }

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    auto* combo = new ComboWidget((style & CBS_DROPDOWNLIST) == CBS_DROPDOWN, parent ? parent->m_hWnd : nullptr);
    SetControlId(combo, static_cast<int>(id));
    combo->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!AttachCreated(combo)) {
        delete combo;
        return FALSE;
    }
    m_style = style;
    combo->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

int CComboBox::AddString(LPCSTR text)
{
    ComboWidget* combo = Combo();
    if (!combo) return CB_ERR;
    const QString item = QString::fromUtf8(text ? text : "");
    int index = combo->count();
    if (m_style & CBS_SORT) {
        index = 0;
        while (index < combo->count() && QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) <= 0) ++index;
    }
    combo->insertItem(index, item);
    if (combo->isEditable() && combo->count() == 1) combo->setEditText(QString());
    return index;
}

int CComboBox::GetCount() const { return Combo() ? Combo()->count() : 0; }

int CComboBox::GetCurSel() const { return Combo() ? Combo()->currentIndex() : CB_ERR; }

int CComboBox::SetCurSel(int index)
{
    if (!Combo() || index >= Combo()->count()) return CB_ERR;
    Combo()->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = Combo() ? CString(Combo()->itemText(index).toStdString()) : CString();
}

void CComboBox::ResetContent()
{
    if (Combo()) Combo()->clear();
}

BOOL CComboBox::GetDroppedState() const { return Combo() && Combo()->IsDroppedDown(); }

void CComboBox::ShowDropDown(BOOL show)
{
    if (!Combo()) return;
    if (show) Combo()->showPopup();
    else Combo()->hidePopup();
}
