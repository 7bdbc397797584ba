#include "devicecom/objects/CDataSet.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CData.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <iterator>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::size_t kSequenceBytes = 4;
constexpr std::size_t kChunkMinimum = 7;
constexpr std::size_t kBlockHeaderBytes = 3;
constexpr std::size_t kHeaderBytes = CDataBasics::kHeaderBytes;
constexpr std::size_t kPartHeaderBytes = 8;
constexpr std::size_t kFirstPartHeaderBytes = kPartHeaderBytes + kHeaderBytes;

// Block header bits.
constexpr DWORD kUsedMask = 0x3FF;
constexpr DWORD kSize256 = 1u << 11;
constexpr DWORD kBigFileBit = 1u << 12;
constexpr DWORD kSize528 = 1u << 13;
constexpr int kOffsetShift = 14;
constexpr DWORD kOffsetMask = 0x3FF;
// Offsets this far from the block start skip into the record area.
constexpr DWORD kMaxSkipOffset = 528;

// Record times: the first record of a block more than six hours before the first record of the
// previous block means the ring buffer wrapped; times below kMinTime are not set.
constexpr DWORD kSixHours = 21600;
constexpr DWORD kUnsetBlockTime = 0xFFFFFF00;
constexpr DWORD kMinTime = 0xFFFF;
constexpr DWORD kMinHeaderTime = 15;
constexpr WORD kMaxID = 0xFFF0;
constexpr BYTE kMarker = 0xC3;
constexpr BYTE kMaxType = 250;
constexpr double kFutureDays = 60.0;

// The CRC of a block runs over one or two pieces, the second continuing from the first.
struct CrcPiece {
    DWORD first;
    DWORD count;
};
struct BlockLayout {
    DWORD size;
    CrcPiece pieces[2];
};
constexpr BlockLayout kBlockLayouts[] = {
    {256, {{0, 254}, {0, 0}}},
    {512, {{0, 255}, {255, 253}}},
    {528, {{0, 255}, {270, 255}}},
};

// Value sizes the header check enforces, by kind.
struct SizeRule {
    BYTE types[7];
    BYTE size;
    const char* text;
};
constexpr SizeRule kSizeRules[] = {
    {{1, 4, 5, 50, 52, 58}, 4, "CDataSet::checkHeaderdata - invalid data size for float"},
    {{2}, 8, "CDataSet::checkHeaderdata - invalid data size for counter reading"},
    {{3, 51, 53, 54, 100, 121, 122}, 1, "CDataSet::checkHeaderdata - invalid data size for binary"},
};

DWORD BlockHeader(const BYTE* bytes) {
    DWORD header = 0;
    CRecordCursor(bytes, 3).ReadUInt24(header);
    return header;
}

DWORD BlockSize(DWORD header) {
    if ((header & kSize528) != 0)
        return 528;
    return (header & kSize256) != 0 ? 256 : 512;
}

DWORD HeaderTime(const BYTE* header) {
    return CRecordCursor(header, kHeaderBytes).ReadAt<std::uint32_t>(1);
}

CString FormatTime(DWORD time) {
    return zuk::CDateTime(CVardoCommon::RabbitToDATE(time)).Format(1031, 0);
}

// The newest record time the device can have written: records after it are garbage.
DWORD NewestAcceptableTime() {
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    return CVardoCommon::DATEToRabbit(now.GetDATE() + kFutureDays);
}

} // namespace

// One flash block of a chunk, as its header describes it.
struct CDataSet::Block {
    const BYTE* bytes = nullptr;
    DWORD used = 0;
    DWORD offset = 0;
    DWORD size = 0;
    bool bigFile = false;
    bool valid = false; // passed its checks and its CRC
};

// What one SetData call carries from block to block.
struct CDataSet::ChunkState {
    DATE firstTime = 0.0;
    DWORD newestTime = 0;
    int* blocks = nullptr;
    int validBlocks = 0;
    int blocksRead = 0;
    bool skipOffset = false;
    bool dropTail = false; // once set, no block of this call leaves a carry-over
};

bool CDataSet::SetData(DATE dFirstTime, const zuk::DString& chunk, int& blocks) {
    const std::size_t recordsBefore = m_records.size();
    const DWORD firstTimeBefore = m_dwFirstTime;
    const DWORD lastTimeBefore = m_dwLastTime;
    try {
        return ParseChunk(dFirstTime, chunk, blocks);
    } catch (...) {
        LogLine(CMonitor::Error, "CDataSet::SetData - exception");
        // The records of earlier chunks stay; what this chunk began is given up.
        m_records.resize(recordsBefore);
        m_dwFirstTime = firstTimeBefore;
        m_dwLastTime = lastTimeBefore;
        m_carryOver.clear();
        m_lExpectedSequence = 0;
        DropFile();
        return false;
    }
}

bool CDataSet::ParseChunk(DATE dFirstTime, const zuk::DString& chunk, int& blocks) {
    m_bBigFile = false;
    const auto length = static_cast<std::size_t>(chunk.laenge());
    if (length < kChunkMinimum) {
        m_carryOver.clear();
        m_lExpectedSequence = 0;
        LogLine(CMonitor::Info, "CDataSet::SetData - no data supplied");
        return false;
    }
    CheckSequence(chunk);
    m_lDataSize += static_cast<LONG>(length);
    if (m_bDebug)
        LogFormat(CMonitor::Info, "CDataSet::SetData - datasize: #%d", static_cast<int>(m_lDataSize));

    ChunkState state;
    state.firstTime = dFirstTime;
    state.newestTime = NewestAcceptableTime();
    state.blocks = &blocks;
    state.skipOffset = m_carryOver.empty();
    std::size_t position = kSequenceBytes;
    while (position < length) {
        Block block;
        if (!ReadBlock(chunk, position, state, block))
            return state.validBlocks > 0;
        if (!block.valid)
            continue;
        const std::vector<BYTE> work = WorkBytes(block, state);
        if (block.bigFile)
            AssembleFilePart(work);
        else
            ParseRecords(work, block, state);
    }
    return true;
}

void CDataSet::CheckSequence(const zuk::DString& chunk) {
    CRecordCursor bytes(chunk);
    const DWORD sequence = bytes.ReadAt<std::uint32_t>(0);
    if (m_lExpectedSequence > 0) {
        const DWORD header = BlockHeader(reinterpret_cast<const BYTE*>(chunk.getstr()) + kSequenceBytes);
        const auto blocksInChunk = static_cast<DWORD>((chunk.laenge() - kSequenceBytes) / BlockSize(header));
        if (sequence != 0 && static_cast<LONG>(sequence - blocksInChunk) != m_lExpectedSequence) {
            m_carryOver.clear();
            LogLine(CMonitor::Notice, "CDataSet::SetData - invalid block continuation");
        }
        if ((header & kBigFileBit) != 0)
            m_carryOver.clear();
    } else {
        m_carryOver.clear();
    }
    m_lExpectedSequence = static_cast<LONG>(sequence);
}

bool CDataSet::ReadBlock(const zuk::DString& chunk, std::size_t& position, ChunkState& state, Block& block) {
    const auto length = static_cast<std::size_t>(chunk.laenge());
    const auto* bytes = reinterpret_cast<const BYTE*>(chunk.getstr()) + position;
    if (length - position < kBlockHeaderBytes) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - invalid data block header");
        return false;
    }
    const DWORD header = BlockHeader(bytes);
    block.bytes = bytes;
    block.used = header & kUsedMask;
    block.offset = (header >> kOffsetShift) & kOffsetMask;
    block.size = BlockSize(header);
    block.bigFile = (header & kBigFileBit) != 0;
    if (m_bDebug)
        LogFormat(CMonitor::Info, "CDataSet::SetData - block offset: #%u, data size: #%u, block size: #%u",
                  static_cast<unsigned>(block.offset), static_cast<unsigned>(block.used),
                  static_cast<unsigned>(block.size));
    block.used = std::max(block.used, block.offset + static_cast<DWORD>(kBlockHeaderBytes));
    if (block.used > block.size - 2) {
        LogLine(CMonitor::Notice,
                state.blocksRead == 0 ? "CDataSet::SetData - invalid data" : "CDataSet::SetData - invalid data block");
        return false;
    }
    if (length - position < block.size) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - invalid data block length");
        return false;
    }
    position += block.size;
    ++state.blocksRead;
    if (block.offset > block.size - 5) {
        if (m_bDebug)
            LogLine(CMonitor::Notice, "CDataSet::SetData - invalid block header offset - ignoring");
        m_carryOver.clear();
        state.skipOffset = true;
        return true;
    }
    if (!CrcMatches(bytes, block.size)) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - invalid crc of data block - returning");
        m_carryOver.clear();
        return false;
    }
    block.valid = true;
    ++state.validBlocks;
    ++*state.blocks;
    ++m_lBlocksSeen;
    return true;
}

bool CDataSet::CrcMatches(const BYTE* block, DWORD size) const {
    const auto layout = std::find_if(std::begin(kBlockLayouts), std::end(kBlockLayouts),
                                     [&](const BlockLayout& entry) { return entry.size == size; });
    const CVardoCommon common;
    WORD crc = 0;
    for (const CrcPiece& piece : layout->pieces)
        crc = common.CalcCRC16Bytes(piece.count, block + piece.first, crc);
    return crc == CRecordCursor(block, size).ReadAt<std::uint16_t>(size - 2);
}

std::vector<BYTE> CDataSet::WorkBytes(const Block& block, ChunkState& state) {
    const BYTE* payload = block.bytes + kBlockHeaderBytes;
    std::vector<BYTE> work(payload, payload + (block.used - kBlockHeaderBytes));
    if (!m_carryOver.empty() && block.offset > 0 && !block.bigFile) {
        // The carried record header must announce exactly the bytes that carry-over and offset
        // hold together; otherwise the join would glue unrelated bytes into a record.
        std::vector<BYTE> joined = m_carryOver;
        joined.insert(joined.end(), work.begin(), work.end());
        const bool stands = joined.size() >= kHeaderBytes && checkHeaderdata(joined.data()) == 1 &&
                            joined[8] == block.offset + m_carryOver.size() - kHeaderBytes;
        if (stands)
            work = std::move(joined);
        state.skipOffset = !stands;
    }
    m_carryOver.clear();
    return work;
}

void CDataSet::ParseRecords(const std::vector<BYTE>& work, const Block& block, ChunkState& state) {
    std::size_t position = 0;
    if (state.skipOffset && block.offset > 0 && block.offset < kMaxSkipOffset) {
        // The block starts with the end of a record that was not carried over.
        position = std::min<std::size_t>(block.offset, work.size());
        state.skipOffset = false;
    }
    bool firstRecord = true;
    while (work.size() - position >= kHeaderBytes) {
        const BYTE* header = work.data() + position;
        const int check = checkHeaderdata(header);
        if (check != 1) {
            if (check == 0 && m_bDebug)
                LogLine(CMonitor::Notice, "CDataSet::SetData - invalid data header");
            state.dropTail = true;
            break;
        }
        const std::size_t size = header[8];
        if (work.size() - position - kHeaderBytes < size)
            break;
        const DWORD time = HeaderTime(header);
        if (firstRecord && !CheckFirstRecord(time, state))
            break;
        firstRecord = false;
        position += kHeaderBytes + size;
        if (state.firstTime > 1.0 && CVardoCommon::RabbitToDATE(time) < state.firstTime)
            continue;
        if (time < kMinTime) {
            LogLine(CMonitor::Info, "CDataSet::SetData - invalid time hit");
            break;
        }
        if (time > state.newestTime) {
            LogLine(CMonitor::Info, "CDataSet::SetData - invalid max time hit");
            break;
        }
        CDataBasics::Header recordHeader;
        std::copy_n(header, kHeaderBytes, recordHeader.begin());
        AppendRecord(recordHeader, header + kHeaderBytes, size);
    }
    // The unfinished record (or whatever follows the last one read) waits for the next block.
    if (!state.dropTail)
        m_carryOver.assign(work.begin() + static_cast<std::ptrdiff_t>(position), work.end());
}

bool CDataSet::CheckFirstRecord(DWORD time, ChunkState& state) {
    const bool overrun = m_lBlocksSeen >= 2 && m_dwPreviousBlockTime < kUnsetBlockTime &&
                         m_dwPreviousBlockTime > kSixHours && time < m_dwPreviousBlockTime - kSixHours;
    if (overrun) {
        m_bRingBufferOverrun = true;
        LogFormat(CMonitor::Info, "CDataSet::SetData - ring buffer overrun hit at %s",
                  static_cast<const char*>(FormatTime(time)));
        if (!m_bDebug) {
            state.dropTail = true;
            return false;
        }
    }
    m_dwPreviousBlockTime = time;
    return true;
}

void CDataSet::AssembleFilePart(const std::vector<BYTE>& payload) {
    m_bBigFile = true;
    if (payload.size() < kPartHeaderBytes) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - invalid file data - skipping!");
        DropFile();
        return;
    }
    CRecordCursor bytes(payload.data(), static_cast<ULONG>(payload.size()));
    FilePart part;
    bytes.Read(part.totalSize);
    bytes.Read(part.partCount);
    bytes.Read(part.partIndex);
    bytes.Read(part.identity);
    std::size_t valueOffset = kPartHeaderBytes;
    if (part.partIndex != 0) {
        if (m_iLastPartIndex == -1) {
            LogLine(CMonitor::Notice, "CDataSet::SetData - there was no starting block");
            m_fileBytes.clear();
            return;
        }
    } else {
        if (m_iLastPartIndex != -1 || !m_fileBytes.empty()) {
            LogLine(CMonitor::Warning, "CDataSet::SetData - previous file data not complete - starting new file");
            m_fileBytes.clear();
            m_iLastPartIndex = -1;
        }
        m_filePart = part;
        if (payload.size() < kFirstPartHeaderBytes) {
            LogLine(CMonitor::Notice, "CDataSet::SetData - invalid data header - skipping!");
            DropFile();
            return;
        }
        std::copy_n(payload.data() + kPartHeaderBytes, kHeaderBytes, m_fileHeader.begin());
        valueOffset = kFirstPartHeaderBytes;
    }
    if (payload.size() <= valueOffset) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - file data part too short - skipping file!");
        DropFile();
        return;
    }
    if (!ContinueFile(payload, part, valueOffset))
        DropFile();
}

bool CDataSet::ContinueFile(const std::vector<BYTE>& payload, const FilePart& part, std::size_t valueOffset) {
    if (part.partCount != m_filePart.partCount || part.totalSize != m_filePart.totalSize ||
        part.identity != m_filePart.identity || part.identity != HeaderTime(m_fileHeader.data())) {
        LogLine(CMonitor::Notice,
                "CDataSet::SetData - previos file part has different header pattern - skipping file!");
        return false;
    }
    if (part.partIndex != m_iLastPartIndex + 1) {
        LogLine(CMonitor::Notice, "CDataSet::SetData - invalid file continuation - skipping file!");
        return false;
    }
    m_iLastPartIndex = part.partIndex;
    m_fileBytes.insert(m_fileBytes.end(), payload.begin() + static_cast<std::ptrdiff_t>(valueOffset), payload.end());
    if (m_fileBytes.size() > part.totalSize) {
        LogLine(CMonitor::Error, "CDataSet::SetData - too much file data - skipping total file!");
        return false;
    }
    if (m_fileBytes.size() < part.totalSize)
        return true;
    if (part.partCount - part.partIndex != 1) {
        LogLine(CMonitor::Error,
                "CDataSet::SetData - file data complete but file header is inconsistent - skipping total file!");
        return false;
    }
    AppendRecord(m_fileHeader, m_fileBytes.data(), m_fileBytes.size());
    return false;
}

void CDataSet::DropFile() {
    m_iLastPartIndex = -1;
    m_fileBytes.clear();
}

void CDataSet::AppendRecord(const CDataBasics::Header& header, const BYTE* data, std::size_t length) {
    if (m_records.capacity() == m_records.size())
        m_records.reserve(m_records.size() + 1000);
    m_records.push_back(std::make_unique<CDataBasics>(header, data, length));
    const DWORD time = HeaderTime(header.data());
    m_dwFirstTime = std::min(m_dwFirstTime, time);
    m_dwLastTime = std::max(m_dwLastTime, time);
}

int CDataSet::checkHeaderdata(const BYTE* header) const {
    if (std::all_of(header, header + kHeaderBytes, [](BYTE b) { return b == 0xFF; })) {
        LogLine(CMonitor::Notice, "CDataSet::checkHeaderdata - empty header");
        return -2;
    }
    if (header[0] != kMarker || header[9] != kMarker)
        return 0;
    const BYTE type = header[7];
    const BYTE size = header[8];
    if (type == 0 || type > kMaxType) {
        LogLine(CMonitor::Notice, "CDataSet::checkHeaderdata - invalid data type");
        return 0;
    }
    if (size == 0)
        LogLine(CMonitor::Notice, "CDataSet::checkHeaderdata - invalid zero data size");
    for (const SizeRule& rule : kSizeRules) {
        if (std::find(std::begin(rule.types), std::end(rule.types), type) != std::end(rule.types) &&
            size != rule.size) {
            LogLine(CMonitor::Notice, rule.text);
            return 0;
        }
    }
    if (CRecordCursor(header, kHeaderBytes).ReadAt<std::uint16_t>(5) > kMaxID)
        return 0;
    if (HeaderTime(header) < kMinHeaderTime) {
        if (m_bDebug)
            LogLine(CMonitor::Notice, "CDataSet::checkHeaderdata - invalid time of acquisition");
        return -1;
    }
    return 1;
}

void CDataSet::RemoveAllData() {
    m_records.clear();
    m_lBlocksSeen = 0;
    m_lPosition = 0;
    m_carryOver.clear();
    m_fileBytes.clear();
    m_bRingBufferOverrun = false;
    m_dwFirstTime = 0xFFFFFFFF;
    m_dwPreviousBlockTime = 0xFFFFFFFF;
    m_dwLastTime = 0;
    m_lExpectedSequence = 0;
    m_iLastPartIndex = -1;
    LogLine(CMonitor::Info, "CDataSet::RemoveAllData - succeeded");
}

template <class Match> HRESULT CDataSet::FindNext(IData** pVal, Match&& match) {
    for (LONG i = std::max<LONG>(m_lPosition, 0); i < GetCount(); ++i) {
        if (match(GetAt(i))) {
            m_lPosition = i + 1;
            return CData::Create(GetAt(i), pVal);
        }
    }
    m_lPosition = GetCount();
    return S_OK;
}

STDMETHODIMP CDataSet::get_Count(VARIANT* pVal) {
    return Guarded("CDataSet::get_Count - exception", S_OK, [&] {
        const HRESULT hr = CData::PrepareOut(pVal, VT_I4);
        if (SUCCEEDED(hr))
            CVariantArg::Write(pVal, static_cast<std::int32_t>(GetCount()));
        return hr;
    });
}

STDMETHODIMP CDataSet::DataAt(VARIANT pos, IData** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::int32_t index = 0;
    const HRESULT hr = CVariantArg::Read(pos, index);
    if (FAILED(hr))
        return hr;
    return Guarded("CDataSet::DataAt - exception", S_OK, [&] {
        if (index < 0 || index >= GetCount()) {
            LogFormat(CMonitor::Error, "CDataSet::DataAt - invalid index %d", static_cast<int>(index));
            return S_OK;
        }
        m_lPosition = index;
        return CData::Create(GetAt(index), pVal);
    });
}

STDMETHODIMP CDataSet::Sort(VARIANT desc, VARIANT* bSuccces) {
    if (bSuccces == nullptr)
        return E_POINTER;
    std::int32_t descending = 0;
    const HRESULT hr = CVariantArg::Read(desc, descending);
    if (FAILED(hr))
        return hr;
    const bool sorted = Guarded("CDataSet::Sort - exception", false, [&] {
        if (!m_bDebug) {
            LogLine(CMonitor::Info, "CDataSet::Sort - not implemented");
            return false;
        }
        if (m_records.empty()) {
            LogLine(CMonitor::Info, "CDataSet::Sort - no data");
            return true;
        }
        if (descending != 0) {
            LogLine(CMonitor::Notice, "CDataSet::Sort - descent not impelmente");
            return true;
        }
        std::sort(m_records.begin(), m_records.end(),
                  [](const auto& a, const auto& b) { return a->Time() < b->Time(); });
        return true;
    });
    CVariantArg::Write(bSuccces, sorted);
    return S_OK;
}

STDMETHODIMP CDataSet::GetNext(VARIANT ID, IData** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::uint16_t id = 0;
    const HRESULT hr = CVariantArg::Read(ID, id);
    if (FAILED(hr))
        return hr;
    return Guarded("CDataSet::GetNext - exception", S_OK,
                   [&] { return FindNext(pVal, [&](const CDataBasics& r) { return r.ID() == id; }); });
}

STDMETHODIMP CDataSet::GetNextByType(VARIANT ID, VARIANT Type, IData** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::uint16_t id = 0;
    std::int32_t type = 0;
    HRESULT hr = CVariantArg::Read(ID, id);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Type, type);
    if (FAILED(hr))
        return hr;
    return Guarded("CDataSet::GetNextByType - exception", S_OK, [&] {
        return FindNext(pVal, [&](const CDataBasics& r) { return r.ID() == id && r.Type() == type; });
    });
}

STDMETHODIMP CDataSet::GetNextType(VARIANT Type, IData** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::int32_t type = 0;
    const HRESULT hr = CVariantArg::Read(Type, type);
    if (FAILED(hr))
        return hr;
    return Guarded("CDataSet::GetNextType - exception", S_OK,
                   [&] { return FindNext(pVal, [&](const CDataBasics& r) { return r.Type() == type; }); });
}

STDMETHODIMP CDataSet::Rewind() {
    m_lPosition = 0;
    return S_OK;
}

STDMETHODIMP CDataSet::get_FirstTime(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<double>(CVardoCommon::RabbitToDATE(m_dwFirstTime)));
    return S_OK;
}

STDMETHODIMP CDataSet::get_LastTime(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<double>(CVardoCommon::RabbitToDATE(m_dwLastTime)));
    return S_OK;
}

STDMETHODIMP CDataSet::get_RingBufferOverrun(LONG* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = m_bRingBufferOverrun ? 1 : 0;
    return S_OK;
}

STDMETHODIMP CDataSet::get_FileSize(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_lDataSize / 1024.0);
    return S_OK;
}

STDMETHODIMP CDataSet::put_Debug(VARIANT newVal) {
    m_bDebug = newVal.iVal != 0;
    return S_OK;
}

STDMETHODIMP CDataSet::get_Continue(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_lContinue));
    return S_OK;
}

STDMETHODIMP CDataSet::get_ContinueScan(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_lContinueScan));
    return S_OK;
}

STDMETHODIMP CDataSet::get_BigFile(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_bBigFile ? 1 : 0));
    return S_OK;
}

STDMETHODIMP CDataSet::AddData(VARIANT dFirstTime, SAFEARRAY* pData, VARIANT* bSuccess) {
    if (pData == nullptr || bSuccess == nullptr)
        return E_POINTER;
    DATE firstTime = 0.0;
    const HRESULT hr = CVariantArg::ReadDate(dFirstTime, firstTime);
    if (FAILED(hr))
        return hr;
    const bool added = Guarded("CDataSet::AddData - exception", false, [&] {
        zuk::DString bytes;
        if (!zuk::CVariantUtilities::DStringFromSafeArray(bytes, pData)) {
            LogLine(CMonitor::Error, "CDataSet::AddData - invalid data");
            return false;
        }
        if (bytes.laenge() == 0) {
            LogLine(CMonitor::Error, "CDataSet::AddData - no data");
            return true;
        }
        int blocks = 0;
        return SetData(firstTime, bytes, blocks);
    });
    CVariantArg::Write(bSuccess, added);
    return S_OK;
}

STDMETHODIMP CDataSet::Cleanup() {
    RemoveAllData();
    return S_OK;
}
