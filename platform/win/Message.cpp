/*
 * Answers FormatMessage from two constant tables of English texts, one for Win32 codes and one for
 * HRESULTs of other facilities. SystemText picks the table from the form of the code, Lookup finds
 * the text, and FormatMessage adds the line end and delivers it either in the caller's buffer or
 * in a block it allocates. Such a block belongs to the caller, who gives it back through
 * LocalFree. Failures return 0 and leave the reason in the last error.
 */
#include "win/Message.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One row of a table. The texts are string literals, so a pointer to one stays valid for the whole
// run and Lookup can hand it out without a copy.
struct MessageText {
    DWORD code;
    const char* text;
};

// Win32 codes; an HRESULT of FACILITY_WIN32 gives the text of its code.
constexpr MessageText kMessages[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "Incorrect function."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory is available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_OUTOFMEMORY, "Not enough memory is available to complete this operation."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_EOF, "Reached the end of the file."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_BROKEN_PIPE, "The pipe has been ended."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_NEGATIVE_SEEK, "An attempt was made to move the file pointer before the beginning of the file."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_BAD_PATHNAME, "The specified path is invalid."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_BAD_EXE_FORMAT, "The module is not a valid application."},
    {ERROR_ENVVAR_NOT_FOUND, "The system could not find the environment option that was entered."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
    {ERROR_MORE_DATA, "More data is available."},
    {WAIT_TIMEOUT_ERROR, "The wait operation timed out."},
    {ERROR_NO_MORE_ITEMS, "No more data is available."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_NOT_OWNER, "Attempt to release mutex not owned by caller."},
    {ERROR_PIPE_CONNECTED, "There is a process on other end of the pipe."},
    {ERROR_OPERATION_ABORTED, "The I/O operation has been aborted because of either a thread exit or an application "
                              "request."},
    {ERROR_IO_INCOMPLETE, "Overlapped I/O event is not in a signaled state."},
    {ERROR_IO_PENDING, "Overlapped I/O operation is in progress."},
    {ERROR_BADKEY, "The configuration registry key is invalid."},
    {ERROR_CANTOPEN, "The configuration registry key could not be opened."},
    {ERROR_CANTREAD, "The configuration registry key could not be read."},
    {ERROR_CANTWRITE, "The configuration registry key could not be written."},
    {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion."},
    {ERROR_NOT_FOUND, "Element not found."},
    {ERROR_ALREADY_INITIALIZED, "An attempt was made to perform an initialization operation when initialization "
                                "has already been completed."},
    {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "The specified resource type cannot be found in the image file."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "The specified resource name cannot be found in the image file."},
};

// HRESULTs of the other facilities.
constexpr MessageText kResultMessages[] = {
    {static_cast<DWORD>(E_NOTIMPL), "Not implemented."},
    {static_cast<DWORD>(E_NOINTERFACE), "No such interface supported."},
    {static_cast<DWORD>(E_POINTER), "Invalid pointer."},
    {static_cast<DWORD>(E_ABORT), "Operation aborted."},
    {static_cast<DWORD>(E_FAIL), "Unspecified error."},
    {static_cast<DWORD>(E_UNEXPECTED), "Catastrophic failure."},
    {static_cast<DWORD>(CLASS_E_NOAGGREGATION), "Class does not support aggregation (or class object is remote)."},
    {static_cast<DWORD>(CLASS_E_CLASSNOTAVAILABLE), "ClassFactory cannot supply requested class."},
    {static_cast<DWORD>(REGDB_E_CLASSNOTREG), "Class not registered."},
    {static_cast<DWORD>(REGDB_E_READREGDB), "Could not read key from registry."},
    {static_cast<DWORD>(REGDB_E_WRITEREGDB), "Could not write key to registry."},
    {static_cast<DWORD>(CO_E_NOTINITIALIZED), "CoInitialize has not been called."},
    {static_cast<DWORD>(CO_E_DLLNOTFOUND), "DLL for class not found."},
    {static_cast<DWORD>(CO_E_ERRORINDLL), "Error in the DLL."},
    {static_cast<DWORD>(CONNECT_E_NOCONNECTION), "There is no connection for this connection ID."},
    {static_cast<DWORD>(CONNECT_E_ADVISELIMIT), "Need to call the connection point again."},
    {static_cast<DWORD>(CONNECT_E_CANNOTCONNECT), "The sink cannot be connected."},
    {static_cast<DWORD>(DISP_E_UNKNOWNINTERFACE), "Unknown interface."},
    {static_cast<DWORD>(DISP_E_MEMBERNOTFOUND), "Member not found."},
    {static_cast<DWORD>(DISP_E_PARAMNOTFOUND), "Parameter not found."},
    {static_cast<DWORD>(DISP_E_TYPEMISMATCH), "Type mismatch."},
    {static_cast<DWORD>(DISP_E_UNKNOWNNAME), "Unknown name."},
    {static_cast<DWORD>(DISP_E_BADVARTYPE), "Bad variable type."},
    {static_cast<DWORD>(DISP_E_EXCEPTION), "Exception occurred."},
    {static_cast<DWORD>(DISP_E_OVERFLOW), "Out of present range."},
    {static_cast<DWORD>(DISP_E_BADINDEX), "Invalid index."},
    {static_cast<DWORD>(DISP_E_ARRAYISLOCKED), "Memory is locked."},
    {static_cast<DWORD>(DISP_E_BADPARAMCOUNT), "Invalid number of parameters."},
    {static_cast<DWORD>(DISP_E_PARAMNOTOPTIONAL), "Parameter not optional."},
    {static_cast<DWORD>(TYPE_E_LIBNOTREGISTERED), "Library not registered."},
};

// Takes the table by reference to an array so that its length N comes from the type and new rows
// need no count kept up to date. The search is linear and the first row with the code wins, so the
// rows may stand in any order, but a second row for the same code would never be reached. Null
// means that the table has no text for it.
template <std::size_t N> const char* Lookup(const MessageText (&table)[N], DWORD code) {
    for (const MessageText& message : table)
        if (message.code == code)
            return message.text;
    return nullptr;
}

const char* SystemText(DWORD code) {
    // An HRESULT marks failure in its top bit, so the code is read as a signed value, for which
    // FAILED tests the sign. Plain Win32 codes such as 5 are not negative and go to kMessages at
    // the end.
    auto result = static_cast<HRESULT>(code);
    // A Win32 error wrapped in an HRESULT carries its code in the low 16 bits: 0x80070005 has
    // facility 7 and code 5, and so gives "Access is denied." This is why such HRESULTs need no
    // rows in kResultMessages. When the inner code has no text the answer is null; the other table
    // is not tried.
    if (FAILED(result) && HRESULT_FACILITY(result) == FACILITY_WIN32)
        return Lookup(kMessages, static_cast<DWORD>(HRESULT_CODE(result)));
    return FAILED(result) ? Lookup(kResultMessages, code) : Lookup(kMessages, code);
}

} // namespace

DWORD FormatMessage(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, va_list*) {
    // Without the system flag there is no source to read from, so the call ends like one for an
    // unknown code. The other flags, except the one for allocation, have no effect here, and the
    // language is not read: the texts are English whatever is asked for.
    const char* text = (flags & FORMAT_MESSAGE_FROM_SYSTEM) != 0 ? SystemText(messageId) : nullptr;
    if (text == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // The line end is added before any size is checked, so it counts in the room needed and in the
    // result: "Access is denied." has 17 characters and returns 19.
    std::string message = std::string(text) + "\r\n";
    // In this mode `size` is not consulted, and `buffer` is really the address of the caller's
    // pointer, passed under the type of a text buffer.
    if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
        // The block must come from malloc because LocalFree hands it to free. The extra byte holds
        // the terminator, which the result does not count.
        auto* copy = static_cast<char*>(std::malloc(message.size() + 1));
        // One exit serves both a failed allocation and a null `buffer`. In the first case `copy`
        // is null, which free accepts; in the second the new block is released, as there is
        // nowhere to store its address.
        if (copy == nullptr || buffer == nullptr) {
            std::free(copy);
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        std::memcpy(copy, message.c_str(), message.size() + 1);
        *reinterpret_cast<LPSTR*>(buffer) = copy;
        return static_cast<DWORD>(message.size());
    }
    // Equality fails too, because the terminator needs one more byte: a message of 19 characters
    // takes a buffer of at least 20. A size of 0 therefore fails as well. Nothing is written to a
    // buffer that is too short, so the caller never sees part of a message.
    if (buffer == nullptr || message.size() >= size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return win::CopyOut(message.data(), message.size(), buffer, size);
}

// Pairs with the malloc in FormatMessage, so it may only be given memory from that allocator. Null
// is accepted, as free ignores it. The result is null in each case, which is how Win32 reports
// success.
HLOCAL LocalFree(HLOCAL memory) {
    std::free(memory);
    return nullptr;
}
