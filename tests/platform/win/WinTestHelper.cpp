// The second process of the cross-process tests. Commands:
//   regwrite <name> <count>       sets <name>0 .. <name><count-1> under HKCU\Software\Test
//   regloop                       sets HKCU\Software\Test "Counter" to 1, 2, 3, ... until killed
//   mutexhold <mutex> <event>     owns the named mutex, signals the named event, exits without releasing
//   mapwrite <mapping> <text>     writes the text into the named mapping and signals "<mapping>.done"
//   eventset <event>              signals the named event
//   mapleave <mapping>            makes the named mapping and ends at once without closing it, as a
//                                 crashed program does
//   replace <path> <MB> <generation>  replaces the file with <MB> megabytes of the generation's
//                                 pattern (ReplacePattern), flushed as written, as a workspace save is
//   firsttick                     reads the clock for the first time in the process: 0 when the
//                                 reading is below one second
#include "win/Clock.h"
#include "win/FileReplacement.h"
#include "ReplacePattern.h"
#include "win/Windows.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

int RegWrite(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr) != ERROR_SUCCESS)
            return 2;
        DWORD value = static_cast<DWORD>(i);
        std::string name = prefix + std::to_string(i);
        LONG status =
            RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            return 3;
    }
    return 0;
}

int RegLoop() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return 2;
    for (DWORD counter = 1;; ++counter) {
        // A large value makes each write take long enough for a kill to land inside one.
        std::string filler(64 * 1024, static_cast<char>('a' + counter % 26));
        RegSetValueEx(key, "Filler", 0, REG_BINARY, reinterpret_cast<const BYTE*>(filler.data()),
                      static_cast<DWORD>(filler.size()));
        RegSetValueEx(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&counter), sizeof counter);
    }
}

int MutexHold(const char* mutexName, const char* eventName) {
    HANDLE mutex = CreateMutex(nullptr, FALSE, mutexName);
    HANDLE event = OpenEvent(EVENT_ALL_ACCESS, FALSE, eventName);
    if (mutex == nullptr || event == nullptr || WaitForSingleObject(mutex, 5000) != WAIT_OBJECT_0)
        return 2;
    SetEvent(event);
    CloseHandle(event);
    CloseHandle(mutex); // closing does not release: the process ends owning the mutex
    return 0;
}

int MapWrite(const char* mappingName, const char* text) {
    HANDLE mapping = OpenFileMapping(FILE_MAP_ALL_ACCESS, FALSE, mappingName);
    if (mapping == nullptr)
        return 2;
    void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (view == nullptr)
        return 3;
    std::memcpy(view, text, std::strlen(text) + 1);
    UnmapViewOfFile(view);
    HANDLE done = OpenEvent(EVENT_ALL_ACCESS, FALSE, (std::string(mappingName) + ".done").c_str());
    if (done == nullptr)
        return 4;
    SetEvent(done);
    CloseHandle(done);
    CloseHandle(mapping);
    return 0;
}

int EventSet(const char* eventName) {
    HANDLE event = OpenEvent(EVENT_ALL_ACCESS, FALSE, eventName);
    bool set = event != nullptr && SetEvent(event);
    if (event != nullptr)
        CloseHandle(event);
    return set ? 0 : 2;
}

int MapLeave(const char* mappingName) {
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, mappingName);
    ::_exit(mapping != nullptr ? 0 : 2);
}

int Replace(const char* path, int megabytes, int generation) {
    win::FileReplacement replacement(path, win::ReplaceMode::KeepExisting);
    replacement.SyncWhileWriting();
    for (int piece = 0; piece <= megabytes; ++piece)
        replacement.Write(ReplacePattern::Piece(generation, piece));
    return replacement.Commit() ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "regwrite" && argc == 4)
        return RegWrite(argv[2], std::atoi(argv[3]));
    if (command == "regloop")
        return RegLoop();
    if (command == "mutexhold" && argc == 4)
        return MutexHold(argv[2], argv[3]);
    if (command == "mapwrite" && argc == 4)
        return MapWrite(argv[2], argv[3]);
    if (command == "eventset" && argc == 3)
        return EventSet(argv[2]);
    if (command == "mapleave" && argc == 3)
        return MapLeave(argv[2]);
    if (command == "replace" && argc == 5)
        return Replace(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "firsttick")
        return win::Clock::TickCount64() < 1000 ? 0 : 4;
    return 1;
}
