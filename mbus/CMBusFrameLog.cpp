#include "mbus/CMBusFrameLog.h"

#include "afx/CException.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/KnownFolders.h"
#include "zukcommon/CDateTime.h"
#include "mbus/MBusFrameCodes.h"
#include "mbus/MBusLocalTime.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using mbus::code::kCiSetData;
using mbus::code::kLongStart;
using mbus::detail::LocalNow;

namespace {

constexpr int kLongHeadSize = 7; // 68 L L 68 C A CI
constexpr int kCredentialSize = 4;

// Data records of a log-in telegram that carry a credential: 32-bit integer, VIF FD, then the
// VIF extension of the user code (12h) or of the password (16h).
bool IsCredentialRecord(const unsigned char* p) {
    return p[0] == 0x04 && p[1] == 0xFD && (p[2] == 0x12 || p[2] == 0x16);
}

void PutLittleEndian(unsigned char* out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const unsigned char* in, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

} // namespace

CMBusFrameLog::~CMBusFrameLog() {
    Close();
}

CString CMBusFrameLog::BuildName(const CString& baseName, const CString& directory, const char* prefix,
                                 const char* extension) {
    zuk::CDateTime now;
    now.SetCurrentTime(true, false);
    CString stamp;
    stamp.Format("%04d%02d%02d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute());
    CString name;
    if (!baseName.IsEmpty())
        name.Format("%s_%s.%s", baseName.GetString(), stamp.GetString(), extension);
    else
        name.Format("%s/%s_%s.%s", (directory.IsEmpty() ? DefaultDirectory() : directory).GetString(), prefix,
                    stamp.GetString(), extension);
    return name;
}

CString CMBusFrameLog::DefaultDirectory() {
    const std::string data = win::KnownFolderPath(win::KnownFolder::Data);
    CString base(win::Utf8ToCp1252(data).c_str());
    // ~/.local first, when the data folder is the default one below it.
    if (const std::size_t share = data.rfind("/share"); share != std::string::npos && share + 6 == data.size())
        CreateDirectory(win::Utf8ToCp1252(data.substr(0, share)).c_str(), nullptr);
    CreateDirectory(base, nullptr);
    base += "/Meterwire";
    CreateDirectory(base, nullptr);
    return base;
}

bool CMBusFrameLog::Open(const CString& name) {
    Close();
    if (GetFileAttributes(name) != INVALID_FILE_ATTRIBUTES)
        DeleteFile(name);
    return m_file.Open(name, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareDenyWrite);
}

void CMBusFrameLog::Close() {
    if (m_file.IsOpen())
        m_file.Abort();
}

void CMBusFrameLog::Write(const unsigned char* bytes, int length, int direction) {
    if (!m_file.IsOpen() || length < 0)
        return;
    std::vector<unsigned char> copy(bytes, bytes + length);
    if (direction == 1)
        MaskCredentials(copy.data(), length);
    AppendRecord(m_file, copy.data(), length, direction);
}

void CMBusFrameLog::WriteErrorLog(const CString& name, const zuk::DString& bytes) {
    CFile file;
    if (!file.Open(name, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return;
    AppendRecord(file, reinterpret_cast<const unsigned char*>(bytes.getstr()), static_cast<int>(bytes.laenge()), 0);
    file.Abort();
}

void CMBusFrameLog::AppendRecord(CFile& file, const unsigned char* bytes, int length, int direction) {
    unsigned char head[kHeadSize];
    const double time = LocalNow();
    std::uint64_t timeBits = 0;
    std::memcpy(&timeBits, &time, sizeof time);
    PutLittleEndian(head, timeBits, 8);
    PutLittleEndian(head + 8, static_cast<std::uint32_t>(length), 4);
    head[12] = static_cast<unsigned char>(direction);
    try {
        file.Write(head, kHeadSize);
        file.Write(bytes, static_cast<UINT>(length));
        file.Flush();
    } catch (CException* e) {
        // A trace that cannot be written must not stop the exchange it records.
        e->Delete();
    }
}

void CMBusFrameLog::MaskCredentials(unsigned char* bytes, int length) {
    if (length < kLongHeadSize || bytes[0] != kLongStart || bytes[6] != kCiSetData)
        return;
    for (int i = kLongHeadSize; i + 3 + kCredentialSize <= length; ++i) {
        if (IsCredentialRecord(bytes + i))
            std::memset(bytes + i + 3, 0, kCredentialSize);
    }
}

CMBusFrameLog::ReadResult CMBusFrameLog::ReadRecord(const zuk::DString& data, long& position, Record& record) {
    const long available = data.laenge() - position;
    if (available < kHeadSize)
        return ReadResult::End;
    const auto* head = reinterpret_cast<const unsigned char*>(data.getstr()) + position;
    const std::uint64_t timeBits = GetLittleEndian(head, 8);
    std::memcpy(&record.time, &timeBits, sizeof record.time);
    const auto count = static_cast<std::int32_t>(GetLittleEndian(head + 8, 4));
    record.direction = head[12];
    if (count > kMaxRecordBytes)
        return ReadResult::TooLong;
    record.length = count < 0 ? 0 : count;
    if (available - kHeadSize < record.length)
        return ReadResult::Truncated;
    record.bytes = head + kHeadSize;
    position += kHeadSize + record.length;
    return ReadResult::Record;
}
