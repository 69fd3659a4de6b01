#pragma once
// Where the toolkit calls into the program (a slot, an event filter, an event, a queued call) no
// error may unwind through the toolkit. An error stopped there ends the innermost modal run that
// takes errors, which throws it again to the code that opened the dialog once its loop has
// returned; with no such run it is written to stderr and the program goes on.

#include <exception>
#include <functional>

// Hands an error stopped at the edge to the innermost run that takes errors.
void HandOverError(std::exception_ptr error) noexcept;

// Runs `handler` at the edge.
template <class Handler>
void AtToolkitEdge(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        HandOverError(std::current_exception());
    }
}

// A modal run that takes the errors of the handlers run inside it, for as long as it lives. The
// first error ends the run with `end`; later ones go to stderr.
class ErrorTakingRun {
public:
    explicit ErrorTakingRun(std::function<void()> end);
    ~ErrorTakingRun();
    ErrorTakingRun(const ErrorTakingRun&) = delete;
    ErrorTakingRun& operator=(const ErrorTakingRun&) = delete;

    std::exception_ptr Taken() const { return m_error; }

private:
    friend void HandOverError(std::exception_ptr error) noexcept;

    std::function<void()> m_end;
    std::exception_ptr m_error;
    ErrorTakingRun* m_outer;
};
