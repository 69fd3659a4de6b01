#pragma once
// Work that waits for the end of the user action that asked for it. An action is one event the
// application delivers (a click, a key, a menu command, a posted message) or a dialog's
// initialisation; its waiting work runs when it ends, and also just before a nested modal run
// (a box, a dialog) begins, so the user never sees a box or a dialog with that work undone.
// Work asked for outside any action runs at once.

// Marks one action for as long as it lives; actions inside it belong to it.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};

// A modal run begins a level of actions of its own: the waiting work runs first, and events
// delivered inside the run are actions of their own.
class ActionLevel {
public:
    ActionLevel();
    ~ActionLevel();
    ActionLevel(const ActionLevel&) = delete;
    ActionLevel& operator=(const ActionLevel&) = delete;

private:
    int m_outerDepth;
};

using ActionEndWork = void (*)();

bool InAction();
// Runs `work` when the action ends; asking twice in one action runs it once. Outside any action
// it runs at once.
void AtActionEnd(ActionEndWork work);
// Runs the waiting work now, in the order it was asked for.
void RunActionEndWork();
