#pragma once
// The notice of a routine that caught an exception at its edge: "runtime error in X() ".

// Shows the notice for `routine` (its name without parentheses), OK only.
void ReportRuntimeError(const char* routine);
