// The writer's thread: one job at a time, oldest first.
#include "view/recovery_writer.h"

#include <utility>

// The idle event starts signalled, so a Flush before the first job returns TRUE at once. No thread
// runs until Post needs one.
CRecoveryWriter::CRecoveryWriter(const std::string& strFolder)
    : m_folder(strFolder),
      m_hWork(::CreateEventA(NULL, FALSE, FALSE, NULL)),
      m_hIdle(::CreateEventA(NULL, TRUE, TRUE, NULL)),
      m_hThread(NULL),
      m_bStop(false),
      m_bFailed(false),
      m_dwFailedError(0) {
    ::InitializeCriticalSection(&m_cs);
}

CRecoveryWriter::~CRecoveryWriter() {
    if (m_hThread) {
        // Set before the event: a thread woken with the flag still false would go back to waiting,
        // and the wait for its end here would never return.
        m_bStop = true;
        ::SetEvent(m_hWork);
        ::WaitForSingleObject(m_hThread, INFINITE);
        ::CloseHandle(m_hThread);
    }
    ::CloseHandle(m_hWork);
    ::CloseHandle(m_hIdle);
    ::DeleteCriticalSection(&m_cs);
}

void CRecoveryWriter::Write(RecoveryCopy&& copy) {
    Job job = {false, std::move(copy)};
    Post(std::move(job));
}

void CRecoveryWriter::Remove(const std::string& strKey) {
    Job job = {true, RecoveryCopy()};
    job.copy.strKey = strKey;
    Post(std::move(job));
}

// The caller holds m_cs. Removals stay queued, and a job the thread has already taken is not
// affected.
void CRecoveryWriter::DropWaiting(const std::string& strKey) {
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (!it->bRemove && it->copy.strKey == strKey)
            it = m_jobs.erase(it);
        else
            ++it;
    }
}

void CRecoveryWriter::Post(Job&& job) {
    {
        // Queueing and clearing the idle event are one step under the lock, so the thread cannot
        // report idle between them and a Flush that follows waits for this job.
        CLock lock(m_cs);
        DropWaiting(job.copy.strKey);
        m_jobs.push_back(std::move(job));
        ::ResetEvent(m_hIdle);
        if (!m_hThread)
            m_hThread = ::CreateThread(NULL, 0, ThreadMain, this, 0, NULL);
        if (!m_hThread) {
            // No thread to be had: the job is done here, late rather than never.
            Job mine = std::move(m_jobs.back());
            m_jobs.pop_back();
            // Runs with m_cs held; Do may enter it again to note a failure, which a critical
            // section allows its own thread.
            Do(mine);
            if (m_jobs.empty())
                ::SetEvent(m_hIdle);
            return;
        }
    }
    ::SetEvent(m_hWork);
}

BOOL CRecoveryWriter::Flush(DWORD dwMilliseconds) {
    return ::WaitForSingleObject(m_hIdle, dwMilliseconds) == WAIT_OBJECT_0;
}

BOOL CRecoveryWriter::TakeFailure(std::string& strKey, DWORD& dwError) {
    CLock lock(m_cs);
    if (!m_bFailed)
        return FALSE;
    m_bFailed = false;
    strKey = m_strFailedKey;
    dwError = m_dwFailedError;
    return TRUE;
}

DWORD WINAPI CRecoveryWriter::ThreadMain(LPVOID pParam) {
    static_cast<CRecoveryWriter*>(pParam)->Run();
    return 0;
}

void CRecoveryWriter::Run() {
    for (;;) {
        ::WaitForSingleObject(m_hWork, INFINITE);
        // Several posts can merge into one signal of the auto-reset event, so each wake empties
        // the whole queue.
        for (;;) {
            Job job;
            {
                CLock lock(m_cs);
                if (m_jobs.empty()) {
                    ::SetEvent(m_hIdle);
                    // Asked to stop after its last job was posted: that job has been done.
                    if (m_bStop)
                        return;
                    break;
                }
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            // Outside the lock, so that Post does not wait for the disk.
            Do(job);
        }
    }
}

void CRecoveryWriter::Do(const Job& job) {
    if (job.bRemove) {
        m_folder.Remove(job.copy.strKey);
        return;
    }
    DWORD dwError = 0;
    if (m_folder.Write(job.copy, &dwError))
        return;
    CLock lock(m_cs);
    // One failure is kept: a later one replaces it if TakeFailure has not fetched it yet.
    m_bFailed = true;
    m_strFailedKey = job.copy.strKey;
    m_dwFailedError = dwError;
}
