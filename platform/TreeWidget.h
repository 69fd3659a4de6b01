#pragma once
// The widget under CTreeCtrl: items known by handles, a selection that moves only as the
// parent allows, the user's clicks and keys turned into the tree's notifications, the label
// editor, and the expand buttons and lines its style asks for.

#include "TreeCtrl.h"

#include <QPointer>
#include <QTreeWidget>

class QLineEdit;

class TreeItem : public QTreeWidgetItem {
public:
    explicit TreeItem(const QString& text);
    ~TreeItem() override;
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    HTREEITEM Handle() const { return m_handle; }
    // The item a handle was given to, while it lives; null for any other handle.
    static TreeItem* Find(HTREEITEM handle);

    DWORD_PTR m_data = 0;
    // Expansions from code are told to the parent only until the item was expanded once.
    bool m_bExpandedOnce = false;

private:
    HTREEITEM m_handle;
};

class TreeWidget : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, DWORD style);
    ~TreeWidget() override;

    DWORD Style() const { return m_style; }
    // The item of a handle, when it is an item of this tree.
    TreeItem* ItemOf(HTREEITEM handle) const;
    TreeItem* Selected() const;
    // The item at a point of the viewport, and where on it (TVHT_ flags).
    TreeItem* HitItem(QPoint point, UINT* flags) const;

    // Moves the selection unless TVN_SELCHANGING refuses; FALSE when it did not move.
    bool ChangeSelection(TreeItem* item, UINT action);
    // TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE; FALSE for an item without children.
    bool ExpandItem(TreeItem* item, UINT code, bool byUser);
    void DeleteItem(TreeItem* item);
    void DeleteAll();

    bool BeginLabelEdit(TreeItem* item);
    void EndLabelEdit(bool cancel);
    QLineEdit* LabelEditor() const { return m_editor; }
    // Where the last mouse press was, in the tree's own coordinates.
    QPoint LastPress() const { return m_lastPress; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectNow(TreeItem* item);
    // The keyboard moved the current item: the selection follows it, or it goes back.
    void FollowCurrentItem();
    bool IsEditedOrUnder(const TreeItem* item) const;

    DWORD m_style;
    bool m_bSelecting = false;
    QPointer<QLineEdit> m_editor;
    HTREEITEM m_edited = nullptr;
    QPoint m_lastPress;
    // The left press the coming release completes.
    HTREEITEM m_pressed = nullptr;
    HTREEITEM m_selectedBeforePress = nullptr;
    bool m_bPressOnButton = false;
    bool m_bDoubleClick = false;
    bool m_bLabelEditTried = false;
};
