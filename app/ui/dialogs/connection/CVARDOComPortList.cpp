#include "app/ui/dialogs/connection/CVARDOComPortList.h"

#include "afx/CMapStringToString.h"
#include "win/FileApi.h"
#include "win/Module.h"
#include "win/Registry.h"
#include "win/Synch.h"
#include "win/WinBase.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

constexpr const char* kSerialDeviceMap = "HARDWARE\\DEVICEMAP\\SERIALCOMM";
constexpr UINT kHighestOpenedPort = 255;

// The codes of an open that found a port it could not have: held, busy or slow to answer.
bool MeansPortPresent(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_GEN_FAILURE || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_SEM_TIMEOUT;
}

CString PortName(UINT number) {
    CString name;
    name.Format("COM%u", number);
    return name;
}

// The port database's entry points, as the system library exports them.
using ComDbHandle = void*;
using ComDbOpen = LONG (*)(ComDbHandle*);
using ComDbClose = LONG (*)(ComDbHandle);
using ComDbGetCurrentPortUsage = LONG (*)(ComDbHandle, BYTE*, DWORD, ULONG, LPDWORD);
constexpr ULONG kReportBytes = 1;

// The ports in use, one byte per port; false with the last error when the buffer could not be had.
bool ReadPortUsage(ComDbOpen open, ComDbClose close, ComDbGetCurrentPortUsage usage, CUIntArray& numbers) {
    ComDbHandle database = nullptr;
    LONG status = open(&database);
    DWORD highest = 0;
    if (status == ERROR_SUCCESS)
        status = usage(database, nullptr, 0, kReportBytes, &highest);
    std::unique_ptr<BYTE[]> ports(new (std::nothrow) BYTE[highest + 1]());
    if (!ports) {
        if (database != nullptr)
            close(database);
        SetLastError(ERROR_OUTOFMEMORY);
        return false;
    }
    if (status == ERROR_SUCCESS && usage(database, ports.get(), highest, kReportBytes, &highest) == ERROR_SUCCESS)
        for (DWORD port = 0; port < highest; ++port)
            if (ports[port] != 0)
                numbers.Add(port + 1);
    if (database != nullptr)
        close(database);
    if (status != ERROR_SUCCESS)
        SetLastError(static_cast<DWORD>(status));
    return true;
}

} // namespace

BOOL CVARDOComPortList::CollectPortNames(CStringArray& names) {
    names.RemoveAll();
    CMapStringToString found(10);
    CStringArray registered;
    FromRegistry(registered);
    for (INT_PTR index = 0; index < registered.GetSize(); ++index)
        found.SetAt(registered[index], "-");
    CUIntArray numbers;
    FromComDatabase(numbers);
    for (INT_PTR index = 0; index < numbers.GetSize(); ++index)
        found.SetAt(PortName(numbers[index]), "-");
    ByOpening(numbers);
    for (INT_PTR index = 0; index < numbers.GetSize(); ++index)
        found.SetAt(PortName(numbers[index]), "-");
    CString name, mark;
    for (POSITION position = found.GetStartPosition(); position != nullptr;) {
        found.GetNextAssoc(position, name, mark);
        names.Add(name);
    }
    return TRUE;
}

BOOL CVARDOComPortList::FromRegistry(CStringArray& names) {
    names.RemoveAll();
    HKEY key = nullptr;
    LONG status = RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSerialDeviceMap, 0, KEY_QUERY_VALUE, &key);
    if (status != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(status));
        return FALSE;
    }
    DWORD longestName = 0, longestData = 0;
    status = RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                             &longestData, nullptr, nullptr);
    std::unique_ptr<char[]> name(new (std::nothrow) char[longestName + 1]);
    std::unique_ptr<BYTE[]> data(new (std::nothrow) BYTE[longestData + 1]);
    if (!name || !data) {
        RegCloseKey(key);
        SetLastError(ERROR_OUTOFMEMORY);
        return FALSE;
    }
    for (DWORD index = 0; status == ERROR_SUCCESS; ++index) {
        DWORD nameSize = longestName + 1, dataSize = longestData + 1, type = 0;
        std::fill_n(name.get(), nameSize, '\0');
        std::fill_n(data.get(), dataSize, BYTE{0});
        if (RegEnumValue(key, index, name.get(), &nameSize, nullptr, &type, data.get(), &dataSize) != ERROR_SUCCESS)
            break;
        if (type == REG_SZ)
            names.Add(name.get());
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        SetLastError(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS;
}

BOOL CVARDOComPortList::FromComDatabase(CUIntArray& numbers) {
    numbers.RemoveAll();
    HMODULE library = LoadLibrary("MSPORTS.DLL");
    if (library == nullptr)
        return FALSE;
    auto open = reinterpret_cast<ComDbOpen>(GetProcAddress(library, "ComDBOpen"));
    auto close = reinterpret_cast<ComDbClose>(GetProcAddress(library, "ComDBClose"));
    auto usage = reinterpret_cast<ComDbGetCurrentPortUsage>(GetProcAddress(library, "ComDBGetCurrentPortUsage"));
    bool read = false;
    if (open == nullptr || close == nullptr || usage == nullptr)
        SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    else
        read = ReadPortUsage(open, close, usage, numbers);
    FreeLibrary(library);
    return read ? TRUE : FALSE;
}

BOOL CVARDOComPortList::ByOpening(CUIntArray& numbers) {
    numbers.RemoveAll();
    for (UINT number = 1; number <= kHighestOpenedPort; ++number) {
        const CString device = "\\\\.\\" + PortName(number);
        HANDLE port = CreateFile(device, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (port != INVALID_HANDLE_VALUE) {
            CloseHandle(port);
            numbers.Add(number);
        } else if (MeansPortPresent(GetLastError())) {
            numbers.Add(number);
        }
    }
    return TRUE;
}
