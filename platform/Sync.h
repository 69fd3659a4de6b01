/*
 * Pairs a recursive lock with a guard that releases it on leaving scope. The guard locks at
 * construction only on request, otherwise through Lock(), and the section must outlive it.
 */
#pragma once
// A critical section the one thread may enter again while it holds it.

#include "WinTypes.h"

#include <mutex>

class CCriticalSection {
public:
    BOOL Lock() { m_mutex.lock(); return TRUE; }
    BOOL Unlock() { m_mutex.unlock(); return TRUE; }

private:
    std::recursive_mutex m_mutex;
};

class CSingleLock {
public:
    explicit CSingleLock(CCriticalSection* section, BOOL initialLock = FALSE) : m_pSection(section)
    {
        if (initialLock) Lock();
    }
    ~CSingleLock() { Unlock(); }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock()
    {
        // A guard holds at most one level of the lock, so repeated calls need no matching unlocks.
        if (!m_bLocked) m_bLocked = m_pSection->Lock();
        return m_bLocked;
    }
    BOOL Unlock()
    {
        if (m_bLocked) m_bLocked = !m_pSection->Unlock();
        return !m_bLocked;
    }
    BOOL IsLocked() const { return m_bLocked; }

private:
    CCriticalSection* m_pSection;
    BOOL m_bLocked = FALSE;
};
