#pragma once
// Message boxes: the button sets, icons and results the program uses. Every box goes through
// the user seam, so a test answers it and sees what was shown.

#include "CString.h"

using UINT = unsigned int;

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The caption of every box that names none.
inline constexpr const char* kApplicationName = "cofrin";

// A box with the application's name as caption.
int AfxMessageBox(const CString& text, UINT type = MB_OK);
// A box with its own caption; the caption-only notices pass an empty text.
int MessageBox(const CString& text, const CString& caption, UINT type = MB_OK);

// The icon a box shows when its type names none: a question for Yes/No sets, else exclamation.
UINT EffectiveIcon(UINT type);
// The answer that Enter gives at a box of this type: its first button, OK or Yes.
int DefaultButton(UINT type);
