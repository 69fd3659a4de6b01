#pragma once
// The widget under CListCtrl: a table view over a model whose texts are asked of the list's
// parent, painted by a delegate in the colours the custom-draw notifications return.

#include "CString.h"
#include "ListCtrl.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <unordered_map>
#include <vector>

// What one cell shows.
struct CellLook {
    CString text;
    COLORREF back = 0;
    COLORREF textColour = 0;
};

class ListView;

class ListModel : public QAbstractTableModel {
public:
    struct Row {
        std::vector<CString> texts;
        LPARAM lParam = 0;
    };
    struct Column {
        CString title;
        int format = 0;
    };

    explicit ListModel(ListView& view) : m_view(view) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int InsertRow(int row, const CString& text);
    void RemoveRow(int row);
    void RemoveAllRows();
    int InsertColumn(int column, const CString& title, int format);
    void RemoveColumn(int column);
    void SetText(int row, int column, const CString& text);

    std::vector<Row> rows;
    std::vector<Column> columns;

private:
    ListView& m_view;
};

class ListHeaderView : public QHeaderView {
public:
    explicit ListHeaderView(QWidget* parent);
    // One line of the header's font high, whatever the titles: measuring every title again at
    // each new column or row would make a list of many columns slow to fill.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    mutable int m_height = 0;
};

class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(ListView& view) : QStyledItemDelegate(nullptr), m_view(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ListView& m_view;
};

class ListView : public QTableView {
public:
    explicit ListView(QWidget* parent);
    ~ListView() override;

    ListModel& Model() { return m_model; }
    const ListModel& Model() const { return m_model; }

    // The cell's text: the stored one, or what the parent answers to LVN_GETDISPINFO.
    CString TextOf(int row, int column) const;
    // The cell as the delegate paints it: its text and the colours custom draw gave it.
    CellLook LookOf(int row, int column) const;

    DWORD extendedStyle = 0;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF textBackColour = RGB(255, 255, 255);

    void ApplyExtendedStyle();
    // Whether a selected row shows the selection in this column: every column with
    // LVS_EX_FULLROWSELECT, else only the item's own column 0, as the Windows list does.
    bool ShowsSelectionIn(int column) const;
    // Scrolls by pixels, with the scroll ranges brought up to date with the columns first.
    void ScrollBy(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Without full-row selection nothing beside column 0 selects: a press there clears the selection.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    // The custom-draw answers of one paint, asked once per paint and row.
    struct PaintPass {
        bool active = false; // the whole control's stage was asked
        LRESULT controlResult = 0;
        struct RowStage {
            LRESULT result = 0;
            COLORREF text = 0;
            COLORREF back = 0;
        };
        std::unordered_map<int, RowStage> rows;
    };
    LRESULT SendCustomDraw(NMLVCUSTOMDRAW& draw) const;
    PaintPass::RowStage RowStageOf(int row, PaintPass& pass) const;

    ListModel m_model;
    ListDelegate m_delegate;
    mutable PaintPass m_pass;
    bool m_painting = false;
};
