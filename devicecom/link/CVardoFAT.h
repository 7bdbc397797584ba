// The device's own small file system: a table of 32 file records at the start of memory area 2
// and the file bodies behind it, read and written through the raw-memory commands 340 and 341 of
// the device link. Files can be put, got, deleted and listed; a file may be spread over several
// records (parts) and may be stored as a compressed container.
#pragma once

#include "afx/CString.h"
#include "com/SafeArray.h"
#include "com/Variant.h"
#include "devicecom/link/CConnection.h"
#include "win/WinTypes.h"
#include "zukcommon/DString.h"

#include <array>
#include <optional>

namespace QXL_VARDO {

class CVardoFAT {
public:
    static constexpr int kRecordCount = 32;
    static constexpr long kRecordLength = 29;
    static constexpr long kTableLength = 2 + kRecordCount * kRecordLength; // 930
    static constexpr int kMaxNameLength = 12;
    static constexpr DWORD kAllocationLimit = 1965080;
    static constexpr DWORD kReportedArea = 1966080;

    enum RecordState : BYTE { NeverUsed = 0, Used = 1, Deleted = 2 };

    struct FatRecord {
        BYTE reserved = 0;
        BYTE state = NeverUsed;
        BYTE part = 0;
        BYTE compressed = 0;
        DWORD address = 0;
        DWORD fileSize = 0;
        DWORD partSize = 0;
        char name[kMaxNameLength + 1] = {};
    };
    using FatTable = std::array<FatRecord, kRecordCount>;

    CVardoFAT() = default;
    virtual ~CVardoFAT() = default;
    CVardoFAT(const CVardoFAT&) = delete;
    CVardoFAT& operator=(const CVardoFAT&) = delete;

    // Each gives its outcome as a VT_BOOL in result and returns S_OK, or the HRESULT of a flag
    // that cannot be converted to a boolean.
    virtual HRESULT DeleteFileA(BSTR fileName, VARIANT writeFat, VARIANT* result);
    virtual HRESULT GetFile(BSTR filePath, BSTR fileName, VARIANT* result);
    virtual HRESULT GetDirectory(SAFEARRAY** names, SAFEARRAY** sizes, VARIANT* freeSpace, VARIANT* result);
    virtual HRESULT PutFile(BSTR filePath, BSTR newFileName, VARIANT compress, VARIANT writeFat, VARIANT* result);

    // The link (borrowed; null: every command fails) and the address bytes of every command.
    void SetLink(CConnection* link, BYTE address, BYTE ownAddress, BYTE routeLine);

    // A device name of at most 12 characters: longer names become "<start>~1.<extension>".
    static CString ShortenedName(const CString& name);

protected:
    bool GetVardoFat();
    bool SaveVardoFat();
    bool ReadRawFileData(DWORD address, WORD length, zuk::DString& data);
    bool WriteRawFileData(DWORD address, const char* bytes, long length);

private:
    // One raw-memory command; the reply code, or nothing when there was no link or no reply.
    std::optional<SHORT> RawCommand(SHORT command, zuk::DString& payload, const char* noConnectionText);
    static DWORD AvailableSpace(const FatTable& table);
    // Takes a record for a part of `needed` bytes of a file of `fileSize` bytes; its index or -1.
    static int SearchFreeFatPlace(FatTable& table, DWORD fileSize, DWORD needed);
    static bool DeleteFileInFat(FatTable& table, const CString& name);
    static void RecycleFat(FatTable& table);
    bool Put(const CString& localPath, const CString& deviceName, bool compress, bool writeFat);
    bool Get(const CString& localPath, const CString& deviceName);
    bool Delete(const CString& deviceName, bool writeFat);
    bool Directory(SAFEARRAY** names, SAFEARRAY** sizes, VARIANT* freeSpace);
    // Writes the body into the rooms taken in `table`; false when a write fails or room runs out.
    bool WriteBody(FatTable& table, const zuk::DString& body, const CString& name, bool compressed);
    bool ReadBody(const CString& name, zuk::DString& body, bool& compressed);

    CConnection* m_link = nullptr;
    BYTE m_address = 0;
    BYTE m_ownAddress = 0;
    BYTE m_routeLine = 0;
    WORD m_tableSize = 0;
    std::optional<FatTable> m_table;
};

} // namespace QXL_VARDO
