// The device program: moving the working table to and from the device, in one command or, on
// newer firmware and for larger images, in numbered parts.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CWorkingTableSet.h"
#include "win/Clock.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>

using namespace QXL_VARDO;

namespace {

// From this firmware on the device takes and gives the table in parts.
constexpr int kFirmwareParts = 1406;
constexpr long kMaxImageLength = 32766;
constexpr long kMaxReadOffset = 0xFFFF;
// Images up to this length go whole even where parts are possible.
constexpr long kMaxWholeImage = 2048;
constexpr long kPartLength = 1024;
// The last part takes the rest when no more than this remains, so it never falls below 501.
constexpr long kMaxLastPart = 1524;
constexpr int kPartAttempts = 3;
constexpr int kWholeTimeout = 60;
constexpr int kNextPartTimeout = 10;
constexpr int kRepeatPartTimeout = 30;
constexpr DWORD kRepeatPauseMs = 2000;
// The unit answers a write with its code alone: a long body is no answer, and a peer that keeps
// sending one holds the transfer no longer than a short reply takes.
constexpr long kWriteReply = CConnection::kShortReply;

constexpr SHORT kReadLastPart = 2;
constexpr SHORT kReadEmptyTable = -3;
constexpr SHORT kCannotStopTable = -6;
constexpr std::int32_t kTableTooBig = -98;

// Thrown out of the part loop of a read so that its own exception path answers.
struct ReadPartFailed {};

// The read-part request: how many image bytes arrived so far.
zuk::DString ReadPartRequest(long offset) {
    zuk::DString request;
    request << '\0' << '\0';
    CRecordCursor(request).Write(static_cast<std::uint16_t>(offset));
    return request;
}

zuk::DString WritePartRequest(const zuk::DString& image, long offset, long length) {
    zuk::DString request;
    request << '\0' << '\0' << '\0' << '\0';
    CRecordCursor cursor(request);
    cursor.Write(static_cast<std::uint16_t>(image.laenge()));
    cursor.Write(static_cast<std::uint16_t>(offset));
    request.addstr(image.getstr() + offset, length);
    return request;
}

long PartLength(long remaining) {
    return remaining > kMaxLastPart ? kPartLength : remaining;
}

bool SendsWhole(int firmwareNumber, long length) {
    return firmwareNumber < kFirmwareParts || length <= kMaxWholeImage;
}

// The longest SendParts or the whole write can take: each part may fail twice and go through at
// the third try, the last part may fail a third time and be followed by its pause.
long long LongestTransferMs(const CVardoConnection& connection, long length) {
    const CConnection& link = *connection.GetLink();
    if (length > kMaxImageLength)
        return 0;
    if (SendsWhole(connection.GetFirmwareNumber(), length))
        return link.LongestExchangeMs(kWholeTimeout, kWriteReply);
    const long long repeat = kRepeatPauseMs + link.LongestExchangeMs(kRepeatPartTimeout, kWriteReply);
    long long total = kRepeatPauseMs;
    int timeout = connection.GetTimeOutFor32kByte();
    for (long offset = 0; offset < length; offset += PartLength(length - offset)) {
        total += link.LongestExchangeMs(timeout, kWriteReply) + (kPartAttempts - 1) * repeat;
        timeout = kNextPartTimeout;
    }
    return total;
}

// The image as the device gives it, whole or part by part; received false when the whole read got
// no answer.
SHORT ReadImage(CVardoConnection& connection, zuk::DString& image, bool& received) {
    const int timeout = connection.GetTimeOutFor32kByte();
    received = true;
    if (connection.GetFirmwareNumber() < kFirmwareParts) {
        int result = 0;
        const SHORT code = connection.Exchange(kReadWhole, image, timeout, &result);
        received = result == 1;
        return code;
    }
    SHORT code = 0;
    try {
        for (int part = 1;; ++part) {
            zuk::DString reply = ReadPartRequest(image.laenge());
            int result = 0;
            code = connection.Exchange(kReadPart, reply, timeout, &result);
            if (reply.laenge() == 0) {
                LogFormat(CMonitor::Notice, "CVardoConnection::ReadWorkingTable - part %i failed", part);
                break;
            }
            LogFormat(CMonitor::Info,
                      "CVardoConnection::ReadWorkingTable - part: %2i Offset: %4i Bytes: %4i  - succeeded", part,
                      static_cast<int>(image.laenge()), static_cast<int>(reply.laenge()));
            image += reply;
            // The request cannot name an offset past 16 bits: a device that never ends is cut off.
            if (image.laenge() > kMaxReadOffset) {
                LogLine(CMonitor::Error, "CVardoConnection::ReadWorkingTable - working table is too big");
                return 0;
            }
            if (code == kReadLastPart || code == kReadEmptyTable || result <= 0)
                break;
        }
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::ReadWorkingTable - exception on send-receive");
        throw ReadPartFailed();
    }
    return code;
}

// Sends the image part by part; a part is repeated up to three times. The last reply code.
SHORT SendParts(CVardoConnection& connection, const zuk::DString& image) {
    const long length = image.laenge();
    const int partCount = static_cast<int>((length - 500) / kPartLength) + 1;
    int part = 1;
    long offset = 0;
    int failures = 0;
    int timeout = connection.GetTimeOutFor32kByte();
    SHORT code = 0;
    while (offset < length && failures < kPartAttempts) {
        const long partLength = PartLength(length - offset);
        zuk::DString request = WritePartRequest(image, offset, partLength);
        LogFormat(CMonitor::Info, "CVardoConnection::SetWorkingTable - sending part %d / %d (%.1fkB)", part, partCount,
                  partLength / 1024.0);
        code = connection.Exchange(kWritePart, request, timeout, nullptr, kWriteReply);
        if (code == 1) {
            ++part;
            offset += partLength;
            failures = 0;
            timeout = kNextPartTimeout;
        } else {
            ++failures;
            timeout = kRepeatPartTimeout;
            LogFormat(CMonitor::Info, "CVardoConnection::SetWorkingTable - part %d failed. Trying to repeat", part);
            win::Clock::SleepMs(kRepeatPauseMs);
        }
    }
    return code;
}

} // namespace

STDMETHODIMP CVardoConnection::GetWorkingtableSizeAndVersion(VARIANT* varSize, VARIANT* varVersion, VARIANT* bResult) {
    if (varSize == nullptr || varVersion == nullptr || bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(varSize, 0);
    CVariantArg::Write<std::int32_t>(varVersion, 0);
    CVariantArg::WriteBoolBits(bResult, 0);
    return Guarded("CVardoConnection::GetWorkingtableSizeAndVersion - Send-Receive Failed", S_FALSE, [&] {
        zuk::DString payload;
        if (Exchange(kSizeAndVersion, payload, 5) == 1 && payload.laenge() == 4) {
            CRecordCursor reply(payload);
            CVariantArg::Write<std::int32_t>(varSize, reply.ReadAt<std::uint16_t>(0));
            CVariantArg::Write<std::int32_t>(varVersion, reply.ReadAt<std::uint16_t>(2));
            CVariantArg::WriteBoolBits(bResult, 1);
        }
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadWorkingTable(IWorkingTableSet** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadWorkingTable - no connection"))
        return S_OK;
    try {
        zuk::DString image;
        bool received = true;
        const SHORT code = ReadImage(*this, image, received);
        if (!received) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadWorkingTable - send-receive failed");
            return S_FALSE;
        }
        // A failed read is no program: only the device's own "empty table" answer gives an empty set.
        if (code != kReadEmptyTable && code < 1) {
            LogFormat(CMonitor::Notice, "CVardoConnection::ReadWorkingTable - device reported error: %i", code);
            return S_FALSE;
        }
        CComObject<CWorkingTableSet>* set = nullptr;
        if (FAILED(CComObject<CWorkingTableSet>::CreateInstance(&set))) {
            LogLine(CMonitor::Critical, "CVardoConnection::ReadWorkingTable - error creating working table set");
            return S_OK;
        }
        CComPtr<IWorkingTableSet> held(set);
        set->SetFirmwareVersion(m_firmwareNumber);
        if (code == kReadEmptyTable) {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadWorkingTable - empty working table");
        } else if (image.laenge() == 0) {
            LogLine(CMonitor::Info, "CVardoConnection::ReadWorkingTable - is empty");
        } else if (!set->BuildFromStream(image)) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadWorkingTable - invalid Workingtable");
            return S_FALSE;
        } else {
            LogLine(CMonitor::Info, "CVardoConnection::ReadWorkingTable - succeeded");
        }
        *pVal = held.Detach();
        return S_OK;
    } catch (const ReadPartFailed&) {
        return S_FALSE;
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::ReadWorkingTable - exception");
        return S_OK;
    }
}

STDMETHODIMP CVardoConnection::SetWorkingTable(IWorkingTableSet* pWT, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetWorkingTable - no connection"))
        return S_OK;
    auto* set = dynamic_cast<CWorkingTableSet*>(pWT);
    if (set == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::SetWorkingTable - invalid working table");
        return S_OK;
    }
    try {
        set->SetFirmwareVersion(m_firmwareNumber);
        zuk::DString image;
        if (!set->Stream(image))
            return S_OK;
        if (image.laenge() > kMaxImageLength) {
            LogLine(CMonitor::Error, "CVardoConnection::SetWorkingTable - working table is too big");
            CVariantArg::Write<std::int32_t>(pResult, kTableTooBig);
            return S_OK;
        }
        SHORT code = 0;
        if (SendsWhole(m_firmwareNumber, image.laenge())) {
            LogFormat(CMonitor::Info, "CVardoConnection::SetWorkingTable - sending %.1f kBytes",
                      image.laenge() / 1024.0);
            code = Exchange(kWriteWhole, image, kWholeTimeout, nullptr, kWriteReply);
        } else {
            code = SendParts(*this, image);
        }
        if (code != 1)
            LogFormat(CMonitor::Warning, "CVardoConnection::SetWorkingTable - setting new working table failed: %d",
                      code);
        CVariantArg::Write<std::int16_t>(pResult, code);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::SetWorkingTable - exception");
        CVariantArg::Write<std::int32_t>(pResult, 0);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_LongestTableTransfer(IWorkingTableSet* table, LONG* seconds) {
    if (seconds == nullptr)
        return E_POINTER;
    *seconds = 0;
    auto* set = dynamic_cast<CWorkingTableSet*>(table);
    if (set == nullptr)
        return E_INVALIDARG;
    if (m_pConnection == nullptr)
        return S_FALSE;
    return Guarded("CVardoConnection::get_LongestTableTransfer - exception", S_FALSE, [&] {
        // The image as SetWorkingTable writes it: its length decides whole or parts.
        set->SetFirmwareVersion(m_firmwareNumber);
        zuk::DString image;
        if (!set->Stream(image))
            return S_FALSE;
        constexpr long long kSecondMs = 1000;
        const long long longest = LongestTransferMs(*this, image.laenge());
        *seconds = static_cast<LONG>((longest + kSecondMs - 1) / kSecondMs);
        return longest > 0 ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CVardoConnection::SetWorkingTableBinary(BSTR WT, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetWorkingTableBinary - no connection to Vardo"))
        return S_OK;
    return Guarded("CVardoConnection::SetWorkingTableBinary - exception", S_OK, [&] {
        zuk::DString image;
        // A text that is no clean base64 is no image: nothing goes to the device.
        const bool decoded = zuk::CStringUtility::base64_decode(zuk::CStringUtility::bstrToCString(WT), image);
        const bool stored = decoded && Exchange(kWriteWhole, image, 10) == 1;
        LogLine(CMonitor::Info, stored ? "CVardoConnection::SetWorkingTableBinary - succeeded"
                                       : "CVardoConnection::SetWorkingTableBinary - failed");
        CVariantArg::Write<bool>(pResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ResetWorkingTable(VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ResetWorkingTable - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::ResetWorkingTable - exception", S_OK, [&] {
        zuk::DString payload;
        CVariantArg::Write<bool>(pResult, Exchange(kWriteWhole, payload, 5) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SaveWorkingTable(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SaveWorkingTable - no connection to Vardo"))
        return S_OK;
    return Guarded("CVardoConnection::SaveWorkingTable - exception", S_OK, [&] {
        zuk::DString payload;
        const bool saved = Exchange(kSaveToFlash, payload, 10) == 1;
        LogLine(CMonitor::Info, saved ? "CVardoConnection::SaveWorkingTable - succeeded"
                                      : "CVardoConnection::SaveWorkingTable - failed");
        CVariantArg::Write<bool>(bResult, saved);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReloadWorkingTableFromFlash(VARIANT* bSuccess) {
    if (bSuccess == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bSuccess, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReloadWorkingTableFromFlash - no connection to Vardo"))
        return S_OK;
    return Guarded("CVardoConnection::ReloadWorkingTableFromFlash - exception", S_OK, [&] {
        zuk::DString payload;
        const SHORT code = Exchange(kReloadFromFlash, payload, 180);
        if (code == 1) {
            LogLine(CMonitor::Info, "CVardoConnection::ReloadWorkingTableFromFlash - succeeded");
            CVariantArg::Write<std::int32_t>(bSuccess, 1);
        } else if (code == kCannotStopTable) {
            LogLine(CMonitor::Info, "CVardoConnection::ReloadWorkingTableFromFlash - can't stopp working table");
            CVariantArg::Write<std::int32_t>(bSuccess, kCannotStopTable);
        } else {
            LogLine(CMonitor::Info, "CVardoConnection::ReloadWorkingTableFromFlash - failed");
        }
        return S_OK;
    });
}
