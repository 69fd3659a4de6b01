// The descriptions dialog in its three modes, opened from the real main window.

#include "tests/MainWindowFixture.h"
#include "tests/TypedInputNotices.h"

#include "records/DescriptionDlg.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {


// The year file holds "Weekly shopping", "January rent" and "Weekly shopping" again. The equal
// pair at indexes 0 and 2 lets the tests tell an action on every equal description from an action
// on one of them.
class DescriptionDialogTest : public MainWindowTest {
protected:
    // The example year, with its first description listed once more at the end.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        EditFile(YearFile(), [](IXMLDOMDocument& year) {
            IXMLDOMNodePtr descriptions = year.selectSingleNode(L"//cofrin/descriptions");
            // The deep clone brings the text along. Appending the original node would move it to
            // the end instead of listing it twice.
            descriptions->appendChild(descriptions->GetChild(0)->cloneNode(true));
        });
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Parses the file from disk on each call, so it shows what has really been saved, even while a
    // dialog is still open.
    std::vector<CString> SavedDescriptions() const
    {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        std::vector<CString> texts;
        for (const IXMLDOMNodePtr& description : year.selectNodes(L"//cofrin/descriptions/description"))
            texts.push_back(CString(WideToUtf8(description->GetText())));
        return texts;
    }

public:
    // These helpers are public and static so that the lambdas in the parameter tables, which stand
    // outside the fixture, can call them. The cast is unchecked: pass only the descriptions
    // dialog.
    static CDescriptionDlg& Descriptions(CDialog& dialog) { return static_cast<CDescriptionDlg&>(dialog); }
    static QTreeWidget* Tree(CDialog& dialog) { return dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_DESCRIPTION_TREE)->m_hWnd); }
    static CString ButtonText(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

    static void ClickItem(CDialog& dialog, int index)
    {
        QTreeWidget* tree = Tree(dialog);
        // Item rectangles are in viewport coordinates, so the click has to go to the viewport and
        // not to the tree itself.
        const QRect rect = tree->visualItemRect(tree->topLevelItem(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void ClickBelowTheItems(CDialog& dialog)
    {
        QTreeWidget* tree = Tree(dialog);
        // Three pixels above the lower edge is empty space only as long as the few items do not
        // fill the tree.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    }

    // Clicks the item twice, which opens its label for editing, and types over the label.
    static QLineEdit* EditLabel(CDialog& dialog, int index, const char* text)
    {
        ClickItem(dialog, index);
        ClickItem(dialog, index);
        auto* editor = Tree(dialog)->findChild<QLineEdit*>();
        // Null tells the caller that no label was opened. A hidden editor counts as none, since it
        // would not be the one the user types into.
        if (!editor || !editor->isVisible()) return nullptr;
        // With everything selected, the first key replaces the old label. An empty text sends no
        // key at all and so leaves the old label standing.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }
};

TEST_F(DescriptionDialogTest, ManageShowsEveryDescriptionWithItsButtons)
{
    for (const UINT command : {static_cast<UINT>(ID_MANAGE_DESCRIPTION), static_cast<UINT>(IDC_DESCRIPTION_BUTTON)}) {
        // SetUp queued a single answer, which the first main window uses up. The second pass opens
        // another window and needs its own.
        if (command == static_cast<UINT>(IDC_DESCRIPTION_BUTTON)) seam.Answer(IDOK); // no Google Drive, again
        RunMainWindow([&](CCofrinDlg& window) {
            seam.ActInNextDialog([](CDialog& dialog) {
                EXPECT_EQ(dialog.GetWindowText(), "EDIT OR DELETE A DESCRIPTION");
                EXPECT_EQ(ButtonText(dialog, IDOK), "APPLY");
                EXPECT_EQ(ButtonText(dialog, IDCANCEL), "CANCEL");
                EXPECT_TRUE(Shown(dialog, IDC_DESCRIPTION_DELETE));
                QTreeWidget* tree = Tree(dialog);
                ASSERT_EQ(tree->topLevelItemCount(), 3);
                EXPECT_EQ(tree->topLevelItem(1)->text(0).toStdString(), "January rent");
                Press(dialog, IDCANCEL);
            });
            Command(window, command);
        });
    }
    // The list runs over both passes of the loop, two entries for each, so an additional dialog in
    // either pass would break the match.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, 201, 102, 201}));
}

// One way to finish editing a label: the text typed, the action that ends the edit and the
// descriptions expected afterwards. The test also reads saved[2] as the label expected in the
// tree, so the list needs at least three entries.
struct LabelEnd {
    const char* name;
    const char* typed;
    std::function<void(CDialog&, QLineEdit*)> end;
    std::vector<CString> saved;
    bool refused = false; // the typed text is no name
};

// GoogleTest prints parameters through this operator, so a failure shows the name of the case and
// not the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LabelEnd& c) { return out << c.name; }

class LabelEditEnd : public DescriptionDialogTest, public ::testing::WithParamInterface<LabelEnd> {};

TEST_P(LabelEditEnd, RenamesEveryEqualDescriptionOrNothing)
{
    const LabelEnd& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            // Item 2 is the copy of item 0. An accepted rename has to change both in the file,
            // while "January rent" between them stays.
            QLineEdit* editor = EditLabel(dialog, 2, c.typed);
            ASSERT_TRUE(editor) << "a click on the selected item opens its label";
            // The notice opens while the edit is being ended, so its answer must be queued before
            // that action runs.
            if (c.refused) seam.Answer(IDOK);
            c.end(dialog, editor);
            EXPECT_FALSE(dialog.IsModalEnded()) << "a rename keeps the dialog open";
            EXPECT_EQ(Tree(dialog)->topLevelItem(2)->text(0).toStdString(), c.saved[2].str());
            // The file is read before the dialog closes: an accepted rename is written at once and
            // does not wait for APPLY. The same check after the window has closed shows that
            // CANCEL does not take it back.
            EXPECT_EQ(SavedDescriptions(), c.saved);
            Press(dialog, IDCANCEL);
        });
        Command(window, ID_MANAGE_DESCRIPTION);
    });
    EXPECT_EQ(SavedDescriptions(), c.saved);
    if (c.refused) {
        EXPECT_EQ(seam.boxes.back().text, NameNotice("DESCRIPTION", ""));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LabelEditEnd,
    ::testing::Values(
        LabelEnd{"Enter", "Groceries run", [](CDialog&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
                 {"Groceries run", "January rent", "Groceries run"}},
        LabelEnd{"FocusLeaving", "Groceries run", [](CDialog& d, QLineEdit*) { d.GetDlgItem(IDOK)->SetFocus(); },
                 {"Groceries run", "January rent", "Groceries run"}},
        LabelEnd{"Escape", "Groceries run", [](CDialog&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); },
                 {"Weekly shopping", "January rent", "Weekly shopping"}},
        LabelEnd{"EmptyText", "", [](CDialog&, QLineEdit* e) {
                     // Typing an empty text changes nothing, so the label is cleared here before
                     // Return is pressed.
                     e->clear();
                     QTest::keyClick(e, Qt::Key_Return);
                 },
                 {"Weekly shopping", "January rent", "Weekly shopping"},
                 true}),
    [](const ::testing::TestParamInfo<LabelEnd>& info) { return std::string(info.param.name); });

TEST_F(DescriptionDialogTest, OnlyASecondClickOrTheCodeOpensALabel)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            ClickItem(dialog, 1);
            EXPECT_FALSE(Descriptions(dialog).m_tree.GetEditControl()) << "a click on an unselected item only selects it";
            // The root item is the first description, so its next sibling is "January rent", the
            // item clicked above.
            HTREEITEM rent = Descriptions(dialog).m_tree.GetNextSiblingItem(Descriptions(dialog).m_tree.GetRootItem());
            // Opening the label from code yields the edit control, whose window handle is the line
            // edit that receives the keys.
            CWnd* editor = Descriptions(dialog).m_tree.EditLabel(rent);
            ASSERT_TRUE(editor);
            auto* line = qobject_cast<QLineEdit*>(editor->m_hWnd);
            line->selectAll();
            QTest::keyClicks(line, "Rent");
            QTest::keyClick(line, Qt::Key_Return);
            EXPECT_FALSE(Descriptions(dialog).m_tree.GetEditControl());
            EXPECT_EQ(Descriptions(dialog).m_tree.GetItemText(rent), "Rent");
            Press(dialog, IDOK);
        });
        Command(window, ID_MANAGE_DESCRIPTION);
    });
    // "January rent" occurs once, so its rename touches a single entry and leaves the equal pair
    // alone.
    EXPECT_EQ(SavedDescriptions(), (std::vector<CString>{"Weekly shopping", "Rent", "Weekly shopping"}));
}

TEST_F(DescriptionDialogTest, DeleteRemovesTheFirstEqualDescriptionOnly)
{
    int result = 0;
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            // Nothing clicked yet: nothing matches and the dialog stays.
            Press(dialog, IDC_DESCRIPTION_DELETE);
            EXPECT_FALSE(dialog.IsModalEnded());
            // A delete that matched nothing must also leave this flag down, as the same dialog
            // goes on to a real delete.
            EXPECT_FALSE(Descriptions(dialog).m_bDeleting);
            // The last item is clicked, yet the first one goes, because the match is by text.
            // Removing the clicked entry itself would leave "Weekly shopping" before "January
            // rent", the reverse of the order expected below.
            ClickItem(dialog, 2);
            Press(dialog, IDC_DESCRIPTION_DELETE);
            // No button is pressed after the delete: a successful one ends the dialog by itself
            // with IDOK.
            result = dialog.GetModalResult();
        });
        Command(window, ID_MANAGE_DESCRIPTION);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(SavedDescriptions(), (std::vector<CString>{"January rent", "Weekly shopping"}));
}

// One way to leave the dialog in pick mode. Nothing else closes the dialog after act, so act has
// to end it, and result is the text then expected in m_strResult.
struct PickCase {
    const char* name;
    std::function<void(CDialog&)> act;
    const char* result;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) { return out << c.name; }

class PickADescription : public DescriptionDialogTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickADescription, LeavesItsResult)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // This is the main window's own picker, a member of its list, so the same object serves
        // both openings and could carry a result from one to the next.
        CDescriptionDlg& picker = window.m_list.m_descriptionDlg;
        picker.m_nMode = CDescriptionDlg::kModePick;
        // A first opening that picks, so that the second one starts afresh.
        seam.ActInNextDialog([](CDialog& dialog) {
            Show(dialog);
            ClickItem(dialog, 1);
        });
        picker.DoModal();
        // The result is now known to be filled. The case that expects an empty string therefore
        // passes only if the second opening replaced it.
        ASSERT_EQ(picker.m_strResult, "January rent");

        seam.ActInNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(ButtonText(dialog, IDOK), "CLEAR");
            EXPECT_EQ(ButtonText(dialog, IDCANCEL), "Cancel");
            EXPECT_FALSE(Shown(dialog, IDC_DESCRIPTION_DELETE));
            Show(dialog);
            GetParam().act(dialog);
        });
        picker.DoModal();
        EXPECT_EQ(picker.m_strResult, GetParam().result);
    });
    // Picking, clearing and cancelling only set the result; the year file stays as SetUp left it.
    EXPECT_EQ(SavedDescriptions(), (std::vector<CString>{"Weekly shopping", "January rent", "Weekly shopping"}));
}

// The outcomes stay distinct: a click on an item gives its text, a click on empty space gives an
// empty string, the CLEAR button gives "clear", and both Escape and the close box give "cancel".
INSTANTIATE_TEST_SUITE_P(
    Ways, PickADescription,
    ::testing::Values(PickCase{"ClickOnADescription", [](CDialog& d) { DescriptionDialogTest::ClickItem(d, 0); }, "Weekly shopping"},
                      PickCase{"ClickBelowTheItems", [](CDialog& d) { DescriptionDialogTest::ClickBelowTheItems(d); }, ""},
                      PickCase{"Clear", [](CDialog& d) { DescriptionDialogTest::Press(d, IDOK); }, "clear"},
                      PickCase{"Escape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, "cancel"},
                      PickCase{"CloseBox", [](CDialog& d) { d.m_hWnd->close(); }, "cancel"}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

struct ConfirmCase {
    const char* name;
    const char* input;
    int answer; // the button pressed; 0 when the dialog must end by itself
    std::vector<CString> saved;
};

std::ostream& operator<<(std::ostream& out, const ConfirmCase& c) { return out << c.name; }

class ConfirmADescription : public DescriptionDialogTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmADescription, AddsOnlyWhatTheUserAccepts)
{
    const ConfirmCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg&) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            // For a listed description no question may appear, so this body should not run at all.
            // If it does, the answer of 0 makes it fail here.
            ASSERT_NE(c.answer, 0) << "a listed description was offered";
            EXPECT_TRUE(Shown(dialog, IDC_DESCRIPTION_QUESTION));
            EXPECT_EQ(ButtonText(dialog, IDOK), "YES");
            EXPECT_EQ(ButtonText(dialog, IDCANCEL), "NO");
            Press(dialog, c.answer);
        });
        // The dialog is built directly, without a command of the main window. Mode and input have
        // to be set before DoModal, which decides from them whether to ask.
        CDescriptionDlg dialog;
        dialog.m_nMode = CDescriptionDlg::kModeConfirm;
        dialog.m_strInput = c.input;
        dialog.DoModal();
    });
    EXPECT_EQ(SavedDescriptions(), c.saved);
}

// The comparison respects case: "january rent" is not taken for the listed "January rent", so the
// question appears, and YES appends it as a fourth entry. An accepted description goes to the end
// of the list.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ConfirmADescription,
    ::testing::Values(
        ConfirmCase{"Listed", "January rent", 0, {"Weekly shopping", "January rent", "Weekly shopping"}},
        ConfirmCase{"UnlistedYes", "Gym", IDOK, {"Weekly shopping", "January rent", "Weekly shopping", "Gym"}},
        ConfirmCase{"UnlistedNo", "Gym", IDCANCEL, {"Weekly shopping", "January rent", "Weekly shopping"}},
        ConfirmCase{"ListedOnlyInOtherCase", "january rent", IDOK,
                    {"Weekly shopping", "January rent", "Weekly shopping", "january rent"}}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

} // namespace
