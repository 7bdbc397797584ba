// Direct reads of the device's own inputs and outputs: temperatures, power, analog inputs,
// counters, digital states and the relay ports; switching a port and writing a value by ID.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <climits>
#include <span>

using namespace QXL_VARDO;

namespace {

constexpr int kChannels = 8;
constexpr std::int32_t kExtraChannel = 10;
constexpr int kFirmwareSetValue = 2307;
// Stands for every reply code an outcome table does not name.
constexpr SHORT kOtherCode = SHRT_MIN;

struct CodeOutcome {
    SHORT code;
    int level;
    const char* text; // may name the channel with %d
    HRESULT result;
};

// What one single-channel read adds to the exchange, and how its failures are answered.
struct ChannelRead {
    SHORT command;
    bool allowsExtraChannel;
    int extraChannelTimeout;
    long replyLength;
    CodeOutcome invalidIndex;
    const char* noLinkText; // logged at level 3 when set
    CodeOutcome invalidData;
    std::span<const CodeOutcome> replies; // by reply code; the last one is kOtherCode
    HRESULT exceptionResult;
    const char* exceptionText;
};

constexpr CodeOutcome kTemperatureReplies[] = {
    {0, CMonitor::Notice, "CVardoConnection::ReadTemperature - failed on channel %d due to no sensor or short circut",
     QVIE_SAMPLING_FAILED},
    {kOtherCode, CMonitor::Error, "CVardoConnection::ReadTemperature - failed", QVIE_UNKNOWN_ERROR},
};
constexpr CodeOutcome kPowerReplies[] = {
    {0, CMonitor::Notice, "CVardoConnection::ReadCurrentPower - sampling failed", QVIE_SAMPLING_FAILED},
    {kOtherCode, CMonitor::Error, "CVardoConnection::ReadCurrentPower - failed", QVIE_COMMAND_FAILED},
};
constexpr CodeOutcome kADReplies[] = {
    {-4, CMonitor::Error, "CVardoConnection::ReadAD - sampling failed due to over or under voltage.",
     QVIE_SAMPLING_FAILED},
    {-2, CMonitor::Error, "CVardoConnection::ReadAD - reading failed due to locked SPI port", QVIE_RESOURCE_LOCKED},
    {kOtherCode, CMonitor::Error, "CVardoConnection::ReadAD - reading failed on unknown reason", QVIE_UNKNOWN_ERROR},
};
constexpr CodeOutcome kCounterReplies[] = {
    {kOtherCode, CMonitor::Error, "CVardoConnection::ReadCounterValue - reading failed", QVIE_COMMAND_FAILED},
};
constexpr CodeOutcome kStateReplies[] = {
    {kOtherCode, CMonitor::Error, "CVardoConnection::ReadState - reading failed", QVIE_COMMAND_FAILED},
};

constexpr ChannelRead kTemperatureRead = {
    kReadTemperature,
    true,
    5,
    4,
    {0, CMonitor::Error, "CVardoConnection::ReadTemperature - invalid index", QVIE_INVALID_INDEX},
    nullptr,
    {0, CMonitor::Notice, "CVardoConnection::ReadTemperature - invalid data", QVIE_INVALID_ANSWER},
    kTemperatureReplies,
    QVIE_EXCEPTION,
    "CVardoConnection::ReadTemperature - exception"};
constexpr ChannelRead kPowerRead = {
    kReadCurrentPower,
    false,
    5,
    4,
    {0, CMonitor::Error, "CVardoConnection::ReadCurrentPower - invalid index", QVIE_INVALID_INDEX},
    nullptr,
    {0, CMonitor::Notice, "CVardoConnection::ReadCurrentPower - invalid data", QVIE_INVALID_ANSWER},
    kPowerReplies,
    QVIE_EXCEPTION,
    "CVardoConnection::ReadCurrentPower - exception"};
constexpr ChannelRead kADRead = {kReadAD,
                                 true,
                                 20,
                                 4,
                                 {0, CMonitor::Error, "CVardoConnection::ReadAD - invalid index", QVIE_INVALID_INDEX},
                                 nullptr,
                                 {0, CMonitor::Notice, "CVardoConnection::ReadAD - invalid data", QVIE_INVALID_ANSWER},
                                 kADReplies,
                                 QVIE_UNKNOWN_ERROR,
                                 "CVardoConnection::ReadAD - exception"};
constexpr ChannelRead kCounterRead = {
    kReadCounter,
    false,
    5,
    9,
    {0, CMonitor::Notice, "CVardoConnection::ReadCounterValue - invalid channel number", QVIE_INVALID_INDEX},
    "CVardoConnection::ReadCounterValue - no connection",
    {0, CMonitor::Error, "CVardoConnection::ReadCounterValue - invalid data", QVIE_INVALID_ANSWER},
    kCounterReplies,
    QVIE_EXCEPTION,
    "CVardoConnection::ReadCounterValue - exception"};
constexpr ChannelRead kStateRead = {
    kReadState,
    false,
    5,
    1,
    {0, CMonitor::Notice, "CVardoConnection::ReadState - invalid channel number", QVIE_INVALID_INDEX},
    nullptr,
    {0, CMonitor::Notice, "CVardoConnection::ReadState - invalid data", QVIE_INVALID_ANSWER},
    kStateReplies,
    QVIE_EXCEPTION,
    "CVardoConnection::ReadState - exception"};

HRESULT Answer(const CodeOutcome& outcome, std::int32_t channel) {
    LogFormat(outcome.level, outcome.text, static_cast<int>(channel));
    return outcome.result;
}

// One single-channel read: the channel goes as decimal text; S_OK leaves the accepted reply in
// `reply`, any other result has been logged.
HRESULT ReadChannel(CVardoConnection& connection, const ChannelRead& read, std::int32_t channel, zuk::DString& reply) {
    const bool extra = read.allowsExtraChannel && channel == kExtraChannel;
    if (!extra && (channel < 0 || channel >= kChannels))
        return Answer(read.invalidIndex, channel);
    reply << static_cast<long>(channel);
    if (connection.GetLink() == nullptr) {
        if (read.noLinkText != nullptr)
            LogLine(CMonitor::Error, read.noLinkText);
        return QVIE_NO_CONNECTION;
    }
    try {
        const SHORT code = connection.Exchange(read.command, reply, extra ? read.extraChannelTimeout : 5);
        if (code == 1)
            return reply.laenge() == read.replyLength ? S_OK : Answer(read.invalidData, channel);
        for (const CodeOutcome& outcome : read.replies)
            if (outcome.code == code || outcome.code == kOtherCode)
                return Answer(outcome, channel);
        return QVIE_UNKNOWN_ERROR;
    } catch (...) {
        LogLine(CMonitor::Error, read.exceptionText);
        return read.exceptionResult;
    }
}

// Prepares an out VARIANT as the caller's type demands: converted to `type` (a failure is the
// caller's error), then set by the caller.
HRESULT PrepareOut(VARIANT* out, VARTYPE type) {
    return VariantChangeType(out, out, 0, type);
}

// One value of one channel: the out VARIANT takes `type` and `initial` first (what it keeps on
// failure), the channel is converted, read, and `decode` takes the reply.
template <class Decode>
HRESULT ReadSingleChannel(CVardoConnection& connection, const ChannelRead& read, VARIANT channel, VARIANT* out,
                          VARTYPE type, Decode&& decode) {
    if (out == nullptr)
        return E_POINTER;
    HRESULT hr = PrepareOut(out, type);
    if (FAILED(hr))
        return hr;
    decode(out, nullptr);
    std::int32_t number = 0;
    hr = CVariantArg::Read(channel, number);
    if (FAILED(hr))
        return hr;
    zuk::DString reply;
    hr = ReadChannel(connection, read, number, reply);
    if (hr == S_OK)
        decode(out, &reply);
    return hr;
}

double CounterValue(CRecordCursor& reply, ULONG wholeOffset, ULONG fractionOffset) {
    return static_cast<double>(reply.ReadAt<std::uint32_t>(wholeOffset)) +
           static_cast<double>(reply.ReadAt<float>(fractionOffset));
}

CString UnitText(BYTE code) {
    const char* text = CVardoCommon::getUnit(code);
    return CString(text == nullptr ? "" : text);
}

// The reply of a read of all channels, or false (logged) when there is none of that length.
bool ReadAll(CVardoConnection& connection, SHORT command, zuk::DString& reply, long length, const char* method) {
    if (connection.GetLink() == nullptr)
        return false;
    if (connection.Exchange(command, reply, 5) != 1) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - reading failed", method);
        return false;
    }
    if (reply.laenge() != length) {
        LogFormat(length == 1 ? CMonitor::Notice : CMonitor::Error, "CVardoConnection::%s - invalid data", method);
        return false;
    }
    return true;
}

// Both writes: a 4- or 6-byte request whose reply code 1 is the only success.
HRESULT SendWrite(CVardoConnection& connection, const char* method, SHORT command, zuk::DString& request,
                  HRESULT failure, VARIANT* bResult) {
    CString exceptionText;
    exceptionText.Format("CVardoConnection::%s - exception", method);
    return Guarded(exceptionText.GetString(), static_cast<HRESULT>(QVIE_COMMAND_FAILED), [&] {
        if (connection.Exchange(command, request, 5) != 1) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - failed", method);
            return failure;
        }
        LogFormat(CMonitor::Info, "CVardoConnection::%s - succeeded", method);
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

} // namespace

STDMETHODIMP CVardoConnection::ReadTemperature(VARIANT channel, VARIANT* pValue) {
    return ReadSingleChannel(*this, kTemperatureRead, channel, pValue, VT_R8, [](VARIANT* out, zuk::DString* reply) {
        out->dblVal = reply == nullptr ? -999.0 : CRecordCursor(*reply).ReadAt<float>(0);
    });
}

STDMETHODIMP CVardoConnection::ReadCurrentPower(VARIANT channel, VARIANT* Value) {
    return ReadSingleChannel(*this, kPowerRead, channel, Value, VT_R8, [](VARIANT* out, zuk::DString* reply) {
        out->dblVal = reply == nullptr ? 0.0 : CRecordCursor(*reply).ReadAt<float>(0);
    });
}

STDMETHODIMP CVardoConnection::ReadAD(VARIANT channel, VARIANT* pValue) {
    if (pValue == nullptr)
        return E_POINTER;
    std::int32_t number = 0;
    const HRESULT converted = CVariantArg::Read(channel, number);
    if (FAILED(converted))
        return converted;
    CVariantArg::Write<double>(pValue, 0.0);
    zuk::DString reply;
    const HRESULT hr = ReadChannel(*this, kADRead, number, reply);
    if (hr == S_OK)
        CVariantArg::Write<double>(pValue, CRecordCursor(reply).ReadAt<float>(0));
    return hr;
}

STDMETHODIMP CVardoConnection::ReadAllAdChannels(SAFEARRAY** saValues) {
    if (saValues == nullptr)
        return E_POINTER;
    *saValues = nullptr;
    return Guarded("CVardoConnection::ReadAllAdChannels - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadAll(*this, kReadAllAD, reply, kChannels * 4, "ReadAllAdChannels"))
            return S_OK;
        CRecordCursor cursor(reply);
        zuk::CDoubleArray values;
        for (ULONG i = 0; i < kChannels; ++i)
            values.Add(cursor.ReadAt<float>(4 * i));
        if (!zuk::CVariantUtilities::SafeArrayFromCDoubleArray(saValues, values))
            LogLine(CMonitor::Error,
                    "CVardoConnection::ReadAllAdChannels - invalid AD channel values (safearray of 8 double's)");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadAllCounter(VARIANT* pValues, VARIANT* pUnits, VARIANT* bResult) {
    if (pValues == nullptr || pUnits == nullptr || bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::ReadAllCounter - exception", S_OK, [&] {
        zuk::DString reply("-1");
        if (!ReadAll(*this, kReadCounter, reply, kChannels * 9, "ReadAllCounter"))
            return S_OK;
        CRecordCursor cursor(reply);
        zuk::CDoubleArray values;
        CStringArray units;
        for (ULONG i = 0; i < kChannels; ++i) {
            values.Add(CounterValue(cursor, 4 * i, 32 + 4 * i));
            units.Add(UnitText(cursor.ReadAt<BYTE>(64 + i)));
        }
        // Out arguments arrive uninitialised: nothing in them is freed.
        VariantInit(pValues);
        VariantInit(pUnits);
        zuk::CVariantUtilities::VariantFromCDoubleArray(*pValues, values);
        zuk::CVariantUtilities::VariantFromCStringArray(*pUnits, units);
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadCounterValue(VARIANT channel, VARIANT* pValue, VARIANT* pUnit, VARIANT* bResult) {
    if (pValue == nullptr || pUnit == nullptr || bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<double>(pValue, 0.0);
    CVariantArg::Write<bool>(bResult, false);
    std::int32_t number = 0;
    HRESULT hr = CVariantArg::Read(channel, number);
    if (FAILED(hr))
        return hr;
    zuk::DString reply;
    hr = ReadChannel(*this, kCounterRead, number, reply);
    if (hr != S_OK)
        return hr;
    CRecordCursor cursor(reply);
    CVariantArg::Write<double>(pValue, CounterValue(cursor, 0, 4));
    pUnit->vt = VT_BSTR;
    pUnit->bstrVal = zuk::CStringUtility::cStringToBSTR(UnitText(cursor.ReadAt<BYTE>(8)));
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}

STDMETHODIMP CVardoConnection::ReadCounter(VARIANT channel, VARIANT* pValue) {
    VARIANT unit;
    VARIANT result;
    VariantInit(&unit);
    VariantInit(&result);
    const HRESULT hr = ReadCounterValue(channel, pValue, &unit, &result);
    VariantClear(&unit);
    VariantClear(&result);
    return hr;
}

STDMETHODIMP CVardoConnection::ReadState(VARIANT channel, VARIANT* pValue) {
    return ReadSingleChannel(*this, kStateRead, channel, pValue, VT_UI1, [](VARIANT* out, zuk::DString* reply) {
        out->bVal = reply == nullptr ? 0 : static_cast<BYTE>((*reply)[0L]);
    });
}

STDMETHODIMP CVardoConnection::ReadAllStates(SAFEARRAY** AllStates) {
    if (AllStates == nullptr)
        return E_POINTER;
    *AllStates = nullptr;
    return Guarded("CVardoConnection::ReadAllStates - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadAll(*this, kReadAllStates, reply, 1, "ReadAllStates"))
            return S_OK;
        const BYTE bits = static_cast<BYTE>(reply[0L]);
        // The elements are 32-bit integers, whatever element type older callers were told.
        zuk::CIntArray states;
        for (int i = 0; i < kChannels; ++i)
            states.Add((bits & (1 << i)) != 0 ? 1 : 0);
        zuk::CVariantUtilities::SafeArrayFromCIntArray(AllStates, states);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadPorts(VARIANT* pPort0, VARIANT* pPort1, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadPorts - no connection"))
        return QVIE_NO_CONNECTION;
    if (pPort0 == nullptr || pPort1 == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::ReadPorts - invalid param");
        return QVIE_INVALID_INDEX;
    }
    return Guarded("CVardoConnection::ReadPorts - exception", static_cast<HRESULT>(QVIE_UNKNOWN_ERROR), [&] {
        zuk::DString reply;
        if (Exchange(kReadPorts, reply, 5) != 1 || reply.laenge() != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadPorts - failed");
            return static_cast<HRESULT>(QVIE_INVALID_ANSWER);
        }
        const BYTE bits = static_cast<BYTE>(reply[0L]);
        CVariantArg::Write<std::int32_t>(pPort0, bits & 0x01);
        CVariantArg::Write<std::int32_t>(pPort1, (bits >> 1) & 0x01);
        CVariantArg::Write<bool>(pResult, true);
        LogLine(CMonitor::Info, "CVardoConnection::ReadPorts - succeeded");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetPort(VARIANT Port, VARIANT Value, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetPort - no connection"))
        return QVIE_NO_CONNECTION;
    std::int16_t port = 0;
    std::int16_t value = 0;
    HRESULT hr = CVariantArg::Read(Port, port);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Value, value);
    if (FAILED(hr))
        return hr;
    zuk::DString request;
    request << '\0' << '\0' << '\0' << '\0';
    CRecordCursor cursor(request);
    cursor.Write(port);
    cursor.Write(value);
    return SendWrite(*this, "SetPort", kSetPort, request, QVIE_COMMAND_FAILED, bResult);
}

STDMETHODIMP CVardoConnection::SetValue(VARIANT ID, VARIANT Value, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetValue - no connection"))
        return QVIE_NO_CONNECTION;
    if (m_firmwareNumber < kFirmwareSetValue) {
        LogLine(CMonitor::Notice, "CVardoConnection::SetValue - method not supported by firmware");
        return QVIE_COMMAND_FAILED;
    }
    std::uint16_t id = 0;
    float value = 0;
    HRESULT hr = CVariantArg::Read(ID, id);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Value, value);
    if (FAILED(hr))
        return hr;
    zuk::DString request;
    request << '\0' << '\0' << '\0' << '\0' << '\0' << '\0';
    CRecordCursor cursor(request);
    cursor.Write(id);
    cursor.Write(value);
    return SendWrite(*this, "SetValue", kSetValue, request, QVIE_INVALID_ANSWER, bResult);
}
