#pragma once
// The register's clicks in the real main window, shown on March 2025 (today is March 5th) of a
// year whose March holds ten lines, newest first:
//   1, 2  day 14, blank           6  day 9, a check line of 25.00 without an expense
//   3     day 14, Groceries       7  day 7, Acme Corp receivable, linked to Acme's entry "7"
//   4     day 12, Rent's check    8  day 5, a blank deposit
//   5     day 12, Acme Corp receivable, linked to "5"    9, 10  days 3 and 1, blank receivables
// Acme's March holds the placeholder, then the entries of lines 7 and 5; Bolt Ltd's only the
// placeholder. Household holds Rent (recurring, 1200.00, February unpaid, March paid by line 4),
// Groceries (accumulate) and Internet (auto, 60.00); the income sources are IRA Distribution and
// "transfer".

#include "tests/MainWindowFixture.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "res/ResourceIds.h"

#include <QHeaderView>
#include <QTest>

// The main window, recording the register's requests in the order they reach it.
class RequestRecordingWindow : public CCofrinDlg {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const int id = static_cast<int>(wParam & 0xFFFF);
        if (message == WM_COMMAND && (id == IDC_REFRESH || id == IDC_UPDATE)) requests.push_back(id);
        return CCofrinDlg::WindowProc(message, wParam, lParam);
    }

    std::vector<int> requests;
};

class RegisterActionsTest : public MainWindowTest {
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/actions-year.xml");
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Runs `inside` in the main window on March, with the requests of start-up delivered.
    void OnMarch(const std::function<void(RequestRecordingWindow&)>& inside)
    {
        RunMainWindow<RequestRecordingWindow>([&](RequestRecordingWindow& window) {
            Show(window);
            QApplication::processEvents();
            window.requests.clear();
            ASSERT_EQ(window.m_list.GetItemCount(), 10);
            inside(window);
        });
    }

    // Acts in the next dialog once it is on the (offscreen) screen, where clicks and keys reach it.
    void InNextDialog(std::function<void(CDialog&)> act)
    {
        seam.ActInNextDialog([act = std::move(act)](CDialog& dialog) {
            Show(dialog);
            act(dialog);
        });
    }

    IXMLDOMDocumentPtr Saved() const
    {
        auto year = std::make_shared<IXMLDOMDocument>();
        year->load(YearFile().string().c_str());
        return year;
    }

    // Children 0 to 11 of a March line (numbered from 1) in the saved file.
    std::vector<CString> SavedLine(int line) const
    {
        const IXMLDOMNodeList lines = Saved()->selectNodes(L"//cofrin/register/month[@month='March']/item");
        std::vector<CString> children;
        for (const IXMLDOMNodePtr& child : lines.item(line - 1) ? lines.item(line - 1)->GetChildNodes() : IXMLDOMNodeList())
            children.push_back(BstrToAnsi(child->GetText()));
        return children;
    }

    // Child k of an expense's record of a month (1 = January) in the saved file.
    CString SavedRecordChild(const char* expense, int month, int k) const
    {
        const IXMLDOMNodePtr entry = Saved()->selectSingleNode(L"//cofrin/catagories/category/names/name[@id=$name]",
                                                               {{"name", Utf8ToWide(expense)}});
        const IXMLDOMNodePtr record = entry ? entry->GetChild(7)->GetChild(month - 1) : nullptr;
        return record && record->GetChild(k) ? BstrToAnsi(record->GetChild(k)->GetText()) : CString("<none>");
    }

    // The line numbers (child 0) of a customer's March revenue entries in the saved file.
    std::vector<CString> SavedRevenueLines(const char* customer) const
    {
        std::vector<CString> lines;
        const IXMLDOMNodePtr found =
            Saved()->selectSingleNode(L"//cofrin/receivables/name[@id=$name]", {{"name", Utf8ToWide(customer)}});
        for (const IXMLDOMNodePtr& entry : found ? found->GetChild(4)->GetChild(2)->GetChildNodes() : IXMLDOMNodeList())
            lines.push_back(BstrToAnsi(entry->GetChild(0)->GetText()));
        return lines;
    }

    static ListView* View(CCofrinDlg& window) { return static_cast<ListView*>(window.m_list.m_hWnd); }

    // The centre of a cell, in the coordinates of the list's viewport.
    static QPoint CellCentre(CCofrinDlg& window, int row, int column)
    {
        window.m_list.EnsureVisible(row, FALSE);
        CRect cell;
        window.m_list.GetSubItemRect(row, column, LVIR_LABEL, cell);
        return QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - View(window)->viewport()->pos();
    }

    static void LeftClick(CCofrinDlg& window, int row, int column)
    {
        QTest::mouseClick(View(window)->viewport(), Qt::LeftButton, {}, CellCentre(window, row, column));
    }

    static void RightClick(CCofrinDlg& window, int row, int column)
    {
        QTest::mouseClick(View(window)->viewport(), Qt::RightButton, {}, CellCentre(window, row, column));
    }

    // A click below the last line.
    static void ClickBelowTheLines(CCofrinDlg& window, Qt::MouseButton button)
    {
        QTest::mouseClick(View(window)->viewport(), button, {}, QPoint(60, View(window)->viewport()->height() - 3));
    }

    static void ClickColumnTitle(CCofrinDlg& window, int column)
    {
        QHeaderView* header = View(window)->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }

    // The register's requests that reach the main window once the clicked handler has returned.
    static std::vector<int> DeliveredRequests(RequestRecordingWindow& window)
    {
        EXPECT_TRUE(window.requests.empty()) << "a request reached the window before the handler returned";
        QApplication::processEvents();
        return window.requests;
    }
};
