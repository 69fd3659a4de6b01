#pragma once
// A program that took a file lock and ended without giving it up: it leaves the lock file behind.

#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

inline void LeaveLockOfAnEndedProgram(const CString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const FileLock lock(path);
        ::_exit(lock.State() == FileLockState::Locked ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ended program did not hold the lock";
    ASSERT_EQ(::access(path.GetString(), F_OK), 0) << "the ended program left no lock file";
}
