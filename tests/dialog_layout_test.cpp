// Every dialog of the program, built from its template in the program's font and shown in each
// state its code puts it in: every text is whole, no two shown controls overlap unless their
// template places them so, and combo boxes are closed at their one-line height with their list
// dropping to the template's bottom. A picture of each state is written to the build folder.

#include "tests/CommandRecordingDialog.h"

#include "platform/ComboBox.h"
#include "records/Bankdlg.h"
#include "reports/NextyearDlg.h"
#include "res/ResourceIds.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {


// One state of one dialog: the controls its template shows, plus `shown`, less `hidden`, with
// `texts` written in. The name becomes part of the test's name and the picture's file name, so it
// must be unique and made of letters and digits.
struct LayoutCase {
    const char* name;
    int dialog;
    std::vector<int> shown;                          // beyond the template's own
    std::vector<int> hidden;                         // of the template's own
    std::vector<std::pair<int, const char*>> texts;  // the dialog's code puts into its statics
};

// GoogleTest finds this by argument type when it prints a parameter. Without it, a failing case
// would be printed as raw bytes instead of its name.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// A dialog has one row for each state to be checked, and at least one, which the last test of this
// file insists on. A control that the program newly shows or hides has to be added to the rows of
// that state, or the check runs on a picture the user does not get.
const LayoutCase kCases[] = {
    {"MainWindow", 102, {}, {}, {}},
    {"Description", IDD_DESCRIPTION, {}, {}, {}},
    {"DescriptionQuestion", IDD_DESCRIPTION, {IDC_DESCRIPTION_QUESTION, IDC_DESCRIPTION_DELETE}, {}, {}},
    {"Bank", IDD_BANK, {}, {}, {}},
    {"BankAdd",
     IDD_BANK,
     {IDC_BANK_NAME_LABEL, IDC_BANK_NAME, IDC_BANK_ACCOUNT_LABEL, IDC_BANK_ACCOUNT, IDC_BANK_ADD_REGISTER,
      IDC_BANK_ADD_PENDING, IDC_BANK_REGISTER_LABEL, IDC_BANK_REGISTER_COLUMN, IDC_BANK_BALANCE_LABEL,
      IDC_BANK_BALANCE_COLUMN, IDC_BANK_PENDING_LABEL, IDC_BANK_PENDING_COLUMN, IDC_BANK_STARTING_LABEL,
      IDC_BANK_STARTING_BALANCE, IDC_BANK_APPLY},
     {IDC_BANK_TREE},
     {{IDC_BANK_INSTRUCTION, CBankdlg::kAddBankInstruction}}},
    {"BankColumns",
     IDD_BANK,
     {IDC_BANK_NAME_LABEL, IDC_BANK_NAME, IDC_BANK_ACCOUNT_LABEL, IDC_BANK_ACCOUNT, IDC_BANK_ADD_COLUMNS,
      IDC_BANK_COLUMN_LIST},
     {},
     {}},
    {"CreditCards", IDD_CREDITCARDS, {}, {}, {}},
    {"CreditCardEditors",
     IDD_CREDITCARDS,
     {IDC_CREDITCARD_NAME_LABEL, IDC_CREDITCARD_NAME, IDC_CREDITCARD_TITLE_LABEL, IDC_CREDITCARD_TITLE,
      IDC_CREDITCARD_LASTYEAR_LABEL, IDC_CREDITCARD_LASTYEAR, IDC_CREDITCARD_CLOSINGDAY_LABEL,
      IDC_CREDITCARD_CLOSINGDAY, IDC_CREDITCARD_DUEDAY_LABEL, IDC_CREDITCARD_DUEDAY, IDC_CREDITCARD_SAVE},
     {},
     {}},
    {"Expense", IDD_EXPENSE, {}, {}, {}},
    {"ExpenseEditors",
     IDD_EXPENSE,
     {IDC_EXPENSE_NAME_LABEL, IDC_EXPENSE_NAME, IDC_EXPENSE_CATEGORY_LABEL, IDC_EXPENSE_TYPE_LABEL, IDC_EXPENSE_TYPE,
      IDC_EXPENSE_INSTITUTION_LABEL, IDC_EXPENSE_INSTITUTION, IDC_EXPENSE_ACCOUNT_LABEL, IDC_EXPENSE_ACCOUNT,
      IDC_EXPENSE_REPEAT_LABEL, IDC_EXPENSE_REPEAT, IDC_EXPENSE_CLOSING_LABEL, IDC_EXPENSE_CLOSING, IDC_EXPENSE_SAVE},
     {},
     {{IDC_EXPENSE_CATEGORY, "Utilities"}}},
    {"ExpenseMonthEditors",
     IDD_EXPENSE,
     {IDC_EXPENSE_MONTH_LIST, IDC_EXPENSE_AMOUNT_LABEL, IDC_EXPENSE_AMOUNT, IDC_EXPENSE_DUE_DATE_LABEL,
      IDC_EXPENSE_DUE_DATE, IDC_EXPENSE_DATE_PAID_LABEL, IDC_EXPENSE_DATE_PAID, IDC_EXPENSE_CHECK_LABEL,
      IDC_EXPENSE_CHECK, IDC_EXPENSE_STATUS_LABEL, IDC_EXPENSE_STATUS, IDC_EXPENSE_APPLY_ALL, IDC_EXPENSE_APPLY,
      IDC_EXPENSE_CANCEL_EDIT},
     {},
     {}},
    {"ExpenseMovePrompt",
     IDD_EXPENSE,
     {IDC_EXPENSE_MOVE_PROMPT},
     {IDC_EXPENSE_SAVE_NEW, IDC_EXPENSE_MOVE_UP, IDC_EXPENSE_MOVE_DOWN},
     {{IDC_EXPENSE_MOVE_PROMPT, "Select another category to move this exepnse to"}}},
    {"Recurring", IDD_RECURRING, {}, {}, {}},
    {"NextYear", IDD_NEXTYEAR, {}, {}, {{IDC_NEXTYEAR_EXPLANATION, CNextyearDlg::kExplanation}}},
    {"Receivables", IDD_RECEIVABLES, {}, {}, {}},
    {"ReceivablesCustomer",
     IDD_RECEIVABLES,
     {IDC_RECEIVABLES_NAME_LABEL, IDC_RECEIVABLES_NAME, IDC_RECEIVABLES_INSTITUTION_LABEL, IDC_RECEIVABLES_INSTITUTION,
      IDC_RECEIVABLES_ACCOUNT_LABEL, IDC_RECEIVABLES_ACCOUNT, IDC_RECEIVABLES_AMOUNT_LABEL, IDC_RECEIVABLES_AMOUNT,
      IDC_RECEIVABLES_SAVE_CHANGES},
     {},
     {}},
    {"ReceivablesNewCustomer",
     IDD_RECEIVABLES,
     {IDC_RECEIVABLES_NAME_LABEL, IDC_RECEIVABLES_NAME, IDC_RECEIVABLES_INSTITUTION_LABEL, IDC_RECEIVABLES_INSTITUTION,
      IDC_RECEIVABLES_ACCOUNT_LABEL, IDC_RECEIVABLES_ACCOUNT, IDC_RECEIVABLES_AMOUNT_LABEL, IDC_RECEIVABLES_AMOUNT,
      IDC_RECEIVABLES_SAVE_NEW},
     {},
     {}},
    {"ReceivablesMonthEditors",
     IDD_RECEIVABLES,
     {IDC_RECEIVABLES_MONTH_LIST, IDC_RECEIVABLES_ENTRY_AMOUNT_LABEL, IDC_RECEIVABLES_ENTRY_AMOUNT,
      IDC_RECEIVABLES_ENTRY_DUE_LABEL, IDC_RECEIVABLES_ENTRY_DUE, IDC_RECEIVABLES_ENTRY_PAID_LABEL,
      IDC_RECEIVABLES_ENTRY_PAID, IDC_RECEIVABLES_ENTRY_CHECK_LABEL, IDC_RECEIVABLES_ENTRY_CHECK,
      IDC_RECEIVABLES_ENTRY_STATUS_LABEL, IDC_RECEIVABLES_ENTRY_STATUS, IDC_RECEIVABLES_APPLY_ALL,
      IDC_RECEIVABLES_APPLY, IDC_RECEIVABLES_CANCEL_EDIT},
     {},
     {}},
    {"Status", IDD_STATUS, {}, {}, {}},
    {"InstitutionPicker", IDD_BANKSELECT, {}, {}, {}},
    {"ColumnWidth", IDD_COLUMN_WIDTH, {}, {}, {{IDC_COLUMN_TITLE, "OUTSTANDING DOLLARS"}}},
    {"Transfer", IDD_TRANSFER, {}, {}, {}},
    {"MoveRow", IDD_MOVE_ROW, {}, {}, {}},
    {"RowOperations", IDD_ROW_OPERATIONS, {}, {}, {}},
    {"Income", IDD_INCOME, {}, {}, {}},
    {"IncomeNew", IDD_INCOME, {IDC_INCOME_SAVE_NEW}, {IDC_INCOME_SAVE_EDIT}, {}},
    {"IncomeMonthEditors",
     IDD_INCOME,
     {IDC_INCOME_AMOUNT_LABEL, IDC_INCOME_MONTH_AMOUNT, IDC_INCOME_DATE_LABEL, IDC_INCOME_MONTH_DATE,
      IDC_INCOME_STATUS_LABEL, IDC_INCOME_MONTH_STATUS, IDC_INCOME_APPLY, IDC_INCOME_APPLY_ALL, IDC_INCOME_CANCEL_EDIT},
     {},
     {}},
    {"Category", IDD_CATEGORY, {}, {}, {}},
    {"Rmd", IDD_RMD, {}, {}, {}},
    {"RmdEditing", IDD_RMD, {IDC_RMD_SAVE_EDIT}, {IDC_RMD_EDIT}, {}},
};

// A control of the dialog with the template it was made from.
struct Placed {
    // The widget is a child of the dialog and belongs to it, so a Placed is of use only while the
    // dialog lives.
    QWidget* widget;
    ControlTemplate control;
};

// Names a control in failure messages by kind, id and template text. The text may differ from what
// the control now shows, as a case can write another one into it.
std::string Describe(const Placed& placed)
{
    return placed.control.kind.str() + " " + std::to_string(placed.control.id) + " \"" + placed.control.text.str() + "\"";
}

// Reads what the widget shows now, after the case's texts were set. Edits, lists and combo boxes
// give an empty string, which makes the text check pass over them; combo boxes have their own
// check.
QString TextOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return {};
}

// The rectangle a control's text is drawn in, or an empty one for a control that draws none.
QRect TextRoom(QWidget* widget)
{
    // The contents rectangle leaves out the label's frame and margins, where no text is drawn.
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->contentsRect();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        // initFrom copies the widget's rectangle, state and font into the option. The style needs
        // them to work out how much its borders take from the text.
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // This is the area beside the box's square, so the square's width is already taken off.
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        // initFrom does not know the title. It is set by hand because the style measures the label
        // from option.text.
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // An empty rectangle stands for a title that sticks out of its box: the title's size
        // cannot fit into it, so the caller's check fails and names the control.
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The label's rectangle is as wide as its text: it must stay inside the box.
        return group->rect().contains(label) ? label : QRect();
    }
    // A kind of widget that gives a text in TextOf needs a branch here too; otherwise its text is
    // measured against this empty rectangle and fails.
    return {};
}

// The size the control's text takes in its room: one line, or lines broken at the room's width.
QSize TextSize(const QWidget* widget, const QString& text, const QRect& room)
{
    const QFontMetrics metrics(widget->font());
    auto* label = qobject_cast<const QLabel*>(widget);
    // The height of 100000 is there so that only the width limits the text. Lines break at the
    // room's width and their total height is returned. A single word wider than the room is not
    // broken, so the width comes back too large and the check fails.
    if (label && label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
            .size();
    return {metrics.horizontalAdvance(text), metrics.height()};
}

class DialogLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    // The resource file has to be set before a template is loaded or a dialog built, since both
    // read from it.
    void SetUp() override { SetResourceFile(COFRIN_RES "/resources.xml"); }

    // The dialog's controls in the order of its template, shown and filled as the case says.
    std::vector<Placed> Arrange(CDialog& dialog, const DialogTemplate& layout)
    {
        const LayoutCase& c = GetParam();
        // Showing comes before hiding, so an id in both lists ends up hidden. The calls come after
        // the dialog itself is on screen, which lets the checks ask isVisible() directly.
        for (const int id : c.shown) dialog.GetDlgItem(id)->ShowWindow(SW_SHOW);
        for (const int id : c.hidden) dialog.GetDlgItem(id)->ShowWindow(SW_HIDE);
        for (const auto& [id, text] : c.texts) dialog.GetDlgItem(id)->SetWindowText(text);
        std::vector<Placed> placed;
        size_t next = 0;
        // Widgets are paired with template lines purely by position: children() lists them in the
        // order they were made. Raising or lowering a control would change that order and pair it
        // with another control's line.
        for (QObject* child : dialog.m_hWnd->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Leaves out what no control line stands for: objects that are no widgets, the menu
            // bar, and children that are windows of their own, such as pop-ups.
            if (!widget || qobject_cast<QMenuBar*>(widget) || widget->isWindow()) continue;
            // Reports a surplus widget without stopping the test; the condition below then keeps
            // the index within the template's controls.
            EXPECT_LT(next, layout.controls.size()) << "a control no template line made";
            if (next < layout.controls.size()) placed.push_back({widget, layout.controls[next++]});
        }
        // Catches the opposite case, a template line for which no widget was made.
        EXPECT_EQ(placed.size(), layout.controls.size());
        return placed;
    }

    // Where the template places a control, in the dialog's pixels: a combo by its closed box,
    // 13 units high as its 21 pixels are in the 6 x 13 face the templates were drawn in.
    static QRect TemplateRect(const Placed& placed, int menuHeight)
    {
        const ControlTemplate& control = placed.control;
        // A combo's template height includes its dropped list, so a height of 60 counts as 13
        // here, while one of 10 stays 10. Other controls keep their full height. The menu's height
        // is added because the template counts from below the bar.
        const bool combo = qobject_cast<QComboBox*>(placed.widget) != nullptr;
        return QRect(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y) + menuHeight,
                     DialogUnitsToPixelsX(control.width), DialogUnitsToPixelsY(combo ? std::min(control.height, 13) : control.height));
    }

    // The style's height of a box around one line of the combo's font, and the room its text gets.
    static std::pair<int, int> OneLineHeightAndTextRoom(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // initFrom does not set this, and a style may give an editable combo another size and text
        // field than a plain one.
        option.editable = combo->isEditable();
        // The width passed is 0 because only the height of the answer is used.
        const int height =
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, combo->fontMetrics().height()), combo).height();
        // The option holds the combo's present rectangle, so this is the room its text really has
        // and not the room it would have at the style's height.
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {height, field.height()};
    }
};

// All checks work on the same dialog in the same state: menu items, then each control's place and
// text, then overlaps, then combo boxes. The picture comes last but is still taken when earlier
// expectations failed, so it can show what is wrong.
TEST_P(DialogLayout, ShowsEveryTextWholeAndNoControlOverAnother)
{
    const LayoutCase& c = GetParam();
    const std::optional<DialogTemplate> layout = LoadDialogTemplate(c.dialog);
    // Stops here when the template is missing, because the optional is dereferenced below.
    ASSERT_TRUE(layout);
    CommandRecordingDialog dialog(static_cast<UINT>(c.dialog));
    ASSERT_TRUE(dialog.built);
    dialog.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.m_hWnd));
    const std::vector<Placed> placed = Arrange(dialog, *layout);
    const QMenuBar* bar = dialog.m_hWnd->findChild<QMenuBar*>();
    // Zero for a dialog without a menu, so its template positions are not shifted.
    const int menuHeight = bar ? bar->height() : 0;

    if (bar) {
        // The bar's items are checked here because Arrange leaves the bar out of `placed`.
        for (QAction* item : bar->actions())
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(item))) << "menu " << item->text().toStdString();
    }
    for (const Placed& control : placed) {
        if (!control.widget->isVisible()) continue;
        EXPECT_TRUE(dialog.m_hWnd->rect().contains(control.widget->geometry())) << Describe(control) << " leaves the dialog";
        const QString text = TextOf(control.widget);
        if (text.isEmpty()) continue;
        const QRect room = TextRoom(control.widget);
        // Both sizes must fit: a text of 80x16 in a room of 78x20 fails by its width alone.
        const QSize size = TextSize(control.widget, text, room);
        EXPECT_TRUE(size.width() <= room.width() && size.height() <= room.height())
            << Describe(control) << ": text " << size.width() << "x" << size.height() << " in " << room.width() << "x"
            << room.height();
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        // Starting at i + 1 takes each pair once and no control with itself.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!a.widget->isVisible() || !b.widget->isVisible()) continue;
            // An overlap the template itself asks for is allowed, such as a group box around its
            // controls. Combos are compared by their closed box, so a control that merely stands
            // where a list would drop is not excused for touching the combo.
            if (TemplateRect(a, menuHeight).intersects(TemplateRect(b, menuHeight))) continue;
            // Controls that just touch do not intersect: one at x 0 with width 10 covers pixels 0
            // to 9, and its neighbour may start at 10.
            EXPECT_FALSE(a.widget->geometry().intersects(b.widget->geometry())) << Describe(a) << " and " << Describe(b);
        }
    }
    for (const Placed& control : placed) {
        auto* combo = dynamic_cast<ComboWidget*>(control.widget);
        if (!combo || !combo->isVisible()) continue;
        const auto [oneLine, textRoom] = OneLineHeightAndTextRoom(combo);
        EXPECT_EQ(combo->height(), oneLine) << Describe(control);
        EXPECT_GE(textRoom, combo->fontMetrics().height()) << Describe(control) << ": its text is cut";
        const int templateHeight = DialogUnitsToPixelsY(control.control.height);
        // What the template's height leaves below the closed box belongs to the list. With 100
        // pixels in the template and a box of 22, the list gets 78. With 30 it would get 8, less
        // than a text line of 14, and 0 is expected instead.
        const int list = templateHeight - combo->height();
        EXPECT_EQ(combo->DroppedListHeight(), list >= combo->fontMetrics().height() ? list : 0) << Describe(control);
        if (combo->DroppedListHeight() == 0) continue;
        // QComboBox opens no pop-up for an empty list, so there has to be an item before
        // showPopup.
        combo->addItem("Checking");
        combo->showPopup();
        // The view sits inside a container window, and that window's place and height are what the
        // user sees.
        const QWidget* popup = combo->view()->window();
        // The row at y = height() is the first one below the closed box, so the list must begin
        // there without a gap or an overlap.
        EXPECT_EQ(popup->geometry().top(), combo->mapToGlobal(QPoint(0, combo->height())).y()) << Describe(control);
        EXPECT_EQ(popup->height(), combo->DroppedListHeight()) << Describe(control);
        // Closes the list before the next combo is tried and before the picture is taken.
        combo->hidePopup();
    }

    const QString folder = QStringLiteral(COFRIN_DIALOG_PICTURES);
    // Creates missing parent folders too, and succeeds if the folder is already there.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(dialog.m_hWnd->grab().save(folder + "/" + c.name + ".png"));
}

// Names each test after its case instead of a running number. GoogleTest refuses names that are
// empty, repeated or contain blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryTemplate, DialogLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Every dialog template of the resource file has a case above.
TEST(DialogLayoutCases, CoverEveryTemplate)
{
    SetResourceFile(COFRIN_RES "/resources.xml");
    // Tries ids 1 to 999 and skips those without a template. A template with a higher id is not
    // looked for, so the bound must grow if such ids come into use.
    for (int id = 1; id < 1000; ++id) {
        if (!LoadDialogTemplate(id)) continue;
        bool covered = false;
        // One matching row is enough; this does not tell whether each state of the dialog has its
        // own.
        for (const LayoutCase& c : kCases) covered = covered || c.dialog == id;
        EXPECT_TRUE(covered) << "dialog " << id;
    }
}

} // namespace
