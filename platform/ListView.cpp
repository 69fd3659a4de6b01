/*
 * Keeps the list's rows and columns in a Qt table model and paints them with texts and colours
 * settled by the parent window. A paint event opens a PaintPass; the delegate then asks LookOf for
 * each cell, which gets the text through LVN_GETDISPINFO and the colours through the custom-draw
 * stages for control, row and cell. The pass keeps the control and row answers, so they are shared
 * by the cells of one paint. The header runs its own custom draw, and its clicks become
 * LVN_COLUMNCLICK. Rows and columns must be added and removed through the model's methods, which
 * announce the change to the view.
 */
#include "ListView.h"

#include "ListCtrl.h"
#include "ToolkitEdge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

namespace {

// Counts the terminating zero, so a text passes through with at most 259 bytes.
constexpr int kTextBufferSize = 260;

QColor ToColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// Right and centre set together match neither comparison and fall back to left.
Qt::Alignment AlignmentOf(int format)
{
    const int horizontal = format & (LVCFMT_RIGHT | LVCFMT_CENTER);
    const Qt::Alignment side = horizontal == LVCFMT_RIGHT ? Qt::AlignRight
                               : horizontal == LVCFMT_CENTER ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    return side | Qt::AlignVCenter;
}

} // namespace

// The model is a flat table: only the invalid root index has rows, and a cell has no children.
int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

// Each display request goes through TextOf and so notifies the parent. Other roles get nothing, as
// the delegate takes its colours and alignment elsewhere.
QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return QString::fromStdString(m_view.TextOf(index.row(), index.column()).str());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns.size())) return QVariant();
    if (role == Qt::DisplayRole) return QString::fromStdString(columns[static_cast<size_t>(section)].title.str());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(columns[static_cast<size_t>(section)].format));
    return QVariant();
}

int ListModel::InsertRow(int row, const CString& text)
{
    // Clamped before the announcement, because Qt must be told the row's true position: row 99 in
    // a list of three becomes 3.
    row = std::clamp(row, 0, static_cast<int>(rows.size()));
    beginInsertRows(QModelIndex(), row, row);
    Row fresh;
    // The item's own text is kept also while the list has no column to show it in.
    fresh.texts.resize(std::max<size_t>(columns.size(), 1));
    fresh.texts[0] = text;
    rows.insert(rows.begin() + row, std::move(fresh));
    endInsertRows();
    return row;
}

// The row must exist; the caller checks it. Qt requires the vector to change between the begin and
// end calls, as in the other methods that add or remove.
void ListModel::RemoveRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
}

void ListModel::RemoveAllRows()
{
    // A reset also makes the view drop its selection and current cell, which would otherwise refer
    // to rows that are gone.
    beginResetModel();
    rows.clear();
    endResetModel();
}

// Keeps each row at one text per column, and at one text when there are no columns. An item added
// before any column has one text, still has one after the first column arrives, and has two after
// the second.
int ListModel::InsertColumn(int column, const CString& title, int format)
{
    column = std::clamp(column, 0, static_cast<int>(columns.size()));
    beginInsertColumns(QModelIndex(), column, column);
    const bool first = columns.empty();
    columns.insert(columns.begin() + column, Column{title, format});
    // The first column shows the items' own texts.
    if (!first)
        for (Row& row : rows) row.texts.insert(row.texts.begin() + column, CString());
    endInsertColumns();
    return column;
}

void ListModel::RemoveColumn(int column)
{
    beginRemoveColumns(QModelIndex(), column, column);
    columns.erase(columns.begin() + column);
    // The last text outlives the last column, so a column inserted later shows it again. With more
    // columns, removing column 0 makes the next column's text the item's own.
    for (Row& row : rows)
        if (row.texts.size() > 1) row.texts.erase(row.texts.begin() + column);
    endRemoveColumns();
}

// Both numbers must be in range, since neither vector checks them. The dataChanged signal is what
// gets the cell repainted.
void ListModel::SetText(int row, int column, const CString& text)
{
    rows[static_cast<size_t>(row)].texts[static_cast<size_t>(column)] = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

ListHeaderView::ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // A header made by hand is not clickable by default, and without this sectionClicked would not
    // fire and no LVN_COLUMNCLICK would be sent.
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QSize ListHeaderView::sizeHint() const
{
    if (count() == 0) return QHeaderView::sizeHint();
    // Zero means not measured yet. The sample text has a capital and a descender, so it stands for
    // the full height of a line.
    if (m_height == 0) {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.text = QStringLiteral("Xg");
        m_height = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height();
    }
    return QSize(length(), m_height);
}

void ListHeaderView::changeEvent(QEvent* event)
{
    // Cleared before the base class handles the event, so a size asked for during that handling is
    // measured with the new font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) m_height = 0;
    QHeaderView::changeEvent(event);
}

// Asks the parent at the CDDS_PREPAINT stage how to go on. Unless the answer asks for item stages
// or skips the default painting, Qt paints the header as usual.
void ListHeaderView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    NMCUSTOMDRAW draw;
    draw.hdr.code = NM_CUSTOMDRAW;
    draw.dwDrawStage = CDDS_PREPAINT;
    draw.hdc = &painter;
    draw.rc = RECT{0, 0, viewport()->width(), viewport()->height()};
    const LRESULT whole = SendNotifyToParent(this, draw.hdr);
    if (!(whole & CDRF_NOTIFYITEMDRAW) && !(whole & CDRF_SKIPDEFAULT)) {
        // Qt allows one active painter on a widget, so this one must end before the base class
        // opens its own.
        painter.end();
        QHeaderView::paintEvent(event);
        return;
    }
    for (int visual = 0; visual < count(); ++visual) {
        // Sections are walked in the order shown, but the parent is told the logical number, which
        // is the model's column.
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
        if (!section.intersects(event->rect())) continue;
        // The fields are filled again for each section because the handler works on this same
        // struct and may have changed them.
        draw.hdr.code = NM_CUSTOMDRAW;
        draw.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.dwItemSpec = static_cast<DWORD_PTR>(logical);
        // QRect's right() and bottom() are the last pixels inside, while a RECT ends one past
        // them: a section at 100 that is 50 wide has right() 149 and rc.right 150.
        draw.rc = RECT{section.left(), section.top(), section.right() + 1, section.bottom() + 1};
        // The handler draws with this same painter, so its state is saved and restored to keep a
        // changed pen or font out of the next section.
        painter.save();
        const LRESULT item = SendNotifyToParent(this, draw.hdr);
        painter.restore();
        // With CDRF_SKIPDEFAULT the handler has drawn the section itself, and painting here would
        // cover it.
        if (!(item & CDRF_SKIPDEFAULT)) {
            painter.save();
            paintSection(&painter, section, logical);
            painter.restore();
        }
    }
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CellLook look = m_view.LookOf(index.row(), index.column());
    // Selection colours win over custom-draw colours, but only in the columns that show the
    // selection.
    const bool selected = (option.state & QStyle::State_Selected) && m_view.ShowsSelectionIn(index.column());
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, selected ? palette.highlight().color() : ToColor(look.back));
    painter->setPen(selected ? palette.highlightedText().color() : ToColor(look.textColour));
    // Two pixels are kept free on each side, so a cell 100 wide elides its text at 96.
    const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
    const auto& column = m_view.Model().columns[static_cast<size_t>(index.column())];
    const QString text = option.fontMetrics.elidedText(QString::fromStdString(look.text.str()), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, static_cast<int>(AlignmentOf(column.format)), text);
}

ListView::ListView(QWidget* parent) : QTableView(parent), m_model(*this), m_delegate(*this)
{
    // The header is replaced first, because the settings and the click connection below go to
    // whichever header horizontalHeader() returns.
    setHorizontalHeader(new ListHeaderView(this));
    setModel(&m_model);
    setItemDelegate(&m_delegate);
    verticalHeader()->hide();
    // Fixed heights spare the view from measuring row contents, which would ask the parent for
    // texts.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(false);
    // Lets narrow columns keep the width they are given; Qt would raise a small width to the
    // style's own minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // Tab leaves the list for the next control of the window, as in any list control.
    setTabKeyNavigation(false);
    // Needed even with no style set, since a QTableView shows its grid by default.
    ApplyExtendedStyle();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        AtToolkitEdge([this, section] {
            NMLISTVIEW click;
            click.hdr.code = LVN_COLUMNCLICK;
            // The section is the logical column; iItem stays -1, as no row is involved.
            click.iSubItem = section;
            SendNotifyToParent(this, click.hdr);
        });
    });
}

// The model is a member and is destroyed before the QTableView base, so the base must let go of it
// first.
ListView::~ListView() { setModel(nullptr); }

void ListView::ScrollBy(int dx, int dy)
{
    // A scroll bar clamps its value to its range, so an outdated range would cut the movement
    // short.
    updateGeometries();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void ListView::ApplyExtendedStyle()
{
    setShowGrid((extendedStyle & LVS_EX_GRIDLINES) != 0);
    viewport()->update();
}

bool ListView::ShowsSelectionIn(int column) const { return (extendedStyle & LVS_EX_FULLROWSELECT) != 0 || column == 0; }

// In a column that shows no selection, events other than a press, such as a drag, leave the
// selection as it is. An invalid index, below the last row for instance, keeps Qt's own behaviour.
QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (!index.isValid() || ShowsSelectionIn(index.column())) return QTableView::selectionCommand(index, event);
    const bool press = event && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick);
    return press ? QItemSelectionModel::Clear : QItemSelectionModel::NoUpdate;
}

CString ListView::TextOf(int row, int column) const
{
    const auto& stored = m_model.rows[static_cast<size_t>(row)];
    char buffer[kTextBufferSize];
    const std::string& text = stored.texts[static_cast<size_t>(column)].str();
    const size_t length = std::min(text.size(), sizeof(buffer) - 1);
    // The buffer starts with the stored text, so a parent that does not answer leaves that text as
    // the result.
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    NMLVDISPINFO request;
    request.hdr.code = LVN_GETDISPINFO;
    request.item.mask = LVIF_TEXT;
    request.item.iItem = row;
    request.item.iSubItem = column;
    request.item.pszText = buffer;
    request.item.cchTextMax = kTextBufferSize;
    request.item.lParam = stored.lParam;
    SendNotifyToParent(const_cast<ListView*>(this), request.hdr);
    // The pointer is read back from the request because a handler may point it at its own string
    // instead of filling the buffer. A null pointer or the callback marker gives an empty text.
    return request.item.pszText && request.item.pszText != LPSTR_TEXTCALLBACK ? CString(request.item.pszText) : CString();
}

// Takes the struct by reference, so the colours the handler sets come back to the caller.
LRESULT ListView::SendCustomDraw(NMLVCUSTOMDRAW& draw) const
{
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    return SendNotifyToParent(const_cast<ListView*>(this), draw.nmcd.hdr);
}

ListView::PaintPass::RowStage ListView::RowStageOf(int row, PaintPass& pass) const
{
    if (const auto found = pass.rows.find(row); found != pass.rows.end()) return found->second;
    // Unless the control's answer asked for item stages, the row keeps the list's colours and a
    // result of 0, which also rules out the cell stages in LookOf.
    PaintPass::RowStage stage{0, textColour, textBackColour};
    if (pass.controlResult & CDRF_NOTIFYITEMDRAW) {
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.nmcd.lItemlParam = m_model.rows[static_cast<size_t>(row)].lParam;
        draw.clrText = textColour;
        draw.clrTextBk = textBackColour;
        stage.result = SendCustomDraw(draw);
        stage.text = draw.clrText;
        stage.back = draw.clrTextBk;
    }
    pass.rows.emplace(row, stage);
    return stage;
}

// Narrows the colours from list to row to cell. Painting 20 rows of 5 columns sends one control
// stage, 20 row stages at most and up to 100 cell stages.
CellLook ListView::LookOf(int row, int column) const
{
    PaintPass single;
    // Outside a paint a local pass is used, so every stage is asked afresh and no answer from an
    // earlier paint is reused.
    PaintPass& pass = m_painting ? m_pass : single;
    // The values follow CellLook's field order, back before textColour; swapped, they would still
    // compile.
    CellLook look{TextOf(row, column), textBackColour, textColour};
    if (!pass.active) {
        NMLVCUSTOMDRAW whole;
        whole.nmcd.dwDrawStage = CDDS_PREPAINT;
        whole.clrText = textColour;
        whole.clrTextBk = textBackColour;
        pass.controlResult = SendCustomDraw(whole);
        pass.active = true;
    }
    const PaintPass::RowStage stage = RowStageOf(row, pass);
    look.textColour = stage.text;
    look.back = stage.back;
    if (stage.result & CDRF_NOTIFYSUBITEMDRAW) {
        NMLVCUSTOMDRAW draw;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.nmcd.lItemlParam = m_model.rows[static_cast<size_t>(row)].lParam;
        draw.iSubItem = column;
        // The cell starts from the row's colours, so a handler that sets nothing inherits them.
        // Its changes go to this cell's copy and do not reach the next cell.
        draw.clrText = stage.text;
        draw.clrTextBk = stage.back;
        SendCustomDraw(draw);
        look.textColour = draw.clrText;
        look.back = draw.clrTextBk;
    }
    return look;
}

void ListView::paintEvent(QPaintEvent* event)
{
    // Starts empty for each paint, because the parent may answer differently from one paint to the
    // next. While m_painting is set, LookOf shares this pass among the cells.
    m_pass = PaintPass{};
    m_painting = true;
    QTableView::paintEvent(event);
    m_painting = false;
}
