/*
 * Builds the Qt widget for a control of a dialog template and turns what the user does with it
 * into WM_COMMAND messages. CreateTemplateControl picks the widget by the template's kind,
 * connects its signal where it has one to report here, then gives it id, place, visibility and
 * enabled state. The connected signals pass through AtToolkitEdge into SendCommandToParent, which
 * finds the receiver when the signal fires.
 */
#include "DialogControls.h"

#include "ComboBox.h"
#include "ControlIds.h"
#include "Font.h"
#include "ListView.h"
#include "TreeCtrl.h"
#include "ToolkitEdge.h"
#include "Wnd.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void SendCommandToParent(QWidget* control, UINT code)
{
    HWND parent = GetParent(control);
    if (!parent) return;
    const int id = CWnd::FromHandle(control)->GetDlgCtrlID();
    // The low word is the id and the high word the code: a click (BN_CLICKED, 0) on control 1177
    // arrives with wParam 1177.
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), reinterpret_cast<LPARAM>(control));
}

void ReportEditChanges(QLineEdit* edit)
{
    // textEdited fires for the user's typing but not for setText, so text set by the program sends
    // no EN_CHANGE.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { AtToolkitEdge([edit] { SendCommandToParent(edit, EN_CHANGE); }); });
}

QWidget* CreateTemplateControl(const ControlTemplate& control, QWidget* dialog)
{
    const QString text = QString::fromStdString(control.text.str());
    QWidget* widget = nullptr;
    ComboWidget* combo = nullptr;
    if (control.kind == "button" || control.kind == "picturebutton") {
        auto* button = new QPushButton(text, dialog);
        button->setAutoDefault(false);
        button->setDefault(control.HasStyle("BS_DEFPUSHBUTTON"));
        QObject::connect(button, &QPushButton::clicked, button, [button] { AtToolkitEdge([button] { SendCommandToParent(button, BN_CLICKED); }); });
        widget = button;
    } else if (control.kind == "checkbox") {
        auto* box = new QCheckBox(text, dialog);
        QObject::connect(box, &QCheckBox::clicked, box, [box] { AtToolkitEdge([box] { SendCommandToParent(box, BN_CLICKED); }); });
        widget = box;
    } else if (control.kind == "edit") {
        auto* edit = new QLineEdit(text, dialog);
        ReportEditChanges(edit);
        widget = edit;
    } else if (control.kind == "combobox" || control.kind == "droplist") {
        combo = new ComboWidget(control.kind == "combobox", control.HasStyle("CBS_SORT"), dialog);
        widget = combo;
    } else if (control.kind == "listview") {
        widget = new ListView(dialog);
    } else if (control.kind == "groupbox") {
        widget = new QGroupBox(text, dialog);
    } else if (control.kind == "tree") {
        widget = CreateTreeWidget(dialog, TreeStyleOf(control));
    } else if (control.kind == "static") {
        auto* label = new QLabel(text, dialog);
        if (control.wordWrap) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        widget = label;
    }
    // An unknown kind leaves before an id or a rectangle is applied.
    if (!widget) return nullptr;
    SetControlId(widget, control.id);
    const QRect rect(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y), DialogUnitsToPixelsX(control.width),
                     DialogUnitsToPixelsY(control.height));
    // A combo box takes the template rectangle through its own method instead of using it directly
    // as its geometry.
    if (combo) combo->SetTemplateRect(rect);
    else widget->setGeometry(rect);
    widget->setVisible(control.visible);
    widget->setEnabled(!control.disabled);
    return widget;
}
