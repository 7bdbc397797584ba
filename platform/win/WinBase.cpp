#include "win/WinBase.h"

#include "win/CodePage.h"
#include "win/Clock.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

// The __atomic built-ins take the volatile pointers of the Win32 signatures as they are.
constexpr int kOrder = __ATOMIC_SEQ_CST;

} // namespace

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

LONG InterlockedIncrement(volatile LONG* target) {
    return __atomic_add_fetch(target, 1, kOrder);
}

LONG InterlockedDecrement(volatile LONG* target) {
    return __atomic_sub_fetch(target, 1, kOrder);
}

LONG InterlockedExchange(volatile LONG* target, LONG value) {
    return __atomic_exchange_n(target, value, kOrder);
}

LONG InterlockedExchangeAdd(volatile LONG* target, LONG value) {
    return __atomic_fetch_add(target, value, kOrder);
}

LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand) {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, kOrder, kOrder);
    return comparand; // holds the value found, whether or not it was replaced
}

void Sleep(DWORD milliseconds) {
    win::Clock::SleepMs(milliseconds);
}

DWORD GetTickCount() {
    return win::Clock::TickCount();
}

ULONGLONG GetTickCount64() {
    return win::Clock::TickCount64();
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const long long divisor = std::llabs(static_cast<long long>(denominator));
    const long long rounded = (std::llabs(product) + divisor / 2) / divisor;
    const long long result = negative ? -rounded : rounded;
    return result < INT_MIN || result > INT_MAX ? -1 : static_cast<int>(result);
}

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(::getpid());
}

namespace win {

DWORD CopyOut(const char* text, std::size_t length, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || length >= size)
        return static_cast<DWORD>(length + 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

std::string PosixPath(LPCSTR path) {
    std::string result = win::Cp1252ToUtf8(path != nullptr ? path : "");
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

} // namespace win

namespace {

DWORD CopyOutUtf8(const std::string& utf8, LPSTR buffer, DWORD size) {
    std::string text = win::Utf8ToCp1252(utf8);
    return win::CopyOut(text.data(), text.size(), buffer, size);
}

} // namespace

DWORD GetEnvironmentVariable(LPCSTR name, LPSTR buffer, DWORD size) {
    const char* value = name != nullptr ? std::getenv(win::Cp1252ToUtf8(name).c_str()) : nullptr;
    if (value == nullptr) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return CopyOutUtf8(value, buffer, size);
}

BOOL SetEnvironmentVariable(LPCSTR name, LPCSTR value) {
    if (name == nullptr || *name == '\0' || std::strchr(name, '=') != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string key = win::Cp1252ToUtf8(name);
    int result =
        value == nullptr ? ::unsetenv(key.c_str()) : ::setenv(key.c_str(), win::Cp1252ToUtf8(value).c_str(), 1);
    if (result != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

DWORD GetTempPath(DWORD size, LPSTR buffer) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = (folder != nullptr && *folder != '\0') ? folder : "/tmp";
    if (path.back() != '/')
        path += '/';
    return CopyOutUtf8(path, buffer, size);
}

DWORD GetCurrentDirectory(DWORD size, LPSTR buffer) {
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    std::string path = folder;
    std::free(folder);
    return CopyOutUtf8(path, buffer, size);
}

BOOL GetUserName(LPSTR buffer, LPDWORD size) {
    if (size == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    passwd record{};
    passwd* entry = nullptr;
    char text[4096];
    if (::getpwuid_r(::geteuid(), &record, text, sizeof text, &entry) != 0 || entry == nullptr ||
        entry->pw_name == nullptr) {
        SetLastError(ERROR_NOT_FOUND);
        return FALSE;
    }
    std::string name = win::Utf8ToCp1252(entry->pw_name);
    if (buffer == nullptr || name.size() >= *size) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    win::CopyOut(name.data(), name.size(), buffer, *size);
    *size = static_cast<DWORD>(name.size() + 1);
    return TRUE;
}
