#include "app/core/CVARDOProcessDiagnostic.h"

#include "afx/CString.h"
#include "app/core/Guard.h"
#include "win/Process.h"
#include "win/Synch.h"
#include "win/ToolHelp.h"

#include <algorithm>

bool CVARDOProcessDiagnostic::GetProcessIDs(const char* name, std::vector<DWORD>& ids) {
    return vardo::Guarded("CVARDOProcessDiagnostic::GetProcessIDs", false, [&] {
        ids.clear();
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE)
            return false;
        const CString wanted = CString(name != nullptr ? name : "").Left(MAX_PATH);
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
            if (wanted.CompareNoCase(entry.szExeFile) == 0)
                ids.push_back(entry.th32ProcessID);
        }
        CloseHandle(snapshot);
        return true;
    });
}

bool CVARDOProcessDiagnostic::IsInProcess(const char* name) {
    return vardo::Guarded("CVARDOProcessDiagnostic::IsInProcess", false, [&] {
        std::vector<DWORD> ids;
        return GetProcessIDs(name, ids) && !ids.empty();
    });
}

bool CVARDOProcessDiagnostic::IsInProcessWithId(const char* name, DWORD id) {
    return vardo::Guarded("CVARDOProcessDiagnostic::IsInProcessWithId", false, [&] {
        std::vector<DWORD> ids;
        return GetProcessIDs(name, ids) && std::find(ids.begin(), ids.end(), id) != ids.end();
    });
}

bool CVARDOProcessDiagnostic::TerminatedAllProcessesWithName(const char* name) {
    return vardo::Guarded("CVARDOProcessDiagnostic::TerminatedAllProcessesWithName", false, [&] {
        std::vector<DWORD> ids;
        if (!GetProcessIDs(name, ids))
            return false; // the processes could not be listed, so none was ended
        for (DWORD id : ids) {
            const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, TRUE, id);
            if (process == nullptr)
                continue;
            DWORD code = 0;
            const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
            const bool ended = !running || TerminateProcess(process, STILL_ACTIVE);
            CloseHandle(process);
            if (!ended) {
                vardo::LogFailure(
                    "CVARDOProcessDiagnostic::TerminatedAllProcessesWithName - Failed to terminate process");
                return false;
            }
        }
        return true;
    });
}
