#include "devicecom/link/CVardoFAT.h"

#include "afx/CFile.h"
#include "com/Bstr.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/link/CCompressTo.h"
#include "win/FileApi.h"
#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace QXL_VARDO {

namespace {

constexpr SHORT kReadMemory = 340;
constexpr SHORT kWriteMemory = 341;
constexpr WORD kArea = 2;
constexpr int kTimeoutSeconds = 30;
constexpr long kWritePiece = 500;
constexpr long kReadPiece = 1500;
constexpr WORD kMaxValidTableSize = 3000;
constexpr DWORD kBodiesStart = CVardoFAT::kTableLength;
constexpr SHORT kReplyOk = 1;
constexpr SHORT kReplyNoCard = -4;
constexpr SHORT kReplyImageNotPrepared = -5;
constexpr BYTE kCompressedFlag = 0xFF;

CString FromBstr(BSTR text) {
    return CString(com::Cp1252FromBstr(text));
}

CString NameOf(const CVardoFAT::FatRecord& record) {
    return CString(record.name, static_cast<int>(strnlen(record.name, CVardoFAT::kMaxNameLength)));
}

bool NameMatches(const CVardoFAT::FatRecord& record, const CString& name) {
    return NameOf(record).CompareNoCase(name) == 0;
}

CVardoFAT::FatRecord ParseRecord(CRecordCursor& cursor) {
    CVardoFAT::FatRecord record;
    cursor.Read(record.reserved);
    cursor.Read(record.state);
    cursor.Read(record.part);
    cursor.Read(record.compressed);
    cursor.Read(record.address);
    cursor.Read(record.fileSize);
    cursor.Read(record.partSize);
    cursor.ReadBytes(record.name, CVardoFAT::kMaxNameLength + 1);
    record.name[CVardoFAT::kMaxNameLength] = '\0'; // a device name never runs past its field
    return record;
}

void WriteRecord(CRecordCursor& cursor, const CVardoFAT::FatRecord& record) {
    cursor.Write(record.reserved);
    cursor.Write(record.state);
    cursor.Write(record.part);
    cursor.Write(record.compressed);
    cursor.Write(record.address);
    cursor.Write(record.fileSize);
    cursor.Write(record.partSize);
    cursor.WriteBytes(record.name, CVardoFAT::kMaxNameLength + 1);
}

void AppendRawHeader(zuk::DString& payload, DWORD address) {
    AppendLittleEndian(payload, address);
    AppendLittleEndian(payload, kArea);
}

bool ReadLocalFile(const CString& path, zuk::DString& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    std::vector<char> content(static_cast<std::size_t>(file.GetLength()));
    if (!content.empty() && file.Read(content.data(), static_cast<UINT>(content.size())) != content.size())
        return false;
    bytes.leere();
    if (!content.empty())
        bytes.putstr(content.data(), static_cast<long>(content.size()));
    return true;
}

// The copy replaces a file of that name only once it is whole on the disk: a full disk or a
// failed write leaves the earlier file as it was.
bool WriteLocalFile(const CString& path, const zuk::DString& bytes) {
    return win::ReplaceFileContent(win::PosixPath(path.GetString()),
                                   std::string_view(bytes.getstr(), static_cast<std::size_t>(bytes.laenge())),
                                   win::ReplaceMode::KeepExisting);
}

bool IsExistingFile(const CString& path) {
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void WriteResult(VARIANT* result, bool outcome) {
    if (result)
        CVariantArg::Write(result, outcome);
}

} // namespace

void CVardoFAT::SetLink(CConnection* link, BYTE address, BYTE ownAddress, BYTE routeLine) {
    m_link = link;
    m_address = address;
    m_ownAddress = ownAddress;
    m_routeLine = routeLine;
}

CString CVardoFAT::ShortenedName(const CString& name) {
    if (name.GetLength() <= kMaxNameLength)
        return name;
    const int dot = name.ReverseFind('.');
    if (dot < 0)
        return name.Left(10) + "~1";
    if (dot == name.GetLength() - 1)
        return name.Left(9) + "~1";
    CString extension = name.Mid(dot + 1);
    if (extension.GetLength() > 8)
        extension = extension.Right(8);
    CString shortened;
    shortened.Format("%s~1.%s", static_cast<const char*>(name.Left(9 - extension.GetLength())),
                     static_cast<const char*>(extension));
    return shortened;
}

std::optional<SHORT> CVardoFAT::RawCommand(SHORT command, zuk::DString& payload, const char* noConnectionText) {
    if (!m_link) {
        LogLine(CMonitor::Notice, noConnectionText);
        return std::nullopt;
    }
    int received = 0;
    const SHORT code =
        m_link->Request(payload, command, m_address, m_ownAddress, m_routeLine, kTimeoutSeconds, &received);
    if (received != 1)
        return std::nullopt;
    return code;
}

bool CVardoFAT::ReadRawFileData(DWORD address, WORD length, zuk::DString& data) {
    return Guarded("CVardoFAT::ReadRawFileData - exception", false, [&] {
        data.leere();
        AppendRawHeader(data, address);
        AppendLittleEndian(data, length);
        const auto code = RawCommand(kReadMemory, data, "CVardoFAT::ReadRawFileData - no connection");
        if (code && *code == kReplyOk && data.laenge() == length)
            return true;
        if (code && *code == kReplyNoCard)
            LogLine(CMonitor::Info, "CVardoFAT::ReadRawFileData - CF-Card not present");
        else if (code && *code == kReplyImageNotPrepared)
            LogLine(CMonitor::Info, "CVardoFAT::ReadRawFileData - image file not prepared");
        else if (m_link)
            LogLine(CMonitor::Error, "CVardoFAT::ReadRawFileData - failed");
        return false;
    });
}

bool CVardoFAT::WriteRawFileData(DWORD address, const char* bytes, long length) {
    zuk::DString payload;
    AppendRawHeader(payload, address);
    payload.addstr(bytes, length);
    const auto code = RawCommand(kWriteMemory, payload, "CVardoFAT::WriteRawFileData - no connection");
    if (code && *code == kReplyNoCard)
        LogLine(CMonitor::Info, "CVardoFAT::WriteRawFileData - CF-Card not present");
    return code && *code == kReplyOk;
}

bool CVardoFAT::GetVardoFat() {
    if (m_table)
        return true;
    return Guarded("CVardoFAT::GetVardoFat - exception", false, [this] {
        zuk::DString reply;
        if (!ReadRawFileData(0, kTableLength, reply))
            return false;
        CRecordCursor cursor(static_cast<const zuk::DString&>(reply));
        WORD size = 0;
        cursor.Read(size);
        FatTable table{};
        if (size >= 1 && size <= kMaxValidTableSize)
            for (FatRecord& record : table)
                record = ParseRecord(cursor);
        m_table = table;
        m_tableSize = kTableLength;
        return true;
    });
}

bool CVardoFAT::SaveVardoFat() {
    return Guarded("CVardoFAT::SaveVardoFat - exception", false, [this] {
        if (!m_table) {
            LogLine(CMonitor::Info, "CVardoFAT::SaveVardoFat - no fat to save");
            return false;
        }
        if (m_tableSize != kTableLength)
            LogLine(CMonitor::Warning, "CVardoFAT::SaveVardoFat - different fat size");
        std::vector<BYTE> bytes(kTableLength);
        CRecordCursor cursor(bytes.data(), static_cast<ULONG>(bytes.size()));
        cursor.Write(static_cast<WORD>(kTableLength));
        for (const FatRecord& record : *m_table)
            WriteRecord(cursor, record);
        return WriteRawFileData(0, reinterpret_cast<const char*>(bytes.data()), kTableLength);
    });
}

DWORD CVardoFAT::AvailableSpace(const FatTable& table) {
    DWORD taken = 0;
    for (const FatRecord& record : table) {
        if (record.state == NeverUsed)
            break;
        if (record.state == Used)
            taken += record.partSize;
    }
    return taken < kAllocationLimit ? kAllocationLimit - taken : 0;
}

int CVardoFAT::SearchFreeFatPlace(FatTable& table, DWORD fileSize, DWORD needed) {
    if (AvailableSpace(table) < needed) {
        LogLine(CMonitor::Notice, "CVardoFAT::SearchFreeFatPlace - filesize exceeds available discspace");
        return -1;
    }
    DWORD address = kBodiesStart;
    for (int i = 0; i < kRecordCount; ++i) {
        FatRecord& record = table[i];
        if (record.state == NeverUsed) {
            record = FatRecord{};
            record.address = address;
            record.partSize = needed;
        } else if (record.state == Deleted) {
            // A deleted room grows only when nothing lies behind it.
            const bool lastRoom = i == kRecordCount - 1 || table[i + 1].state == NeverUsed;
            if (lastRoom)
                record.partSize = needed;
        } else {
            address += record.partSize;
            continue;
        }
        record.state = Used;
        record.fileSize = fileSize;
        record.part = 1;
        return i;
    }
    return -1;
}

bool CVardoFAT::DeleteFileInFat(FatTable& table, const CString& name) {
    bool matched = false;
    for (FatRecord& record : table)
        if (record.state != NeverUsed && NameMatches(record, name)) {
            record.state = Deleted;
            matched = true;
        }
    RecycleFat(table);
    return matched;
}

void CVardoFAT::RecycleFat(FatTable& table) {
    for (int i = kRecordCount - 1; i >= 0 && table[i].state != Used; --i)
        table[i] = FatRecord{};
}

HRESULT CVardoFAT::PutFile(BSTR filePath, BSTR newFileName, VARIANT compress, VARIANT writeFat, VARIANT* result) {
    bool compressFlag = false;
    bool writeFlag = false;
    HRESULT hr = CVariantArg::Read(compress, compressFlag);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(writeFat, writeFlag);
    if (FAILED(hr))
        return hr;
    const bool outcome = Guarded("CVardoFAT::PutFile - exception", false, [&] {
        return Put(FromBstr(filePath), FromBstr(newFileName), compressFlag, writeFlag);
    });
    if (!outcome)
        m_table.reset(); // the next operation reads what the device really holds
    WriteResult(result, outcome);
    return S_OK;
}

bool CVardoFAT::Put(const CString& localPath, const CString& deviceName, bool compress, bool writeFat) {
    if (!IsExistingFile(localPath)) {
        LogLine(CMonitor::Error, "CVardoFAT::PutFile - file does not exist");
        return false;
    }
    if (deviceName.IsEmpty()) {
        LogLine(CMonitor::Error, "CVardoFAT::PutFile - new file name is empty");
        return false;
    }
    const CString name = ShortenedName(deviceName);
    if (name != deviceName)
        LogFormat(CMonitor::Notice, "CVardoFAT::PutFile - new File name shortened: '%s'", name);
    if (name.GetLength() > kMaxNameLength) {
        LogFormat(CMonitor::Error, "CVardoFAT::PutFile - File name too long and can not shorten ('%s')", name);
        return false;
    }
    if (!GetVardoFat()) {
        LogLine(CMonitor::Error, "CVardoFAT::PutFile - failed to get fat");
        return false;
    }
    zuk::DString body;
    if (!ReadLocalFile(localPath, body)) {
        LogLine(CMonitor::Error, "CVardoFAT::PutFile - can not read file");
        return false;
    }
    // An empty file has nothing to pack and is stored as it is.
    const bool packed = compress && body.laenge() > 0;
    if (packed) {
        zuk::DString container;
        if (!CCompressTo().compress(body, container)) {
            LogLine(CMonitor::Error, "CVardoFAT::PutFile - file compress failed");
            return false;
        }
        body = container;
    }
    // The old file keeps its rooms until the new body is on the device, so that a put that
    // fails halfway leaves the device's table pointing at an intact old file.
    FatTable table = *m_table;
    if (!WriteBody(table, body, name, packed))
        return false;
    for (int i = 0; i < kRecordCount; ++i)
        if (m_table->at(i).state == Used && NameMatches(m_table->at(i), name))
            table[i].state = Deleted;
    RecycleFat(table);
    m_table = table;
    return !writeFat || SaveVardoFat();
}

bool CVardoFAT::WriteBody(FatTable& table, const zuk::DString& body, const CString& name, bool compressed) {
    const DWORD total = static_cast<DWORD>(body.laenge());
    DWORD written = 0;
    BYTE part = 1;
    // An empty file still gets its record, so that it is listed and can be got back.
    do {
        const int index = SearchFreeFatPlace(table, total, total - written);
        if (index < 0) {
            LogLine(CMonitor::Error, "CVardoFAT::PutFile - failed (no more space left)");
            return false;
        }
        FatRecord& record = table[index];
        const DWORD partLength = std::min(record.partSize, total - written);
        for (DWORD offset = 0; offset < partLength; offset += kWritePiece) {
            const long piece = std::min<long>(kWritePiece, partLength - offset);
            if (!WriteRawFileData(record.address + offset, body.getstr() + written + offset, piece)) {
                LogLine(CMonitor::Error, "CVardoFAT::PutFile - failed to write block of data");
                return false;
            }
        }
        std::memset(record.name, 0, sizeof(record.name));
        std::memcpy(record.name, static_cast<const char*>(name), static_cast<std::size_t>(name.GetLength()));
        record.part = part++;
        record.compressed = compressed ? kCompressedFlag : 0;
        written += partLength;
    } while (written < total);
    return true;
}

HRESULT CVardoFAT::GetFile(BSTR filePath, BSTR fileName, VARIANT* result) {
    const bool outcome =
        Guarded("CVardoFAT::GetFile - exception", false, [&] { return Get(FromBstr(filePath), FromBstr(fileName)); });
    WriteResult(result, outcome);
    return S_OK;
}

bool CVardoFAT::Get(const CString& localPath, const CString& deviceName) {
    if (deviceName.IsEmpty() || deviceName.GetLength() > kMaxNameLength) {
        LogLine(CMonitor::Error, "CVardoFAT::GetFile - file name invalid");
        return false;
    }
    if (!GetVardoFat()) {
        LogLine(CMonitor::Error, "CVardoFAT::GetFile - failed to get fat");
        return false;
    }
    zuk::DString body;
    bool compressed = false;
    if (!ReadBody(deviceName, body, compressed))
        return false;
    if (compressed) {
        zuk::DString plain;
        if (!CCompressTo().unCompress(plain, body)) {
            LogLine(CMonitor::Error, "CVardoFAT::GetFile - file uncompress failed");
            return false;
        }
        body = plain;
    }
    if (!WriteLocalFile(localPath, body)) {
        LogLine(CMonitor::Error, "CVardoFAT::GetFile - can not open target file");
        return false;
    }
    return true;
}

bool CVardoFAT::ReadBody(const CString& name, zuk::DString& body, bool& compressed) {
    std::optional<DWORD> fileSize;
    for (const FatRecord& record : *m_table) {
        if (record.state != Used || !NameMatches(record, name))
            continue;
        if (!fileSize)
            fileSize = record.fileSize;
        if (record.fileSize != *fileSize) {
            LogLine(CMonitor::Error, "CVardoFAT::GetFile - fat corupted (file size mismatch)");
            return false;
        }
        compressed = record.compressed != 0;
        const DWORD partLength = std::min({record.partSize, *fileSize, *fileSize - static_cast<DWORD>(body.laenge())});
        for (DWORD offset = 0; offset < partLength; offset += kReadPiece) {
            zuk::DString piece;
            const auto length = static_cast<WORD>(std::min<DWORD>(kReadPiece, partLength - offset));
            if (!ReadRawFileData(record.address + offset, length, piece)) {
                LogLine(CMonitor::Error, "CVardoFAT::GetFile - failed to read block of data");
                return false;
            }
            body.addstr(piece.getstr(), piece.laenge());
        }
        if (static_cast<DWORD>(body.laenge()) == *fileSize)
            break;
    }
    if (!fileSize) {
        LogLine(CMonitor::Error, "CVardoFAT::GetFile - file not found");
        return false;
    }
    if (static_cast<DWORD>(body.laenge()) != *fileSize) {
        LogFormat(CMonitor::Error, "CVardoFAT::GetFile - file incomplete. %i Bytes difference.",
                  static_cast<int>(body.laenge() - static_cast<long>(*fileSize)));
        return false;
    }
    return true;
}

HRESULT CVardoFAT::DeleteFileA(BSTR fileName, VARIANT writeFat, VARIANT* result) {
    bool writeFlag = false;
    const HRESULT hr = CVariantArg::Read(writeFat, writeFlag);
    if (FAILED(hr))
        return hr;
    const bool outcome =
        Guarded("CVardoFAT::DeleteFileA - exception", false, [&] { return Delete(FromBstr(fileName), writeFlag); });
    WriteResult(result, outcome);
    return S_OK;
}

bool CVardoFAT::Delete(const CString& deviceName, bool writeFat) {
    if (!GetVardoFat())
        return false;
    bool deleted = true;
    if (deviceName == "*")
        m_table->fill(FatRecord{});
    else
        deleted = DeleteFileInFat(*m_table, deviceName);
    return deleted && (!writeFat || SaveVardoFat());
}

HRESULT CVardoFAT::GetDirectory(SAFEARRAY** names, SAFEARRAY** sizes, VARIANT* freeSpace, VARIANT* result) {
    const bool outcome =
        Guarded("CVardoFAT::GetDIR - exception", false, [&] { return Directory(names, sizes, freeSpace); });
    WriteResult(result, outcome);
    return S_OK;
}

bool CVardoFAT::Directory(SAFEARRAY** names, SAFEARRAY** sizes, VARIANT* freeSpace) {
    if (freeSpace)
        CVariantArg::Write<std::int32_t>(freeSpace, 0);
    if (!GetVardoFat()) {
        LogLine(CMonitor::Error, "CVardoFAT::GetDIR - fat not available");
        return false;
    }
    std::vector<const FatRecord*> files;
    DWORD taken = 0;
    for (const FatRecord& record : *m_table) {
        if (record.state != Used)
            continue;
        taken += record.partSize;
        if (record.part == 1)
            files.push_back(&record);
    }
    if (freeSpace)
        CVariantArg::Write<std::int32_t>(freeSpace, static_cast<std::int32_t>(kReportedArea - taken));
    if (!names || !sizes)
        return false;
    *names = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(files.size()));
    *sizes = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(files.size()));
    if (!*names || !*sizes) {
        LogLine(CMonitor::Error, "CVardoFAT::GetDIR - exception");
        return false;
    }
    for (LONG i = 0; i < static_cast<LONG>(files.size()); ++i) {
        BSTR name = com::BstrFromCp1252(std::string(NameOf(*files[i])));
        LONG size = static_cast<LONG>(files[i]->fileSize);
        SafeArrayPutElement(*names, &i, name);
        SafeArrayPutElement(*sizes, &i, &size);
        SysFreeString(name);
    }
    return true;
}

} // namespace QXL_VARDO
