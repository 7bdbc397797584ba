#include "devicecom/api/NYXIO24Connection.h"

#include "com/CComVariant.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/CIO24CounterDataCollection.h"
#include "devicecom/objects/CIO24CounterInstruction.h"
#include "win/Clock.h"
#include "win/FileApi.h"
#include "win/WinBase.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <fstream>
#include <iterator>

using namespace QXL_VARDO;

namespace {

constexpr int kTimeout = 10;
constexpr int kIO24Channels = 24;
constexpr int kCalibrationValues = 16;
constexpr long kFactorRecord = kIO24Channels * 4 + kIO24Channels;
constexpr double kCounterLimit = 999999999.0;
constexpr DWORD kPackageSize = 246;
constexpr long kMinimumImage = 4096;
constexpr int kFirstPackageTries = 3;
constexpr int kPackageTries = 4;

// Texts of the server's string table shown by the upload.
enum UploadText : UINT {
    kTextChecking = 102,
    kTextNoFile = 103,
    kTextBadName = 104,
    kTextBadImage = 110,
    kTextStarting = 111,
    kTextSending = 112,
    kTextException = 115,
    kTextPackageFailed = 118,
    kTextInvalidAnswer = 119,
    kTextIncomplete = 120,
    kTextKeepCounters = 125,
};

// The bytes of a VARIANT holding a byte array, also by reference.
bool BytesFromVariant(zuk::DString& bytes, const VARIANT& variant) {
    if ((variant.vt & VT_ARRAY) == 0)
        return false;
    SAFEARRAY* array = (variant.vt & VT_BYREF) != 0 ? (variant.pparray ? *variant.pparray : nullptr) : variant.parray;
    return array != nullptr && zuk::CVariantUtilities::DStringFromSafeArray(bytes, array);
}

bool DoublesFromVariant(zuk::CDoubleArray& values, const VARIANT* variant) {
    return variant != nullptr && zuk::CVariantUtilities::CDoubleArrayFromVariant(values, *variant);
}

void PutIO24Doubles(VARIANT* out, const zuk::DString& reply, int count) {
    zuk::CDoubleArray values;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(reply.getstr());
    for (int i = 0; i < count; ++i)
        values.Add(LittleEndianAt<float>(bytes + 4 * i));
    zuk::CVariantUtilities::VariantFromCDoubleArray(*out, values);
}

void PutIO24Bytes(VARIANT* out, const zuk::DString& bytes) {
    SAFEARRAY* array = nullptr;
    if (zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes)) {
        out->vt = VT_ARRAY | VT_UI1;
        out->parray = array;
    }
}

std::optional<zuk::DString> ReadIO24Image(const CString& path) {
    std::ifstream file(win::PosixPath(path.GetString()), std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return zuk::DString(bytes.data(), static_cast<long>(bytes.size()));
}

// The module takes only images whose name has ".bin.D24" after at least five characters.
bool IsFirmwareName(const CString& path) {
    const int found = path.Find(".bin.D24");
    return found >= 5;
}

} // namespace

bool NYXIO24Connection::HasLink(const char* member) const {
    if (m_pConnection != nullptr && m_pConnection->GetLink() != nullptr)
        return true;
    LogFormat(CMonitor::Error, "NYXIO24Connection::%s - no connection", member);
    return false;
}

SHORT NYXIO24Connection::Command(SHORT code, int timeout) {
    return m_pConnection->Exchange(code, m_payload, timeout);
}

HRESULT NYXIO24Connection::SimpleCommand(const char* member, SHORT code, VARIANT* bResult) {
    if (!HasLink(member)) {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        return S_OK;
    }
    CVariantArg::Write<std::int32_t>(bResult, Command(code, kTimeout) == 1 ? 1 : 0);
    return S_OK;
}

STDMETHODIMP NYXIO24Connection::ReadVE24Counters(IIO24CounterInstruction* VE24Instruction,
                                                 IIO24CounterDataCollection** pVE24CounterCollection) {
    if (VE24Instruction == nullptr || pVE24CounterCollection == nullptr)
        return E_POINTER;
    *pVE24CounterCollection = nullptr;
    m_payload.leere();
    return Guarded("NYXIO24Connection::ReadVE24Counters - exception", S_OK, [&]() -> HRESULT {
        if (!HasLink("ReadVE24Counters"))
            return S_OK;
        // Only the server's own instruction carries the 24 active flags this command needs.
        auto* instruction = dynamic_cast<CIO24CounterInstruction*>(VE24Instruction);
        if (instruction == nullptr) {
            LogLine(CMonitor::Error, "NYXIO24Connection::ReadVE24Counters - invalid instructions data");
            return S_OK;
        }
        instruction->m_lFirmware = m_pConnection->GetFirmwareNumber();
        AppendLittleEndian<std::uint32_t>(m_payload, instruction->ActiveMask());
        if (Command(kReadCounters, kTimeout) != 1)
            return S_OK;
        LogLine(CMonitor::Info, "NYXIO24Connection::ReadVE24Counters - succeeded - translating data...");
        const HRESULT hr = CIO24CounterDataCollection::CreateFilled(
            pVE24CounterCollection, [&](CIO24CounterDataCollection& collection) {
                return collection.SetFrame(reinterpret_cast<const unsigned char*>(m_payload.getstr()),
                                           static_cast<int>(m_payload.laenge()));
            });
        if (hr == S_OK)
            LogLine(CMonitor::Info, "NYXIO24Connection::ReadVE24Counters - data ok");
        else
            LogLine(CMonitor::Error, "NYXIO24Connection::ReadVE24Counters - invalid data");
        return hr == S_FALSE ? S_OK : hr;
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24Counter(VARIANT channel, VARIANT Counter, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24Counter - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        if (!HasLink("SetVE24Counter")) {
            CVariantArg::Write<std::int32_t>(bResult, 0);
            return S_OK;
        }
        std::int16_t number = 0;
        double value = 0;
        HRESULT hr = CVariantArg::Read(channel, number);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(Counter, value);
        if (FAILED(hr))
            return hr;
        if (value > kCounterLimit) {
            LogLine(CMonitor::Error, "NYXIO24Connection::SetVE24Counter - counter value exceeds limit of 999999999");
            CVariantArg::Write<std::int32_t>(bResult, 0);
            return S_OK;
        }
        const double whole = std::trunc(value);
        AppendLittleEndian<std::int16_t>(m_payload, number);
        AppendLittleEndian<std::uint32_t>(m_payload, static_cast<std::uint32_t>(static_cast<std::int64_t>(whole)));
        AppendLittleEndian<float>(m_payload, static_cast<float>(value - whole));
        CVariantArg::Write<std::int32_t>(bResult, Command(kSetIO24Counter, kTimeout) == 1 ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24CounterFactors(VARIANT* saFactors, VARIANT* saUnits, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24CounterFactors - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (!HasLink("SetVE24CounterFactors"))
            return S_OK;
        zuk::CDoubleArray factors;
        if (!DoublesFromVariant(factors, saFactors) || factors.GetSize() != kIO24Channels) {
            LogLine(CMonitor::Error, "NYXIO24Connection::SetVE24CounterFactors - invalid factors array size");
            return S_OK;
        }
        zuk::DString units;
        if (saUnits == nullptr || !BytesFromVariant(units, *saUnits) || units.laenge() != kIO24Channels) {
            LogLine(CMonitor::Error, "NYXIO24Connection::SetVE24CounterFactors - invalid units array size");
            return S_OK;
        }
        for (int i = 0; i < kIO24Channels; ++i)
            AppendLittleEndian<float>(m_payload, static_cast<float>(factors[i]));
        m_payload << units;
        CVariantArg::Write<std::int32_t>(bResult, Command(kSetFactors, kTimeout) == 1 ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::ReadVE24CounterFactors(VARIANT* saFactors, VARIANT* saUnits, VARIANT* bResult) {
    if (bResult == nullptr || saFactors == nullptr || saUnits == nullptr)
        return E_POINTER;
    VariantInit(saFactors);
    VariantInit(saUnits);
    return Guarded("NYXIO24Connection::ReadVE24CounterFactors - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (!HasLink("ReadVE24CounterFactors"))
            return S_OK;
        if (Command(kReadFactors, kTimeout) != 1 || m_payload.laenge() != kFactorRecord) {
            LogLine(CMonitor::Error, "NYXIO24Connection::ReadVE24CounterFactors - invalid answer");
            return S_OK;
        }
        PutIO24Doubles(saFactors, m_payload, kIO24Channels);
        PutIO24Bytes(saUnits, zuk::DString(m_payload.getstr() + kIO24Channels * 4, kIO24Channels));
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24CountersToZero(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24CountersToZero - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        return SimpleCommand("SetVE24CountersToZero", kCountersToZero, bResult);
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24Voltage(VARIANT VoltageCurrent, VARIANT channel, VARIANT Value,
                                               VARIANT DontUseCalib, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24Voltage - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        if (!HasLink("SetVE24Voltage")) {
            CVariantArg::Write<std::int32_t>(bResult, 0);
            return S_OK;
        }
        std::int16_t kind = 0;
        std::int16_t output = 0;
        float value = 0;
        bool raw = false;
        HRESULT hr = CVariantArg::Read(VoltageCurrent, kind);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(channel, output);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(Value, value);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(DontUseCalib, raw);
        if (FAILED(hr))
            return hr;
        BYTE first = static_cast<BYTE>(std::clamp<std::int16_t>(output, 0, 1));
        if (kind != 0)
            first |= 0x80;
        if (raw)
            first |= 0x40;
        m_payload << first;
        AppendLittleEndian<float>(m_payload, value);
        CVariantArg::Write<std::int32_t>(bResult, Command(kSetVoltage, kTimeout) == 1 ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24DACalibration(VARIANT* saCalls, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24DACalibration - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        CVariantArg::Write<std::int32_t>(bResult, 0);
        if (!HasLink("SetVE24DACalibration"))
            return S_OK;
        zuk::CDoubleArray values;
        if (!DoublesFromVariant(values, saCalls) || values.GetSize() != kCalibrationValues) {
            LogLine(CMonitor::Error, "NYXIO24Connection::SetVE24DACalibration - invalid calibrations array size");
            return S_OK;
        }
        for (int i = 0; i < kCalibrationValues; ++i)
            AppendLittleEndian<float>(m_payload, static_cast<float>(values[i]));
        CVariantArg::Write<std::int32_t>(bResult, Command(kSetCalibration, kTimeout) == 1 ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::GetVE24DACallibration(VARIANT* saCalls) {
    if (saCalls == nullptr)
        return E_POINTER;
    VariantInit(saCalls);
    return Guarded("NYXIO24Connection::GetVE24DACallibration - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        if (!HasLink("GetVE24DACallibration"))
            return S_OK;
        if (Command(kReadCalibration, kTimeout) != 1 || m_payload.laenge() != kCalibrationValues * 4) {
            LogLine(CMonitor::Error, "NYXIO24Connection::GetVE24DACallibration - invalid answer");
            return S_OK;
        }
        PutIO24Doubles(saCalls, m_payload, kCalibrationValues);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::SetVE24Relay(VARIANT channel, VARIANT Value, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    return Guarded("NYXIO24Connection::SetVE24Relay - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        if (!HasLink("SetVE24Relay")) {
            CVariantArg::Write<std::int32_t>(bResult, 0);
            return S_OK;
        }
        std::int16_t relay = 0;
        std::int16_t state = 0;
        HRESULT hr = CVariantArg::Read(channel, relay);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(Value, state);
        if (FAILED(hr))
            return hr;
        BYTE byte = static_cast<BYTE>(std::clamp<std::int16_t>(relay, 0, 3));
        if (state != 0)
            byte |= 0x80;
        m_payload << byte;
        CVariantArg::Write<std::int32_t>(bResult, Command(kSetRelay, kTimeout) == 1 ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::get_VE24FirmwareRevision(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("NYXIO24Connection::get_VE24FirmwareRevision - exception", S_OK, [&]() -> HRESULT {
        m_payload.leere();
        if (HasLink("get_VE24FirmwareRevision") && Command(kFirmwareRevision, kTimeout) == 1)
            *pVal = m_payload.DetachBSTR();
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::ReadVE24StatesAsInt(VARIANT* vStates) {
    if (vStates == nullptr)
        return E_POINTER;
    VariantInit(vStates);
    return Guarded("NYXIO24Connection::ReadVE24StatesAsInt - exception", S_FALSE, [&]() -> HRESULT {
        m_payload.leere();
        if (!HasLink("ReadVE24StatesAsInt"))
            return S_FALSE;
        if (Command(kReadStates, kTimeout) != 1 || m_payload.laenge() != 4) {
            LogLine(CMonitor::Error, "NYXIO24Connection::ReadVE24StatesAsInt - invalid answer");
            return S_FALSE;
        }
        CVariantArg::Write<std::uint32_t>(
            vStates, LittleEndianAt<std::uint32_t>(reinterpret_cast<const BYTE*>(m_payload.getstr())));
        return S_OK;
    });
}

// The 24 input states as an integer array (callers read it back as one, whatever the array's
// declared element type); bResult tells whether the states could be read.
STDMETHODIMP NYXIO24Connection::ReadVE24States(VARIANT* saStates, VARIANT* bResult) {
    if (saStates == nullptr || bResult == nullptr)
        return E_POINTER;
    VariantInit(saStates);
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("NYXIO24Connection::ReadVE24States - exception", S_OK, [&]() -> HRESULT {
        VARIANT mask;
        VariantInit(&mask);
        if (ReadVE24StatesAsInt(&mask) != S_OK) {
            LogLine(CMonitor::Error, "NYXIO24Connection::ReadVE24States - invalid answer");
            return S_OK;
        }
        zuk::CIntArray states;
        for (int i = 0; i < kIO24Channels; ++i)
            states.Add((mask.ulVal >> i) & 1U);
        SAFEARRAY* array = nullptr;
        if (zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, states)) {
            saStates->vt = VT_ARRAY | VT_I4;
            saStates->parray = array;
            CVariantArg::Write<bool>(bResult, true);
        }
        return S_OK;
    });
}

STDMETHODIMP NYXIO24Connection::SendVE24Firmware(BSTR FileName, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    const CComPtr<IZukProgressCtrl> progress(pZukProgressCtrl);
    const bool sent = Guarded("NYXIO24Connection::SendVE24Firmware - exception", false,
                              [&] { return UploadVE24Firmware(FileName, progress); });
    CVariantArg::Write<bool>(bResult, sent);
    return S_OK;
}

bool NYXIO24Connection::UploadVE24Firmware(BSTR fileName, IZukProgressCtrl* progress) {
    try {
        if (m_pConnection == nullptr || m_pConnection->GetLink() == nullptr) {
            LogLine(CMonitor::Notice, "NYXIO24Connection::UploadVE24Firmware - no connection");
            return false;
        }
        if (progress != nullptr) {
            progress->SetRange(CComVariant(0), CComVariant(150), CComVariant());
            CComVariant previous; // the control's previous position, of no use here
            progress->SetPos(CComVariant(0), &previous);
        }
        CVardoConnection::Progress(progress, kTextChecking, 200);
        const CString path = zuk::CStringUtility::bstrToCString(fileName);
        if (GetFileAttributes(path.GetString()) == INVALID_FILE_ATTRIBUTES) {
            LogLine(CMonitor::Error, "NYXIO24Connection::UploadVE24Firmware - file does not exist");
            CVardoConnection::Progress(progress, kTextNoFile, 4000);
            return false;
        }
        if (!IsFirmwareName(path)) {
            LogLine(CMonitor::Error, "NYXIO24Connection::UploadVE24Firmware - invalid firmware file");
            CVardoConnection::Progress(progress, kTextBadName, 4000);
            return false;
        }
        m_payload.leere();
        Command(kKeepCounters, m_pConnection->GetTimeOutFor32kByte());
        CVardoConnection::Progress(progress, kTextKeepCounters, 800);
        const std::optional<zuk::DString> image = ReadIO24Image(path);
        if (!image || image->laenge() < kMinimumImage) {
            LogLine(CMonitor::Error, "NYXIO24Connection::UploadVE24Firmware - firmware file invalid");
            CVardoConnection::Progress(progress, kTextBadImage, 5000);
            return false;
        }
        LogLine(CMonitor::Info, "NYXIO24Connection::UploadVE24Firmware - firmware files ok. Start uploading...");
        if (progress != nullptr)
            progress->SetRange(CComVariant(0), CComVariant(static_cast<int>(image->laenge() / kPackageSize) + 5),
                               CComVariant());
        CVardoConnection::Progress(progress, kTextStarting, 800);
        if (!SendPackages(*image, progress))
            return false;
        const BYTE* bytes = reinterpret_cast<const BYTE*>(image->getstr());
        const WORD crc = m_pConnection->CalcCRC16Bytes(static_cast<DWORD>(image->laenge()), bytes, 0);
        LogLine(CMonitor::Info, "NYXIO24Connection::UploadVE24Firmware - Start writing ...");
        m_payload.leere();
        AppendLittleEndian<WORD>(m_payload, crc);
        AppendLittleEndian<std::uint32_t>(m_payload, static_cast<std::uint32_t>(image->laenge()));
        // The module answers 1 once it has taken the whole image; anything else leaves it unwritten.
        if (Command(kUploadFinish, m_pConnection->GetTimeOutFor32kByte()) != 1) {
            LogLine(CMonitor::Error, "NYXIO24Connection::UploadVE24Firmware - writing the firmware failed");
            CVardoConnection::Progress(progress, kTextIncomplete, 10000);
            return false;
        }
        LogLine(CMonitor::Notice,
                "NYXIO24Connection::UploadVE24Firmware - wait for at least 30 seconds before reconnecting!");
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "NYXIO24Connection::UploadVE24Firmware - exception");
        CVardoConnection::Progress(progress, kTextException, 4000);
        return false;
    }
}

bool NYXIO24Connection::SendPackages(const zuk::DString& image, IZukProgressCtrl* progress) {
    const DWORD length = static_cast<DWORD>(image.laenge());
    const BYTE* bytes = reinterpret_cast<const BYTE*>(image.getstr());
    const int timeout = m_pConnection->GetTimeOutFor32kByte();
    DWORD offset = 0;
    WORD crc = 0;
    int triesLeft = kFirstPackageTries;
    while (offset < length) {
        const DWORD chunk = std::min(kPackageSize, length - offset);
        m_payload.leere();
        AppendLittleEndian<std::uint32_t>(m_payload, offset);
        m_payload.addstr(reinterpret_cast<const char*>(bytes + offset), static_cast<long>(chunk));
        LogFormat(CMonitor::Info, "NYXIO24Connection::UploadVE24Firmware - sending %.1f kBytes (%.0f%%)",
                  chunk / 1024.0, (offset + chunk) * 100.0 / length);
        CVardoConnection::Progress(progress, kTextSending, 2);
        // The module checks each package against the checksum of all bytes before it; a package
        // sent again must be compared with the same value, so the chunk counts only once accepted.
        const WORD expected = m_pConnection->CalcCRC16Bytes(chunk, bytes + offset, crc);
        const SHORT code = Command(kUploadPackage, timeout);
        const bool crcReply = code >= 1 && m_payload.laenge() == 2;
        if (crcReply && LittleEndianAt<WORD>(reinterpret_cast<const BYTE*>(m_payload.getstr())) == expected) {
            offset += chunk;
            crc = expected;
            triesLeft = kPackageTries;
            continue;
        }
        if (--triesLeft > 0) {
            LogLine(CMonitor::Notice,
                    "NYXIO24Connection::UploadVE24Firmware - invalid response - trying to resend package...");
            win::Clock::SleepMs(crcReply ? 400 : 4800);
            continue;
        }
        if (crcReply) {
            LogLine(CMonitor::Error,
                    "NYXIO24Connection::UploadVE24Firmware - 4 tries failed in continuation - try to restart device!");
            CVardoConnection::Progress(progress, kTextPackageFailed, 10000);
        } else {
            LogLine(CMonitor::Error,
                    "NYXIO24Connection::UploadVE24Firmware - invalid response -> upload aborted. Wait for 60 "
                    "seconds or reboot device!");
            CVardoConnection::Progress(progress, kTextInvalidAnswer, 10000);
        }
        return false;
    }
    return true;
}
