// The lock that keeps a file to one holder: free, held, given up, and left by a program that ended.

#include "platform/FileLock.h"
#include "tests/EndedLockHolder.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct LockCase {
    const char* name;
    // What happened to the lock file before the lock is tried; returns what must stay alive meanwhile.
    std::function<std::shared_ptr<FileLock>(const CString& path)> before;
    FileLockState state;
    // Empty unless the lock failed; a lock that is in use gives no reason.
    const char* reason;
};
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class FileLockTable : public ::testing::TestWithParam<LockCase> {};

TEST_P(FileLockTable, IsTakenOnlyWhenNoLivingHolderHasIt)
{
    TempFolder folder;
    const CString path = (folder.path() / ".lock").string();
    // Kept in a named variable so that a lock returned by the case is still held while the next
    // line tries for the same file.
    const std::shared_ptr<FileLock> other = GetParam().before(path);
    const FileLock lock(path);
    EXPECT_EQ(lock.State(), GetParam().state);
    EXPECT_EQ(lock.Reason(), GetParam().reason);
}

std::shared_ptr<FileLock> Nothing(const CString&) { return nullptr; }

std::shared_ptr<FileLock> HeldByAnother(const CString& path) { return std::make_shared<FileLock>(path); }

// The inner block destroys the lock before the function returns, so the path has been released by
// the time the test tries it.
std::shared_ptr<FileLock> HeldAndGivenUp(const CString& path)
{
    { const FileLock held(path); }
    return nullptr;
}

std::shared_ptr<FileLock> LeftByAnEndedProgram(const CString& path)
{
    LeaveLockOfAnEndedProgram(path);
    return nullptr;
}

// Removes the folder that should hold the lock file, so the file cannot be created and the
// system's own error text becomes the reason.
std::shared_ptr<FileLock> FolderGone(const CString& path)
{
    const std::filesystem::path folder = std::filesystem::path(path.str()).parent_path();
    std::filesystem::remove_all(folder);
    return nullptr;
}

// Two locks in one process must also exclude each other, which fcntl record locks alone would not
// do because they belong to the whole process. A lock file whose program has ended must not block
// a new holder.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileLockTable,
    ::testing::Values(LockCase{"NoLockFile", Nothing, FileLockState::Locked, ""},
                      LockCase{"HeldByAnotherLockOfThisProgram", HeldByAnother, FileLockState::InUse, ""},
                      LockCase{"GivenUpByItsHolder", HeldAndGivenUp, FileLockState::Locked, ""},
                      LockCase{"LeftByAProgramThatEnded", LeftByAnEndedProgram, FileLockState::Locked, ""},
                      LockCase{"FolderMissing", FolderGone, FileLockState::Failed, "No such file or directory"}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

} // namespace
