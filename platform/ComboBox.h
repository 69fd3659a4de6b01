#pragma once
// A combo box: a drop-down list, with an edit field or without. Opening and closing its list
// are reported to the parent as CBN_DROPDOWN and CBN_CLOSEUP, a choice as CBN_SELCHANGE.

#include "Wnd.h"

#include <QComboBox>

constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr int CB_ERR = -1;

class ComboWidget : public QComboBox {
public:
    ComboWidget(bool editable, QWidget* parent);
    void showPopup() override;
    void hidePopup() override;
    bool IsDroppedDown() const { return m_droppedDown; }

private:
    bool m_droppedDown = false;
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(LPCSTR text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    void ResetContent();
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL show = TRUE);

private:
    ComboWidget* Combo() const;
};
