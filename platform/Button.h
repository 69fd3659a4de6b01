#pragma once
// A push button or a check box of a template. A click of the user's is reported to the parent
// as BN_CLICKED; a check the program sets is reported as nothing.

#include "Wnd.h"

constexpr int BST_UNCHECKED = 0x0000;
constexpr int BST_CHECKED = 0x0001;

class CButton : public CWnd {
public:
    // A push button is never checked.
    int GetCheck() const;
    void SetCheck(int check);
};
