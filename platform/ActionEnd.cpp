/*
 * Counts nested actions and holds their waiting work until the outermost one ends.
 */
#include "ActionEnd.h"

#include <algorithm>
#include <vector>

namespace {

int g_depth = 0;
std::vector<ActionEndWork> g_waiting;

} // namespace

ActionScope::ActionScope() { ++g_depth; }

ActionScope::~ActionScope()
{
    if (--g_depth == 0) RunActionEndWork();
}

ActionLevel::ActionLevel() : m_outerDepth(g_depth)
{
    RunActionEndWork();
    // Actions inside the modal run start from zero, so each ends with its own work done instead of
    // waiting for the outer action.
    g_depth = 0;
}

ActionLevel::~ActionLevel()
{
    RunActionEndWork();
    g_depth = m_outerDepth;
}

bool InAction() { return g_depth > 0; }

void AtActionEnd(ActionEndWork work)
{
    if (!InAction()) {
        work();
        return;
    }
    if (std::find(g_waiting.begin(), g_waiting.end(), work) == g_waiting.end()) g_waiting.push_back(work);
}

void RunActionEndWork()
{
    // Work may ask for more work; it runs in this same pass.
    while (!g_waiting.empty()) {
        const ActionEndWork work = g_waiting.front();
        // Removed before it runs, so work may ask for itself again.
        g_waiting.erase(g_waiting.begin());
        work();
    }
}
