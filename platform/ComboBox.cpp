#include "ComboBox.h"

#include "ControlIds.h"
#include "DialogControls.h"
#include "ToolkitEdge.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStyleOptionComboBox>

namespace {

QString Text(LPCSTR text) { return QString::fromUtf8(text ? text : ""); }

// The first entry from the one after `startAfter` round to it that `matches`.
template <typename Match>
int FindFrom(const QComboBox& combo, int startAfter, Match matches)
{
    const int count = combo.count();
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(combo.itemText(index))) return index;
    }
    return CB_ERR;
}

// Runs a change of the entries that must not choose an entry where none was chosen, nor touch
// what the edit field shows: the toolkit selects the first entry of an empty list by itself.
template <typename Change>
void KeepingNoSelection(QComboBox& combo, Change change)
{
    const bool noSelection = combo.currentIndex() < 0;
    const QString editText = combo.isEditable() ? combo.currentText() : QString();
    change();
    if (!noSelection) return;
    combo.setCurrentIndex(-1);
    if (combo.isEditable()) combo.setEditText(editText);
}

} // namespace

ComboWidget::ComboWidget(bool editable, bool sorted, QWidget* parent) : QComboBox(parent), m_sorted(sorted)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = lineEdit()) {
        // The typed text is what the user typed: no completion from the entries, and neither
        // Enter nor leaving the field chooses the entry that the text names.
        edit->setCompleter(nullptr);
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        connect(edit, &QLineEdit::textEdited, this, [this] { AtToolkitEdge([this] { SendCommandToParent(this, CBN_EDITCHANGE); }); });
    }
    connect(this, &QComboBox::activated, this, [this] { AtToolkitEdge([this] { SendCommandToParent(this, CBN_SELCHANGE); }); });
}

int ComboWidget::ClosedHeight() const
{
    // The style's box around one line of the font: the toolkit's own hint has a floor of its
    // own that makes a small font's box taller than the line needs.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, fontMetrics().height()), this).height();
}

void ComboWidget::SetTemplateRect(const QRect& rect)
{
    const int closed = ClosedHeight();
    setGeometry(rect.x(), rect.y(), rect.width(), closed);
    // A rectangle with no room for one entry below the box leaves the list the toolkit's height.
    const int list = rect.height() - closed;
    m_listHeight = list >= fontMetrics().height() ? list : 0;
}

void ComboWidget::showPopup()
{
    m_droppedDown = true;
    SendCommandToParent(this, CBN_DROPDOWN);
    QComboBox::showPopup();
    // The list hangs below the closed box, as tall as the rest of the template's rectangle.
    if (QWidget* list = view()->window(); list != window() && m_listHeight > 0)
        list->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(list->width(), m_listHeight)));
}

void ComboWidget::hidePopup()
{
    QComboBox::hidePopup();
    m_droppedDown = false;
    SendCommandToParent(this, CBN_CLOSEUP);
}

ComboWidget* CComboBox::Combo() const { return dynamic_cast<ComboWidget*>(m_hWnd); }

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    auto* combo = new ComboWidget((style & CBS_DROPDOWNLIST) == CBS_DROPDOWN, (style & CBS_SORT) != 0,
                                  parent ? parent->m_hWnd : nullptr);
    SetControlId(combo, static_cast<int>(id));
    combo->SetTemplateRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    if (!AttachCreated(combo)) {
        delete combo;
        return FALSE;
    }
    m_style = style;
    combo->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

int CComboBox::AddString(LPCSTR text)
{
    ComboWidget* combo = Combo();
    if (!combo) return CB_ERR;
    const QString item = Text(text);
    int index = combo->count();
    if (combo->IsSorted()) {
        index = 0;
        while (index < combo->count() && QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) <= 0) ++index;
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, LPCSTR text)
{
    ComboWidget* combo = Combo();
    if (!combo || index > combo->count()) return CB_ERR;
    if (index < 0) index = combo->count();
    KeepingNoSelection(*combo, [&] { combo->insertItem(index, Text(text)); });
    return index;
}

int CComboBox::DeleteString(UINT index)
{
    ComboWidget* combo = Combo();
    if (!combo || static_cast<int>(index) >= combo->count()) return CB_ERR;
    const int position = static_cast<int>(index);
    if (position == combo->currentIndex()) {
        // The chosen entry goes, and nothing is chosen in its place; the edit field keeps its text.
        const QString editText = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->removeItem(position);
        if (combo->isEditable()) combo->setEditText(editText);
    } else {
        KeepingNoSelection(*combo, [&] { combo->removeItem(position); });
    }
    return combo->count();
}

int CComboBox::GetCount() const { return Combo() ? Combo()->count() : 0; }

int CComboBox::GetCurSel() const { return Combo() ? Combo()->currentIndex() : CB_ERR; }

int CComboBox::SetCurSel(int index)
{
    ComboWidget* combo = Combo();
    if (!combo || index >= combo->count()) return CB_ERR;
    combo->setCurrentIndex(index < 0 ? -1 : index);
    return index < 0 ? CB_ERR : index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    text = Combo() ? CString(Combo()->itemText(index).toStdString()) : CString();
}

int CComboBox::FindStringExact(int startAfter, LPCSTR text) const
{
    if (!Combo()) return CB_ERR;
    const QString wanted = Text(text);
    return FindFrom(*Combo(), startAfter,
                    [&](const QString& entry) { return QString::compare(entry, wanted, Qt::CaseInsensitive) == 0; });
}

int CComboBox::SelectString(int startAfter, LPCSTR text)
{
    if (!Combo()) return CB_ERR;
    const QString prefix = Text(text);
    const int index =
        FindFrom(*Combo(), startAfter, [&](const QString& entry) { return entry.startsWith(prefix, Qt::CaseInsensitive); });
    if (index != CB_ERR) Combo()->setCurrentIndex(index);
    return index;
}

void CComboBox::ResetContent()
{
    ComboWidget* combo = Combo();
    if (!combo) return;
    combo->clear();
    if (combo->isEditable()) combo->setEditText(QString());
}

BOOL CComboBox::GetDroppedState() const { return Combo() && Combo()->IsDroppedDown(); }

void CComboBox::ShowDropDown(BOOL show)
{
    if (!Combo()) return;
    if (show) Combo()->showPopup();
    else Combo()->hidePopup();
}
