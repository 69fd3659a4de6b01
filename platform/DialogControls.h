#pragma once
// The controls of a dialog template as widgets, each reporting its commands to its parent.

#include "Resources.h"
#include "WinMessages.h"

// Sends WM_COMMAND with the control's id and `code` to the control's parent window.
void SendCommandToParent(QWidget* control, UINT code);
// An edit reports its changes as EN_CHANGE.
void ReportEditChanges(class QLineEdit* edit);
// Null for a kind the layer does not know.
QWidget* CreateTemplateControl(const ControlTemplate& control, QWidget* dialog);
