#pragma once
// The expense dialog opened from the real main window on a small year: the categories
// Household (Rent, Insurance, Water) and Car (Insurance, Fuel), the banks First Bank (Checking,
// Bills) and Credit Union (Savings), the card Visa and the income sources Salary and
// IRA Distribution. Insurance of both categories has register lines in January, March, June and
// December; Rent one in March. The user acts through the widgets and the scripted seam.

#include "tests/MainWindowFixture.h"

#include "records/ExpenseDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

class ExpenseDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/expense-year.xml");
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    IXMLDOMDocument SavedYear() const
    {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        return year;
    }

    // The expense names of a category in the saved file, in file order.
    std::vector<CString> SavedExpenses(const char* category) const
    {
        std::vector<CString> names;
        const IXMLDOMDocument year = SavedYear();
        for (const IXMLDOMNodePtr& entry :
             year.selectNodes(L"//cofrin/catagories/category[@id=$id]/names/name", {{"id", Utf8ToWide(category)}}))
            names.push_back(CString(WideToUtf8(entry->GetAttribute(L"id"))));
        return names;
    }

    // Child k of the saved entry (or of its month record `month`, 0 = January, when given).
    CString SavedEntryChild(const char* category, const char* name, int k, int month = -1) const
    {
        const IXMLDOMDocument year = SavedYear();
        IXMLDOMNodePtr node = year.selectSingleNode(L"//cofrin/catagories/category[@id=$c]/names/name[@id=$n]",
                                                    {{"c", Utf8ToWide(category)}, {"n", Utf8ToWide(name)}});
        if (node && month >= 0) node = node->GetChild(7) ? node->GetChild(7)->GetChild(month) : IXMLDOMNodePtr();
        const IXMLDOMNodePtr child = node ? node->GetChild(k) : IXMLDOMNodePtr();
        return child ? CString(WideToUtf8(child->GetText())) : CString("<none>");
    }

    // "expense|category" of every saved register line of a month, newest first.
    std::vector<CString> SavedLines(const char* month) const
    {
        std::vector<CString> lines;
        const IXMLDOMDocument year = SavedYear();
        for (const IXMLDOMNodePtr& line :
             year.selectNodes(L"//cofrin/register/month[@month=$m]/item", {{"m", Utf8ToWide(month)}})) {
            const CString expense(WideToUtf8(line->GetChild(LineChild::kExpense)->GetText()));
            if (!expense.IsEmpty()) lines.push_back(expense + "|" + CString(WideToUtf8(line->GetChild(LineChild::kCategory)->GetText())));
        }
        return lines;
    }

    // Opens Manage > Expense and runs `inside` in the dialog, shown; returns the dialog's end.
    int RunExpenseDialog(const std::function<void(CExpenseDlg&)>& inside)
    {
        int result = 0;
        RunMainWindow([&](CCofrinDlg& window) {
            seam.ActInNextDialog([&](CDialog& dialog) {
                Show(dialog);
                inside(static_cast<CExpenseDlg&>(dialog));
                if (!dialog.IsModalEnded()) Click(dialog, IDC_EXPENSE_CANCEL);
                result = dialog.GetModalResult();
            });
            Command(window, ID_MANAGE_EXPENSE);
            afterDialog(window);
        });
        return result;
    }

    // Runs in the main window after the expense dialog has ended.
    std::function<void(CCofrinDlg&)> afterDialog = [](CCofrinDlg&) {};

public:
    // The control's rectangle in the dialog's client pixels.
    static CRect ClientRectOf(CDialog& dialog, int id)
    {
        CRect rect;
        dialog.GetDlgItem(id)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }

    static QTreeWidget* Tree(CDialog& dialog) { return dynamic_cast<QTreeWidget*>(Control(dialog, IDC_EXPENSE_TREE)); }

    // The tree's labels: each category followed by its expenses, indented by two blanks.
    static std::vector<CString> TreeLabels(CDialog& dialog)
    {
        std::vector<CString> labels;
        QTreeWidget* tree = Tree(dialog);
        for (int c = 0; c < tree->topLevelItemCount(); ++c) {
            QTreeWidgetItem* category = tree->topLevelItem(c);
            labels.push_back(CString(category->text(0).toStdString()));
            for (int e = 0; e < category->childCount(); ++e)
                labels.push_back("  " + CString(category->child(e)->text(0).toStdString()));
        }
        return labels;
    }

    static void ClickItem(CDialog& dialog, QTreeWidgetItem* item)
    {
        QTreeWidget* tree = Tree(dialog);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QApplication::processEvents();
    }

    static void ClickCategory(CDialog& dialog, int category) { ClickItem(dialog, Tree(dialog)->topLevelItem(category)); }

    // Clicks an expense, its category opened first as the user would.
    static void ClickExpense(CDialog& dialog, int category, int expense)
    {
        QTreeWidgetItem* parent = Tree(dialog)->topLevelItem(category);
        if (!parent->isExpanded()) ClickItem(dialog, parent);
        ASSERT_TRUE(parent->isExpanded()) << "a click on a category opens it";
        ClickItem(dialog, parent->child(expense));
    }

    static void ClickBelowTheItems(CDialog& dialog)
    {
        QTreeWidget* tree = Tree(dialog);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    }

    static ListView* MonthList(CDialog& dialog) { return dynamic_cast<ListView*>(Control(dialog, IDC_EXPENSE_MONTH_LIST)); }

    static CString MonthCell(CDialog& dialog, int row, int column)
    {
        return static_cast<CExpenseDlg&>(dialog).m_monthList.GetItemText(row, column);
    }

    static void ClickMonthRow(CDialog& dialog, int row)
    {
        CRect rect;
        static_cast<CExpenseDlg&>(dialog).m_monthList.GetSubItemRect(row, 1, LVIR_LABEL, rect);
        ListView* list = MonthList(dialog);
        const QPoint origin = list->viewport()->pos();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint((rect.left + rect.right) / 2 - origin.x(), (rect.top + rect.bottom) / 2 - origin.y()));
        QApplication::processEvents();
    }
};
