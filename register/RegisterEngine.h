#pragma once
// The register's month engine: the grid of the displayed month, the month's lines in the year
// document, their automatic entries, and the postings that run down the month's rows.

#include "platform/Bstr.h"
#include "platform/XmlDom.h"
#include "register/DocumentEditLog.h"
#include "register/NameIndex.h"
#include "register/PostingRecords.h"

#include <initializer_list>
#include <utility>

class CListCtrlEx;

class CRegisterEngine {
public:
    // The list whose rows show the displayed month.
    explicit CRegisterEngine(CListCtrlEx& list) : m_list(list) {}

    // Grid and lookups.
    void LoadMonthGrid(CString monthName);
    // The list column of the register column with that key; 0 when there is none.
    int GetRegisterColumn(const wchar_t* key);
    // The month's line elements, line 1 first; empty for a missing month.
    IXMLDOMNodeList GetMonthLines(CString monthName);
    IXMLDOMNodeList GetMonthLines(const IXMLDOMDocumentPtr& document, CString monthName);
    // Null when the month or the position does not exist.
    IXMLDOMNodePtr get_lines(int index, CString monthName);
    // The children of the expense's record for the month; empty when the category, the
    // expense in it or the record does not exist.
    IXMLDOMNodeList get_expense(CString expense, CString category, int month);
    // The expense's entry in the category; null when there is none.
    IXMLDOMNodePtr FindExpenseEntry(const CString& expense, const CString& category);

    // Month lines, extension and automatic entries.
    void addxmlline(CString monthName, int position, BSTR dayText, BSTR typeText);
    void RequestRefresh();
    void RequestUpdate();
    // Extends the displayed month up to `day` (-1: today) and places its automatic entries.
    void UpdateMonth(int day);

    // Postings. RecalcMonth throws on a text that is no number and then leaves the
    // document as it was before.
    void RecalcMonth(CString monthName);
    void FindOutstandingCheckColumn();
    void PostTransfer(int r, double amount);
    void PostOutstandingCheck(CString monthName, int row, int column);
    void CloseMonthBalances();
    BOOL InstitutionExists(CString institution);

private:
    static constexpr int kAutoEntryDays = 32;
    static constexpr int kAutoEntrySlots = 10;
    static constexpr int kAutoEntryFields = 7;

    IXMLDOMNodePtr CreateLineElement();
    void BuildAutoEntryTable();
    void PlaceAutoEntries();
    void PostLine(int r, double amount);
    void PostDeposit(int r, CString category, BSTR expense, CString amountText);
    void UpdateRmdIncome();
    int GridRowWidth(int info);
    void PostButtonClick(int buttonId);
    void AddAutoEntry(const CString& dayText, std::initializer_list<std::pair<int, CString>> fields);
    IXMLDOMNodePtr AutoEntryTargetLine(int r, const CString& kind);
    void PlaceIncomeEntry(int r, CString (&slot)[kAutoEntryFields]);
    void PlaceExpenseEntry(int r, CString (&slot)[kAutoEntryFields]);
    void BuildPostingRecords();
    void BuildNameIndexes();
    void ResetMonthRecords();
    void WriteOpeningRow(int n);
    void PostMonthLines(int n);
    bool PrepareExpenseLine(int r, const CString& expense, const CString& category, const CString& amountText);
    void CarryAccount(int r, const AccountRec& account);
    void CarryAccounts(int r);
    void CarryCards(int r);
    void WriteSignedPending(int r, const AccountRec& account);
    void PostAccount(int r, const AccountRec& account, double amount);
    void PostCards(int r, double amount);
    void WriteClosing(const IXMLDOMNodePtr& column, int k, const CString& cell);

    std::vector<BankRec> m_banks;
    std::vector<CardRec> m_cards;
    CString m_autoEntries[kAutoEntryDays][kAutoEntrySlots][kAutoEntryFields];
    int m_nOutstandingCol = 0;
    double m_amount = 0;

    DocumentEditLog m_recalcEdits;
    NameIndex m_categories;
    NameIndex m_expenses;
    NameIndex m_incomeSources;
    NameIndex m_customers;

    CListCtrlEx& m_list;
};
