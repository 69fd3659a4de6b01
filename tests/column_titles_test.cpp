// Column titles that the dialogs give their lists are readable whole in the program's font:
// each title with the header's margins fits the width the dialog gives its column.

#include "tests/ExpenseDialogFixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

namespace {

// The titles of the list's shown columns that do not fit their column; "<no list>" without one.
std::vector<std::string> TitlesCut(CDialog& dialog, int id)
{
    auto* table = qobject_cast<QTableView*>(dialog.GetDlgItem(id)->m_hWnd);
    if (!table) return {"<no list>"};
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    std::vector<std::string> cut;
    if (header->height() < metrics.height()) cut.push_back("<header lower than a line>");
    for (int section = 0; section < header->count(); ++section) {
        const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
        if (header->isSectionHidden(section) || title.trimmed().isEmpty()) continue;
        if (metrics.horizontalAdvance(title) + margins > header->sectionSize(section)) cut.push_back(title.toStdString());
    }
    return cut;
}

class ColumnTitles : public ExpenseDialogTest {};

TEST_F(ColumnTitles, OfTheExpenseMonthsFitTheirColumns)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 1, 0);
        ASSERT_TRUE(Shown(dialog, IDC_EXPENSE_MONTH_LIST));
        EXPECT_EQ(dialog.m_monthList.GetHeaderCtrl()->GetItemCount(), 7);
        EXPECT_EQ(TitlesCut(dialog, IDC_EXPENSE_MONTH_LIST), std::vector<std::string>{});
    });
}

} // namespace
