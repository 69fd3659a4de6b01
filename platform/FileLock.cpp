/*
 * Holds an exclusive flock on a file from construction until the destructor closes the descriptor.
 */
#include "FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const CString& path)
{
    m_fd = ::open(path.GetString(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = FileLockState::Locked;
        return;
    }
    // errno must be read before close, which may overwrite it.
    if (m_fd >= 0 && errno == EWOULDBLOCK) m_state = FileLockState::InUse;
    else m_reason = std::strerror(errno);
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

FileLock::~FileLock()
{
    if (m_fd >= 0) ::close(m_fd);
}
