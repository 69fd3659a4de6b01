// A closed combo box shows the entry the user chose: the dialog, grabbed as the user sees it,
// has the entry's text drawn in the combo's closed box, where nothing but a cursor is drawn
// while none is chosen.

#include "tests/ExpenseDialogFixture.h"
#include "tests/RegisterActionsFixture.h"

#include <QComboBox>
#include <QImage>
#include <QStyleOptionComboBox>

namespace {

constexpr int kRentRow = 3; // a March line with an institution
// More dark pixels than an edit field's text cursor draws: a word's letters.
constexpr int kTextPixels = 30;

// The pixels of the combo's text field, in the dialog as grabbed, darker than its background.
int DarkPixelsInTextField(CDialog& dialog, int id)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->m_hWnd);
    EXPECT_TRUE(combo && combo->isVisible()) << "combo " << id;
    if (!combo) return 0;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QImage picture = dialog.m_hWnd->grab(QRect(combo->mapTo(dialog.m_hWnd, field.topLeft()), field.size())).toImage();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

void ClearChoice(CDialog& dialog, int id)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->m_hWnd);
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText("");
}

class ExpenseTypeShown : public ExpenseDialogTest {};

TEST_F(ExpenseTypeShown, TheChosenTypeIsDrawnInTheClosedBox)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 1, 0);
        ClearChoice(dialog, IDC_EXPENSE_TYPE);
        const int empty = DarkPixelsInTextField(dialog, IDC_EXPENSE_TYPE);
        Choose(dialog, IDC_EXPENSE_TYPE, "recurring");
        EXPECT_GT(DarkPixelsInTextField(dialog, IDC_EXPENSE_TYPE), empty + kTextPixels);
    });
}

class InstitutionShown : public RegisterActionsTest {};

TEST_F(InstitutionShown, TheChosenBankIsDrawnInTheClosedBox)
{
    OnMarch([&](RequestRecordingWindow& window) {
        InNextDialog([&](CDialog& dialog) {
            ClearChoice(dialog, IDC_BANKSELECT_INSTITUTION);
            const int empty = DarkPixelsInTextField(dialog, IDC_BANKSELECT_INSTITUTION);
            Choose(dialog, IDC_BANKSELECT_INSTITUTION, "First Bank");
            EXPECT_GT(DarkPixelsInTextField(dialog, IDC_BANKSELECT_INSTITUTION), empty + kTextPixels);
            Click(dialog, IDC_BANKSELECT_CANCEL);
        });
        LeftClick(window, kRentRow, g_colInstitution);
    });
}

} // namespace
