#pragma once
// Makes next year's data file from the open year: December's closings become last year's,
// amounts and dates are reset or moved into the new year, the register months are emptied,
// and the master file records the new file for the year the user names. The new year is
// built in a document of its own: the open year's document, file and register stay as they are.

#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

class CNextyearDlg : public CDialogEx {
public:
    enum { IDD = IDD_NEXTYEAR };
    // What the dialog says it does, under the file names.
    static const char* const kExplanation;

    explicit CNextyearDlg(CWnd* pParent = nullptr);

    // Each resets part of next year's document in place and saves nothing.
    void ResetBankAccounts();
    void ResetCreditCards();
    void ResetExpenses();
    void ResetIncome();
    void ResetReceivables();

    CEdit m_nextFileEdit;
    CEdit m_currentFileEdit;
    CEdit m_currentYearEdit;
    CWnd m_explanation;
    CString m_strCurrentFile;
    CString m_strNewFile;
    CEdit m_yearToMakeEdit;
    CString m_strNextYear;
    // Next year's data, made from a copy of the year document.
    IXMLDOMDocumentPtr m_pNextYearDoc;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

private:
    // Whether next year may not be made under the typed name for `year`.
    bool IsRefused(const CString& year) const;
    void EmptyRegisterMonths();
    // Next year's date for a due date: its month and day with the new year; "0" stays "0".
    CString NextYearDate(const CString& date) const;
};
