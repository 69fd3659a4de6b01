#pragma once
// The main window on a year with two banks that both have an account "Chk" (BankA also has
// "Sav", without a check register) and one card, Visa; March is displayed.

#include "tests/InstitutionRecords.h"
#include "tests/MainWindowFixture.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <initializer_list>

#include <string>
#include <vector>

class InstitutionDialogTest : public MainWindowTest {
public:
    static void Type(CDialog& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }

    static QTreeWidget* Tree(CDialog& dialog, int id) { return dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(id)->m_hWnd); }

    // The item at a path of child indexes from a root item: {1, 0} is the first child of the second root.
    static QTreeWidgetItem* Item(QTreeWidget* tree, std::initializer_list<int> path)
    {
        QTreeWidgetItem* item = nullptr;
        for (const int index : path) {
            item = item ? item->child(index) : tree->topLevelItem(index);
            if (!item) return nullptr;
        }
        return item;
    }

    static std::string Text(QTreeWidgetItem* item) { return item ? item->text(0).toStdString() : "<none>"; }

    static void Click(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        ASSERT_TRUE(item);
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        ASSERT_FALSE(rect.isEmpty()) << "item \"" << Text(item) << "\" is not shown";
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void ClickBelowTheItems(QTreeWidget* tree)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    }

    // The open label editor of the tree, or null.
    static QLineEdit* LabelEditor(QTreeWidget* tree)
    {
        // An editor that was closed lingers hidden until the event loop deletes it.
        for (QLineEdit* editor : tree->findChildren<QLineEdit*>())
            if (editor->isVisible()) return editor;
        return nullptr;
    }

    // Types over the open label and ends the edit with `key` (Enter keeps the text, Escape drops it).
    static void TypeLabel(QTreeWidget* tree, const char* text, Qt::Key key = Qt::Key_Return)
    {
        QLineEdit* editor = LabelEditor(tree);
        ASSERT_TRUE(editor) << "no label is open for editing";
        editor->selectAll();
        if (*text) QTest::keyClicks(editor, text);
        else editor->clear();
        QTest::keyClick(editor, key);
    }

protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/banks-year.xml");
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    IXMLDOMDocumentPtr SavedYear() const
    {
        IXMLDOMDocumentPtr year;
        return CreateAndLoadDom(year, YearFile().string().c_str());
    }

    // The register's header as the list shows it.
    static std::vector<std::string> HeaderTitles(CCofrinDlg& window)
    {
        const QAbstractItemModel& model = static_cast<ListView*>(window.m_list.m_hWnd)->Model();
        std::vector<std::string> titles;
        for (int c = 0; c < model.columnCount(); ++c)
            titles.push_back(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        return titles;
    }

    // The header the saved file asks for: the blank column, DAY, DATE, ITEM, then every title.
    std::vector<std::string> HeaderOfTheFile() const
    {
        std::vector<std::string> titles{"", "DAY", "DATE", "ITEM"};
        const IXMLDOMNodeList columns = SavedYear()->selectNodes(L"//cofrin/registercolumns/*");
        for (long n = 3; n < columns.length(); ++n) titles.push_back(ChildText(columns.item(n), 0).str());
        return titles;
    }
};
