#pragma once
// The shell as the program uses it: opening a file with its associated program, and drive G:,
// which on Linux is the mounted volume labelled exactly "Google Drive".

#include "CString.h"

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_NOASSOC = 31;

// Above 32 when the file was handed over; SE_ERR_FNF when it does not exist.
int ShellExecuteOpen(const CString& file);

// The label of the volume at a drive root such as "G:\"; empty when there is none.
CString GetVolumeLabel(const CString& driveRoot);

// A path on drive G: such as "G:\My Drive\cofrin\backup\" as a local path under the volume's
// mount folder; empty when drive G: is not there.
CString DrivePath(const CString& windowsPath);
