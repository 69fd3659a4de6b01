// The tree control: handles after deletes and rebuilds, navigation, expansion, the order of
// its notifications for clicks and keys, and label editing as the template allows it.

#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/TreeCtrl.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs a tree control in a real dialog and compares what it reports with what was done to it. A
// test calls the tree or sends mouse and key events to its widget; the tree notifies the dialog,
// whose handlers append a line to a shared list and answer with results the test has set
// beforehand. The fixture opens the dialog, fills both trees alike and then empties that list, so
// a test sees only the lines it caused. Items are looked up by label, so labels must stay unique
// within a tree.
constexpr int kTreeDialog = 910;
constexpr int kEditingTree = 1100; // expand buttons, lines, lines at root, label editing
constexpr int kPlainTree = 1101;   // none of them
constexpr int kOtherButton = 1102;

// The action field means different things: a TVE_ value for the expand notifications, a TVC_ value
// for the selection ones. The Win32 values overlap, 2 being both TVE_EXPAND and TVC_BYKEYBOARD, so
// the notification code must be looked at first.
const char* ActionName(UINT action, UINT code)
{
    if (code == TVN_ITEMEXPANDING || code == TVN_ITEMEXPANDED) return action == TVE_EXPAND ? "expand" : "collapse";
    return action == TVC_BYMOUSE ? "mouse" : action == TVC_BYKEYBOARD ? "keyboard" : "code";
}

// A dialog with the two trees, writing down what each notification tells in a line of text.
class TreeDialog : public CDialog {
public:
    TreeDialog() : CDialog(kTreeDialog) {}
    ~TreeDialog() override
    {
        // Without a window there is no run to end, as when creating the dialog failed.
        if (m_hWnd) EndModalRun();
    }

    // An id other than kPlainTree gives the editing tree.
    CTreeCtrl& Tree(UINT_PTR id) { return id == kPlainTree ? m_plain : m_tree; }
    // Only a null handle reads as "(none)"; a stale one would show up as an empty label.
    std::string TextOf(UINT_PTR id, HTREEITEM item) { return item ? Tree(id).GetItemText(item).str() : "(none)"; }

    CTreeCtrl m_tree;
    CTreeCtrl m_plain;
    // One line per notification, in order of arrival. It grows until a test or helper clears it,
    // so preparations have to be cleared away before the step under test.
    std::vector<std::string> heard;
    // A nonzero value refuses the selection change, and no SELCHANGED line follows.
    LRESULT selChangingResult = 0;
    // TRUE refuses the edit, so no editor opens.
    LRESULT beginResult = 0;
    // TRUE lets the tree take the typed label, FALSE keeps the old one.
    LRESULT endResult = TRUE;
    // Nonzero says the parent dealt with the double click, and the tree then does not expand the
    // item.
    LRESULT doubleClickResult = 0;
    std::function<void()> onEndLabelEdit;
    std::function<void(HTREEITEM)> onClick; // given the item hit
    bool swallowEnter = false;

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Returning TRUE here drops the key before it is dispatched, so the label editor does not
        // see Enter. Other keys, Escape among them, take the normal way.
        if (swallowEnter && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kEditingTree, m_tree);
        DDX_Control(pDX, kPlainTree, m_plain);
    }

    // A click notification is read through its plain NMHDR, which names no item. The item is found
    // by a hit test at the tree's last click point; a click on empty space gives a null handle and
    // the line ends in "(none)".
    void HearClick(const char* what, NMHDR* pNMHDR)
    {
        CTreeCtrl& tree = Tree(pNMHDR->idFrom);
        heard.push_back(std::string(what) + " " + TextOf(pNMHDR->idFrom, tree.HitTest(tree.GetLastClickPoint())));
    }
    void OnClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // Written before the callback runs, so that lines caused by the callback, such as
        // BEGINEDIT, stand after their CLICK.
        HearClick("CLICK", pNMHDR);
        *pResult = 0;
        CTreeCtrl& tree = Tree(pNMHDR->idFrom);
        if (onClick) onClick(tree.HitTest(tree.GetLastClickPoint()));
    }
    void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        HearClick("RCLICK", pNMHDR);
        *pResult = 0;
    }
    void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        HearClick("DBLCLK", pNMHDR);
        *pResult = doubleClickResult;
    }
    // Serves only notifications whose header is the start of an NMTREEVIEW, as the cast relies on
    // it. A click from B to C gives "SELCHANGING C from B by mouse" and then "SELCHANGED C by
    // mouse": the old item is told for the first of the two only.
    void HearTreeView(const char* what, NMHDR* pNMHDR)
    {
        const auto* info = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        std::string line = std::string(what) + " " + TextOf(pNMHDR->idFrom, info->itemNew.hItem);
        if (pNMHDR->code == TVN_SELCHANGING) line += " from " + TextOf(pNMHDR->idFrom, info->itemOld.hItem);
        heard.push_back(line + " by " + ActionName(info->action, pNMHDR->code));
    }
    void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult)
    {
        HearTreeView("SELCHANGING", pNMHDR);
        *pResult = selChangingResult;
    }
    void OnSelChanged(NMHDR* pNMHDR, LRESULT*) { HearTreeView("SELCHANGED", pNMHDR); }
    void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
    {
        HearTreeView("EXPANDING", pNMHDR);
        *pResult = 0;
    }
    void OnItemExpanded(NMHDR* pNMHDR, LRESULT*) { HearTreeView("EXPANDED", pNMHDR); }
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
        heard.push_back("BEGINEDIT " + TextOf(pNMHDR->idFrom, info->item.hItem));
        *pResult = beginResult;
    }
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
        // A null text means the edit was cancelled. The quotes keep typed text apart from that
        // word: 'Bee' against cancel. The label before it is read from the tree, which still holds
        // the old one at this point.
        heard.push_back("ENDEDIT " + TextOf(pNMHDR->idFrom, info->item.hItem) + " " +
                        (info->item.pszText ? "'" + std::string(info->item.pszText) + "'" : "cancel"));
        *pResult = endResult;
        // Runs last because the callback may rebuild the tree, after which the item handle in the
        // notification is stale.
        if (onEndLabelEdit) onEndLabelEdit();
    }
    DECLARE_MESSAGE_MAP()
};

// ON_NOTIFY entries match a single control id, so each tree needs its own set. A handler added for
// one notification has to be listed here to be reached from both trees.
#define TREE_NOTIFICATIONS(id)                                                                                 \
    ON_NOTIFY(NM_CLICK, id, &TreeDialog::OnClick)                                                              \
    ON_NOTIFY(NM_RCLICK, id, &TreeDialog::OnRightClick)                                                        \
    ON_NOTIFY(NM_DBLCLK, id, &TreeDialog::OnDoubleClick)                                                       \
    ON_NOTIFY(TVN_SELCHANGING, id, &TreeDialog::OnSelChanging)                                                 \
    ON_NOTIFY(TVN_SELCHANGED, id, &TreeDialog::OnSelChanged)                                                   \
    ON_NOTIFY(TVN_ITEMEXPANDING, id, &TreeDialog::OnItemExpanding)                                             \
    ON_NOTIFY(TVN_ITEMEXPANDED, id, &TreeDialog::OnItemExpanded)                                               \
    ON_NOTIFY(TVN_BEGINLABELEDIT, id, &TreeDialog::OnBeginLabelEdit)                                           \
    ON_NOTIFY(TVN_ENDLABELEDIT, id, &TreeDialog::OnEndLabelEdit)

BEGIN_MESSAGE_MAP(TreeDialog, CDialog)
    TREE_NOTIFICATIONS(kEditingTree)
    TREE_NOTIFICATIONS(kPlainTree)
END_MESSAGE_MAP()

// A (A1 (A1a), A2), B (B1), C: every item collapsed.
void Fill(CTreeCtrl& tree)
{
    // Seven items in all; the counts expected by the tests start from this number.
    HTREEITEM a = tree.InsertItem("A");
    HTREEITEM a1 = tree.InsertItem("A1", a);
    tree.InsertItem("A1a", a1);
    tree.InsertItem("A2", a);
    // The inner call runs first and puts B at the root; its handle is then the parent of B1.
    tree.InsertItem("B1", tree.InsertItem("B"));
    tree.InsertItem("C");
}

// Depth first, in display order: an item, then all below it, then its next sibling. Looking for
// "A2" passes A, A1 and A1a. It follows child and sibling links, not visibility, so items in
// collapsed branches are found too. A null first item ends the recursion and gives null.
HTREEITEM FindUnder(CTreeCtrl& tree, HTREEITEM first, const CString& text)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text) return item;
        if (HTREEITEM below = FindUnder(tree, tree.GetChildItem(item), text)) return below;
    }
    return nullptr;
}

class TreeControlTest : public testing::Test {
public:
    void SetUp() override
    {
        // Has to come before Open, which creates the dialog from the template with id kTreeDialog.
        SetResourceFile(COFRIN_FIXTURES "/tree-test-resources.xml");
        Open();
    }

    // Also called by a test that has ended the dialog's run, so it must be able to start again on
    // the same dialog object and leave it filled as the first time.
    void Open()
    {
        ASSERT_TRUE(dialog.CreateForModalRun());
        dialog.m_hWnd->show();
        dialog.m_hWnd->activateWindow();
        // Showing and activating a window takes effect through events. The tests of focus and keys
        // need it active, so the wait comes before anything else.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.m_hWnd));
        Fill(dialog.m_tree);
        Fill(dialog.m_plain);
        // Drops whatever was told while the trees were created and filled.
        dialog.heard.clear();
    }

    CTreeCtrl& Tree(int id = kEditingTree) { return dialog.Tree(static_cast<UINT_PTR>(id)); }
    // Looks the item up anew at each call and gives null when no item has the label, so it stays
    // usable after deletes and rebuilds.
    HTREEITEM Item(const char* text, int id = kEditingTree) { return FindUnder(Tree(id), Tree(id).GetRootItem(), text); }
    QTreeWidget* View(int id = kEditingTree) { return dynamic_cast<QTreeWidget*>(Tree(id).m_hWnd); }
    // The rectangle is in viewport coordinates and belongs to the first item with this label. An
    // unknown label gives an empty rectangle, and the points derived from it then mean nothing.
    QRect ItemRect(const char* text, int id = kEditingTree)
    {
        const QList<QTreeWidgetItem*> found = View(id)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QRect() : View(id)->visualItemRect(found.first());
    }
    // Four pixels inside the left edge, so that the point hits the label even when the text is
    // short.
    QPoint OnLabel(const char* text, int id = kEditingTree)
    {
        const QRect rect = ItemRect(text, id);
        return QPoint(rect.left() + 4, rect.center().y());
    }
    // The button sits in the indentation column just left of the label, so the point is half an
    // indentation back. With an indentation of 20 and a label starting at 40, x is 30. The same
    // point serves for trees without buttons, where it hits bare indentation.
    QPoint OnButton(const char* text, int id = kEditingTree)
    {
        const QRect rect = ItemRect(text, id);
        return QPoint(rect.left() - View(id)->indentation() / 2, rect.center().y());
    }
    // Counts as empty space only while the items do not fill the height of the viewport.
    QPoint BelowTheItems(int id = kEditingTree) { return QPoint(5, View(id)->viewport()->height() - 3); }
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton, int id = kEditingTree)
    {
        // An item view gets its mouse events through its viewport, and the points are relative to
        // that, not to the tree's frame.
        QTest::mouseClick(View(id)->viewport(), button, {}, point);
    }
    // As the toolkit delivers a double click: a click, then a press, the double click and a release.
    void DoubleClick(QPoint point)
    {
        QWidget* viewport = View()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        // The cases expect one CLICK and one DBLCLK line from the whole sequence, so this extra
        // press must not be told as a second click.
        QTest::mousePress(viewport, Qt::LeftButton, {}, point);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
    }
    // Null while no label is being edited. Ask again after each step that may end the edit, and do
    // not keep the old pointer.
    QLineEdit* Editor(int id = kEditingTree)
    {
        CWnd* editor = Tree(id).GetEditControl();
        return editor ? qobject_cast<QLineEdit*>(editor->m_hWnd) : nullptr;
    }
    // Leaves the item selected and no lines behind. It must run before a test sets
    // selChangingResult, as a refusal would make the selection fail.
    void SelectQuietly(const char* text)
    {
        ASSERT_TRUE(Tree().SelectItem(Item(text)));
        dialog.heard.clear();
    }

    TreeDialog dialog;
};

using Lines = std::vector<std::string>;

// --- Handles ---------------------------------------------------------------------------------

struct StaleCase {
    const char* name;
    // Has to make the handles of both A1 and A1a stale, whichever way it takes.
    std::function<void(TreeControlTest&)> makeStale;
};

// Lets a failing case be printed by its name.
std::ostream& operator<<(std::ostream& out, const StaleCase& c) { return out << c.name; }

// The fixture derives from plain testing::Test, so the parameter comes in through
// WithParamInterface.
class StaleHandle : public TreeControlTest, public testing::WithParamInterface<StaleCase> {
public:
    // Static and public so that it can stand as a case value and also be called from the label
    // tests. The new items carry the old labels, so only their handles tell them from the deleted
    // ones.
    static void Rebuild(TreeControlTest& test)
    {
        test.Tree().DeleteAllItems();
        Fill(test.Tree());
    }
};

TEST_P(StaleHandle, FindsNothingAndChangesNothing)
{
    const HTREEITEM a1 = Item("A1");
    const HTREEITEM a1a = Item("A1a");
    // A value other than 0, so that reading through a stale handle to the old data would show: 41
    // instead of the expected 0.
    ASSERT_TRUE(Tree().SetItemData(a1, 41));
    GetParam().makeStale(*this);
    // Taken after the change, since each way leaves a different number: 5 of the 7 items without
    // A1 and its child, 3 without the branch of A, 0 after deleting all, 7 after a rebuild.
    const UINT count = Tree().GetCount();
    // A1 may be deleted directly while A1a goes with its parent; both handles must behave alike.
    for (const HTREEITEM stale : {a1, a1a}) {
        CTreeCtrl& tree = Tree();
        EXPECT_EQ(tree.GetItemText(stale), "");
        EXPECT_EQ(tree.GetItemData(stale), 0u);
        EXPECT_FALSE(tree.SetItemText(stale, "x"));
        EXPECT_FALSE(tree.SetItemData(stale, 7));
        for (const UINT code : {TVGN_NEXT, TVGN_PREVIOUS, TVGN_PARENT, TVGN_CHILD, TVGN_NEXTVISIBLE})
            EXPECT_EQ(tree.GetNextItem(stale, code), nullptr) << "relation " << code;
        EXPECT_FALSE(tree.ItemHasChildren(stale));
        EXPECT_FALSE(tree.Expand(stale, TVE_EXPAND));
        EXPECT_FALSE(tree.SelectItem(stale));
        EXPECT_EQ(tree.EditLabel(stale), nullptr);
        // A stale handle is refused as parent here and as the item to insert after in the next
        // call; neither may fall back to the root or the end.
        EXPECT_EQ(tree.InsertItem("x", stale), nullptr);
        EXPECT_EQ(tree.InsertItem("x", TVI_ROOT, stale), nullptr);
        EXPECT_FALSE(tree.DeleteItem(stale));
        // Where A1 no longer exists the lookup gives null, which differs from the old handle as
        // well. After a rebuild this checks that handles are not reused.
        EXPECT_NE(Item("A1"), stale) << "a rebuilt item has a handle of its own";
        EXPECT_NE(Item("A1a"), stale);
    }
    EXPECT_EQ(Tree().GetCount(), count);
    // Neither the refused calls nor the way the handles became stale may notify the parent.
    EXPECT_TRUE(dialog.heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StaleHandle,
    testing::Values(StaleCase{"ItemDeleted", [](TreeControlTest& t) { ASSERT_TRUE(t.Tree().DeleteItem(t.Item("A1"))); }},
                    StaleCase{"ParentDeleted", [](TreeControlTest& t) { ASSERT_TRUE(t.Tree().DeleteItem(t.Item("A"))); }},
                    StaleCase{"AllDeleted", [](TreeControlTest& t) { ASSERT_TRUE(t.Tree().DeleteAllItems()); }},
                    StaleCase{"RootDeleted", [](TreeControlTest& t) { ASSERT_TRUE(t.Tree().DeleteItem(TVI_ROOT)); }},
                    StaleCase{"TreeRebuilt", &StaleHandle::Rebuild},
                    StaleCase{"DialogOpenedAgain", [](TreeControlTest& t) {
                                  // The run must end before Open can create the window again. The
                                  // CTreeCtrl objects stay the same, so this checks that handles
                                  // do not carry over from one window to the next.
                                  t.dialog.EndModalRun();
                                  t.Open();
                              }}),
    [](const testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

TEST_F(TreeControlTest, InsertedItemsStandWhereTheyWereAsked)
{
    CTreeCtrl& tree = Tree();
    HTREEITEM b = Item("B");
    tree.InsertItem("first", TVI_ROOT, TVI_FIRST);
    // An item handle in the third argument puts the new item right behind that one; TVI_FIRST puts
    // it before its siblings.
    tree.InsertItem("after B", TVI_ROOT, b);
    tree.InsertItem("B0", b, TVI_FIRST);
    std::vector<CString> roots;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) roots.push_back(tree.GetItemText(item));
    EXPECT_EQ(roots, (std::vector<CString>{"first", "A", "B", "after B", "C"}));
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(b)), "B0");
    // The item to insert after must be a child of the given parent, else nothing is inserted.
    EXPECT_EQ(tree.InsertItem("x", b, Item("A1")), nullptr) << "A1 is no child of B";
    // The 7 items of the fill and the 3 accepted inserts; the refused one adds nothing.
    EXPECT_EQ(tree.GetCount(), 10u);
}

// --- Navigation and expansion ----------------------------------------------------------------

struct Relation {
    const char* from; // null: no item
    UINT code;
    const char* to;   // null: none
};

TEST_F(TreeControlTest, NavigationFollowsTheTreeAndWhatIsExpanded)
{
    CTreeCtrl& tree = Tree();
    ASSERT_TRUE(tree.Expand(Item("A"), TVE_EXPAND));
    ASSERT_TRUE(tree.SelectItem(Item("B1"))) << "selecting from code shows the item";
    // A collapsed branch cannot keep the selection inside it, so it moves from B1 up to B. The
    // caret row in the table below depends on this.
    ASSERT_TRUE(tree.Expand(Item("B"), TVE_COLLAPSE)) << "the selection goes to the collapsed item";
    // At this point A is open, while A1 and B are closed. So the item visible after A1 is A2,
    // after A2 comes B, and after B comes C. A1a lies in a closed branch and has no next visible
    // item, though its parent can still be asked for. A null item with TVGN_CHILD means the first
    // root.
    const Relation relations[] = {
        {nullptr, TVGN_ROOT, "A"},      {nullptr, TVGN_FIRSTVISIBLE, "A"}, {nullptr, TVGN_CARET, "B"},
        {nullptr, TVGN_CHILD, "A"},     {"A", TVGN_CHILD, "A1"},           {"C", TVGN_CHILD, nullptr},
        {"A1", TVGN_NEXT, "A2"},        {"A2", TVGN_NEXT, nullptr},        {"C", TVGN_NEXT, nullptr},
        {"A2", TVGN_PREVIOUS, "A1"},    {"A1", TVGN_PREVIOUS, nullptr},    {"B", TVGN_PREVIOUS, "A"},
        {"A1a", TVGN_PARENT, "A1"},     {"A", TVGN_PARENT, nullptr},       {"A", TVGN_NEXTVISIBLE, "A1"},
        {"A1", TVGN_NEXTVISIBLE, "A2"}, {"A2", TVGN_NEXTVISIBLE, "B"},     {"B", TVGN_NEXTVISIBLE, "C"},
        {"C", TVGN_NEXTVISIBLE, nullptr}, {"A1a", TVGN_NEXTVISIBLE, nullptr},
    };
    for (const Relation& r : relations) {
        const HTREEITEM from = r.from ? Item(r.from) : nullptr;
        EXPECT_EQ(dialog.TextOf(kEditingTree, tree.GetNextItem(from, r.code)), r.to ? r.to : "(none)")
            << (r.from ? r.from : "(none)") << " relation " << r.code;
    }
    // The named calls are the relations.
    for (const char* text : {"A", "A1", "A1a", "A2", "B", "B1", "C"}) {
        const HTREEITEM item = Item(text);
        EXPECT_EQ(tree.GetChildItem(item), tree.GetNextItem(item, TVGN_CHILD)) << text;
        EXPECT_EQ(tree.GetNextSiblingItem(item), tree.GetNextItem(item, TVGN_NEXT)) << text;
        EXPECT_EQ(tree.GetPrevSiblingItem(item), tree.GetNextItem(item, TVGN_PREVIOUS)) << text;
        EXPECT_EQ(tree.GetParentItem(item), tree.GetNextItem(item, TVGN_PARENT)) << text;
        EXPECT_EQ(tree.GetNextVisibleItem(item), tree.GetNextItem(item, TVGN_NEXTVISIBLE)) << text;
        EXPECT_EQ(static_cast<bool>(tree.ItemHasChildren(item)), tree.GetChildItem(item) != nullptr) << text;
    }
    EXPECT_EQ(tree.GetSelectedItem(), Item("B"));
    // Holds because the tree has not been scrolled.
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
}

struct ExpandCase {
    const char* name;
    const char* item;
    bool expandedBefore;
    UINT code;
    // TRUE also when the item is already in the asked state; FALSE for an item without children.
    BOOL result;
    bool expandedAfter;
};

std::ostream& operator<<(std::ostream& out, const ExpandCase& c) { return out << c.name; }

class ExpandAnItem : public TreeControlTest, public testing::WithParamInterface<ExpandCase> {};

TEST_P(ExpandAnItem, EndsInTheAskedState)
{
    const ExpandCase& c = GetParam();
    const HTREEITEM item = Item(c.item);
    if (c.expandedBefore) {
        // The preparation uses the same call as the test, so a case that starts open is expanded
        // twice when its code is TVE_EXPAND.
        ASSERT_TRUE(Tree().Expand(item, TVE_EXPAND));
    }
    EXPECT_EQ(Tree().Expand(item, c.code), c.result);
    // An expanded item shows its first child next.
    EXPECT_EQ(Tree().GetNextVisibleItem(item) == Tree().GetChildItem(item) && Tree().GetChildItem(item), c.expandedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ExpandAnItem,
    testing::Values(ExpandCase{"ExpandCollapsed", "A", false, TVE_EXPAND, TRUE, true},
                    ExpandCase{"ExpandExpandedKeepsItOpen", "A", true, TVE_EXPAND, TRUE, true},
                    ExpandCase{"CollapseExpanded", "A", true, TVE_COLLAPSE, TRUE, false},
                    ExpandCase{"CollapseCollapsed", "A", false, TVE_COLLAPSE, TRUE, false},
                    ExpandCase{"ToggleCollapsed", "A", false, TVE_TOGGLE, TRUE, true},
                    ExpandCase{"ToggleExpanded", "A", true, TVE_TOGGLE, TRUE, false},
                    ExpandCase{"ExpandChildless", "C", false, TVE_EXPAND, FALSE, false}),
    [](const testing::TestParamInfo<ExpandCase>& info) { return std::string(info.param.name); });

TEST_F(TreeControlTest, ExpandingEachNextVisibleItemOpensTheWholeBranch)
{
    CTreeCtrl& tree = Tree();
    const HTREEITEM a = Item("A");
    std::vector<CString> walked;
    // Each item is expanded before the step, so its children become the next visible items: A, A1,
    // A1a, A2. The following one is B, which has no parent, and that ends the walk before another
    // branch is touched.
    for (HTREEITEM item = a; item && (item == a || tree.GetParentItem(item)); item = tree.GetNextVisibleItem(item)) {
        // A1a and A2 have no children, so this returns FALSE for them and tells nothing.
        tree.Expand(item, TVE_EXPAND);
        walked.push_back(tree.GetItemText(item));
    }
    EXPECT_EQ(walked, (std::vector<CString>{"A", "A1", "A1a", "A2"}));
    EXPECT_EQ(tree.GetNextVisibleItem(Item("B")), Item("C")) << "the next branch stays closed";
    // Expansions from code are told once, the first time the item opens.
    EXPECT_EQ(dialog.heard, (Lines{"EXPANDING A by expand", "EXPANDED A by expand", "EXPANDING A1 by expand",
                                   "EXPANDED A1 by expand"}));
    dialog.heard.clear();
    tree.Expand(a, TVE_COLLAPSE);
    tree.Expand(a, TVE_EXPAND);
    // A has been opened before, so neither the collapse nor the second expansion from code is
    // told.
    EXPECT_TRUE(dialog.heard.empty());
}

// --- Clicks and keys -------------------------------------------------------------------------

struct InputCase {
    const char* name;
    const char* selectedBefore; // null: nothing
    // The user's action, or a call from code, whose notifications are compared.
    std::function<void(TreeControlTest&)> act;
    Lines heard;
    const char* selectedAfter;
    // The remaining fields have defaults for a case that opens nothing and refuses nothing; a case
    // that sets a later one has to spell out those before it.
    bool expandedA = false;
    bool expandedB = false;
    LRESULT selChangingResult = 0;
    LRESULT doubleClickResult = 0;
};

std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

class UserInput : public TreeControlTest, public testing::WithParamInterface<InputCase> {};

TEST_P(UserInput, TellsTheParentInOrder)
{
    const InputCase& c = GetParam();
    // The selection comes before the results are set, or a case that refuses changes would refuse
    // its own preparation.
    if (c.selectedBefore) SelectQuietly(c.selectedBefore);
    dialog.selChangingResult = c.selChangingResult;
    dialog.doubleClickResult = c.doubleClickResult;
    c.act(*this);
    EXPECT_EQ(dialog.heard, c.heard);
    EXPECT_EQ(dialog.TextOf(kEditingTree, Tree().GetSelectedItem()), c.selectedAfter ? c.selectedAfter : "(none)");
    // With A open its next visible item is A1, with A closed it is B.
    EXPECT_EQ(Tree().GetNextVisibleItem(Item("A")) == Item("A1"), c.expandedA);
    EXPECT_EQ(Tree().GetNextVisibleItem(Item("B")) == Item("B1"), c.expandedB);
    // None of these inputs may start a label edit, not even a double click on the label.
    EXPECT_EQ(Editor(), nullptr);
}

// Some orders to keep: a refused selection still ends in CLICK, because the click itself happened.
// The expand button opens A without moving the selection from C, and a right click does not
// select. Selecting A1 from code opens its parent between SELCHANGING and SELCHANGED, so the item
// can be seen by the time the change is complete.
INSTANTIATE_TEST_SUITE_P(
    Ways, UserInput,
    testing::Values(
        InputCase{"ClickOnAnItem", nullptr, [](TreeControlTest& t) { t.Click(t.OnLabel("B")); },
                  {"SELCHANGING B from (none) by mouse", "SELCHANGED B by mouse", "CLICK B"}, "B"},
        InputCase{"ClickOnAnotherItem", "B", [](TreeControlTest& t) { t.Click(t.OnLabel("C")); },
                  {"SELCHANGING C from B by mouse", "SELCHANGED C by mouse", "CLICK C"}, "C"},
        InputCase{"SelectionRefused", "B", [](TreeControlTest& t) { t.Click(t.OnLabel("C")); },
                  {"SELCHANGING C from B by mouse", "CLICK C"}, "B", false, false, TRUE},
        InputCase{"ClickOnEmptySpace", "B", [](TreeControlTest& t) { t.Click(t.BelowTheItems()); }, {"CLICK (none)"}, "B"},
        InputCase{"RightClick", "B", [](TreeControlTest& t) { t.Click(t.OnLabel("C"), Qt::RightButton); }, {"RCLICK C"}, "B"},
        InputCase{"RightClickOnEmptySpace", nullptr, [](TreeControlTest& t) { t.Click(t.BelowTheItems(), Qt::RightButton); },
                  {"RCLICK (none)"}, nullptr},
        InputCase{"ClickOnAnExpandButton", "C", [](TreeControlTest& t) { t.Click(t.OnButton("A")); },
                  {"EXPANDING A by expand", "EXPANDED A by expand", "CLICK A"}, "C", true},
        InputCase{"DoubleClickOpensTheItem", nullptr, [](TreeControlTest& t) { t.DoubleClick(t.OnLabel("B")); },
                  {"SELCHANGING B from (none) by mouse", "SELCHANGED B by mouse", "CLICK B", "DBLCLK B",
                   "EXPANDING B by expand", "EXPANDED B by expand"},
                  "B", false, true},
        InputCase{"DoubleClickTheParentHandled", nullptr, [](TreeControlTest& t) { t.DoubleClick(t.OnLabel("B")); },
                  {"SELCHANGING B from (none) by mouse", "SELCHANGED B by mouse", "CLICK B", "DBLCLK B"}, "B", false,
                  false, 0, TRUE},
        InputCase{"KeyDown", "A", [](TreeControlTest& t) {
                      t.Tree().SetFocus();
                      // A is collapsed, so Down goes to B and not to A1.
                      QTest::keyClick(t.View(), Qt::Key_Down);
                  },
                  {"SELCHANGING B from A by keyboard", "SELCHANGED B by keyboard"}, "B"},
        InputCase{"KeyDownRefused", "A", [](TreeControlTest& t) {
                      t.Tree().SetFocus();
                      // Refusal works for keys as for the mouse: SELCHANGING is told, SELCHANGED
                      // is not, and A stays selected.
                      QTest::keyClick(t.View(), Qt::Key_Down);
                  },
                  {"SELCHANGING B from A by keyboard"}, "A", false, false, TRUE},
        InputCase{"SelectFromCode", "B", [](TreeControlTest& t) { t.Tree().SelectItem(t.Item("A1")); },
                  {"SELCHANGING A1 from B by code", "EXPANDING A by expand", "EXPANDED A by expand",
                   "SELCHANGED A1 by code"},
                  "A1", true}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// --- Label editing ---------------------------------------------------------------------------

struct LabelCase {
    const char* name;
    bool byClick;  // a click on the selected item; else EditLabel
    // Ends the edit. The editor may be gone afterwards, so the test does not use the pointer
    // again.
    std::function<void(TreeControlTest&, QLineEdit*)> end;
    Lines heard;
    // The label of the second root item, whichever item stands there after the edit.
    const char* labelAfter;
    LRESULT endResult = TRUE;
    bool rebuildAtEnd = false;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& c) { return out << c.name; }

class LabelEdit : public TreeControlTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(LabelEdit, EndsAsTheUserAndTheParentSay)
{
    const LabelCase& c = GetParam();
    // Needed for both ways in: a click opens the label only of an item already selected, and
    // EditLabel would otherwise put selection lines before BEGINEDIT.
    SelectQuietly("B");
    dialog.endResult = c.endResult;
    // The rebuild happens inside the end notification, so the edited item is gone when the tree
    // gets the answer TRUE.
    if (c.rebuildAtEnd) dialog.onEndLabelEdit = [this] { StaleHandle::Rebuild(*this); };
    if (c.byClick) Click(OnLabel("B"));
    else EXPECT_NE(Tree().EditLabel(Item("B")), nullptr);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "B");
    // The typed text replaces the label; without this it could be added to the old "B".
    editor->selectAll();
    QTest::keyClicks(editor, "Bee");
    c.end(*this, editor);
    EXPECT_EQ(dialog.heard, c.heard);
    // Found by position and not by label, because the label is what may have changed.
    EXPECT_EQ(Tree().GetItemText(Tree().GetNextSiblingItem(Tree().GetRootItem())), c.labelAfter);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(dialog.IsModalEnded()) << "the keys that end an edit do not reach the dialog";
}

// Names the item as B because the new label is not yet in the tree when the parent is asked.
const Lines kEnteredBee{"BEGINEDIT B", "ENDEDIT B 'Bee'"};

// EndEditLabelNow takes a cancel flag: FALSE keeps the typed text, TRUE drops it. A click on
// another item ends the edit first, so the SELCHANGING that follows already says "from Bee". After
// a rebuild during the end notification the new B keeps its label although the parent accepted the
// text, since the edited item no longer exists.
INSTANTIATE_TEST_SUITE_P(
    Ends, LabelEdit,
    testing::Values(
        LabelCase{"EnterCommits", false, [](TreeControlTest&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
                  kEnteredBee, "Bee"},
        LabelCase{"FocusLossCommits", true,
                  [](TreeControlTest& t, QLineEdit*) {
                      CWnd* other = t.dialog.GetDlgItem(kOtherButton);
                      // Moving the focus is what ends the edit, and the tree must not pull the
                      // focus back while committing.
                      other->SetFocus();
                      EXPECT_EQ(QApplication::focusWidget(), other->m_hWnd) << "the focus stays where it went";
                  },
                  {"CLICK B", "BEGINEDIT B", "ENDEDIT B 'Bee'"}, "Bee"},
        LabelCase{"ClickOnAnotherItemCommits", false, [](TreeControlTest& t, QLineEdit*) { t.Click(t.OnLabel("C")); },
                  {"BEGINEDIT B", "ENDEDIT B 'Bee'", "SELCHANGING C from Bee by mouse", "SELCHANGED C by mouse", "CLICK C"},
                  "Bee"},
        LabelCase{"EscapeCancels", true, [](TreeControlTest&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); },
                  {"CLICK B", "BEGINEDIT B", "ENDEDIT B cancel"}, "B"},
        LabelCase{"ParentKeepsTheOldLabel", false, [](TreeControlTest&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
                  kEnteredBee, "B", FALSE},
        LabelCase{"EndedFromCodeKeepingTheText", false,
                  [](TreeControlTest& t, QLineEdit*) { EXPECT_TRUE(t.Tree().EndEditLabelNow(FALSE)); }, kEnteredBee, "Bee"},
        LabelCase{"EndedFromCodeCancelled", false,
                  [](TreeControlTest& t, QLineEdit*) { EXPECT_TRUE(t.Tree().EndEditLabelNow(TRUE)); },
                  {"BEGINEDIT B", "ENDEDIT B cancel"}, "B"},
        LabelCase{"ParentRebuildsTheTree", false, [](TreeControlTest&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); },
                  kEnteredBee, "B", TRUE, true}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(TreeControlTest, ADialogThatSwallowsEnterKeepsTheEditOpen)
{
    dialog.swallowEnter = true;
    ASSERT_NE(Tree().EditLabel(Item("C")), nullptr);
    QTest::keyClicks(Editor(), "ee");
    QTest::keyClick(Editor(), Qt::Key_Return);
    // Enter was dropped on its way, so the edit must still be open for the Escape that follows.
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(dialog.heard.back(), "ENDEDIT C cancel");
    // Escape belongs to the label editor here; if it went on to the dialog, it would end the run.
    EXPECT_FALSE(dialog.IsModalEnded());
}

TEST_F(TreeControlTest, EditingFromCodeSelectsTheItemFirst)
{
    ASSERT_NE(Tree().EditLabel(Item("C")), nullptr);
    // Nothing is selected after Open, hence "from (none)". The selection is complete before the
    // edit begins.
    EXPECT_EQ(dialog.heard, (Lines{"SELCHANGING C from (none) by code", "SELCHANGED C by code", "BEGINEDIT C"}));
    EXPECT_EQ(Tree().GetSelectedItem(), Item("C"));
}

TEST_F(TreeControlTest, TheParentCanRefuseAnEdit)
{
    SelectQuietly("B");
    // Set after the selection, and read each time the tree asks to begin an edit.
    dialog.beginResult = TRUE;
    EXPECT_EQ(Tree().EditLabel(Item("B")), nullptr);
    Click(OnLabel("B"));
    // The first BEGINEDIT comes from EditLabel, the second from the click, which is told before
    // its own attempt.
    EXPECT_EQ(dialog.heard, (Lines{"BEGINEDIT B", "CLICK B", "BEGINEDIT B"}));
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(TreeControlTest, AClickWhoseHandlerEditsTheLabelTriesOnce)
{
    SelectQuietly("B");
    // With the edit refused, no open editor can hide a second attempt by the tree.
    dialog.beginResult = TRUE;
    // The handler tries the edit while the click is still being told. The tree must notice this
    // and not start an attempt of its own afterwards, which would add another BEGINEDIT line.
    dialog.onClick = [this](HTREEITEM hit) { EXPECT_EQ(Tree().EditLabel(hit), nullptr); };
    Click(OnLabel("B"));
    EXPECT_EQ(dialog.heard, (Lines{"CLICK B", "BEGINEDIT B"}));
}

TEST_F(TreeControlTest, AClickOnAnUnselectedItemOpensNoLabel)
{
    // This click selects C, but it was not selected when the click came, so the edit does not
    // start.
    Click(OnLabel("C"));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(dialog.heard.back(), "CLICK C");
}

// --- Template styles -------------------------------------------------------------------------

struct StyleCase {
    int tree;
    bool editsLabels;
    bool hasButtons;
    bool linesAtRoot;
};

TEST_F(TreeControlTest, TheTemplateStylesDecideEditingButtonsAndRootLines)
{
    // The same steps run on both trees, and only the styles from the template explain the
    // different results.
    const StyleCase cases[] = {{kEditingTree, true, true, true}, {kPlainTree, false, false, false}};
    for (const StyleCase& c : cases) {
        // Adds the tree's id to a failure, since both trees run through the same lines.
        SCOPED_TRACE(c.tree);
        CTreeCtrl& tree = Tree(c.tree);
        dialog.heard.clear();
        // Selected beforehand, so that the click below falls on a selected item and can open its
        // label.
        tree.SelectItem(Item("B", c.tree));
        Click(OnLabel("B", c.tree), Qt::LeftButton, c.tree);
        EXPECT_EQ(Editor(c.tree) != nullptr, c.editsLabels) << "a click on the selected item";
        // Closes the edit where one was opened. The result is not checked, as the plain tree has
        // none to end.
        tree.EndEditLabelNow(TRUE);
        EXPECT_EQ(tree.EditLabel(Item("C", c.tree)) != nullptr, c.editsLabels) << "EditLabel";
        tree.EndEditLabelNow(TRUE);
        // Searched for and not compared as a whole list, since selection, click and the edit of C
        // leave lines of their own.
        const bool toldBegin = std::find(dialog.heard.begin(), dialog.heard.end(), "BEGINEDIT B") != dialog.heard.end();
        EXPECT_EQ(toldBegin, c.editsLabels);

        // Root items stand after a column of their own only with lines at root.
        EXPECT_EQ(ItemRect("A", c.tree).left() > 0, c.linesAtRoot);
        // A click just left of an open item's label closes it only where there are buttons.
        tree.Expand(Item("A", c.tree), TVE_EXPAND);
        // Lines and buttons are drawn beside a child's label, nothing is without them.
        const QImage image = View(c.tree)->viewport()->grab().toImage();
        const QRect rect = ItemRect("A1", c.tree);
        // Taken near the bottom right corner, where no item is drawn, as the colour to compare
        // with.
        const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
        int inked = 0;
        // Counts the pixels left of A1's label, within its row, that differ from the background. A
        // must be open by now, or A1 would have no row to look at.
        for (int x = 0; x < rect.left(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y) inked += image.pixel(x, y) != background;
        EXPECT_EQ(inked > 0, c.hasButtons);
        // The same point gives two outcomes: with buttons it opens A1 and leaves the selection
        // alone, without them it selects A1 and opens nothing.
        Click(OnButton("A1", c.tree), Qt::LeftButton, c.tree);
        UINT flags = 0;
        // HitTest takes coordinates of the control, while OnButton gives those of the viewport, so
        // the viewport's offset is added. With a viewport at (1, 1), the point (30, 12) becomes
        // (31, 13).
        const QPoint button = OnButton("A1", c.tree) + View(c.tree)->viewport()->pos();
        EXPECT_EQ(tree.HitTest(CPoint(button.x(), button.y()), &flags), Item("A1", c.tree));
        EXPECT_EQ(flags, c.hasButtons ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT);
        EXPECT_EQ(tree.GetNextVisibleItem(Item("A1", c.tree)) == Item("A1a", c.tree), c.hasButtons);
        EXPECT_EQ(tree.GetSelectedItem() == Item("A1", c.tree), !c.hasButtons) << "a click beside a label selects";

    }
}

} // namespace
