#pragma once
// The real main window on a small year of two income sources, three categories and one
// distribution individual with two accounts, and the gestures that drive its record dialogs.

#include "tests/MainWindowFixture.h"

#include "platform/TreeCtrl.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

#include <vector>

class RecordDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/records-year.xml");
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // The year file as saved, loaded afresh.
    IXMLDOMDocumentPtr Saved() const
    {
        auto year = std::make_shared<IXMLDOMDocument>();
        EXPECT_TRUE(year->load(YearFile().string().c_str()));
        return year;
    }

    // The text a query selects in the saved file, "<none>" when it selects nothing.
    CString SavedText(const BSTR& query, XPathVars vars = {}) const
    {
        const IXMLDOMNodePtr node = Saved()->selectSingleNode(query, vars);
        return node ? CString(WideToUtf8(node->GetText())) : CString("<none>");
    }

    // The `id` attributes of the elements a query selects in the saved file.
    std::vector<CString> SavedIds(const BSTR& query) const
    {
        std::vector<CString> ids;
        for (const IXMLDOMNodePtr& node : Saved()->selectNodes(query)) ids.push_back(CString(WideToUtf8(node->GetAttribute(L"id"))));
        return ids;
    }

    // The boxes shown since `from`, as their texts.
    std::vector<CString> BoxTextsFrom(size_t from) const
    {
        std::vector<CString> texts;
        for (size_t i = from; i < seam.boxes.size(); ++i) texts.push_back(seam.boxes[i].text);
        return texts;
    }

public:
    // Types over the text of an edit or of a combo's edit field.
    static void Type(CDialog& dialog, int id, const char* text)
    {
        QWidget* control = dialog.GetDlgItem(id)->m_hWnd;
        QLineEdit* edit = qobject_cast<QLineEdit*>(control);
        if (auto* combo = qobject_cast<QComboBox*>(control)) edit = combo->lineEdit();
        ASSERT_TRUE(edit) << "control " << id << " takes no typing";
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Chooses a combo entry as the user does in its list.
    static void Choose(CDialog& dialog, int id, const char* entry)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->m_hWnd);
        ASSERT_TRUE(combo);
        const int index = combo->findText(QString::fromUtf8(entry), Qt::MatchExactly);
        ASSERT_GE(index, 0) << entry;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    static std::vector<CString> Entries(CDialog& dialog, int id)
    {
        auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->m_hWnd);
        std::vector<CString> entries;
        for (int i = 0; combo && i < combo->count(); ++i) entries.push_back(CString(combo->itemText(i).toStdString()));
        return entries;
    }

    // A mouse click on a shown button.
    static void Click(CDialog& dialog, int id)
    {
        auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id)->m_hWnd);
        ASSERT_TRUE(button && button->isVisible()) << "button " << id << " is not shown";
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A mouse click on a tree item, scrolled into view first.
    static void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        ASSERT_TRUE(tree && item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // The tree's running label editor; null when none runs.
    static QLineEdit* LabelEditor(const CTreeCtrl& tree)
    {
        CWnd* editor = tree.GetEditControl();
        return editor ? qobject_cast<QLineEdit*>(editor->m_hWnd) : nullptr;
    }

    // Chooses an item of the dialog's menu bar by its text.
    static void ChooseMenu(CDialog& dialog, const char* text)
    {
        auto* bar = dialog.m_hWnd->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        for (QAction* action : bar->actions()) {
            if (action->text() == QString::fromUtf8(text)) {
                ASSERT_TRUE(action->isEnabled()) << text;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << text;
    }
};
