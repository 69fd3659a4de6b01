#pragma once
// The one place where the program meets its user and its machine. The program runs on the
// real implementation; a test installs its own to answer and record what would be shown.

#include "CString.h"

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

// Special folders, by the numbers the program asks for them with.
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_APPDATA = 0x001a;

class UserSeam {
public:
    virtual ~UserSeam() = default;

    virtual CalendarDate Today();
    // The folder's path without a trailing slash; empty when the machine has none.
    virtual CString SpecialFolderPath(int csidl);
    // Shows a modal message box and returns the button pressed (IDOK, IDYES, ...).
    virtual int ShowMessageBox(const CString& text, const CString& caption, unsigned int type);
};

UserSeam& Seam();
// Installs `seam` (not owned) in place of the real one; null puts the real one back.
void SetSeam(UserSeam* seam);
