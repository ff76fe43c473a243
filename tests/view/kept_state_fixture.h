// Views over a configuration folder of their own, with the modules' kept state on: the
// state file is this folder's VexiloState.dat; the folder and the files a test left in
// it go after each test.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "sync_fixture.h"
#include "view/kept_states.h"

class KeptStateFixture : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        m_strFolder = std::string(szTemp) + "vexilo_kept_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(m_strFolder.c_str(), NULL);
        m_strSettingsPath = g_strSettingsPath;
        g_strSettingsPath = (m_strFolder + "Vexilo.ini").c_str();
        Settings().KeepModuleState = TRUE;
    }
    void TearDown() override {
        SyncFixture::TearDown();
        g_strSettingsPath = m_strSettingsPath;
        WIN32_FIND_DATAA found;
        HANDLE hFind = FindFirstFileA((m_strFolder + "*").c_str(), &found);
        for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore; bMore = FindNextFileA(hFind, &found)) {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((m_strFolder + found.cFileName).c_str());
        }
        if (hFind != INVALID_HANDLE_VALUE)
            FindClose(hFind);
        RemoveDirectoryA(m_strFolder.c_str());
    }

    std::string StatePath() const { return m_strFolder + "VexiloState.dat"; }
    std::string StateFile() const {
        std::ifstream in(StatePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteStateFile(const std::string &bytes) const {
        std::ofstream(StatePath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string m_strFolder;
    CString m_strSettingsPath;
};
