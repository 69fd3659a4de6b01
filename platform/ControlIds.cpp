#include "ControlIds.h"

#include <QWidget>

#include <unordered_map>

namespace {

// Looked up for every notification a control sends, so kept out of the widgets' properties.
std::unordered_map<const QWidget*, int> g_controlIds;

} // namespace

int ControlIdOf(const QWidget* widget)
{
    const auto found = g_controlIds.find(widget);
    return found == g_controlIds.end() ? 0 : found->second;
}

void SetControlId(QWidget* widget, int id)
{
    if (!g_controlIds.count(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { g_controlIds.erase(widget); });
    g_controlIds[widget] = id;
}
