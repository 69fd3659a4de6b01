#pragma once
// The real main window on the example year of 2 January 2025, in a current folder of the
// test's own where the reports write their files.

#include "tests/MainWindowFixture.h"

#include "res/ResourceIds.h"
#include "reports/RecurringDlg.h"

class ReportTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        seam.today = CalendarDate{2025, 1, 2};
        seam.Answer(IDOK); // no Google Drive
        m_previousFolder = fs::current_path();
        fs::current_path(m_currentFolder.path());
    }
    void TearDown() override
    {
        fs::current_path(m_previousFolder);
        MainWindowTest::TearDown();
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }
    fs::path CurrentFolder() const { return m_currentFolder.path(); }

    // Changes the year file before the main window opens it.
    void EditYear(const std::function<void(IXMLDOMDocument&)>& edit) { EditFile(YearFile(), edit); }

    static void SetText(IXMLDOMDocument& year, const wchar_t* query, const wchar_t* text)
    {
        IXMLDOMNodePtr node = year.selectSingleNode(query);
        ASSERT_TRUE(node) << WideToUtf8(query);
        node->PutText(text);
    }

public:
    static CRecurringDlg& Report(CDialog& dialog) { return static_cast<CRecurringDlg&>(dialog); }

    // Opens the report of the menu command and acts inside it; DONE when the action left it open.
    void OpenReport(CCofrinDlg& window, UINT command, const std::function<void(CRecurringDlg&)>& inside)
    {
        seam.ActInNextDialog([inside](CDialog& dialog) {
            inside(Report(dialog));
            if (!dialog.IsModalEnded()) Press(dialog, IDOK);
        });
        Command(window, command);
    }

private:
    TempFolder m_currentFolder;
    fs::path m_previousFolder;
};
