// Left clicks in the register: the status and institution pickers, the column-width dialog of
// a column title, and clicks that name no line.

#include "tests/RegisterActionsFixture.h"

#include "register/Bankselect.h"
#include "register/ColumnDlg.h"
#include "register/StatusDlg.h"
#include "records/ReceivablesDlg.h"

namespace {

// Grid rows count from 0 and saved lines from 1, so row 3 here and SavedLine(4) below mean the
// same line.
constexpr int kRentRow = 3; // line 4
constexpr int kCheckListColumn = 6;

struct StatusCase {
    const char* name;
    // Runs while the dialog is open and has to end it, otherwise the click that opened it would
    // not return.
    std::function<void(CDialog&)> act;
    const char* saved; // child 5 of line 4 afterwards
};

// Gives test output the case name in place of the bytes of a struct that holds a std::function.
std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

class StatusPick : public RegisterActionsTest, public ::testing::WithParamInterface<StatusCase> {};

// Each case ends the status dialog in its own way, then the result is compared twice: in the grid
// while the window is open, and in the saved year afterwards.
TEST_P(StatusPick, WritesTheLineOrNothing)
{
    const StatusCase& c = GetParam();
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        // The action is registered before the click, because the click opens the dialog and
        // returns only when it has ended.
        InNextDialog([&](CDialog& dialog) {
            c.act(dialog);
        });
        LeftClick(window, kRentRow, g_colStatus);
        // The grid shows an empty status as one space, while the saved child is really empty.
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colStatus)], IsBlank(c.saved) ? CString(" ") : CString(c.saved));
    });
    // The main window's dialog is recorded first, so the picker is the last entry.
    EXPECT_EQ(seam.dialogs.back(), static_cast<UINT>(IDD_STATUS));
    EXPECT_EQ(SavedLine(4).at(LineChild::kStatus), c.saved);
    if (CString(c.saved) == "pending") {
        EXPECT_TRUE(ReadBytes(YearFile()) == before) << "a cancelled pick wrote the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, StatusPick,
    ::testing::Values(
        StatusCase{"EmptyFirstEntry",
                   [](CDialog& d) {
                       // The empty entry is a real choice that clears the status, unlike leaving
                       // the dialog.
                       RegisterActionsTest::Choose(d, IDC_STATUS_COMBO, "");
                       RegisterActionsTest::Click(d, IDC_STATUS_UPDATE);
                   },
                   ""},
        StatusCase{"ChosenEntry",
                   [](CDialog& d) {
                       RegisterActionsTest::Choose(d, IDC_STATUS_COMBO, "cleared");
                       RegisterActionsTest::Click(d, IDC_STATUS_UPDATE);
                   },
                   "cleared"},
        StatusCase{"TypedText",
                   [](CDialog& d) {
                       // Text that is not in the list is accepted as typed.
                       RegisterActionsTest::Type(d, IDC_STATUS_COMBO, "on hold");
                       RegisterActionsTest::Click(d, IDC_STATUS_UPDATE);
                   },
                   "on hold"},
        StatusCase{"EnterPressesUpdate",
                   [](CDialog& d) {
                       RegisterActionsTest::Choose(d, IDC_STATUS_COMBO, "skip");
                       // The key goes to the dialog itself and must act like the Update button.
                       QTest::keyClick(d.m_hWnd, Qt::Key_Return);
                   },
                   "skip"},
        StatusCase{"Cancel", [](CDialog& d) { RegisterActionsTest::Click(d, IDC_STATUS_CANCEL); }, "pending"},
        StatusCase{"Escape", [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, "pending"},
        StatusCase{"CloseBox", [](CDialog& d) { d.m_hWnd->close(); }, "pending"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

struct InstitutionCase {
    const char* name;
    std::function<void(CDialog&)> act;
    // Both values are stated in every case, so a change to one child without the other is noticed.
    const char* institution; // children 7 and 8 of line 4 afterwards
    const char* account;
};

std::ostream& operator<<(std::ostream& out, const InstitutionCase& c) { return out << c.name; }

class InstitutionPick : public RegisterActionsTest, public ::testing::WithParamInterface<InstitutionCase> {};

// Both cells and both saved children are checked after a single click on the institution cell,
// since one dialog sets the pair.
TEST_P(InstitutionPick, WritesInstitutionAndAccountTogether)
{
    const InstitutionCase& c = GetParam();
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog([&](CDialog& dialog) {
            c.act(dialog);
        });
        LeftClick(window, kRentRow, g_colInstitution);
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colInstitution)], IsBlank(c.institution) ? " " : c.institution);
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colAccount)], IsBlank(c.account) ? " " : c.account);
    });
    EXPECT_EQ(seam.dialogs.back(), static_cast<UINT>(IDD_BANKSELECT));
    const std::vector<CString> line = SavedLine(4);
    // Positions count from 0 within the line's children.
    EXPECT_EQ(line.at(7), c.institution);
    EXPECT_EQ(line.at(8), c.account);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, InstitutionPick,
    ::testing::Values(
        InstitutionCase{"SecondBankListsOnlyItsAccounts",
                        [](CDialog& d) {
                            // Two institutions are chosen in turn. The second account list must
                            // hold Savings alone, which fails if the accounts of the first choice
                            // are left in the box.
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_INSTITUTION, "First Bank");
                            EXPECT_EQ(RegisterActionsTest::ComboItems(d, IDC_BANKSELECT_ACCOUNT), std::vector<CString>{"Checking"});
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_INSTITUTION, "Credit Union");
                            EXPECT_EQ(RegisterActionsTest::ComboItems(d, IDC_BANKSELECT_ACCOUNT), std::vector<CString>{"Savings"});
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_ACCOUNT, "Savings");
                            RegisterActionsTest::Click(d, IDOK);
                        },
                        "Credit Union", "Savings"},
        InstitutionCase{"CardsListTheCards",
                        [](CDialog& d) {
                            // The card group is offered like a bank, with card names in place of
                            // accounts.
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_INSTITUTION, "creditcards");
                            EXPECT_EQ(RegisterActionsTest::ComboItems(d, IDC_BANKSELECT_ACCOUNT), std::vector<CString>{"Visa"});
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_ACCOUNT, "Visa");
                            RegisterActionsTest::Click(d, IDOK);
                        },
                        "creditcards", "Visa"},
        InstitutionCase{"TypedTexts",
                        [](CDialog& d) {
                            // Neither text has to be in the lists; both are stored as typed.
                            RegisterActionsTest::Type(d, IDC_BANKSELECT_INSTITUTION, "Other Bank");
                            RegisterActionsTest::Type(d, IDC_BANKSELECT_ACCOUNT, "Cash");
                            RegisterActionsTest::Click(d, IDOK);
                        },
                        "Other Bank", "Cash"},
        InstitutionCase{"ClearEntries",
                        [](CDialog& d) {
                            // A choice is made first so that there is something to discard. The
                            // clear button ends the dialog by itself and writes two empty texts;
                            // no OK follows.
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_INSTITUTION, "Credit Union");
                            RegisterActionsTest::Click(d, IDC_BANKSELECT_CLEAR);
                        },
                        "", ""},
        InstitutionCase{"Cancel", [](CDialog& d) { RegisterActionsTest::Click(d, IDC_BANKSELECT_CANCEL); },
                        "First Bank", "Checking"},
        InstitutionCase{"EscapeAfterAChoice",
                        [](CDialog& d) {
                            // The choice made before Escape must be dropped, so the line keeps its
                            // old institution and account.
                            RegisterActionsTest::Choose(d, IDC_BANKSELECT_INSTITUTION, "Credit Union");
                            QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
                        },
                        "First Bank", "Checking"}),
    [](const ::testing::TestParamInfo<InstitutionCase>& info) { return std::string(info.param.name); });

TEST_F(RegisterActionsTest, ThePickersListTheirWordsAndInstitutionsInOrderCaseAside)
{
    OnMarch([&](RequestRecordingWindow& window) {
        seam.ActInNextDialog([&](CDialog& dialog) {
            // The empty entry comes first, so a status can be removed from the list as well as
            // set.
            EXPECT_EQ(ComboItems(dialog, IDC_STATUS_COMBO),
                      (std::vector<CString>{"", "cleared", "no entry", "notpaid", "pending", "processing", "skip"}));
            Click(dialog, IDC_STATUS_CANCEL);
        });
        LeftClick(window, kRentRow, g_colStatus);
        seam.ActInNextDialog([&](CDialog& dialog) {
            // The order ignores case: creditcards stands between Credit Union and First Bank. A
            // plain byte comparison would put it last, after both capital letters.
            EXPECT_EQ(ComboItems(dialog, IDC_BANKSELECT_INSTITUTION),
                      (std::vector<CString>{"Credit Union", "creditcards", "First Bank"}));
            // No institution is chosen yet, so there are no accounts to offer.
            EXPECT_TRUE(ComboItems(dialog, IDC_BANKSELECT_ACCOUNT).empty());
            Click(dialog, IDC_BANKSELECT_CANCEL);
        });
        LeftClick(window, kRentRow, g_colInstitution);
    });
}

TEST_F(RegisterActionsTest, AClickThatNamesNoLineDoesNothing)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        const CString clicked = g_grid[kRentRow][static_cast<size_t>(g_colStatus)];
        // Both buttons are tried, because each one opens something on a real line: a picker or the
        // row pop-up.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            ClickBelowTheLines(window, button);
            EXPECT_TRUE(DeliveredRequests(window).empty());
        }
        // The recorded row must stay 0, otherwise a later action could work on a row that nobody
        // clicked.
        EXPECT_EQ(window.m_list.m_nClickRow, 0) << "a click below the lines recorded a cell";
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colStatus)], clicked);
    });
    // One entry is the main window itself; a picker would make it two.
    EXPECT_EQ(seam.dialogs.size(), 1u) << "a picker opened";
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

TEST_F(RegisterActionsTest, AReceivableLinesExpenseCellOpensTheCustomerPicker)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        seam.ActInNextDialog([&](CDialog& dialog) {
            // The cast relies on the receivable line opening exactly this dialog. The mode shows
            // that it was opened to pick a customer.
            EXPECT_EQ(static_cast<CReceivablesDlg&>(dialog).m_nMode, CReceivablesDlg::kModePick);
            Click(dialog, IDC_RECEIVABLES_CANCEL);
        });
        LeftClick(window, 8, g_colExpense);
        // After a cancelled pick no row is left highlighted and no request is waiting.
        EXPECT_EQ(window.m_list.m_nHighlightRow, -1);
        EXPECT_TRUE(DeliveredRequests(window).empty());
    });
    EXPECT_EQ(seam.dialogs.back(), static_cast<UINT>(IDD_RECEIVABLES));
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

struct WidthCase {
    const char* name;
    const char* typed;
    // Equal to the typed text when the width is accepted, and the old 8 when it is refused.
    const char* saved; // child 1 of the CHECK column afterwards
};

std::ostream& operator<<(std::ostream& out, const WidthCase& c) { return out << c.name; }

class ColumnWidth : public RegisterActionsTest, public ::testing::WithParamInterface<WidthCase> {};

// Follows one typed width through the dialog, the visible list and the saved column.
TEST_P(ColumnWidth, AcceptsWholeNumbersOfAtLeastOne)
{
    const WidthCase& c = GetParam();
    // Acceptance is derived from the case: 20 saved as 20 is accepted, while 0 leaves 8 and is
    // therefore refused. A case that typed 8 could not tell the two apart.
    const bool accepted = CString(c.saved) == c.typed;
    // The refusal opens a message box inside the OK click, so its answer has to be waiting.
    if (!accepted) seam.Answer(IDOK);
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetDlgItem(IDC_COLUMN_TITLE)->GetWindowText(), "CHECK");
            EXPECT_EQ(dialog.GetDlgItem(IDC_COLUMN_WIDTH)->GetWindowText(), "8");
            Type(dialog, IDC_COLUMN_WIDTH, c.typed);
            Click(dialog, IDOK);
            // A refused width keeps the dialog open for another try; the test must then cancel it,
            // or the title click would never return.
            EXPECT_EQ(dialog.IsModalEnded(), accepted);
            if (!accepted) Click(dialog, IDCANCEL);
        });
        ClickColumnTitle(window, kCheckListColumn);
        // Eight characters at 6 pixels each give 48. Even after 20 was accepted the list keeps
        // this width until it is rebuilt.
        EXPECT_EQ(window.m_list.GetColumnWidth(kCheckListColumn), 6 * 8) << "the list shows a new width before it is rebuilt";
    });
    EXPECT_EQ(seam.dialogs.back(), static_cast<UINT>(IDD_COLUMN_WIDTH));
    const IXMLDOMNodePtr width = Saved()->selectSingleNode(L"//cofrin/registercolumns/column[@column='Check']/width");
    EXPECT_EQ(BstrToAnsi(width->GetText()), c.saved);
    if (!accepted) {
        // The refusal is the second message of the run, hence index 1 below.
        ASSERT_EQ(seam.boxes.size(), 2u);
        EXPECT_EQ(seam.boxes[1].text,
                  "The width must be a whole number of characters from 1 to 1000. The width was not changed.");
    }
}

// 0 and 1001 lie just outside the allowed range. 12.5 begins with a whole number, so it also
// proves that the entire text is checked and not only its leading digits.
INSTANTIATE_TEST_SUITE_P(Widths, ColumnWidth,
                         ::testing::Values(WidthCase{"Twenty", "20", "20"}, WidthCase{"Zero", "0", "8"},
                                           WidthCase{"Letters", "abc", "8"}, WidthCase{"Empty", "", "8"},
                                           WidthCase{"Fraction", "12.5", "8"}, WidthCase{"TooWide", "1001", "8"}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST_F(RegisterActionsTest, TheTitleOfTheBlankFirstColumnOpensNothing)
{
    std::string before;
    OnMarch([&](RequestRecordingWindow& window) {
        before = ReadBytes(YearFile());
        // The column gets 30 pixels so that the click has a title to land on.
        View(window)->horizontalHeader()->resizeSection(0, 30);
        ClickColumnTitle(window, 0);
    });
    EXPECT_EQ(seam.dialogs.size(), 1u);
    EXPECT_TRUE(ReadBytes(YearFile()) == before);
}

TEST_F(RegisterActionsTest, AfterTheWidthDialogTheYearIsReadAgainWhenTheFileHoldsSomethingElse)
{
    OnMarch([&](RequestRecordingWindow& window) {
        // Holding this pointer keeps the first document alive, so a newly read one cannot reuse
        // its address and pass for the same document.
        const IXMLDOMDocumentPtr shown = g_pYearDoc;
        seam.ActInNextDialog([&](CDialog& dialog) { Click(dialog, IDCANCEL); });
        ClickColumnTitle(window, kCheckListColumn);
        EXPECT_EQ(g_pYearDoc, shown) << "a file that holds the shown year was read again";

        // Changes the file directly, behind the program's back. The year in memory still says
        // Weekly shopping until it is read again.
        std::string bytes = ReadBytes(YearFile());
        const std::string old = "<description>Weekly shopping</description>";
        bytes.replace(bytes.find(old), old.size(), "<description>Weekly groceries</description>");
        // The temporary stream closes at the end of this statement, so the new bytes are in the
        // file before the next click. Binary mode keeps the line ends unchanged.
        std::ofstream(YearFile(), std::ios::binary | std::ios::trunc) << bytes;
        // This dialog is cancelled too, so what triggers the reading is the difference in the
        // file, not a new width.
        seam.ActInNextDialog([&](CDialog& dialog) { Click(dialog, IDCANCEL); });
        ClickColumnTitle(window, kCheckListColumn);
        EXPECT_EQ(BstrToAnsi(g_pYearDoc->selectSingleNode(L"//cofrin/descriptions/description")->GetText()),
                  "Weekly groceries");
        // The list must still have its ten rows after the year was read again.
        EXPECT_EQ(window.m_list.GetItemCount(), 10);
    });
}

TEST_F(RegisterActionsTest, TheInstitutionPickerAndTheRowPopUpAreDraggedByTheirClientArea)
{
    const QPoint moved(40, 30);
    const auto dragThenCancel = [&](CDialog& dialog) {
        QWidget* widget = dialog.m_hWnd;
        // A point near the lower left corner of the widget, where the press is meant to hit the
        // dialog and not one of its controls.
        const QPoint at(5, widget->height() - 3);
        CRect before;
        dialog.GetWindowRect(&before);
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseMove(widget, at + moved);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at + moved);
        // Lets the window system's pending events run, so the second rectangle is taken after the
        // move.
        QApplication::processEvents();
        CRect after;
        dialog.GetWindowRect(&after);
        // Only the upper left corner is compared: the window must have shifted by exactly 40 and
        // 30 pixels.
        EXPECT_EQ(CPoint(after.left - before.left, after.top - before.top), CPoint(moved.x(), moved.y()))
            << dialog.GetTemplateId();
        // Escape ends the dialog, so the click that opened it can return.
        QTest::keyClick(widget, Qt::Key_Escape);
    };
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog(dragThenCancel);
        LeftClick(window, kRentRow, g_colInstitution);
        InNextDialog(dragThenCancel);
        RightClick(window, kRentRow, kCheckListColumn);
    });
    // The exact list proves that both dialogs opened, in this order, and that the drags opened
    // nothing else.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_BANKSELECT, IDD_ROW_OPERATIONS}));
}

} // namespace
