#pragma once
// The control id of each widget that has one; 0 for every other widget.

class QWidget;

int ControlIdOf(const QWidget* widget);
void SetControlId(QWidget* widget, int id);
