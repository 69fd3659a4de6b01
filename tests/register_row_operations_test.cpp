// Right clicks in the register: the row pop-up with insert, make, delete and move, the
// description picker of a Description cell, and the requests each leaves for the main window.

#include "tests/RegisterActionsFixture.h"

#include "register/MoveRowDlg.h"
#include "register/RowOperations.h"

#include <QMenuBar>
#include <QTreeWidget>

#include <cctype>

namespace {

// A right click in this column opens the row pop-up; in the Description column it opens the
// description picker instead.
constexpr int kCheckListColumn = 6;

// The twelve children of a line that an insert or a make has just left: the day in child 0, the
// type in child 11, and empty texts between them.
std::vector<CString> BlankLine(const char* day, const char* type)
{
    std::vector<CString> line(12);
    line[0] = day;
    line[11] = type;
    return line;
}

class RowOperationsTest : public RegisterActionsTest {
protected:
    // Right-clicks the Check cell of a March line and acts in the pop-up and what follows it.
    void OnPopUp(RequestRecordingWindow& window, int line, const std::function<void(CDialog&)>& act)
    {
        // The handler holds act by reference, so it has to run before RightClick returns.
        InNextDialog([&](CDialog& popup) {
            EXPECT_EQ(popup.GetTemplateId(), static_cast<UINT>(IDD_ROW_OPERATIONS));
            act(popup);
        });
        RightClick(window, line - 1, kCheckListColumn);
    }

    // Chooses Move in the pop-up and types the target line number.
    void MoveTo(RequestRecordingWindow& window, int line, const char* target)
    {
        OnPopUp(window, line, [&](CDialog& popup) {
            // Has to be set before Move is chosen below, because that choice opens the dialog for
            // the target.
            InNextDialog([&](CDialog& dialog) {
                EXPECT_EQ(dialog.GetTemplateId(), static_cast<UINT>(IDD_MOVE_ROW));
                Type(dialog, IDC_MOVE_ROW_TARGET, target);
                Click(dialog, IDOK);
            });
            ChooseMenu(popup, "Move");
        });
    }

    // The line attributes of March in file order. Compared with Numbers(n), they show at once that
    // the saved month has n lines, numbered from 1 without a gap or a repeat.
    std::vector<CString> LineAttributes() const
    {
        std::vector<CString> numbers;
        for (const IXMLDOMNodePtr& line : Saved()->selectNodes(L"//cofrin/register/month[@month='March']/item"))
            numbers.push_back(BstrToAnsi(line->GetAttribute(L"line")));
        return numbers;
    }

    // Numbers(3) gives 1, 2, 3, and a count of 0 gives an empty list.
    static std::vector<CString> Numbers(int count)
    {
        std::vector<CString> numbers;
        for (int i = 1; i <= count; ++i) numbers.push_back(DecimalText(i));
        return numbers;
    }
};

struct MenuCase {
    const char* popup;
    const char* item;
    const char* type;
};

// Googletest prints the parameter of a failed test through this operator.
std::ostream& operator<<(std::ostream& out, const MenuCase& c) { return out << c.popup << ' ' << c.item; }

class PopUpChoice : public RowOperationsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PopUpChoice, InsertsOrMakesALineOfItsKind)
{
    const MenuCase& c = GetParam();
    // The CString makes this a comparison of the texts; two const char pointers would be compared
    // as addresses.
    const bool insert = CString(c.popup) == "Insert";
    std::vector<CString> groceries;
    OnMarch([&](RequestRecordingWindow& window) {
        groceries = SavedLine(3);
        OnPopUp(window, 3, [&](CDialog& popup) { ChooseMenu(popup, c.item, c.popup); });
        EXPECT_EQ(DeliveredRequests(window), (std::vector<int>{IDC_REFRESH, IDC_UPDATE}));
        EXPECT_EQ(window.m_list.GetItemCount(), insert ? 11 : 10);
        EXPECT_EQ(Look(window, 2, g_colTypeofentry).text, c.type);
    });
    EXPECT_EQ(SavedLine(3), BlankLine("14", c.type));
    EXPECT_EQ(LineAttributes(), Numbers(insert ? 11 : 10));
    if (insert) {
        EXPECT_EQ(SavedLine(4), groceries);
    }
    EXPECT_TRUE(g_strOperation.IsEmpty() && g_strOperationType.IsEmpty()) << "the pop-up's words outlived their operation";
}

// Menu texts are given as the pop-up spells them: the credit card item is Credicard under Insert
// and Creditcard under Make, and both give the type credit card. Menu and item are joined without
// a space, as a test name may not contain one.
INSTANTIATE_TEST_SUITE_P(
    Items, PopUpChoice,
    ::testing::Values(MenuCase{"Insert", "Blank", "debit"}, MenuCase{"Insert", "Check", "check"},
                      MenuCase{"Insert", "Deposit", "deposit"}, MenuCase{"Insert", "Medication", "medication"},
                      MenuCase{"Insert", "Credicard", "credit card"}, MenuCase{"Insert", "Receivable", "receivable"},
                      MenuCase{"Make", "Blank", "debit"}, MenuCase{"Make", "Check", "check"},
                      MenuCase{"Make", "Deposit", "deposit"}, MenuCase{"Make", "Medication", "medication"},
                      MenuCase{"Make", "Creditcard", "credit card"}, MenuCase{"Make", "Receivable", "receivable"}),
    [](const ::testing::TestParamInfo<MenuCase>& info) {
        return std::string(info.param.popup) + std::string(info.param.item);
    });

TEST_F(RowOperationsTest, ThePopUpOpensBesideTheRowWithItsLilacMenuBar)
{
    OnMarch([&](RequestRecordingWindow& window) {
        OnPopUp(window, 5, [&](CDialog& popup) {
            CPoint origin(0, 0);
            // Turns the corner of the client area into screen coordinates, the ones GetWindowRect
            // gives. The pop-up belongs 300 to the right of that corner, and 10 plus the height of
            // the click below it.
            window.ClientToScreen(&origin);
            CRect place;
            popup.GetWindowRect(&place);
            EXPECT_EQ(place.TopLeft(), CPoint(origin.x + 300, origin.y + 10 + window.m_list.m_nRClickY));
            // CellCentre counts from the top of the viewport and m_nRClickY from the top of the
            // list, so the viewport's own offset is added.
            EXPECT_EQ(window.m_list.m_nRClickY, CellCentre(window, 4, kCheckListColumn).y() + View(window)->viewport()->y());
            QMenuBar* bar = popup.m_hWnd->findChild<QMenuBar*>();
            const QImage shown = bar->grab().toImage();
            // Taken 3 pixels from the right edge at half height, where the bar's background shows
            // and no item's text.
            EXPECT_EQ(shown.pixelColor(shown.width() - 3, shown.height() / 2), QColor(229, 181, 233));
            // Ends the pop-up without an operation, so that the right click can return.
            ChooseMenu(popup, "CANCEL");
        });
    });
}

TEST_F(RowOperationsTest, MakeBlankOnAPayingCheckLineResetsTheRecordItPaid)
{
    OnMarch([&](RequestRecordingWindow& window) {
        OnPopUp(window, 4, [&](CDialog& popup) { ChooseMenu(popup, "Blank", "Make"); });
        EXPECT_EQ(DeliveredRequests(window), (std::vector<int>{IDC_REFRESH, IDC_UPDATE}));
    });
    EXPECT_EQ(SavedLine(4), BlankLine("12", "debit"));
    EXPECT_EQ(SavedRecordChild("Rent", 3, 1), "0");
    EXPECT_EQ(SavedRecordChild("Rent", 3, 2), "0");
    EXPECT_EQ(SavedRecordChild("Rent", 3, 4), "notpaid");
    EXPECT_EQ(SavedRecordChild("Rent", 3, 6), "0");
    EXPECT_EQ(SavedRecordChild("Rent", 3, 3), "3/1/2025") << "the due date is no part of the payment";
}

class MakeOnReceivables : public RowOperationsTest,
                          public ::testing::WithParamInterface<std::pair<int, std::vector<CString>>> {};

TEST_P(MakeOnReceivables, RemovesTheLinesEntryWhereverItStands)
{
    const auto& [line, left] = GetParam();
    OnMarch([&](RequestRecordingWindow& window) {
        OnPopUp(window, line, [&](CDialog& popup) { ChooseMenu(popup, "Deposit", "Make"); });
    });
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), left);
    EXPECT_EQ(SavedLine(line), BlankLine(line == 5 ? "12" : "7", "deposit"));
}

INSTANTIATE_TEST_SUITE_P(Lines, MakeOnReceivables,
                         ::testing::Values(std::make_pair(5, std::vector<CString>{"DUMMY", "7"}),
                                           std::make_pair(7, std::vector<CString>{"DUMMY", "5"})),
                         [](const ::testing::TestParamInfo<std::pair<int, std::vector<CString>>>& info) {
                             return "Line" + std::to_string(info.param.first);
                         });

// A way to close the pop-up without choosing an operation.
struct NoChoiceCase {
    const char* name;
    std::function<void(CDialog&)> end;
};

std::ostream& operator<<(std::ostream& out, const NoChoiceCase& c) { return out << c.name; }

class PopUpWithoutChoice : public RowOperationsTest, public ::testing::WithParamInterface<NoChoiceCase> {};

TEST_P(PopUpWithoutChoice, ChangesNoLineAndOnlyAsksForTheUpdate)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        // Read after start-up, so that whatever start-up writes to the file does not count as a
        // change.
        before = ReadBytes(YearFile());
        OnPopUp(window, 3, GetParam().end);
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_UPDATE});
        EXPECT_EQ(window.m_list.GetItemCount(), 10);
    });
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole file twice, as
    // EXPECT_EQ would.
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

// Enter is among the ways out, so pressing it in the pop-up must not pick a menu item.
INSTANTIATE_TEST_SUITE_P(
    Ends, PopUpWithoutChoice,
    ::testing::Values(NoChoiceCase{"CancelItem", [](CDialog& d) { RegisterActionsTest::ChooseMenu(d, "CANCEL"); }},
                      NoChoiceCase{"Escape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }},
                      NoChoiceCase{"Enter", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Return); }},
                      NoChoiceCase{"CloseBox", [](CDialog& d) { d.m_hWnd->close(); }}),
    [](const ::testing::TestParamInfo<NoChoiceCase>& info) { return std::string(info.param.name); });

struct DescriptionCase {
    const char* name;
    std::function<void(CDialog&)> act;
    const char* saved; // child 6 of line 3 afterwards
};

std::ostream& operator<<(std::ostream& out, const DescriptionCase& c) { return out << c.name; }

class DescriptionPick : public RowOperationsTest, public ::testing::WithParamInterface<DescriptionCase> {};

// The picker ends in three ways: Cancel keeps the text, the OK button, labelled CLEAR, empties it,
// and a click on an entry of the tree takes that entry. Each is followed by a single refresh
// request and no update, even Cancel, which changes nothing.
TEST_P(DescriptionPick, WritesTheDescriptionThenAsksForARefresh)
{
    const DescriptionCase& c = GetParam();
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetTemplateId(), static_cast<UINT>(IDD_DESCRIPTION));
            EXPECT_EQ(Text(dialog, IDOK), "CLEAR");
            c.act(dialog);
        });
        RightClick(window, 2, g_colDescription);
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_REFRESH});
        // The list shows an empty description as one space, while the file keeps the empty text.
        EXPECT_EQ(Look(window, 2, g_colDescription).text, IsBlank(c.saved) ? " " : c.saved);
    });
    EXPECT_EQ(SavedLine(3).at(LineChild::kDescription), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DescriptionPick,
    ::testing::Values(DescriptionCase{"Cancel", [](CDialog& d) { RegisterActionsTest::Click(d, IDCANCEL); }, "Weekly shopping"},
                      DescriptionCase{"Clear", [](CDialog& d) { RegisterActionsTest::Click(d, IDOK); }, ""},
                      DescriptionCase{"PickedDescription",
                                      [](CDialog& d) {
                                          auto* tree = d.m_hWnd->findChild<QTreeWidget*>();
                                          // visualItemRect gives viewport coordinates, and the
                                          // viewport is also the widget that receives an item's
                                          // mouse events, so the click goes there. Top-level items
                                          // count from 0, so this one is the second.
                                          QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                                            tree->visualItemRect(tree->topLevelItem(1)).center());
                                      },
                                      "January rent"}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

TEST_F(RowOperationsTest, DeletingLineThreeOfTenRenumbersTheLinesAndTheirEntries)
{
    std::vector<CString> rent;
    OnMarch([&](RequestRecordingWindow& window) {
        rent = SavedLine(4);
        OnPopUp(window, 3, [&](CDialog& popup) { ChooseMenu(popup, "Delete"); });
        // A delete leaves two update requests and no refresh, unlike an insert or a make, which
        // leave one of each.
        EXPECT_EQ(DeliveredRequests(window), (std::vector<int>{IDC_UPDATE, IDC_UPDATE}));
        ASSERT_EQ(window.m_list.GetItemCount(), 9);
        // Column 3 shows the line number, which has to run from 1 to 9 again.
        for (int row = 0; row < 9; ++row) EXPECT_EQ(Look(window, row, 3).text, DecimalText(row + 1));
        EXPECT_EQ(Look(window, 2, g_colExpense).text, "Rent");
    });
    EXPECT_EQ(LineAttributes(), Numbers(9));
    EXPECT_EQ(SavedLine(3), rent);
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", "6", "4"}));
}

TEST_F(RowOperationsTest, DeletingAReceivablesLineRemovesItsEntryAndRelinksTheOneBelow)
{
    OnMarch([&](RequestRecordingWindow& window) {
        OnPopUp(window, 5, [&](CDialog& popup) { ChooseMenu(popup, "Delete"); });
    });
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", "6"}));
    EXPECT_EQ(SavedLine(6).at(LineChild::kExpense), "Acme Corp");
}

TEST_F(RowOperationsTest, MovingLineFiveOntoTheEmptyLineTwoTakesItsEntryAlong)
{
    std::vector<CString> acme;
    OnMarch([&](RequestRecordingWindow& window) {
        acme = SavedLine(5);
        MoveTo(window, 5, "2");
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_UPDATE});
        EXPECT_EQ(Look(window, 1, g_colExpense).text, "Acme Corp");
    });
    acme[0] = "14";
    EXPECT_EQ(SavedLine(2), acme);
    EXPECT_EQ(SavedLine(5), BlankLine("12", "debit"));
    EXPECT_EQ(LineAttributes(), Numbers(10));
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", "7", "2"}));
}

TEST_F(RowOperationsTest, ANoToTheQuestionOfAFilledTargetLeavesTheFileAsItWas)
{
    std::string before;
    seam.Answer(IDNO);
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        MoveTo(window, 5, "4");
        QApplication::processEvents();
    });
    // The first box is the notice of start-up, so the question about the filled target is
    // boxes[1].
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, "The row you are attempting to move the selcted line to is not empty. Do you want to continue??");
    EXPECT_EQ(seam.boxes[1].caption, kApplicationName);
    // The mask leaves only the choice of buttons, so icon and default-button flags do not matter
    // here.
    EXPECT_EQ(seam.boxes[1].type & MB_TYPEMASK, MB_YESNO);
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

TEST_F(RowOperationsTest, YesToEveryFilledChildMovesOntoAReceivablesLineThatGivesUpItsEntry)
{
    // Line 5 holds an expense, an amount, a category, an institution, an account and an info.
    for (int i = 0; i < 6; ++i) seam.Answer(IDYES);
    std::vector<CString> moved;
    OnMarch([&](RequestRecordingWindow& window) {
        moved = SavedLine(7);
        MoveTo(window, 7, "5");
    });
    EXPECT_EQ(seam.boxes.size(), 7u);
    moved[0] = "12";
    EXPECT_EQ(SavedLine(5), moved);
    EXPECT_EQ(SavedLine(7), BlankLine("7", "debit"));
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", "5"}));
    // Both entries have carried the number 5, so the number alone does not tell which one is left.
    // The amount does: 250.00 belongs to the line that was moved.
    const IXMLDOMNodePtr entry =
        Saved()->selectSingleNode(L"//cofrin/receivables/name[@id='Acme Corp']/months/March/revenue[line='5']/amount");
    EXPECT_EQ(BstrToAnsi(entry->GetText()), "250.00");
}

class MoveTarget : public RowOperationsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MoveTarget, ThatNamesNoOtherLineMovesNothing)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        MoveTo(window, 5, GetParam());
        EXPECT_EQ(DeliveredRequests(window), std::vector<int>{IDC_UPDATE});
    });
    EXPECT_EQ(seam.boxes.size(), 1u) << "a question was asked";
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

// Test names may hold only letters, digits and underscores, so the empty text and -2 get words of
// their own; 11 becomes Line11 and abc stays as it is. The cast is there because isdigit is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Targets, MoveTarget, ::testing::Values("", "abc", "0", "11", "5", "-2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string typed = info.param;
                             if (typed.empty()) return std::string("Empty");
                             if (typed == "-2") return std::string("Negative");
                             return std::isdigit(static_cast<unsigned char>(typed[0])) ? "Line" + typed : typed;
                         });

} // namespace

namespace {

// Damages the data that an action needs, runs the action and expects a notice that names the
// routine.
struct FailureCase {
    const char* routine;
    std::function<void(RegisterActionsTest&)> damage; // the year shown, or its file
    std::function<void(RegisterActionsTest&, RequestRecordingWindow&)> act;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.routine; }

class ActionThatFails : public RegisterActionsTest, public ::testing::WithParamInterface<FailureCase> {
public:
    // Takes the children from k on off a March line (numbered from 1) of the year shown.
    static void CutLine(int line, int k)
    {
        IXMLDOMNodePtr item = g_pYearDoc->selectNodes(L"//cofrin/register/month[@month='March']/item").item(line - 1);
        while (item->GetChildCount() > k) item->removeChild(item->GetLastChild());
    }

    // The row pop-up of a right click on a line will choose an item of its menu bar.
    void ChooseInThePopUp(const char* item, const char* popup = nullptr)
    {
        // Captures by value, because this function returns before the right click opens the
        // pop-up; references to its parameters would be dangling by then.
        InNextDialog([=](CDialog& dialog) { ChooseMenu(dialog, item, popup); });
    }
};

// The damage is done inside the running window, after a start-up with sound data, so the failure
// comes from the action. Enter is pressed at every box from then on, as nobody is there to close
// the notice.
TEST_P(ActionThatFails, IsNamedInItsNotice)
{
    const FailureCase& c = GetParam();
    OnMarch([&](RequestRecordingWindow& window) {
        seam.pressEnterAtEveryBox = true;
        c.damage(*this);
        c.act(*this, window);
        QApplication::processEvents();
    });
    const std::vector<CString> texts = BoxTexts();
    // Searched for among all the boxes, because the notice of start-up is in the list too. The
    // text must match whole, including the space at its end.
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("runtime error in ") + c.routine + "() "), texts.end())
        << ::testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, ActionThatFails,
    ::testing::Values(
        FailureCase{"OnLButtonDown", [](RegisterActionsTest&) { ActionThatFails::CutLine(4, 5); },
                    [](RegisterActionsTest& t, RequestRecordingWindow& w) {
                        t.InNextDialog(
                            [](CDialog& d) { RegisterActionsTest::Click(d, IDC_STATUS_UPDATE); });
                        RegisterActionsTest::LeftClick(w, 3, g_colStatus);
                    }},
        FailureCase{"AddItem", [](RegisterActionsTest&) { ActionThatFails::CutLine(3, 6); },
                    [](RegisterActionsTest& t, RequestRecordingWindow& w) {
                        t.InNextDialog([](CDialog& d) { RegisterActionsTest::Click(d, IDOK); });
                        RegisterActionsTest::RightClick(w, 2, g_colDescription);
                    }},
        FailureCase{"OnRowoperationsDelete", [](RegisterActionsTest&) { ActionThatFails::CutLine(3, 10); },
                    [](RegisterActionsTest& t, RequestRecordingWindow& w) {
                        static_cast<ActionThatFails&>(t).ChooseInThePopUp("Blank", "Make");
                        RegisterActionsTest::RightClick(w, 2, kCheckListColumn);
                    }},
        FailureCase{"OnRowoperationsMove",
                    [](RegisterActionsTest&) { ActionThatFails::CutLine(5, 10); },
                    [](RegisterActionsTest& t, RequestRecordingWindow& w) {
                        // The handlers are used in the order they are set: the first answers the
                        // pop-up, the second the dialog for the target.
                        static_cast<ActionThatFails&>(t).ChooseInThePopUp("Move");
                        t.InNextDialog([](CDialog& d) {
                            RegisterActionsTest::Type(d, IDC_MOVE_ROW_TARGET, "2");
                            RegisterActionsTest::Click(d, IDOK);
                        });
                        RegisterActionsTest::RightClick(w, 4, kCheckListColumn);
                    }},
        FailureCase{"OnHdnItemclick",
                    [](RegisterActionsTest& t) {
                        const fs::path file = t.YearFile();
                        // The 12 is the length of the text searched for, of which the first
                        // occurrence in the file is replaced. If it were not found, replace would
                        // throw std::out_of_range.
                        std::string bytes = ReadBytes(file);
                        // The opening balance of March's first account.
                        bytes.replace(bytes.find("<Feb>0</Feb>"), 12, "<Feb>lots</Feb>");
                        // The temporary stream closes at the end of this statement, so the damaged
                        // file is complete before the column title is clicked.
                        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
                    },
                    [](RegisterActionsTest& t, RequestRecordingWindow& w) {
                        t.InNextDialog([](CDialog& d) { RegisterActionsTest::Click(d, IDCANCEL); });
                        RegisterActionsTest::ClickColumnTitle(w, kCheckListColumn);
                    }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.routine); });

} // namespace
