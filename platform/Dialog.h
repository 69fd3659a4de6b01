#pragma once
// Dialogs built from the templates of the resource file and run modally through the user seam.
//
//   class CStatusdlg : public CDialogEx {
//   public:
//       enum { IDD = 199 };
//       CStatusdlg(CWnd* parent = nullptr) : CDialogEx(IDD, parent) {}
//   protected:
//       void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1177, m_combo); }
//       BOOL OnInitDialog() override;   // CDialogEx::OnInitDialog() first: it runs DoDataExchange
//       DECLARE_MESSAGE_MAP()
//   };
//
// Enter presses the template's default button (style BS_DEFPUSHBUTTON), or sends IDOK when it has none,
// after the focused control's and the dialog's PreTranslateMessage have let it pass; Escape and
// the close box send IDCANCEL. A dialog without handlers for IDOK and IDCANCEL ends with IDOK
// (after taking its data back from the controls) or IDCANCEL. A template with drag="client" or
// drag="anywhere" lets the user move the dialog by its client area.

#include "Wnd.h"

#include <exception>
#include <initializer_list>

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

// Attaches `control` to the template's control `id` (once: later exchanges leave it alone).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Moves a text between the control `id` and `value`, in the direction of the exchange.
void DDX_Text(CDataExchange* pDX, int id, CString& value);

// Shows (SW_SHOW) or hides (SW_HIDE) a group of the dialog's controls together.
void ShowDlgItems(const CWnd& dialog, std::initializer_list<int> ids, int nCmdShow);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally through the user seam; returns the value EndDialog was given,
    // -1 when the dialog could not be built.
    virtual int DoModal();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Dialog units to the pixels of the font the dialog is drawn in.
    void MapDialogRect(LPRECT rect) const;

    // The steps of a modal run, for the user seam: build the window with its controls and run
    // OnInitDialog; then wait for the end; then take the window down. An exception leaving
    // OnInitDialog takes the window down and goes on to the caller of DoModal; so does one that
    // ended a handler inside the run, once the window is down.
    BOOL CreateForModalRun();
    int RunModalLoop();
    void EndModalRun();
    BOOL IsModalEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nResult; }
    UINT GetTemplateId() const { return m_nIDTemplate; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    BOOL m_bEnded = FALSE;
    int m_nResult = 0;
    std::exception_ptr m_runError;
};

class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};
