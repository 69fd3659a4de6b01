// A year file without one of its groups: the dialog that writes into the group reports the
// failed step with its handler's notice, and the program goes on.

#include "tests/MainWindowFixture.h"

#include "res/ResourceIds.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr int kRentRow = 60;

struct MissingGroup {
    const char* name;
    const wchar_t* group;
    // Drives the dialog that writes into the group.
    std::function<void(CCofrinDlg&, ScriptedSeam&)> drive;
    const char* lastBox;
};
void PrintTo(const MissingGroup& c, std::ostream* out) { *out << c.name; }

class MissingGroupTest : public MainWindowTest, public testing::WithParamInterface<MissingGroup> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        EditFile(YearFile(), [](IXMLDOMDocument& year) {
            IXMLDOMNodePtr group = year.selectSingleNode(GetParam().group);
            ASSERT_TRUE(group);
            group->GetParentNode()->removeChild(group);
        });
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }
};

TEST_P(MissingGroupTest, ShowsTheHandlersNoticeAndGoesOn)
{
    RunMainWindow([&](CCofrinDlg& window) {
        window.m_hWnd->show();
        window.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.m_hWnd));
        GetParam().drive(window, seam);
        ASSERT_FALSE(seam.boxes.empty());
        EXPECT_EQ(seam.boxes.back().text, GetParam().lastBox);
        // The program goes on: the window still answers a command.
        Command(window, IDC_JANUARY);
        EXPECT_EQ(Look(window, kRentRow, g_colExpense).text, "Rent");
    });
}

// A new description typed into January's rent line, and Yes to listing it.
void ListANewDescription(CCofrinDlg& window, ScriptedSeam& seam)
{
    MainWindowTest::Command(window, IDC_JANUARY);
    seam.ActInNextDialog([](CDialog& dialog) { MainWindowTest::Press(dialog, IDOK); });
    seam.Answer(IDOK);
    window.m_list.m_bEditorOpen = TRUE;
    ASSERT_TRUE(window.m_list.ShowEditor(kRentRow, g_colDescription));
    auto* editor = qobject_cast<QLineEdit*>(window.m_edit.m_hWnd);
    editor->selectAll();
    QTest::keyClicks(editor, "Gym");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// A new individual of the distributions, with nothing selected.
void AddAnIndividual(CCofrinDlg& window, ScriptedSeam& seam)
{
    seam.ActInNextDialog([](CDialog& dialog) {
        MainWindowTest::Show(dialog);
        MainWindowTest::Click(dialog, IDC_RMD_ADD_INDIVIDUAL);
        if (!dialog.IsModalEnded()) QTest::keyClick(dialog.m_hWnd, Qt::Key_Escape);
    });
    seam.Answer(IDOK);
    MainWindowTest::Command(window, ID_MANAGE_RMD);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, MissingGroupTest,
    testing::Values(MissingGroup{"Descriptions", L"//cofrin/descriptions", ListANewDescription,
                                 "runtime error in HideEditor() "},
                    MissingGroup{"Distributions", L"//cofrin/rmds", AddAnIndividual,
                                 "You have selected to add a new indiviual. The new entry will be created a the end "
                                 "of the current display and you willneed to edit the entries in this new item to "
                                 "reflect your needs"}),
    [](const testing::TestParamInfo<MissingGroup>& info) { return std::string(info.param.name); });

} // namespace
