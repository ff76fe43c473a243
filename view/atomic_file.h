// Files that are whole or absent, never half written: a write goes to a temporary file
// beside the target, reaches the disk, and then takes the target's place in one step.
// A process killed at any moment leaves the old file or the new one, and at worst a
// stray temporary file, which the next write of the same file replaces. Reading is
// bounded, so that a file grown by someone else does not take the memory with it.
#pragma once

#include <windows.h>

#include <string>

// Writes the bytes as the whole of the file at lpszPath (its folder must exist); FALSE,
// with the system's error code in *pdwError, when the file is left as it was.
BOOL WriteFileAtomically(LPCSTR lpszPath, const void* pData, size_t nSize, DWORD* pdwError = NULL);

// The temporary file a write of lpszPath goes through.
std::string AtomicTempPath(LPCSTR lpszPath);

enum ReadFileResult {
    rfRead,       // bytes hold the whole file
    rfMissing,    // there is no such file
    rfTooLarge,   // larger than the bound: nothing was read
    rfFailed      // it could not be read
};

// The whole file, when it holds at most nMaxSize bytes.
ReadFileResult ReadFileBounded(LPCSTR lpszPath, size_t nMaxSize, std::string& bytes);
