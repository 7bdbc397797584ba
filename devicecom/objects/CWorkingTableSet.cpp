#include "devicecom/objects/CWorkingTableSet.h"

#include "com/ComApi.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CFilePathParts.h"
#include "win/CodePage.h"
#include "win/WinBase.h"
#include "zukcommon/CFileUtility.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

using QXL_VARDO::CFileSpec;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

void WriteBool(VARIANT* result, bool value) {
    if (result != nullptr)
        CVariantArg::Write(result, value);
}

std::uint16_t RecordLengthAt(const zuk::DString& in, long position) {
    return CRecordCursor(in).ReadAt<std::uint16_t>(static_cast<ULONG>(position));
}

} // namespace

CWorkingTableSet::~CWorkingTableSet() {
    while (!m_entries.empty())
        m_entries.pop_back();
}

HRESULT CWorkingTableSet::CreateEntry(CComPtr<IWorkingTableEntry>& entry) {
    const HRESULT hr = entry.CoCreateInstance(CLSID_WorkingTableEntry, nullptr, CLSCTX_INPROC_SERVER);
    if (SUCCEEDED(hr) && (!entry || ImplOf(entry) == nullptr))
        return E_FAIL;
    return hr;
}

long CWorkingTableSet::FindLast(std::int32_t id) const {
    long index = static_cast<long>(m_entries.size()) - 1;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry, --index) {
        if (entry->impl->ID() == id)
            return index;
    }
    return -1;
}

HRESULT CWorkingTableSet::HandOut(long index, IWorkingTableEntry** pVal) const {
    return At(index)->object.CopyTo(pVal);
}

bool CWorkingTableSet::RemoveIndex(long index) {
    if (index < 0 || index >= static_cast<long>(m_entries.size()))
        return false;
    ForgetZCursorPlace();
    m_entries.erase(At(index));
    return true;
}

STDMETHODIMP CWorkingTableSet::get_Count(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_entries.size()));
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::GetAt(VARIANT pos, IWorkingTableEntry** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::int32_t index = 0;
    const HRESULT hr = CVariantArg::Read(pos, index);
    if (FAILED(hr))
        return hr;
    if (index < 0 || index >= static_cast<std::int32_t>(m_entries.size())) {
        LogLine(CMonitor::Error, "CWorkingTableSet::GetAt - invalid index");
        return S_OK;
    }
    return HandOut(index, pVal);
}

STDMETHODIMP CWorkingTableSet::Add(WorkingTableType WTT, IWorkingTableEntry** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CWorkingTableSet::Add - unknown exception caught", E_FAIL, [&] {
        CComPtr<IWorkingTableEntry> entry;
        if (FAILED(CreateEntry(entry))) {
            LogLine(CMonitor::Error, "CWorkingTableSet::Add - unable to create IWorkingTableEntry object");
            return E_FAIL;
        }
        ++m_highestId;
        VARIANT valid;
        entry->SetType(WTT, &valid);
        VARIANT id;
        CVariantArg::Write(&id, static_cast<std::uint16_t>(m_highestId & 0xFFFF));
        entry->put_ID(id);
        ForgetZCursorPlace();
        m_entries.push_back({entry, ImplOf(entry)});
        return entry.CopyTo(pVal);
    });
}

STDMETHODIMP CWorkingTableSet::Delete(VARIANT ID, VARIANT* bResult) {
    std::int32_t id = 0;
    const HRESULT hr = CVariantArg::Read(ID, id);
    if (FAILED(hr))
        return hr;
    const bool removed = Guarded("CWorkingTableSet::Delete - exception", false, [&] {
        if (RemoveIndex(FindLast(id)))
            return true;
        LogLine(CMonitor::Info, "CWorkingTableSet::Delete - invalid ID");
        return false;
    });
    WriteBool(bResult, removed);
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::RemoveAt(VARIANT pos, VARIANT* bResult) {
    std::int32_t index = 0;
    const HRESULT hr = CVariantArg::Read(pos, index);
    if (FAILED(hr))
        return hr;
    const bool removed = Guarded("CWorkingTableSet::RemoveAt - exception", false, [&] {
        if (RemoveIndex(index))
            return true;
        LogLine(CMonitor::Error, "CWorkingTableSet::RemoveAt - invalid index");
        return false;
    });
    WriteBool(bResult, removed);
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::GetWithID(VARIANT ID, IWorkingTableEntry** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    std::int32_t id = 0;
    const HRESULT hr = CVariantArg::Read(ID, id);
    if (FAILED(hr))
        return hr;
    return Guarded("CWorkingTableSet::GetWithID - exception", E_FAIL, [&] {
        const long index = FindLast(id);
        if (index < 0) {
            LogFormat(CMonitor::Error, "CWorkingTableSet::GetWithID - invalid ID: %d", static_cast<int>(id));
            return S_OK;
        }
        return HandOut(index, pVal);
    });
}

bool CWorkingTableSet::HoldsSecret() const {
    // A CL-Bus entry carries the meter's password in its record.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& entry) { return entry.impl->Type() == VIT_CLBUS; });
}

bool CWorkingTableSet::WriteFile(const CString& fileName) {
    const CString directory = CFileSpec(fileName).Directory();
    if (!directory.IsEmpty() && !zuk::CFileUtility::existDirectory(static_cast<const char*>(directory)) &&
        !zuk::CFileUtility::createDirectory(static_cast<const char*>(directory))) {
        LogLine(CMonitor::Error, CString("CWorkingTableSet::SaveToFile - error creating directory ") + directory);
        return false;
    }
    // Streamed before the file is touched: a program that cannot be streamed leaves the old file.
    zuk::DString image;
    if (!Stream(image))
        return false;
    if (image.laenge() == 0)
        LogLine(CMonitor::Notice, "CWorkingTableSet::SaveToFile - empty stream");
    const auto mode = HoldsSecret() ? win::ReplaceMode::OwnerOnly : win::ReplaceMode::Usual;
    const std::string bytes(image.getstr(), static_cast<std::size_t>(image.laenge()));
    if (!zuk::CFileUtility::replaceFile(static_cast<const char*>(fileName), bytes, mode)) {
        LogFormat(CMonitor::Notice, "CWorkingTableSet::SaveToFile - could not open file: %s for writing",
                  static_cast<const char*>(fileName));
        return false;
    }
    LogLine(CMonitor::Info, "CWorkingTableSet::SaveToFile - succeeded");
    return true;
}

STDMETHODIMP CWorkingTableSet::SaveToFile(BSTR FileName, VARIANT* pResult) {
    const bool saved = Guarded("CWorkingTableSet::SaveToFile - exception", false,
                               [&] { return WriteFile(com::Cp1252FromBstr(FileName).c_str()); });
    WriteBool(pResult, saved);
    return S_OK;
}

bool CWorkingTableSet::ReadFile(const CString& fileName) {
    m_firmware = kFileFirmwareVersion;
    const CString directory = CFileSpec(fileName).Directory();
    if (!directory.IsEmpty() && !zuk::CFileUtility::existDirectory(static_cast<const char*>(directory))) {
        LogLine(CMonitor::Error, CString("CWorkingTableSet::BuildFromFile - invalid directory ") + directory);
        return false;
    }
    std::ifstream file(win::PosixPath(static_cast<const char*>(fileName)), std::ios::binary);
    if (!file) {
        LogFormat(CMonitor::Notice, "CWorkingTableSet::BuildFromFile - invalid filename: %s",
                  static_cast<const char*>(fileName));
        return false;
    }
    zuk::DString image;
    file >> image;
    if (!BuildFromStream(image)) {
        LogLine(CMonitor::Info, "CWorkingTableSet::BuildFromFile - failed");
        return false;
    }
    LogLine(CMonitor::Info, "CWorkingTableSet::BuildFromFile - succeeded");
    return true;
}

STDMETHODIMP CWorkingTableSet::BuildFromFile(BSTR FileName, VARIANT* pResult) {
    const bool built = Guarded("CWorkingTableSet::BuildFromFile - exception", false,
                               [&] { return ReadFile(com::Cp1252FromBstr(FileName).c_str()); });
    WriteBool(pResult, built);
    return S_OK;
}

std::list<CWorkingTableSet::Entry>::const_iterator CWorkingTableSet::ZCursorAt(long index) {
    if (!m_zCursorPlace || m_zCursorPlace->first != index)
        KeepZCursorPlace(index, At(index));
    return m_zCursorPlace->second;
}

STDMETHODIMP CWorkingTableSet::GetStartWithZ(VARIANT pageZ, IWorkingTableEntry** pVal) {
    m_zCursor = 0;
    return GetNextWithZ(pageZ, pVal);
}

STDMETHODIMP CWorkingTableSet::GetNextWithZ(VARIANT pageZ, IWorkingTableEntry** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    BYTE page = 0;
    const HRESULT hr = CVariantArg::Read(pageZ, page);
    if (FAILED(hr))
        return hr;
    const long count = static_cast<long>(m_entries.size());
    long index = std::clamp(m_zCursor, 0L, count);
    for (auto entry = ZCursorAt(index); entry != m_entries.end(); ++entry, ++index) {
        if (entry->impl->PageZ() == page) {
            m_zCursor = index + 1;
            KeepZCursorPlace(m_zCursor, std::next(entry));
            return entry->object.CopyTo(pVal);
        }
    }
    m_zCursor = count;
    KeepZCursorPlace(count, m_entries.end());
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::get_FileSize(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_fileSize);
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::EstimatedFlashReach(VARIANT MemoryInKBytes, VARIANT* ReachInDays) {
    if (ReachInDays == nullptr)
        return E_POINTER;
    double memory = 0;
    const HRESULT hr = CVariantArg::Read(MemoryInKBytes, memory);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write(ReachInDays, 0.0);
    return Guarded("CWorkingTableSet::EstimatedFlashReach - exception", S_OK, [&] {
        double bytesPerDay = 0;
        for (const Entry& entry : m_entries)
            bytesPerDay += entry.impl->ExtimatedMemoryUsagePerDay();
        if (!(bytesPerDay > 0)) {
            LogLine(CMonitor::Info, "CWorkingTableSet::EstimatedFlashReach - calculation not possible");
            return S_OK;
        }
        const double days = memory * 1024 / bytesPerDay;
        CVariantArg::Write(ReachInDays, days);
        const double wholeDays = std::trunc(days);
        const double hours = std::trunc((days - wholeDays) * 24);
        const double minutes = std::trunc(((days - wholeDays) * 24 - hours) * 60);
        LogFormat(CMonitor::Info,
                  "CWorkingTableSet::EstimatedFlashReach - calculated: %d days %d hours %d minutes with %0.1fkBytes of "
                  "available memory",
                  static_cast<int>(wholeDays), static_cast<int>(hours), static_cast<int>(minutes), memory);
        return S_OK;
    });
}

STDMETHODIMP CWorkingTableSet::AddEntry(IWorkingTableEntry* pNewObject, VARIANT* bResult) {
    const bool added = Guarded("CWorkingTableSet::AddEntry - exception", false, [&] {
        if (pNewObject == nullptr) {
            LogLine(CMonitor::Error, "CWorkingTableSet::AddEntry - invalid object");
            return false;
        }
        CWorkingTableEntry* source = ImplOf(pNewObject);
        if (source == nullptr) {
            LogLine(CMonitor::Error, "CWorkingTableSet::AddEntry - not CWorkingTableEntry object");
            return false;
        }
        CComPtr<IWorkingTableEntry> copy;
        if (FAILED(Add(static_cast<WorkingTableType>(source->Type()), &copy)) || !copy)
            return false;
        CWorkingTableEntry* target = ImplOf(copy);
        target->CopyHeaderFrom(*source);
        // The copy keeps the source's ID: later IDs must not be handed out a second time.
        m_highestId = std::max<std::int32_t>(m_highestId, target->ID());
        CComPtr<IUnknown> instruction;
        if (SUCCEEDED(pNewObject->get_Instruction(&instruction)) && instruction)
            copy->put_Instruction(instruction);
        return true;
    });
    WriteBool(bResult, added);
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::get_FirmwareVersion(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_firmware));
    return S_OK;
}

STDMETHODIMP CWorkingTableSet::put_FirmwareVersion(VARIANT newVal) {
    std::int32_t version = 0;
    const HRESULT hr = CVariantArg::Read(newVal, version);
    if (SUCCEEDED(hr))
        m_firmware = version;
    return hr;
}

// The entry reported for a duplicate is the second holder of the ID whose first holder comes
// earliest in the list: the first pair a walk of every entry against the ones after it meets.
CWorkingTableEntry* CWorkingTableSet::FirstDuplicate() const {
    struct Holder {
        std::uint16_t id;
        std::size_t place;
        CWorkingTableEntry* entry;
    };
    std::vector<Holder> holders;
    holders.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        holders.push_back({entry.impl->ID(), holders.size(), entry.impl});
    std::sort(holders.begin(), holders.end(),
              [](const Holder& a, const Holder& b) { return a.id != b.id ? a.id < b.id : a.place < b.place; });
    const Holder* first = nullptr;  // the earliest first holder of a shared ID
    const Holder* second = nullptr; // the holder after it
    for (std::size_t i = 1; i < holders.size(); ++i) {
        const bool secondOfItsId = holders[i].id == holders[i - 1].id && (i < 2 || holders[i - 2].id != holders[i].id);
        if (secondOfItsId && (first == nullptr || holders[i - 1].place < first->place)) {
            first = &holders[i - 1];
            second = &holders[i];
        }
    }
    return second != nullptr ? second->entry : nullptr;
}

bool CWorkingTableSet::sort() {
    if (CWorkingTableEntry* duplicate = FirstDuplicate()) {
        LogFormat(CMonitor::Error, "CWorkingTableSet::sort - duplicate entry: ID: #%d ('%s')",
                  static_cast<int>(duplicate->ID()), static_cast<const char*>(duplicate->Name()));
        return false;
    }
    ForgetZCursorPlace();
    m_entries.sort([](const Entry& a, const Entry& b) { return a.impl->ID() < b.impl->ID(); });
    LogLine(CMonitor::Info, "CWorkingTableSet::sort - succeeded");
    return true;
}

bool CWorkingTableSet::Stream(zuk::DString& out) {
    out.leere();
    return Guarded("CWorkingTableSet::Stream - exception", false, [&] {
        if (m_firmware == 0) {
            LogLine(CMonitor::Error, "CWorkingTableSet::Stream - firmware version not set");
            return false;
        }
        if (!sort())
            return false;
        for (const Entry& entry : m_entries) {
            entry.impl->SetFirmwareVersion(m_firmware);
            zuk::DString record;
            if (!entry.impl->Stream(record) || record.laenge() > CWorkingTableEntry::kMaxEntryBytes) {
                const LONG excess =
                    CWorkingTableEntry::kHeaderBytes + entry.impl->RecordLength() - CWorkingTableEntry::kMaxEntryBytes;
                LogFormat(CMonitor::Error, "CWorkingTableSet::Stream - entry %i ('%s') is %i bytes too large!",
                          static_cast<int>(entry.impl->ID()), static_cast<const char*>(entry.impl->Name()),
                          static_cast<int>(excess));
                return false;
            }
            out.addstr(record.getstr(), record.laenge());
        }
        m_fileSize = out.laenge();
        return true;
    });
}

bool CWorkingTableSet::BuildFromStream(const zuk::DString& in) {
    return Guarded("CWorkingTableSet::BuildFromStream - exception", false, [&] {
        m_fileSize = in.laenge();
        ForgetZCursorPlace();
        m_entries.clear();
        long position = 0;
        while (position + 2 <= in.laenge()) {
            const long length = RecordLengthAt(in, position);
            // A record shorter than the entry header cannot hold an entry: the stream is refused.
            if (length < CWorkingTableEntry::kHeaderBytes || length > kMaxReadRecordBytes ||
                length > in.laenge() - position) {
                LogLine(CMonitor::Error, "CWorkingTableSet::BuildFromStream - invalid working table");
                return false;
            }
            const zuk::DString record(in.getstr() + position, length);
            position += length;
            CComPtr<IWorkingTableEntry> entry;
            if (FAILED(CreateEntry(entry))) {
                LogLine(CMonitor::Error,
                        "CWorkingTableSet::BuildFromStream - unable to create IWorkingTableEntry object");
                return false;
            }
            CWorkingTableEntry* impl = ImplOf(entry);
            impl->SetFirmwareVersion(m_firmware);
            impl->Build(record);
            m_highestId = std::max<std::int32_t>(m_highestId, impl->ID());
            ForgetZCursorPlace();
            m_entries.push_back({entry, impl});
        }
        return true;
    });
}
