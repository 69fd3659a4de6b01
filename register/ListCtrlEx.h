#pragma once
// The editable list of the register: the coloured list with an in-place editor over a cell
// on a double click or Tab, closed when the editor hook reports the end of the edit. The
// list owns the month engine and answers for it.
//
// The register's own actions (the editor, the cell clicks and their pickers, the row pop-up,
// the column-width dialog) are off until the list asks for them with EnableRegisterActions.
// Every handler of such an action returns unhandled while they are off.

#include "core/ui/ColourListCtrl.h"
#include "core/ui/MsgHook.h"
#include "platform/Sync.h"
#include "records/DescriptionDlg.h"
#include "register/RegisterEngine.h"

class CListCtrlEx : public CColourListCtrl {
public:
    CListCtrlEx();
    ~CListCtrlEx() override;

    void EnableRegisterActions() { m_bRegisterActions = TRUE; }

    // The in-place editor of every cell, and of the cells of one row.
    void SetDefaultEditor(CWnd* editor);
    void SetRowEditor(int row, CWnd* editor);

    // The in-place editor.
    BOOL ShowEditor(int row, int col);
    // Closes the open editor and, unless `commit` is 0, commits its text; nothing when none is open.
    void HideEditor(BOOL commit);

    // ---- committing an edited register cell ----
    // Offers a typed description for the description list.
    void ConfirmNewDescription(CString text);
    // The description picker of a right click, kept between openings.
    CDescriptionDlg m_descriptionDlg;

private:
    // Carries the text into the grid, the line and the record the line stands for, saves the
    // year and posts the month again. FALSE when the text is refused and the cell keeps its own.
    BOOL CommitEditedCell(const CString& typed);
    void CommitLineCell(const IXMLDOMNodePtr& line, const CString& text);
    void PostTypedCheck();

public:
    // ---- end of committing an edited register cell ----
    // Asked for a new row when Tab is pressed in an empty list.
    virtual BOOL AppendRow();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CCriticalSection m_lock;
    EditorInfo* m_pCurEditor = nullptr;
    EditorInfo m_defaultEditor;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    int m_nTabRow = -1;
    int m_nTabCol = -1;
    CMsgHook m_hook;

    // ---- the month engine, asked through the list ----
    void LoadMonthGrid(CString monthName) { m_engine.LoadMonthGrid(monthName); }
    int GetRegisterColumn(const wchar_t* key) { return m_engine.GetRegisterColumn(key); }
    IXMLDOMNodeList GetMonthLines(CString monthName) { return m_engine.GetMonthLines(monthName); }
    IXMLDOMNodeList GetMonthLines(const IXMLDOMDocumentPtr& document, CString monthName)
    {
        return m_engine.GetMonthLines(document, monthName);
    }
    IXMLDOMNodePtr get_lines(int index, CString monthName) { return m_engine.get_lines(index, monthName); }
    IXMLDOMNodeList get_expense(CString expense, CString category, int month)
    {
        return m_engine.get_expense(expense, category, month);
    }
    void addxmlline(CString monthName, int position, BSTR dayText, BSTR typeText)
    {
        m_engine.addxmlline(monthName, position, dayText, typeText);
    }
    void RequestRefresh() { m_engine.RequestRefresh(); }
    void RequestUpdate() { m_engine.RequestUpdate(); }
    void UpdateMonth(int day) { m_engine.UpdateMonth(day); }
    void RecalcMonth(CString monthName) { m_engine.RecalcMonth(monthName); }
    void FindOutstandingCheckColumn() { m_engine.FindOutstandingCheckColumn(); }
    void PostTransfer(int r, double amount) { m_engine.PostTransfer(r, amount); }
    void PostOutstandingCheck(CString monthName, int row, int column)
    {
        m_engine.PostOutstandingCheck(monthName, row, column);
    }
    void CloseMonthBalances() { m_engine.CloseMonthBalances(); }
    BOOL InstitutionExists(CString institution) { return m_engine.InstitutionExists(institution); }

private:
    CRegisterEngine m_engine{*this};

public:
    // ---- end of the month engine ----

    // ---- cell clicks, pickers and the fillings of a line ----
    // Fills the line from an expense of a category; the caller saves.
    void ApplyExpense(int row, int column, BSTR category, BSTR name);
    // Makes the line a customer's receivable, linked to a new revenue entry; saves and posts the month.
    void ApplyReceivable(int row, int column, BSTR name);
    // Makes the line a deposit of an income source; saves and asks for a refresh.
    void ApplyIncome(int row, int column, CString name);
    // Makes the line a transfer entered in the transfer dialog; saves and asks for a refresh.
    void ApplyTransfer(int row, int column, CString word);

    // ---- row operations ----
    void AddItem(int row, int column);
    void InsertRow(BSTR type);
    // Makes the line a blank line of another entry type.
    void OnRowoperationsDelete(BSTR type);
    void DeleteLine(int row, CString monthName);
    void OnRowoperationsMove();
    // Moves the content of the line at `source` onto line number `target`.
    void MoveLine(int source, int target);

private:
    // Whether the hit names a cell of a row, and in the register one of a line of the displayed month.
    bool HitsLine(const LVHITTESTINFO& hit);
    // The line element of a row of the displayed month; throws std::out_of_range when there is none.
    IXMLDOMNodePtr LineOfRow(int row);
    void PickStatus(int row);
    void PickInstitution(int row);
    // The pick of an Expense cell, by the line's type: a customer, an income source or an expense.
    void PickForExpenseCell(int row, int column, bool rightClick);
    void PickCustomer(int row, int column);
    void PickIncome(int row, int column);
    void PickExpense(int row, int column, bool rightClick);
    void PickDescription(int row);
    void RunRowOperations();

public:
    // The row the register starts with before any click picks one: no line has it.
    static constexpr int kNoRowPicked = 666;

    int m_nClickRow = 0;
    int m_nClickCol = 0;
    int m_row = 0;
    int m_col = 0;
    BOOL m_bEditorOpen = FALSE;
    int m_nHighlightRow = 0;
    int m_nHighlightCol = 0;
    int m_nLineCount = 0;
    int m_nRClickY = 0;
    CPoint m_ptRClick;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL OnNMDblclk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    BOOL OnHdnItemclick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bRegisterActions = FALSE;
    EditorInfo m_curEditor;
    // The editor record of a cell, most specific first; null when the cell refuses editing.
    EditorInfo* ChooseEditor(int row, int col);
    // Moves the Tab position one cell on; FALSE when it left the list.
    BOOL StepTabCell(BOOL backwards);
};
