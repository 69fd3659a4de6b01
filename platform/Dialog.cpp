/*
 * Builds a dialog's window from its template, runs it modally and carries data between its
 * controls and members. CreateForModalRun makes the window and calls OnInitDialog, RunModalLoop
 * waits until EndDialog closes it, and EndModalRun destroys it and rethrows an error kept from the
 * run. Enter, Escape and the close box become WM_COMMAND messages, and OnCommand leads IDOK and
 * IDCANCEL to OnOK and OnCancel. m_bEnded and m_nResult carry the outcome from EndDialog to the
 * loop.
 */
#include "Dialog.h"

#include "ActionEnd.h"
#include "ControlIds.h"
#include "DialogControls.h"
#include "DialogDrag.h"
#include "Font.h"
#include "Menu.h"
#include "MessageBox.h"
#include "MessageQueue.h"
#include "Resources.h"
#include "Seam.h"
#include "ToolkitEdge.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>

#include <utility>
#include <vector>

namespace {

// The window of a dialog: Enter presses its default button (IDOK when it has none), Escape and
// the close box become IDCANCEL, and the controls that follow the dialog's size keep their
// distance to its right and bottom edge.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, int defaultId) : QDialog(parent), m_defaultId(defaultId) {}

    // Margins come from the present sizes, so the dialog must already have its template's size. In
    // a dialog 200 wide, a control whose right edge is 189 gets 11, and at 300 wide that edge
    // moves to 289.
    void AddStretching(QWidget* control)
    {
        m_stretching.push_back(control);
        m_margins.push_back(QSize(width() - control->geometry().right(), height() - control->geometry().bottom()));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) AtToolkitEdge([this] { PressDefaultButton(); });
        else if (event->key() == Qt::Key_Escape) AtToolkitEdge([this] { Command(IDCANCEL); });
        else QDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Refused, so the toolkit does not close the window itself; it closes when the handling of
        // IDCANCEL ends the dialog.
        event->ignore();
        AtToolkitEdge([this] { Command(IDCANCEL); });
    }
    void resizeEvent(QResizeEvent* event) override
    {
        for (size_t i = 0; i < m_stretching.size(); ++i) {
            QRect geometry = m_stretching[i]->geometry();
            geometry.setRight(width() - m_margins[i].width());
            geometry.setBottom(height() - m_margins[i].height());
            m_stretching[i]->setGeometry(geometry);
        }
        QDialog::resizeEvent(event);
    }

private:
    void Command(int id, QWidget* control = nullptr)
    {
        SendMessage(this, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
    }
    void PressDefaultButton()
    {
        QWidget* button = nullptr;
        for (QWidget* child : findChildren<QWidget*>()) {
            if (ControlIdOf(child) == m_defaultId) button = child;
        }
        // A disabled default button swallows Enter; when no control has the id, the command goes
        // out without one.
        if (!button || button->isEnabled()) Command(m_defaultId, button);
    }

    int m_defaultId;

    // Entry i of this list belongs to entry i of m_margins.
    std::vector<QWidget*> m_stretching;
    std::vector<QSize> m_margins;
};

} // namespace

void ShowDlgItems(const CWnd& dialog, std::initializer_list<int> ids, int nCmdShow)
{
    for (const int id : ids) {
        if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(nCmdShow);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // UpdateData can run many times: once a pass has attached the control, later ones leave it
    // alone.
    if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    CWnd* item = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!item) return;
    if (pDX->m_bSaveAndValidate) value = item->GetWindowText();
    else item->SetWindowText(value);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    ModalRun run;
    return Seam().RunModalDialog(*this);
}

BOOL CDialog::CreateForModalRun()
{
    const std::optional<DialogTemplate> layout = LoadDialogTemplate(static_cast<int>(m_nIDTemplate));
    // An object that still has a window is refused, so one dialog cannot be opened twice at once.
    if (!layout || m_hWnd) return FALSE;
    m_bEnded = FALSE;
    m_nResult = 0;
    int defaultId = IDOK;
    for (const ControlTemplate& control : layout->controls) {
        if (control.HasStyle("BS_DEFPUSHBUTTON")) defaultId = control.id;
    }
    auto* widget = new DialogWidget(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, defaultId);
    widget->setWindowTitle(QString::fromStdString(layout->caption.str()));
    if (layout->popup) widget->setWindowFlag(Qt::FramelessWindowHint);
    // Sized before the controls are made, as AddStretching measures their margins against it.
    widget->resize(DialogUnitsToPixelsX(layout->width), DialogUnitsToPixelsY(layout->height));
    for (const ControlTemplate& control : layout->controls) {
        QWidget* created = CreateTemplateControl(control, widget);
        if (created && control.stretch) widget->AddStretching(created);
    }
    AttachCreated(widget);
    if (layout->menu) AttachTemplateMenu(*this, layout->menu);
    EnableDialogDrag(widget, layout->drag);
    const ActionScope initialisation;
    try {
        OnInitDialog();
    } catch (...) {
        // A dialog that could not be initialised is never shown, and can be opened again.
        DestroyWindow();
        throw;
    }
    return TRUE;
}

int CDialog::RunModalLoop()
{
    auto* widget = dynamic_cast<QDialog*>(m_hWnd);
    // OnInitDialog may already have called EndDialog; exec() would show the window all the same,
    // so the stored result is returned at once.
    if (!widget || m_bEnded) return m_nResult;
    // The main window has no opener to hand an error to: it keeps running.
    if (this == AfxGetMainWnd()) {
        widget->exec();
        return m_nResult;
    }
    const ErrorTakingRun run([this] { EndDialog(IDCANCEL); });
    widget->exec();
    // Kept until EndModalRun, which destroys the window before it throws the error on.
    m_runError = run.Taken();
    return m_nResult;
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    rect->left = DialogUnitsToPixelsX(rect->left);
    rect->right = DialogUnitsToPixelsX(rect->right);
    rect->top = DialogUnitsToPixelsY(rect->top);
    rect->bottom = DialogUnitsToPixelsY(rect->bottom);
}

void CDialog::EndModalRun()
{
    DestroyWindow();
    // The exchange empties m_runError, so a later run of the same object does not throw an old
    // error.
    if (const std::exception_ptr error = std::exchange(m_runError, nullptr)) std::rethrow_exception(error);
}

void CDialog::EndDialog(int result)
{
    m_bEnded = TRUE;
    // Stored before done(), as RunModalLoop returns m_nResult and ignores what exec() gives.
    m_nResult = result;
    if (auto* widget = dynamic_cast<QDialog*>(m_hWnd)) widget->done(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    // FALSE fills the controls from the members; OnOK goes the other way before it closes, and
    // OnCancel closes without an exchange.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, so a command it handles does not reach OnOK or OnCancel from
    // here.
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    if (HIWORD(wParam) != BN_CLICKED) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}
