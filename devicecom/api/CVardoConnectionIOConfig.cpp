// Configuration of the device's own inputs and outputs: counter values and factors, temperature
// offsets, AD ranges and conversions, port directions, relay start states and status relays.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "zukcommon/CVariantUtilities.h"

#include <cmath>

using namespace QXL_VARDO;

namespace {

constexpr int kConfigChannels = 8;
constexpr int kTariffs = 4;
constexpr int kRelays = 2;
constexpr float kMaxFactor = 32000.0f;
constexpr ULONG kCounterBlock = 41;

struct ADRange {
    int setting;
    BYTE gain;
    BYTE mode;
};
constexpr ADRange kADRanges[] = {
    {AD_VOLTAGE0_10V, 0, 0}, {AD_VOLTAGE0_5V, 1, 0},  {AD_VOLTAGE0_1V, 3, 0},
    {AD_CURRENT, 1, 1},      {AD_CURRENT_4_20, 1, 2},
};

zuk::DString Zeros(ULONG length) {
    zuk::DString bytes;
    for (ULONG i = 0; i < length; ++i)
        bytes << '\0';
    return bytes;
}

SAFEARRAY* ArrayOf(const VARIANT* variant) {
    if (variant == nullptr || (variant->vt & VT_ARRAY) == 0)
        return nullptr;
    return (variant->vt & VT_BYREF) != 0 ? (variant->pparray != nullptr ? *variant->pparray : nullptr)
                                         : variant->parray;
}

// An array argument of exactly `count` elements; false (logged) when it is unreadable or of
// another size.
bool Doubles(const VARIANT* argument, INT_PTR count, zuk::CDoubleArray& values, const char* unreadable,
             const char* wrongSize) {
    if (argument == nullptr || !zuk::CVariantUtilities::CDoubleArrayFromVariant(values, *argument)) {
        LogLine(CMonitor::Error, unreadable);
        return false;
    }
    if (values.GetSize() != count) {
        LogLine(CMonitor::Error, wrongSize);
        return false;
    }
    return true;
}

bool ArgumentBytes(const VARIANT* argument, long count, zuk::DString& bytes, const char* unreadable,
                   const char* wrongSize) {
    if (!zuk::CVariantUtilities::DStringFromSafeArray(bytes, ArrayOf(argument))) {
        LogLine(CMonitor::Error, unreadable);
        return false;
    }
    if (bytes.laenge() != count) {
        LogLine(CMonitor::Error, wrongSize);
        return false;
    }
    return true;
}

bool PutDoubles(VARIANT* out, const zuk::CDoubleArray& values) {
    return zuk::CVariantUtilities::VariantFromCDoubleArray(*out, values);
}

bool PutBytes(VARIANT* out, const zuk::DString& bytes) {
    SAFEARRAY* array = nullptr;
    if (!zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes))
        return false;
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = array;
    return true;
}

bool PutInts(VARIANT* out, const zuk::CIntArray& values) {
    SAFEARRAY* array = nullptr;
    if (!zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, values))
        return false;
    out->vt = VT_ARRAY | VT_I4;
    out->parray = array;
    return true;
}

// Exchanges a read command; true with the reply when the device gave code 1 and an accepted length.
bool ReadBlock(CVardoConnection& connection, SHORT command, int timeout, zuk::DString& reply, long minLength,
               long maxLength) {
    return connection.Exchange(command, reply, timeout) == 1 && reply.laenge() >= minLength &&
           reply.laenge() <= maxLength;
}

bool SendBlock(CVardoConnection& connection, SHORT command, int timeout, zuk::DString& block) {
    return connection.Exchange(command, block, timeout) == 1;
}

// The 8 floats of a reply from `offset` on, `stride` bytes apart, as an array output.
bool PutFloats(VARIANT* out, CRecordCursor& reply, ULONG offset, ULONG stride) {
    zuk::CDoubleArray values;
    for (ULONG i = 0; i < kConfigChannels; ++i)
        values.Add(reply.ReadAt<float>(offset + stride * i));
    return PutDoubles(out, values);
}

int SettingOf(BYTE reference, BYTE gain, BYTE mode) {
    if (reference != 0)
        LogLine(CMonitor::Warning, "CVardoConnection::GetADSettings - invalid reference voltage");
    if (mode == 2)
        return AD_CURRENT_4_20;
    if (mode == 1)
        return AD_CURRENT;
    if (mode != 0) {
        LogLine(CMonitor::Warning, "CVardoConnection::GetADSettings - invalid gain for current messurement");
        return AD_VOLTAGE0_10V;
    }
    for (const ADRange& range : kADRanges)
        if (range.mode == 0 && range.gain == gain)
            return range.setting;
    LogLine(CMonitor::Notice, "CVardoConnection::GetADSettings - unsupported gain -> setting to 0..10V");
    return AD_VOLTAGE0_10V;
}

} // namespace

STDMETHODIMP CVardoConnection::SetCounter(VARIANT channel, VARIANT Value, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    std::int16_t number = 0;
    double value = 0;
    HRESULT hr = CVariantArg::Read(channel, number);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Value, value);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write<bool>(pResult, false);
    if (number < 0 || number >= kConfigChannels) {
        LogLine(CMonitor::Notice, "CVardoConnection::SetCounter - invalid channel index");
        return S_OK;
    }
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    // The device keeps the whole part in 32 bits; a larger value would be stored as another one.
    if (whole < INT32_MIN || whole > INT32_MAX) {
        LogLine(CMonitor::Error, "CVardoConnection::SetCounter - value out of range");
        return S_OK;
    }
    if (m_pConnection == nullptr) {
        CVariantArg::Write<std::int16_t>(pResult, 0);
        return S_OK;
    }
    return Guarded("CVardoConnection::SetCounter - exception", S_OK, [&] {
        zuk::DString request = Zeros(10);
        CRecordCursor cursor(request);
        cursor.Write(number);
        cursor.Write(static_cast<std::int32_t>(whole));
        cursor.Write(static_cast<float>(fraction));
        CVariantArg::Write<std::int16_t>(pResult, Exchange(kSetCounter, request, 60));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetCounterFactors(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bTariff,
                                                 VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetCounterFactors - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetCounterFactors - exception", S_OK, [&] {
        zuk::CDoubleArray factors;
        zuk::DString units;
        zuk::DString tariffs;
        if (!Doubles(dblArrayFactors, kConfigChannels, factors,
                     "CVardoConnection::SetCounterFactors - invalid counter factor parameter (safearray of 8 dbl's)",
                     "CVardoConnection::SetCounterFactors - invalid counter factor size (safearray of 8 dbl's)") ||
            !ArgumentBytes(saUnits, kConfigChannels, units,
                           "CVardoConnection::SetCounterFactors - invalid unit parameter (safearray of 8 bytes)",
                           "CVardoConnection::SetCounterFactors - invalid unit size (safearray of 8 bytes)") ||
            !ArgumentBytes(bTariff, kTariffs, tariffs,
                           "CVardoConnection::SetCounterFactors - invalid tariff parameter (safearray of 4 bytes)",
                           "CVardoConnection::SetCounterFactors - invalid tariff size (safearray of 4 bytes)"))
            return S_OK;
        zuk::DString block = Zeros(kCounterBlock);
        CRecordCursor cursor(block);
        for (int i = 0; i < kConfigChannels; ++i) {
            float factor = static_cast<float>(factors[i]);
            if (factor == 0.0f) {
                LogLine(CMonitor::Warning, "CVardoConnection::SetCounterFactors - zero counter factor. Setting to 1.0");
                factor = 1.0f;
            }
            if (factor > kMaxFactor || factor < -kMaxFactor) {
                m_strLog.Format(
                    "CVardoConnection::SetCounterFactors - factor for channel #%i is out of valid range (%f)", i,
                    factors[i]);
                LogLine(CMonitor::Error, m_strLog);
                return S_OK;
            }
            cursor.WriteAt<float>(4 * i, factor);
            cursor.WriteAt<BYTE>(32 + i, static_cast<BYTE>(units[i]));
        }
        BYTE tariffBits = 0;
        for (int i = 0; i < kTariffs; ++i)
            if (tariffs[i] != 0)
                tariffBits |= static_cast<BYTE>(0x03 << (2 * i));
        cursor.WriteAt<BYTE>(40, tariffBits);
        CVariantArg::Write<bool>(pResult, SendBlock(*this, kSetCounterFactors, 6, block));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetCounterFactors(VARIANT* dblArrayFactors, VARIANT* strUnits, VARIANT* bTariff,
                                                 VARIANT* pResult) {
    if (dblArrayFactors == nullptr || strUnits == nullptr || bTariff == nullptr || pResult == nullptr)
        return E_POINTER;
    VariantInit(dblArrayFactors);
    VariantInit(strUnits);
    VariantInit(bTariff);
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetCounterFactors - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetCounterFactors - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadBlock(*this, kGetCounterFactors, 6, reply, kCounterBlock, LONG_MAX)) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetCounterFactors - invalid response");
            return S_OK;
        }
        CRecordCursor cursor(reply);
        const zuk::DString units(reply.getstr() + 32, kConfigChannels);
        const BYTE tariffBits = cursor.ReadAt<BYTE>(40);
        zuk::DString tariffs;
        for (int i = 0; i < kTariffs; ++i)
            tariffs << static_cast<char>((tariffBits >> (2 * i)) & 0x01);
        if (!PutFloats(dblArrayFactors, cursor, 0, 4)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::GetCounterFactors - invalid counter factor parameter (safearray of 8 dbl's)");
            return S_OK;
        }
        if (!PutBytes(strUnits, units)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::GetCounterFactors - invalid unit parameter (safearray of 8 bytes)");
            return S_OK;
        }
        if (!PutBytes(bTariff, tariffs)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::GetCounterFactors - invalid tariff parameter (safearray of 4 bytes)");
            return S_OK;
        }
        CVariantArg::Write<bool>(pResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetTempatureOffsets(VARIANT* dblArrayFactors, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetTempatureOffsets - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetTempatureOffsets - exception", S_OK, [&] {
        zuk::CDoubleArray offsets;
        if (!Doubles(dblArrayFactors, kConfigChannels, offsets,
                     "CVardoConnection::SetTempatureOffsets - invalid parameter (safearray of 8 dbl's)",
                     "CVardoConnection::SetTempatureOffsets - invalid offset size (safearray of 8 dbl's)"))
            return S_OK;
        zuk::DString block = Zeros(4 * kConfigChannels);
        CRecordCursor cursor(block);
        for (int i = 0; i < kConfigChannels; ++i)
            cursor.Write(static_cast<float>(offsets[i]));
        CVariantArg::Write<bool>(pResult, SendBlock(*this, kSetTemperatureOffsets, 6, block));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetTemperatureOffsets(VARIANT* dblArrayFactors) {
    if (dblArrayFactors == nullptr)
        return E_POINTER;
    VariantInit(dblArrayFactors);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetTemperatureOffsets - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetTemperatureOffsets - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadBlock(*this, kGetTemperatureOffsets, 6, reply, 4 * kConfigChannels, 4 * kConfigChannels)) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetTemperatureOffsets - invalid data received");
            return S_OK;
        }
        CRecordCursor cursor(reply);
        if (!PutFloats(dblArrayFactors, cursor, 0, 4))
            LogLine(CMonitor::Error, "CVardoConnection::GetTemperatureOffsets - invalid offset (safearray of 8 dbl's)");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetADSettings(VARIANT* enTypUC, VARIANT* Units, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetADSettings - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetADSettings - exception", S_OK, [&] {
        zuk::DString units;
        if (!ArgumentBytes(Units, kConfigChannels, units,
                           "CVardoConnection::SetADSettings - invalid unit parameter (safearray of 8 bytes)",
                           "CVardoConnection::SetADSettings - invalid unit parameter size (safearray of 8 bytes)"))
            return S_OK;
        zuk::CIntArray settings;
        if (!zuk::CVariantUtilities::CIntArrayFromSafeArray(settings, ArrayOf(enTypUC)) ||
            settings.GetSize() < kConfigChannels) {
            LogLine(CMonitor::Error, "CVardoConnection::SetADSettings - invalid AD settings (safearray of 8 int's)");
            return S_OK;
        }
        zuk::DString block = Zeros(4 * kConfigChannels);
        CRecordCursor cursor(block);
        for (int i = 0; i < kConfigChannels; ++i) {
            const ADRange* range = nullptr;
            for (const ADRange& candidate : kADRanges)
                if (candidate.setting == settings[i])
                    range = &candidate;
            if (range == nullptr) {
                LogLine(CMonitor::Error, "CVardoConnection::SetADSettings - unsupported setting");
                return S_OK;
            }
            cursor.WriteAt<BYTE>(4 * i + 1, range->gain);
            cursor.WriteAt<BYTE>(4 * i + 2, range->mode);
            cursor.WriteAt<BYTE>(4 * i + 3, static_cast<BYTE>(units[i]));
        }
        CVariantArg::Write<bool>(bResult, SendBlock(*this, kSetADSettings, 6, block));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetADSettings(VARIANT* enTypUC, VARIANT* Units) {
    if (enTypUC == nullptr || Units == nullptr)
        return E_POINTER;
    VariantInit(enTypUC);
    VariantInit(Units);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetADSettings - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetADSettings - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadBlock(*this, kGetADSettings, 6, reply, 4 * kConfigChannels, 4 * kConfigChannels)) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetADSettings - invalid data received");
            return S_OK;
        }
        CRecordCursor cursor(reply);
        zuk::CIntArray settings;
        zuk::DString units;
        for (ULONG i = 0; i < kConfigChannels; ++i) {
            settings.Add(
                SettingOf(cursor.ReadAt<BYTE>(4 * i), cursor.ReadAt<BYTE>(4 * i + 1), cursor.ReadAt<BYTE>(4 * i + 2)));
            units << static_cast<char>(cursor.ReadAt<BYTE>(4 * i + 3));
        }
        if (!PutBytes(Units, units))
            LogLine(CMonitor::Error, "CVardoConnection::GetADSettings - invalid unit parameter (safearray of 8 bytes)");
        if (!PutInts(enTypUC, settings))
            LogLine(CMonitor::Error, "CVardoConnection::GetADSettings - invalid AD settings (safearray of 8 int's)");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetADConversions(VARIANT* dblOffsets, VARIANT* dblSlopes, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetADConversions - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetADConversions - exception", S_OK, [&] {
        zuk::CDoubleArray offsets;
        zuk::CDoubleArray slopes;
        if (!Doubles(dblOffsets, kConfigChannels, offsets,
                     "CVardoConnection::SetADConversions - invalid offset array (safearray of 8 dbl's)",
                     "CVardoConnection::SetADConversions - invalid offset size (safearray of 8 dbl's)") ||
            !Doubles(dblSlopes, kConfigChannels, slopes,
                     "CVardoConnection::SetADConversions - invalid slope array (safearray of 8 dbl's)",
                     "CVardoConnection::SetADConversions - invalid slope size (safearray of 8 dbl's)"))
            return S_OK;
        zuk::DString block = Zeros(8 * kConfigChannels);
        CRecordCursor cursor(block);
        for (int i = 0; i < kConfigChannels; ++i) {
            cursor.Write(static_cast<float>(offsets[i]));
            cursor.Write(static_cast<float>(slopes[i]));
        }
        CVariantArg::Write<bool>(bResult, SendBlock(*this, kSetADConversions, 6, block));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetADConversions(VARIANT* dblOffsets, VARIANT* dblSlopes) {
    if (dblOffsets == nullptr || dblSlopes == nullptr)
        return E_POINTER;
    VariantInit(dblOffsets);
    VariantInit(dblSlopes);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetADConversions - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetADConversions - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadBlock(*this, kGetADConversions, 6, reply, 8 * kConfigChannels, 8 * kConfigChannels)) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetADConversions - invalid data received");
            return S_OK;
        }
        CRecordCursor cursor(reply);
        if (!PutFloats(dblOffsets, cursor, 0, 8))
            LogLine(CMonitor::Error, "CVardoConnection::GetADConversions - invalid offsets (safearray of 8 dbl's)");
        if (!PutFloats(dblSlopes, cursor, 4, 8))
            LogLine(CMonitor::Error, "CVardoConnection::GetADConversions - invalid slopes (safearray of 8 dbl's)");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetPortConfig(VARIANT Port4, VARIANT Port5, VARIANT Port6, VARIANT Port7,
                                             VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    const VARIANT* ports[] = {&Port4, &Port5, &Port6, &Port7};
    BYTE outputs = 0;
    for (int i = 0; i < 4; ++i) {
        bool output = false;
        const HRESULT hr = CVariantArg::Read(*ports[i], output);
        if (FAILED(hr))
            return hr;
        if (output)
            outputs |= static_cast<BYTE>(0x10 << i);
    }
    CVariantArg::Write<bool>(pResult, false);
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::SetPortConfig - exception", S_OK, [&] {
        zuk::DString block;
        block << static_cast<char>(outputs);
        const bool stored = SendBlock(*this, kSetPortConfig, 5, block);
        LogLine(stored ? CMonitor::Info : CMonitor::Notice,
                stored ? "CVardoConnection::SetPortConfig - succeeded" : "CVardoConnection::SetPortConfig - failed");
        CVariantArg::Write<bool>(pResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadPortConfig(VARIANT* pPort4, VARIANT* pPort5, VARIANT* pPort6, VARIANT* pPort7,
                                              VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    VARIANT* const ports[] = {pPort4, pPort5, pPort6, pPort7};
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadPortConfig - no connection"))
        return S_OK;
    for (VARIANT* port : ports)
        if (port == nullptr) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadPortConfig - invalid param");
            return E_POINTER;
        }
    return Guarded("CVardoConnection::ReadPortConfig - exception", S_OK, [&] {
        zuk::DString reply;
        if (!ReadBlock(*this, kReadPortConfig, 5, reply, 1, 1)) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadPortConfig - failed");
            return S_OK;
        }
        const BYTE outputs = static_cast<BYTE>(reply[0L]);
        for (int i = 0; i < 4; ++i)
            CVariantArg::Write<std::int32_t>(ports[i], outputs & (0x10 << i));
        LogLine(CMonitor::Info, "CVardoConnection::ReadPortConfig - succeeded");
        CVariantArg::Write<bool>(pResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetPortsInitialState(SAFEARRAY* initialStates, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::SetPortsInitialState - exception", S_OK, [&] {
        zuk::CIntArray states;
        zuk::CVariantUtilities::CIntArrayFromSafeArray(states, initialStates);
        std::uint16_t mask = 0;
        for (INT_PTR i = 0; i < kRelays && i < states.GetSize(); ++i)
            if (states[i] > 0)
                mask |= static_cast<std::uint16_t>(1 << i);
        zuk::DString block = Zeros(2);
        CRecordCursor(block).Write(mask);
        const bool stored = SendBlock(*this, kSetInitialStates, 5, block);
        LogLine(stored ? CMonitor::Info : CMonitor::Error, stored ? "CVardoConnection::SetPortsInitialState - succeeded"
                                                                  : "CVardoConnection::SetPortsInitialState - failed");
        CVariantArg::Write<bool>(bResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetPortsInitialState(SAFEARRAY** initialStates) {
    if (initialStates == nullptr)
        return E_POINTER;
    *initialStates = nullptr;
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::GetPortsInitialState - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kGetInitialStates, reply, 5) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::GetPortsInitialState - reading failed");
            return S_OK;
        }
        if (reply.laenge() != 2) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetPortsInitialState - invalid data");
            return S_OK;
        }
        // 32-bit integer elements, as the readers of this array take them.
        zuk::CIntArray states;
        for (int i = 0; i < kRelays; ++i)
            states.Add((static_cast<BYTE>(reply[0L]) >> i) & 0x01);
        zuk::CVariantUtilities::SafeArrayFromCIntArray(initialStates, states);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetStatusOut(VARIANT WhichMsg1, VARIANT Duration1, VARIANT WhichMsg2, VARIANT Duration2,
                                            VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    std::uint16_t kinds[2] = {};
    std::uint32_t seconds[2] = {};
    HRESULT hr = CVariantArg::Read(WhichMsg1, kinds[0]);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Duration1, seconds[0]);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(WhichMsg2, kinds[1]);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Duration2, seconds[1]);
    if (FAILED(hr))
        return hr;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetStatusOut - no connection"))
        return S_OK;
    CVariantArg::Write<bool>(bResult, false);
    // The device keeps a time in 16 bits of 2-second steps; a longer one would come back shorter.
    for (std::uint32_t time : seconds)
        if (time / 2 > 0xFFFF) {
            LogLine(CMonitor::Error, "CVardoConnection::SetStatusOut - signalling time too long (max 131071 s)");
            return S_OK;
        }
    return Guarded("CVardoConnection::SetStatusOut - exception", S_OK, [&] {
        zuk::DString block = Zeros(8);
        CRecordCursor cursor(block);
        for (int relay = 0; relay < 2; ++relay) {
            cursor.Write(kinds[relay]);
            cursor.Write(static_cast<std::uint16_t>(seconds[relay] / 2));
        }
        CVariantArg::Write<bool>(bResult, SendBlock(*this, kSetStatusOut, 5, block));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetStatusOut(VARIANT* WhichMsg1, VARIANT* Duration1, VARIANT* WhichMsg2,
                                            VARIANT* Duration2, VARIANT* bResult) {
    if (WhichMsg1 == nullptr || Duration1 == nullptr || WhichMsg2 == nullptr || Duration2 == nullptr ||
        bResult == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetStatusOut - no connection"))
        return S_OK;
    WhichMsg1->vt = VT_UI2;
    Duration1->vt = VT_UI4;
    WhichMsg2->vt = VT_UI2;
    Duration2->vt = VT_UI4;
    zuk::DString reply;
    const bool valid = Guarded("CVardoConnection::GetStatusOut - exception", false,
                               [&] { return ReadBlock(*this, kGetStatusOut, 5, reply, 8, 8); });
    if (!valid) {
        LogLine(CMonitor::Warning, "CVardoConnection::GetStatusOut - invalid response");
        CVariantArg::Write<bool>(bResult, false);
        return S_OK;
    }
    CRecordCursor cursor(reply);
    CVariantArg::Write<std::uint16_t>(WhichMsg1, cursor.ReadAt<std::uint16_t>(0));
    CVariantArg::Write<std::uint32_t>(Duration1, 2u * cursor.ReadAt<std::uint16_t>(2));
    CVariantArg::Write<std::uint16_t>(WhichMsg2, cursor.ReadAt<std::uint16_t>(4));
    CVariantArg::Write<std::uint32_t>(Duration2, 2u * cursor.ReadAt<std::uint16_t>(6));
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}
