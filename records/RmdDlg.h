#pragma once
// The required minimum distributions of the year's data file in one tree: individuals, their
// name groups, the groups' accounts, and each account's last-year balance, distribution amount
// and current draw. Every change is saved at once and the tree built again.

#include "platform/Dialog.h"
#include "platform/TreeCtrl.h"
#include "res/ResourceIds.h"

#include <array>

class CDialogrmd : public CDialogEx {
public:
    enum { IDD = IDD_RMD };
    // Ancestors recorded of the clicked item: parent, grandparent and so on up to the sixth.
    static constexpr int kAncestors = 6;
    // Levels of the tree.
    static constexpr int kIndividual = 0;
    static constexpr int kName = 1;
    static constexpr int kAccount = 2;
    static constexpr int kCaption = 3;
    static constexpr int kValue = 4;

    explicit CDialogrmd(CWnd* pParent = nullptr);

    void FillRmdTree();

    CTreeCtrl m_tree;
    int m_bEditMode = 0;
    // The item under the last click, its label and those of its ancestors ([0] the parent).
    // The buttons act on these labels: a rebuild of the tree keeps them until the next click.
    CString m_strItem;
    std::array<CString, kAncestors> m_strAncestor;
    HTREEITEM m_hItem = nullptr;
    std::array<HTREEITEM, kAncestors> m_hAncestor{};
    CWnd m_saveEditButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter presses no button here.
    void OnOK() override {}

    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBnClickedOk();
    void OnAddIndividual();
    void OnAddName();
    void OnAddAccount();
    void OnDeleteAccount();
    void OnDeleteName();
    void OnDeleteIndividual();
    void OnEdit();
    void OnSaveEdit();
    DECLARE_MESSAGE_MAP()

private:
    // The level of the recorded item: how many ancestors it has.
    int RecordedLevel() const;
    bool Accepts(int level, bool orNothing, const char* refusal) const;
    int LevelOf(HTREEITEM item) const;
    // Labels of an item's ancestors, [0] the parent; empty beyond the root.
    std::array<CString, kAncestors> AncestorLabels(HTREEITEM item) const;
    void SaveAndRebuild();
};
