// The flash read-out: block requests (command 11) into data sets, the walks to the write block
// and over a time range, the data log file of block replies, and the small flash maintenance
// commands.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComPtr.h"
#include "com/ComApi.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CDataSet.h"
#include "win/Clock.h"
#include "win/WinBase.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cmath>

using namespace QXL_VARDO;

namespace {

constexpr int kFirmwareReadToEnd = 2305;
// Block numbers below this one make the device search by the start time.
constexpr DWORD kFirstNumberedBlock = 80;
constexpr int kRoutedExtraTimeout = 10;
constexpr int kEraseFlashTimeout = 90;
constexpr int kShortTimeout = 5;
constexpr int kReadCFrawTimeout = 10;
constexpr int kWalkRetries = 4;
constexpr DWORD kRetryPauseMs = 1400;
constexpr int kLinkKindCardImage = 5;
constexpr int kLinkKindLogFiles = 7;
constexpr long kShortRingReply = 5;
constexpr long kLongRingReply = 9;
// Reply codes of the walk to the write block: the device reached the block it writes now, and
// the end code of a cancelled walk.
constexpr SHORT kWriteBlockReached = 2;
constexpr SHORT kWalkCancelled = 3;

// The time-range walk: its budget and the DATE constants it judges the data by.
constexpr int kRangeRetries = 3;
constexpr double kOneHour = 1.0 / 24.0;
constexpr double kHalfDay = 0.5;
constexpr double kOneMinute = 1.0 / 1440.0;
constexpr double kTimeTolerance = 1.1e-6;
constexpr double kSearchByBlockBefore = 36500.0;  // 6 December 1999
constexpr double kNothingDecodedBefore = 29300.0; // 20 March 1980
constexpr LONG kFirstRangeBlock = 82;

CString FormatFlashDate(DATE date) {
    return zuk::CDateTime(date).Format(1031, 0);
}

HRESULT ChangeInPlace(VARIANT* value, VARTYPE type) {
    return VariantChangeType(value, value, 0, type);
}

// Converts the three read-out arguments in place; the first failure is returned.
HRESULT ConvertReadArguments(VARIANT& startTime, VARIANT* continuation, VARIANT& flashType) {
    for (HRESULT hr :
         {ChangeInPlace(&startTime, VT_DATE), ChangeInPlace(continuation, VT_UI4), ChangeInPlace(&flashType, VT_UI1)})
        if (FAILED(hr))
            return hr;
    return S_OK;
}

zuk::DString BlockRequest(DWORD startTime, BYTE flashType, DWORD block) {
    zuk::DString request;
    request.addstr("\0\0\0\0\0\0\0\0\0", 9);
    CRecordCursor cursor(request);
    cursor.Write<std::uint32_t>(startTime);
    cursor.Write<std::uint8_t>(flashType);
    cursor.Write<std::uint32_t>(block);
    return request;
}

DWORD FirstWord(const zuk::DString& payload) {
    return CRecordCursor(payload).ReadAt<std::uint32_t>(0);
}

// The caller's continuation after the device's ring query, as the ring's reference block R, its
// floor F and its force flag W say.
DWORD ContinuationFromRing(const zuk::DString& reply, DWORD continuation) {
    CRecordCursor cursor(reply);
    std::int64_t reference = 0;
    std::int64_t floor = 0;
    BYTE force = 0;
    std::int64_t step = 0;
    if (reply.laenge() == kShortRingReply) {
        reference = cursor.ReadAt<std::int16_t>(0);
        floor = cursor.ReadAt<std::int16_t>(2);
        force = cursor.ReadAt<BYTE>(4);
        step = 2;
        if (reference <= 0)
            return continuation;
    } else if (reply.laenge() == kLongRingReply) {
        reference = cursor.ReadAt<std::uint32_t>(0);
        floor = cursor.ReadAt<std::uint32_t>(4);
        force = cursor.ReadAt<BYTE>(8);
        step = 3;
        if (reference == 0)
            return continuation;
    } else {
        return continuation;
    }
    // The short layout's values are widened with their sign before they meet the continuation.
    if (static_cast<DWORD>(reference) == continuation)
        return continuation;
    const DWORD next = static_cast<DWORD>(floor + step);
    if (force == 1)
        return next;
    if (floor<reference&& static_cast<DWORD>(floor)> continuation)
        return next;
    return continuation;
}

CDataSet* DataSetOf(IDataSet* set) {
    return dynamic_cast<CDataSet*>(set);
}

CComPtr<IDataSet> CreateDataSet() {
    CComPtr<IDataSet> set;
    CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_ALL, IID_IDataSet, reinterpret_cast<void**>(&set.p));
    return set;
}

double LastTimeOf(IDataSet* set) {
    VARIANT last;
    VariantInit(&last);
    set->get_LastTime(&last);
    const double value = last.vt == VT_R8 || last.vt == VT_DATE ? last.dblVal : 0.0;
    VariantClear(&last);
    return value;
}

LONG OverrunOf(IDataSet* set) {
    LONG overrun = 0;
    set->get_RingBufferOverrun(&overrun);
    return overrun;
}

} // namespace

int CVardoConnection::ReadFlashInternal(VARIANT& startTime, VARIANT& flashType, VARIANT* continuation,
                                        zuk::ExtendedDString& reply) {
    return Guarded("CVardoConnection::ReadFlashInternal - exception", 0, [&] {
        const DWORD started = win::Clock::TickCount();
        reply.leere();
        zuk::DString request = BlockRequest(DATEToRabbit(startTime.date), flashType.bVal, continuation->ulVal);
        int timeout = GetTimeOutFor32kByte();
        if (m_subAddress != 0)
            timeout += kRoutedExtraTimeout;
        if (m_debugFlag != 0)
            LogFormat(CMonitor::Info, "CVardoConnection::ReadFlashInternal - Start: %s, Flash: %02x, Continue: %d",
                      FormatFlashDate(startTime.date).GetString(), flashType.bVal,
                      static_cast<int>(continuation->ulVal));
        int received = 0;
        SHORT code = Exchange(kReadBlocks, request, timeout, &received);
        if (received == 0) {
            // No reply: whatever the link left in place is no answer of the device.
            code = -1;
            request.leere();
        }
        reply = request;
        const long length = reply.laenge();
        if (length < 4) {
            LogLine(CMonitor::Info, "CVardoConnection::ReadFlashInternal - no data");
            return code == 1 ? 1 : 0;
        }
        continuation->ulVal = FirstWord(reply);
        if (code > 0 && length > 4) {
            const DWORD elapsed = win::Clock::TickCount() - started;
            const double rate = elapsed == 0 ? 0.0 : static_cast<double>(length) / elapsed;
            LogFormat(CMonitor::Info, "CVardoConnection::ReadFlashInternal - succeeded. Datasize: %d, (%.1f kB/s)",
                      static_cast<int>(length), rate);
            if (m_dataLog.is_open()) {
                zuk::DString header;
                header.addstr("\0\0\0\0", 4);
                CRecordCursor(header).Write<std::uint32_t>(static_cast<std::uint32_t>(length));
                m_dataLog.write(header.getstr(), 4);
                m_dataLog.write(reply.getstr(), length);
                m_dataLog.flush();
            }
            return static_cast<int>(code);
        }
        if (code > 0) {
            LogFormat(CMonitor::Notice,
                      "CVardoConnection::ReadFlashInternal - no data received. result:%d:", static_cast<int>(code));
            return static_cast<int>(code);
        }
        LogFormat(CMonitor::Notice,
                  "CVardoConnection::ReadFlashInternal - end of data received. Datasize: %d, result:%d:",
                  static_cast<int>(length), static_cast<int>(code));
        continuation->ulVal = 0;
        return 2;
    });
}

STDMETHODIMP CVardoConnection::ReadFlash(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue, IDataSet** pVal,
                                         VARIANT* pResult) {
    if (pVal == nullptr || *pVal == nullptr || Continue == nullptr)
        return E_POINTER;
    VARIANT result;
    VariantInit(&result);
    CVariantArg::Write<bool>(&result, false);
    if (LinkOrLog(CMonitor::Error, "CVardoConnection::ReadFlash - no connection to Vardo")) {
        const HRESULT hr = ConvertReadArguments(StartTime, Continue, FlashType);
        if (FAILED(hr))
            return hr;
        try {
            CDataSet* set = DataSetOf(*pVal);
            if (set == nullptr) {
                LogLine(CMonitor::Error, "CVardoConnection::ReadFlash - invalid data set");
            } else {
                const DWORD startBlock = Continue->ulVal;
                zuk::ExtendedDString reply;
                const int read = ReadFlashInternal(StartTime, FlashType, Continue, reply);
                if (read == 0) {
                    LogLine(CMonitor::Info, "CVardoConnection::ReadFlash - no data");
                } else {
                    int blocks = 0;
                    if (set->SetData(StartTime.date, reply, blocks)) {
                        LastTimeOf(set);
                        if (read == 2) {
                            LogLine(CMonitor::Info, "CVardoConnection::ReadFlash - end of data");
                            Continue->ulVal = 0;
                        } else if (read != 1) {
                            LogLine(CMonitor::Info, "CVardoConnection::ReadFlash - failed");
                        }
                        const DWORD scanned = startBlock + static_cast<DWORD>(blocks);
                        set->m_lContinueScan = static_cast<LONG>(scanned);
                        if (scanned < Continue->ulVal && startBlock > 0)
                            Continue->ulVal = scanned;
                        set->m_lContinue = static_cast<LONG>(Continue->ulVal);
                    } else {
                        LogLine(CMonitor::Notice, "CVardoConnection::ReadFlash - invalid data received");
                        set->m_lContinue = static_cast<LONG>(startBlock);
                    }
                    CVariantArg::Write<std::int32_t>(&result, read);
                }
            }
        } catch (...) {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadFlash - exception");
            CVariantArg::Write<bool>(&result, false);
        }
    }
    if (pResult == nullptr)
        return E_POINTER;
    *pResult = result;
    return S_OK;
}

STDMETHODIMP CVardoConnection::ReadFlashRemote(VARIANT StartTime, VARIANT FlashType, VARIANT* Continue,
                                               SAFEARRAY** pData, VARIANT* pResult) {
    if (pResult == nullptr || pData == nullptr || Continue == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadFlashRemote - no connection to Trovibox")) {
        CVariantArg::Write<bool>(pResult, false);
        return S_OK;
    }
    const HRESULT hr = ConvertReadArguments(StartTime, Continue, FlashType);
    if (FAILED(hr))
        return hr;
    *pData = nullptr;
    CVariantArg::Write<std::int32_t>(pResult, 0);
    try {
        zuk::ExtendedDString reply;
        const int read = ReadFlashInternal(StartTime, FlashType, Continue, reply);
        if (read != 0) {
            if (reply.laenge() > 0 && !zuk::CVariantUtilities::SafeArrayFromDString(pData, reply)) {
                LogLine(CMonitor::Error, "CVardoConnection::ReadFlashRemote - data allocation failed");
                return S_OK;
            }
            CVariantArg::Write<std::int32_t>(pResult, read);
        }
    } catch (...) {
        LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashRemote - exception");
        CVariantArg::Write<std::int32_t>(pResult, 0);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::ReadFlashToEnd(VARIANT StartTime, VARIANT FlashType, VARIANT Debug, VARIANT* Continue,
                                              IDataSet** pDataSet) {
    if (pDataSet == nullptr || Continue == nullptr)
        return E_POINTER;
    *pDataSet = nullptr;
    if (m_firmwareNumber < kFirmwareReadToEnd) {
        LogLine(CMonitor::Error, "CVardoConnection::ReadFlashToEnd - firmware version to small for this method");
        return S_OK;
    }
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadFlashToEnd - no connection to Vardo"))
        return S_OK;
    m_cancel = 0;
    const int timeout = GetTimeOutFor32kByte();
    int retries = kWalkRetries;
    for (HRESULT hr : {ChangeInPlace(&StartTime, VT_DATE), ChangeInPlace(Continue, VT_UI4),
                       ChangeInPlace(&FlashType, VT_UI1), ChangeInPlace(&Debug, VT_BOOL)})
        if (FAILED(hr))
            return hr;
    try {
        zuk::DString ring;
        int received = 0;
        Exchange(FlashType.bVal == 1 ? kRingQueryFlash1 : kRingQueryOther, ring, timeout, &received);
        if (received == 1)
            Continue->ulVal = ContinuationFromRing(ring, Continue->ulVal);
        if (Continue->ulVal > 0)
            --Continue->ulVal;
        DWORD current = Continue->ulVal;
        DWORD lastGood = current;

        CComPtr<IDataSet> created = CreateDataSet();
        CDataSet* set = DataSetOf(created);
        if (set == nullptr)
            return S_OK;
        created->put_Debug(Debug);

        const DWORD startTime = DATEToRabbit(StartTime.date);
        SHORT code = 0;
        do {
            zuk::DString payload = BlockRequest(current < kFirstNumberedBlock ? startTime : 0, FlashType.bVal, current);
            code = Exchange(kReadBlocks, payload, timeout, &received);
            if (received == 0) {
                code = -1;
                payload.leere();
            }
            if (payload.laenge() >= 4)
                current = FirstWord(payload);
            if (received == 1) {
                int blocks = 0;
                set->SetData(StartTime.date, payload, blocks);
                if (current == 0 && blocks > 0)
                    current = lastGood + static_cast<DWORD>(blocks);
                else if (current > 0)
                    lastGood = current;
                if (blocks > 0) {
                    LogFormat(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - succeeded -> time: %s (%d/%d)",
                              FormatFlashDate(LastTimeOf(created)).GetString(), blocks, static_cast<int>(current));
                    retries = kWalkRetries;
                } else {
                    LogFormat(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - no data received (%d/%d)", blocks,
                              static_cast<int>(current));
                    --retries;
                }
            } else {
                LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - invalid acknowledge");
                --retries;
            }
            win::Clock::SleepMs(static_cast<DWORD>(kWalkRetries - retries) * kRetryPauseMs);
            if (m_cancel != 0)
                code = kWalkCancelled;
        } while (code != kWalkCancelled && code != kWriteBlockReached && retries >= 0);

        HRESULT outcome = S_OK;
        if (code == kWalkCancelled) {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - download canceled");
        } else if (code == kWriteBlockReached) {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - current write block arrived - stopp reading");
        } else {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - one or more read attempts failed");
            // A walk that gave up says so in its result, not only in the log.
            outcome = QVIE_COMMAND_FAILED;
        }
        Continue->ulVal = current;
        *pDataSet = created.Detach();
        return outcome;
    } catch (...) {
        LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashToEnd - exception");
        return S_OK;
    }
}

STDMETHODIMP CVardoConnection::ReadFlashRange(VARIANT StartTime, VARIANT EndTime, VARIANT FlashType, IDataSet** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadFlashRange - no connection to Trovibox"))
        return S_OK;
    for (HRESULT hr :
         {ChangeInPlace(&FlashType, VT_UI1), ChangeInPlace(&StartTime, VT_DATE), ChangeInPlace(&EndTime, VT_DATE)})
        if (FAILED(hr))
            return hr;
    try {
        VARIANT start;
        VariantInit(&start);
        CVariantArg::WriteDate(&start, StartTime.date);
        VARIANT flash;
        VariantInit(&flash);
        CVariantArg::Write<BYTE>(&flash, FlashType.bVal);
        VARIANT continuation;
        VariantInit(&continuation);
        CVariantArg::Write<std::int32_t>(&continuation, 0);
        VARIANT debug;
        VariantInit(&debug);
        CVariantArg::Write<bool>(&debug, m_debugFlag != 0);
        m_cancel = 0;

        CComPtr<IDataSet> set = CreateDataSet();
        if (!set)
            return S_OK;
        *pVal = set;
        (*pVal)->AddRef();

        zuk::CDateTime nowClock;
        nowClock.SetCurrentTime(false, false);
        const double now = nowClock.GetDATE();
        double endTime = EndTime.date;
        if (endTime > now + kOneHour) {
            LogLine(CMonitor::Info, "CVardoConnection::ReadFlashRange - invalid end time");
            endTime = now;
        }
        if (StartTime.date >= endTime) {
            LogLine(CMonitor::Notice, "CVardoConnection::ReadFlashRange - invalid time range");
            return S_OK;
        }
        set->put_Debug(debug);
        LONG overrun = OverrunOf(set);
        if (start.date < kSearchByBlockBefore) {
            continuation.lVal = kFirstRangeBlock;
            start.date = 0.0;
        }

        int previousContinuation = 0;
        double lastTime = 0.0;
        double previousLastTime = 0.0;
        int retries = kRangeRetries;
        bool complete = false;
        bool failed = false;
        while (!(overrun != 0 && complete)) {
            VARIANT read;
            VariantInit(&read);
            IDataSet* passed = set;
            ReadFlash(start, flash, &continuation, &passed, &read);
            // ReadFlash leaves the continuation as an unsigned word; the walk counts in ints.
            ChangeInPlace(&continuation, VT_I4);
            ChangeInPlace(&read, VT_I4);
            if (read.vt != VT_I4 || read.lVal == 0) {
                LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - invalid acknowledge");
                --retries;
            } else {
                overrun = OverrunOf(set);
                lastTime = LastTimeOf(set);
                bool stop = false;
                if (continuation.lVal != 0) {
                    start.date = 0.0;
                    if (previousContinuation > 0) {
                        if (continuation.lVal == previousContinuation) {
                            LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - no continuation");
                            continuation.lVal += kRangeRetries + 1 - retries;
                            --retries;
                        } else if (std::abs(lastTime - previousLastTime) >= kTimeTolerance) {
                            if (endTime <= lastTime) {
                                LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - stop time recieved");
                                stop = true;
                            } else {
                                retries = kRangeRetries;
                            }
                        } else {
                            LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - no time continuation");
                            continuation.lVal += 1;
                            --retries;
                        }
                    }
                    previousContinuation = continuation.lVal;
                } else if (lastTime + kHalfDay >= now) {
                    LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - data complete");
                    complete = true;
                    stop = true;
                } else {
                    LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - missing data. Trying to get next...");
                    if (previousContinuation != 0) {
                        ++previousContinuation;
                        continuation.lVal = previousContinuation;
                    } else if (lastTime <= kNothingDecodedBefore) {
                        LogLine(CMonitor::Info, "CCTroviboxDrv::ReadFlashRange - missing entry. Trying to get previous "
                                                "time...");
                        start.date = StartTime.date - (kRangeRetries + 1 - retries) * 14 * kOneMinute;
                    } else {
                        start.date = lastTime + kOneHour;
                    }
                    overrun = 0;
                    --retries;
                }
                if (stop)
                    break;
                if (lastTime != previousLastTime)
                    retries = kRangeRetries;
                previousLastTime = lastTime;
            }
            if (retries <= 0) {
                LogLine(CMonitor::Notice,
                        "CCTroviboxDrv::ReadFlashRange - failed several times in continuation. Stopping.");
                failed = true;
                break;
            }
            if (m_cancel != 0) {
                LogLine(CMonitor::Notice, "CCTroviboxDrv::ReadFlashRange - download canceled.");
                break;
            }
        }
        // A walk that gave up says so in its result; the data read so far stays in the set.
        return failed ? static_cast<HRESULT>(QVIE_COMMAND_FAILED) : S_FALSE;
    } catch (...) {
        LogLine(CMonitor::Error, "CCTroviboxDrv::ReadFlashRange - exception");
        return S_OK;
    }
}

STDMETHODIMP CVardoConnection::CancelDownload(VARIANT* bResult) {
    m_cancel = 1;
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_DataLogFile(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(m_dataLogName);
    return S_OK;
}

STDMETHODIMP CVardoConnection::put_DataLogFile(BSTR newVal) {
    if (m_dataLog.is_open())
        m_dataLog.close();
    if (m_linkKind == kLinkKindCardImage || m_linkKind == kLinkKindLogFiles) {
        LogLine(CMonitor::Notice,
                "CVardoConnection::put_DataLogFile - logging not supported for file based connection types");
        return S_OK;
    }
    m_dataLogName = zuk::CStringUtility::bstrToCString(newVal);
    if (!m_dataLogName.IsEmpty())
        m_dataLog.open(win::PosixPath(m_dataLogName.GetString()), std::ios::binary | std::ios::out | std::ios::trunc);
    return S_OK;
}

STDMETHODIMP CVardoConnection::EraseFlash(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::EraseFlash - no connection to Vardo"))
        return S_OK;
    return Guarded("CVardoConnection::EraseFlash - exception", S_OK, [&] {
        LogLine(CMonitor::Info, "CVardoConnection::EraseFlash - start");
        const DWORD started = win::Clock::TickCount();
        zuk::DString payload;
        const bool erased = Exchange(kEraseFlash, payload, kEraseFlashTimeout) == 1;
        LogFormat(CMonitor::Info, "CVardoConnection::EraseFlash - in %.1f seconds",
                  (win::Clock::TickCount() - started) / 1000.0);
        LogLine(CMonitor::Info,
                erased ? "CVardoConnection::EraseFlash - succeeded" : "CVardoConnection::EraseFlash - failed");
        CVariantArg::Write<bool>(bResult, erased);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::EraseMicroSD(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::EraseMicroSD - no connection to Vardo"))
        return S_OK;
    return Guarded("CVardoConnection::EraseMicroSD - exception", S_OK, [&] {
        LogLine(CMonitor::Info, "CVardoConnection::EraseMicroSD - start");
        zuk::DString payload;
        const bool started = Exchange(kEraseMicroSD, payload, kShortTimeout) == 1;
        LogLine(CMonitor::Info,
                started ? "CVardoConnection::EraseMicroSD - started." : "CVardoConnection::EraseMicroSD - failed");
        CVariantArg::Write<bool>(bResult, started);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::get_DataBlockSize(VARIANT* pVal) {
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::get_DataBlockSize - no connection"))
        return S_OK;
    if (pVal == nullptr)
        return E_POINTER;
    const HRESULT hr = ChangeInPlace(pVal, VT_UI2);
    if (FAILED(hr))
        return hr;
    pVal->uiVal = 0;
    return Guarded("CVardoConnection::get_DataBlockSize - exception", S_OK, [&] {
        zuk::DString payload;
        if (Exchange(kGetBlockSize, payload, kShortTimeout) == 1 && payload.laenge() == 2)
            pVal->uiVal = CRecordCursor(payload).ReadAt<std::uint16_t>(0);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::put_DataBlockSize(VARIANT newVal) {
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::put_DataBlockSize - no connection"))
        return S_OK;
    std::uint16_t size = 0;
    const HRESULT hr = CVariantArg::Read(newVal, size);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::put_DataBlockSize - exception", S_OK, [&] {
        zuk::DString payload;
        payload.addstr("\0\0", 2);
        CRecordCursor(payload).Write(size);
        Exchange(kPutBlockSize, payload, kShortTimeout);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadCFraw(VARIANT blockNo, SAFEARRAY** saRawData, VARIANT* bResult) {
    if (saRawData == nullptr || bResult == nullptr)
        return E_POINTER;
    *saRawData = nullptr;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadCFraw - no connection"))
        return S_OK;
    std::uint32_t block = 0;
    const HRESULT hr = CVariantArg::Read(blockNo, block);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::ReadCFraw - exception", S_OK, [&] {
        zuk::DString payload;
        payload.addstr("\0\0\0\0", 4);
        CRecordCursor(payload).Write(block);
        if (Exchange(kReadCFraw, payload, kReadCFrawTimeout) == 1 &&
            zuk::CVariantUtilities::SafeArrayFromDString(saRawData, payload))
            CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::put_DebugMsg(LONG newVal) {
    m_debugFlag = newVal != 0 ? 1 : 0;
    return S_OK;
}
