/*
 * Routes errors caught at the toolkit's edge to the innermost live run. Runs form a chain through
 * m_outer, so they must be destroyed in reverse order of construction.
 */
#include "ToolkitEdge.h"

#include <cstdio>

namespace {

ErrorTakingRun* g_innermost = nullptr;

void WriteToStderr(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "cofrin: a handler ended in an error: %s\n", caught.what());
    } catch (...) {
        std::fprintf(stderr, "cofrin: a handler ended in an unknown error\n");
    }
}

} // namespace

ErrorTakingRun::ErrorTakingRun(std::function<void()> end) : m_end(std::move(end)), m_outer(g_innermost)
{
    g_innermost = this;
}

ErrorTakingRun::~ErrorTakingRun() { g_innermost = m_outer; }

void HandOverError(std::exception_ptr error) noexcept
{
    ErrorTakingRun* run = g_innermost;
    if (!run || run->m_error) {
        WriteToStderr(error);
        return;
    }
    // Stored before the end is called: an error thrown by m_end comes back here and goes to
    // stderr.
    run->m_error = std::move(error);
    AtToolkitEdge(run->m_end);
}
