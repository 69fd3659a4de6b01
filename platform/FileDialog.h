#pragma once
// The system's file-open and file-save dialogs, run through the user seam.

#include "CString.h"

class CWnd;

constexpr unsigned OFN_READONLY = 0x00000001;
constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_EXPLORER = 0x00080000;

class CFileDialog {
public:
    CFileDialog(bool openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    // IDOK when the user chose a file, IDCANCEL otherwise.
    int DoModal();
    CString GetPathName() const { return m_path; }
    // The chosen file's name without its folder.
    CString GetFileName() const;

private:
    bool m_open;
    CString m_proposedName;
    CString m_filter;
    CString m_path;
};
