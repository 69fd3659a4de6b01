#pragma once
// The toolkit application the window layer needs: every key and mouse event is offered to
// PreTranslateMessage before the toolkit acts on it, and the thread's message hooks see each
// input and focus event after its widget has handled it. Each event is one user action (see
// ActionEnd.h). An error that ends an event handler stops at the edge (ToolkitEdge.h). The C
// library's numbers keep the point whatever the user's locale. Every window is drawn in the
// dialog font (see Font.h).

#include <QApplication>

class AfxApplication : public QApplication {
public:
    AfxApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool Deliver(QObject* receiver, QEvent* event);
};
