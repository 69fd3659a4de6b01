#pragma once
// A combo box: a drop-down list, with an edit field or without, its entries sorted or kept in
// the order they came. Opening and closing its list are reported to the parent as CBN_DROPDOWN
// and CBN_CLOSEUP, a choice of the user's as CBN_SELCHANGE, and typing in the edit field as
// CBN_EDITCHANGE; what the program changes itself is reported as nothing. Its rectangle in a
// template or in Create spans the closed box and the dropped list together: the closed box
// takes the one-line height of its font at the top, and the list drops below it to the bottom.

#include "Wnd.h"

#include <QComboBox>

constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;
constexpr int CB_ERR = -1;

class ComboWidget : public QComboBox {
public:
    ComboWidget(bool editable, bool sorted, QWidget* parent);
    // Takes a template's rectangle in pixels: the closed box and the dropped list below it (0:
    // the toolkit's own height, for a rectangle with no room for an entry below the box).
    void SetTemplateRect(const QRect& rect);
    int DroppedListHeight() const { return m_listHeight; }
    // The height of the closed box: one line of its font in its style's frame.
    int ClosedHeight() const;
    void showPopup() override;
    void hidePopup() override;
    bool IsDroppedDown() const { return m_droppedDown; }
    bool IsSorted() const { return m_sorted; }

private:
    bool m_droppedDown = false;
    bool m_sorted = false;
    int m_listHeight = 0;
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Into a sorted combo at its place in the order (case aside), else at the end.
    int AddString(LPCSTR text);
    // At `index` (-1: the end), sorted combo or not.
    int InsertString(int index, LPCSTR text);
    // Returns the number of entries left.
    int DeleteString(UINT index);
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection and the edit field.
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    // Searches from the entry after `startAfter` (-1: from the first) round to it, case aside:
    // the first entry equal to the text, or beginning with it (SelectString also selects it).
    int FindStringExact(int startAfter, LPCSTR text) const;
    int SelectString(int startAfter, LPCSTR text);
    void ResetContent();
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL show = TRUE);

private:
    ComboWidget* Combo() const;
};
