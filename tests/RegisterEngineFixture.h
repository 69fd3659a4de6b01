/*
 * Lets tests run the register's calculation through the program's globals. The constructor points
 * the data paths into a temporary folder, loads a fixture year and shows month 1; a test then adds
 * lines, calls Recalculate and reads results from the grid or the year document. Lines have to be
 * added before Recalculate, which loads the grid afresh. The globals outlive each test, so the
 * destructor drops both documents and the grid.
 */
#pragma once
// A year file loaded as the program's year document, the displayed month and the register
// columns set as the main window sets them, and a register list with no window around it.

#include "core/Conversions.h"
#include "core/LineChildren.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "register/ListCtrlEx.h"
#include "tests/ReadBytes.h"
#include "tests/RegisterColumnGlobals.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// GoogleTest finds this by argument lookup when an assertion fails; the quotes make empty texts
// and trailing blanks visible.
inline void PrintTo(const CString& text, std::ostream* out) { *out << '"' << text.GetString() << '"'; }

// One register line as the tests write it; unnamed children stay empty.
struct Line {
    const char* day = "";
    const char* expense = "";
    const char* amount = "";
    const char* check = "";
    const char* category = "";
    const char* status = "";
    const char* description = "";
    const char* institution = "";
    const char* account = "";
    const char* info = "";
    const char* accumulate = "";
    const char* type = "debit";
};

class RegisterEngineTest : public ::testing::Test {
protected:
    RegisterEngineTest() : RegisterEngineTest("register-year.xml") {}
    explicit RegisterEngineTest(const char* fixture)
    {
        // The slash is needed because the file path on the next line is made by plain
        // concatenation.
        g_strDataFolder = CString(folder.path().string()) + "/";
        g_strDataFilePath = g_strDataFolder + "year.xml";
        CreateAndLoadDom(g_pYearDoc, (std::string(COFRIN_FIXTURES) + "/" + fixture).c_str());
        g_pMasterDoc = std::make_shared<IXMLDOMDocument>();
        // The list outlives a test, so it is emptied before being refilled. Index 0 is filled too,
        // which puts month 1 at index 1.
        g_monthNames.clear();
        for (int m = 0; m <= 12; ++m) g_monthNames.push_back(MonthName(m));
        g_nYear = 2025;
        g_strYear = "2025";
        ShowMonth(1);
        // Comes after the year document is loaded, since the columns are looked up from it.
        SetRegisterColumnGlobals(list);
    }
    ~RegisterEngineTest() override
    {
        g_pYearDoc.reset();
        g_pMasterDoc.reset();
        g_grid.clear();
    }

    static void ShowMonth(int month)
    {
        g_nMonth = month;
        g_strMonthName = MonthName(month);
    }

    // Appends lines below the month's existing ones, so they are given newest first.
    static void AddLines(const IXMLDOMDocumentPtr& document, const char* month, const std::vector<Line>& lines)
    {
        // The month must already stand in the document; no month is created here.
        IXMLDOMNodePtr monthNode =
            document->selectSingleNode(L"//cofrin/register/month[@month=$m]", {{"m", CStringToBstr(month)}});
        for (const Line& line : lines) {
            IXMLDOMNodePtr item = document->createElement(L"item");
            // Counted before the item is appended: in a month of three lines the new one gets
            // number 4.
            item->SetAttribute(L"line", IntToBstr(monthNode->GetChildCount() + 1));
            // The order fixes the child indexes that LineTexts reads: day is child 0, the amount
            // child 2 and the type child 11. The amount goes into the debit element whatever the
            // type.
            const std::pair<const wchar_t*, const char*> children[] = {
                {L"day", line.day},           {L"expense", line.expense},         {L"debit", line.amount},
                {L"check", line.check},       {L"categoty", line.category},       {L"status", line.status},
                {L"description", line.description}, {L"institution", line.institution}, {L"account", line.account},
                {L"info", line.info},         {L"accumulate", line.accumulate},   {L"typeofentry", line.type}};
            for (const auto& [name, text] : children) {
                IXMLDOMNodePtr child = document->createElement(name);
                child->PutText(CStringToBstr(text));
                item->appendChild(child);
            }
            monthNode->appendChild(item);
        }
    }
    static void AddLines(const char* month, const std::vector<Line>& lines) { AddLines(g_pYearDoc, month, lines); }

    // Loads the displayed month's grid and posts it.
    void Recalculate()
    {
        list.LoadMonthGrid(g_strMonthName);
        list.RecalcMonth(g_strMonthName);
    }

    // Rows count from 0. A position outside the grid throws from at() and so fails the test.
    CString Cell(int row, const wchar_t* key) { return g_grid.at(row).at(list.GetRegisterColumn(key)); }

    // The marker keeps a node that is absent apart from one whose text is empty.
    static CString Text(const IXMLDOMDocumentPtr& document, const wchar_t* query)
    {
        const IXMLDOMNodePtr node = document->selectSingleNode(query);
        return node ? BstrToAnsi(node->GetText()) : CString("<missing>");
    }
    static CString Text(const wchar_t* query) { return Text(g_pYearDoc, query); }

    // Child k of every line of a month, line 1 first.
    std::vector<std::string> LineTexts(const char* month, int k)
    {
        std::vector<std::string> texts;
        for (const IXMLDOMNodePtr& line : list.GetMonthLines(month)) {
            const IXMLDOMNodePtr child = line->GetChild(k);
            texts.push_back(child ? WideToUtf8(child->GetText()) : "<missing>");
        }
        return texts;
    }

    // Built in this order and destroyed in reverse, so the seam is in place before the list exists
    // and is the last to go, when it reports unused answers.
    ScriptedSeam seam;
    TempFolder folder;
    CListCtrlEx list;
};
