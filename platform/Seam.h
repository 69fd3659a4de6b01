#pragma once
// The one place where the program meets its user and its machine. The program runs on the
// real implementation; a test installs its own to answer and record what would be shown.

#include "CString.h"

#include <vector>

class CDialog;

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
};

// A mounted volume: its label and the folder it is mounted on.
struct MountedVolume {
    CString label;
    CString root;
};

// What a file dialog asks and what the user chose.
struct FileDialogRequest {
    bool open = true;        // an open dialog, else a save dialog
    CString proposedName;    // the file name offered at first
    CString filter;          // "Name|*.ext|..." as the dialog lists it
};
struct FileDialogResult {
    bool accepted = false;
    CString path;            // full path of the chosen file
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
    virtual FileDialogResult RunFileDialog(const FileDialogRequest& request);
    // Hands the file to the program associated with its type; false when it could not be handed over.
    virtual bool OpenWithAssociatedProgram(const CString& path);
    virtual std::vector<MountedVolume> MountedVolumes();
    // Runs the dialog modally and returns the value it ended with (-1 when it could not be built).
    virtual int RunModalDialog(CDialog& dialog);
};

UserSeam& Seam();
// Installs `seam` (not owned) in place of the real one; null puts the real one back.
void SetSeam(UserSeam* seam);
