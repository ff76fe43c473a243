// Writes and removes recovery copies on a thread of its own, in the order asked: a
// copy of a large module takes its time to reach the disk, and typing must not wait
// for it. A write asked while an older one of the same module still waits replaces
// it; a removal drops the writes of the module that wait, so no copy outlives the
// removal asked after it.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <string>

#include "view/recovery_copy.h"

class CRecoveryWriter {
public:
    explicit CRecoveryWriter(const std::string& strFolder);
    // Does what was asked and then stops the thread. At the process's end the system has
    // ended the thread already, which may have held the lock: it is not taken here.
    ~CRecoveryWriter();
    CRecoveryWriter(const CRecoveryWriter&) = delete;
    CRecoveryWriter& operator=(const CRecoveryWriter&) = delete;

    const CRecoveryFolder& Folder() const { return m_folder; }

    void Write(RecoveryCopy&& copy);
    void Remove(const std::string& strKey);
    // Waits until what was asked so far is done; FALSE on the time-out.
    BOOL Flush(DWORD dwMilliseconds);

    // The module and the system's error code of the last write that failed, once:
    // FALSE when none failed since the last call.
    BOOL TakeFailure(std::string& strKey, DWORD& dwError);

private:
    struct Job {
        bool bRemove;
        RecoveryCopy copy;
    };
    class CLock {
    public:
        explicit CLock(CRITICAL_SECTION& cs) : m_cs(cs) { ::EnterCriticalSection(&m_cs); }
        ~CLock() { ::LeaveCriticalSection(&m_cs); }

    private:
        CRITICAL_SECTION& m_cs;
    };

    void Post(Job&& job);
    void DropWaiting(const std::string& strKey);
    static DWORD WINAPI ThreadMain(LPVOID pParam);
    void Run();
    void Do(const Job& job);

    CRecoveryFolder m_folder;
    CRITICAL_SECTION m_cs;
    HANDLE m_hWork;    // auto-reset: jobs are waiting
    HANDLE m_hIdle;    // manual-reset: nothing waits and nothing is being done
    HANDLE m_hThread;
    std::atomic<bool> m_bStop;
    std::deque<Job> m_jobs;
    bool m_bFailed;
    std::string m_strFailedKey;
    DWORD m_dwFailedError;
};
