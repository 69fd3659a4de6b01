#pragma once
// The row pop-up of a right click: its menu bar inserts a line of a kind, makes the line into
// another kind, deletes it or moves its content. It leaves its choice in the two program-wide
// operation words for the register to carry out.

#include "platform/Brush.h"
#include "platform/Dialog.h"
#include "res/ResourceIds.h"

#include <memory>

class CRowOperations : public CDialogEx {
public:
    enum { IDD = IDD_ROW_OPERATIONS };

    explicit CRowOperations(CWnd* pParent = nullptr);

    // How far below its first place the pop-up opens, in pixels.
    int m_nOffsetY = 0;
    // The background of the menu bar, made when the pop-up opens.
    std::unique_ptr<CBrush> m_pMenuBrush;

    BOOL OnInitDialog() override;
    // Escape and the close box: no operation.
    void OnCancel() override;

protected:
    void OnInsertBlank();
    void OnInsertCheck();
    void OnInsertDeposit();
    void OnInsertMedication();
    void OnInsertCreditcard();
    void OnInsertReceivable();
    void OnMakeBlank();
    void OnMakeCheck();
    void OnMakeDeposit();
    void OnMakeMedication();
    void OnMakeCreditcard();
    void OnMakeReceivable();
    void OnDeleteRow();
    void OnMoveRow();
    void OnCancelMenu();
    DECLARE_MESSAGE_MAP()

private:
    // Leaves the two words and ends the pop-up.
    void Choose(const char* operation, const char* type);
};
