#pragma once
// A lock that keeps a file to one holder at a time, among programs and within one. The system
// gives it up when its holder ends, however it ends, so a lock file left by a program that is no
// longer running is simply taken over.

#include "CString.h"

enum class FileLockState {
    Locked, // this lock holds it
    InUse,  // another holder has it
    Failed, // the file cannot be made or locked
};

class FileLock {
public:
    // Makes the file when it is missing and tries once to lock it.
    explicit FileLock(const CString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    FileLockState State() const { return m_state; }
    // Why the lock failed, for the user; empty otherwise.
    const CString& Reason() const { return m_reason; }

private:
    int m_fd = -1;
    FileLockState m_state = FileLockState::Failed;
    CString m_reason;
};
