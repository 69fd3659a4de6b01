#pragma once
// The banks of the year's data file with their accounts: each account's check-register,
// bank-balance and pending columns, their titles and closing values, renamed and edited in
// place; banks and accounts added with their register columns, and deleted with them.

#include "platform/Button.h"
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "platform/XmlDom.h"
#include "records/TreePath.h"
#include "res/ResourceIds.h"

class CBankdlg : public CDialogEx {
public:
    enum { IDD = IDD_BANK };
    static constexpr int kModeMaintain = 1;
    static constexpr int kModeAddAccount = 6;
    // What the instructions above the tree say while a new bank is added.
    static const char* const kAddBankInstruction;

    // The entry fields as APPLY finds them.
    struct EntryFields {
        CString bankName;
        CString accountName;
        CString registerColumnName;
        CString bankColumnName;
        CString pendingColumnName;
        CString startingBalance;
        bool addRegisterColumn = false;
        bool addPendingColumn = false;
    };

    explicit CBankdlg(CWnd* pParent = nullptr);

    void BuildInstitutionTree();

    // The banks group's `names`, which holds one element per bank.
    static IXMLDOMNodePtr BankNames();
    // The first bank of the banks group with that name; a card of the same name is never taken.
    static IXMLDOMNodePtr FindBank(const CString& name);
    // The first account of the bank whose name is `name`.
    static IXMLDOMNodePtr FindAccount(const IXMLDOMNodePtr& bank, const CString& name);

    IXMLDOMNodePtr AppendNewBank();
    void FillNewBank(const IXMLDOMNodePtr& bank, const EntryFields& fields);
    void ApplyNewAccount(IXMLDOMNodePtr bank, const EntryFields& fields);
    void DeleteAccount(CString bank, CString account);
    void DeleteBank(CString bank);
    void DeleteAccountColumns(const IXMLDOMNodePtr& account);
    void PropagateBankRename(CString oldName, CString newName);
    void PropagateAccountRename(CString bank, CString oldName, CString newName);

    CTreeCtrl m_tree;
    // Hidden: it takes the register's column layout at each click on a bank.
    CListCtrl m_columnList;
    CWnd m_instruction;
    CWnd m_bankName;
    CButton m_checkRegisterColumn;
    CButton m_checkPendingColumn;
    TreePathItems m_hPath{};
    TreePathTexts m_strPath;
    CString m_strResult;
    int m_nMode = kModeMaintain;
    IXMLDOMNodePtr m_pBankNames;
    IXMLDOMNodePtr m_pAccountBank;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnNMClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTvnBeginlabeleditTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTvnEndlabeleditTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDelete();
    void OnAddBank();
    void OnAddAccount();
    void OnBnClickedCheckRegisterColumn();
    void OnBnClickedOutstandingColumn();
    void OnBnClickedApply();
    void OnBnClickedSaveAndExit();
    void OnBnClickedCancel();
    void OnEnterKey();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRegisterColumnLayout();
    // The bank-name, account-name, bank-balance-column and starting-balance fields and the
    // two check boxes.
    void ShowEntryFields(int nCmdShow);
    // Shows what an add needs and keeps a second add from starting while it lasts.
    void BeginAdd(const char* instruction);
    EntryFields ReadEntryFields() const;
    // Whether the fields can make the bank or account; a notice when not.
    bool ConfirmEntryFields(const EntryFields& fields) const;
    // Labels that hold no value of their own: they are neither edited nor deleted.
    static bool IsFixedLabel(const CString& text);
    // Forgets the clicked item, whose record is gone.
    void ClearClickedPath();
    // The label edits' writes; each answers whether the label takes the new text.
    bool RenameBank(const CString& newName);
    bool RenameAccount(const CString& newName);
    bool RetitleColumn(const CString& newTitle);
    bool EditClosingValue(const CString& newValue);
};
