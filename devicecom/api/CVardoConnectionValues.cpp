// Program names and priorities, program values, network values, one-off instruction tests on the
// device, and the unit lists that need no device.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/CCalculatorInstruction.h"
#include "devicecom/objects/CMsgOnCondInstruction.h"
#include "devicecom/objects/NYXCalculatorExInstruction.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstring>

using namespace QXL_VARDO;

namespace {

constexpr int kProgramCount = 16;
constexpr long kNamesArea = 244;
constexpr long kPrioritiesArea = 8;
constexpr long kNamesBlock = kNamesArea + kPrioritiesArea;
constexpr int kMaxPriority = 15;
// From this firmware on the names block carries the priorities.
constexpr int kFirmwarePriorities = 1410;
constexpr ULONG kTestMessageName = 18;

// Exactly the 16 program names: extra ones dropped, missing ones empty.
void FitProgramCount(CStringArray& names) {
    names.SetSize(kProgramCount);
}

// The names joined by ';' (each without ';' of its own); false when they overflow the names area.
bool JoinNames(const VARIANT* given, zuk::DString& block) {
    CStringArray names;
    if (given != nullptr)
        zuk::CStringUtility::CStringArrayFromVariant(names, *given);
    FitProgramCount(names);
    for (int i = 0; i < kProgramCount; ++i) {
        CString name = names[i];
        name.Remove(';');
        block << name.GetString();
        if (i < kProgramCount - 1)
            block << ';';
    }
    return block.laenge() <= kNamesArea;
}

// Priority bytes: two 4-bit priorities a byte, the even one high. A priority that does not fit
// four bits is refused rather than cut into another one.
bool PackPriorities(SAFEARRAY* given, zuk::DString& block) {
    zuk::CIntArray priorities;
    if (!zuk::CVariantUtilities::CIntArrayFromSafeArray(priorities, given))
        return false;
    priorities.SetSize(kProgramCount);
    for (int k = 0; k < kProgramCount; ++k)
        if (priorities[k] < 0 || priorities[k] > kMaxPriority)
            return false;
    for (int k = 0; k < kProgramCount / 2; ++k)
        block << static_cast<char>((priorities[2 * k] << 4) | priorities[2 * k + 1]);
    return true;
}

void SplitNames(const zuk::DString& reply, CStringArray& names) {
    const long length = static_cast<long>(::strnlen(reply.getstr(), static_cast<size_t>(reply.laenge())));
    zuk::ExtendedDString(reply.getstr(), length).Split(names, ';');
    FitProgramCount(names);
}

HRESULT UnitList(SAFEARRAY** codesOut, VARIANT* textsOut, void (*table)(CStringArray&, CByteArray&)) {
    if (codesOut == nullptr || textsOut == nullptr)
        return E_POINTER;
    *codesOut = nullptr;
    CStringArray texts;
    CByteArray codes;
    table(texts, codes);
    zuk::DString codeBytes;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        codeBytes << static_cast<char>(codes[i]);
    VariantInit(textsOut);
    zuk::CStringUtility::VariantFromCStringArray(*textsOut, texts);
    zuk::CVariantUtilities::SafeArrayFromDString(codesOut, codeBytes);
    return S_OK;
}

// Both names setters: the names block, with the priorities or with that area zero.
HRESULT SendProgramNames(CVardoConnection& connection, const char* method, VARIANT* names, SAFEARRAY* priorities,
                         bool withPriorities, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (connection.GetLink() == nullptr) {
        LogFormat(CMonitor::Info, "CVardoConnection::%s - no connection", method);
        return S_OK;
    }
    CString exceptionText;
    exceptionText.Format("CVardoConnection::%s - exception", method);
    return Guarded(exceptionText.GetString(), S_OK, [&] {
        zuk::DString block;
        if (!JoinNames(names, block)) {
            LogFormat(CMonitor::Notice,
                      withPriorities ? "CVardoConnection::%s - table names too large - shorten names to a maximum "
                                       "length of 228 Bytes"
                                     : "CVardoConnection::%s - table names are too large - shorten names to a "
                                       "maximum length of 228 Bytes",
                      method);
            return S_OK;
        }
        Pad(block, withPriorities ? kNamesArea : kNamesBlock);
        if (withPriorities && !PackPriorities(priorities, block)) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - invalid priority array (safearray of 16 int's)", method);
            return S_OK;
        }
        CVariantArg::Write<bool>(bResult, connection.Exchange(kSetNames, block, 6) == 1);
        return S_OK;
    });
}

// Reads the names block; false (logged) when the device did not give it.
bool ReadProgramNames(CVardoConnection& connection, const char* method, zuk::DString& block) {
    if (connection.GetLink() == nullptr) {
        LogFormat(CMonitor::Info, "CVardoConnection::%s - no connection", method);
        return false;
    }
    if (connection.Exchange(kGetNames, block, 6) != 1) {
        LogFormat(CMonitor::Notice, "CVardoConnection::%s - invalid answer", method);
        return false;
    }
    return true;
}

// Both calculator tests: the device evaluates the instruction's record once and gives the float.
HRESULT TestOnDevice(CVardoConnection& connection, const char* method, CInstruction* instruction, VARIANT* fResult) {
    VariantInit(fResult);
    if (instruction == nullptr) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - invalid instruction", method);
        return S_OK;
    }
    try {
        bool tested = false;
        zuk::DString payload;
        if (connection.GetLink() == nullptr) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - no connection", method);
        } else if (!instruction->stream(payload)) {
            LogFormat(CMonitor::Notice, "CVardoConnection::%s - invalid instruction set", method);
        } else if (connection.Exchange(kTestCalculator, payload, 5) == 1 && payload.laenge() == 4) {
            LogFormat(CMonitor::Info, "CVardoConnection::%s - succeeded", method);
            CVariantArg::Write<float>(fResult, CRecordCursor(payload).ReadAt<float>(0));
            tested = true;
        }
        if (!tested)
            LogFormat(CMonitor::Error, "CVardoConnection::%s - failed", method);
        return S_OK;
    } catch (...) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - exception", method);
        return E_FAIL;
    }
}

} // namespace

STDMETHODIMP CVardoConnection::SetWorkingTableNames(VARIANT* WorkingTableNames, VARIANT* bResult) {
    return SendProgramNames(*this, "SetWorkingTableNames", WorkingTableNames, nullptr, false, bResult);
}

STDMETHODIMP CVardoConnection::SetWorkingTableNamesWithPriorities(VARIANT* WorkingTableNames, SAFEARRAY* Priorities,
                                                                  VARIANT* bResult) {
    return SendProgramNames(*this, "SetWorkingTableNamesWithPriorities", WorkingTableNames, Priorities, true, bResult);
}

STDMETHODIMP CVardoConnection::GetWorkingTableNames(VARIANT* pWorkingTableNames) {
    if (pWorkingTableNames == nullptr)
        return E_POINTER;
    return Guarded("CVardoConnection::GetWorkingTableNames - exception", S_OK, [&] {
        zuk::DString block;
        if (!ReadProgramNames(*this, "GetWorkingTableNames", block))
            return S_OK;
        CStringArray names;
        SplitNames(block, names);
        // Out arguments arrive uninitialised: nothing in them is freed.
        VariantInit(pWorkingTableNames);
        zuk::CStringUtility::VariantFromCStringArray(*pWorkingTableNames, names);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetWorkingTableNamesWithPriorities(VARIANT* WorkingTableNames, SAFEARRAY** Priorities,
                                                                  VARIANT* bResult) {
    if (WorkingTableNames == nullptr || Priorities == nullptr || bResult == nullptr)
        return E_POINTER;
    *Priorities = nullptr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::GetWorkingTableNamesWithPriorities - exception", S_OK, [&] {
        zuk::DString block;
        if (!ReadProgramNames(*this, "GetWorkingTableNamesWithPriorities", block))
            return S_OK;
        CStringArray names;
        SplitNames(block, names);
        VariantInit(WorkingTableNames);
        zuk::CStringUtility::VariantFromCStringArray(*WorkingTableNames, names);
        if (block.laenge() != kNamesBlock || m_firmwareNumber <= kFirmwarePriorities)
            return S_OK;
        zuk::CIntArray priorities;
        for (long k = 0; k < kPrioritiesArea; ++k) {
            const BYTE pair = static_cast<BYTE>(block[kNamesArea + k]);
            priorities.Add(pair >> 4);
            priorities.Add(pair & 0x0F);
        }
        if (!zuk::CVariantUtilities::SafeArrayFromCIntArray(Priorities, priorities)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::GetWorkingTableNamesWithPriorities - invalid priority array (safearray of 16 "
                    "int's)");
            return S_OK;
        }
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::WorkingTableValue(VARIANT ID, VARIANT* Value) {
    if (Value == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(Value, false);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::WorkingTableValue - no connection"))
        return QVIE_NO_CONNECTION;
    std::uint16_t id = 0;
    const HRESULT hr = CVariantArg::Read(ID, id);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::WorkingTableValue - exception", static_cast<HRESULT>(QVIE_EXCEPTION), [&] {
        zuk::DString payload;
        payload << static_cast<unsigned int>(id);
        int received = 0;
        const SHORT code = Exchange(kWorkingTableValue, payload, 5, &received);
        if (received == 0)
            return static_cast<HRESULT>(QVIE_COMMAND_FAILED);
        if (code == 2) {
            LogLine(CMonitor::Notice, "CVardoConnection::WorkingTableValue - invalid value");
            return static_cast<HRESULT>(QVIE_INVALID_VALUE);
        }
        if (code != 1) {
            LogLine(CMonitor::Notice, "CVardoConnection::WorkingTableValue - failed");
            return static_cast<HRESULT>(QVIE_UNKNOWN_ERROR);
        }
        LogFormat(CMonitor::Info, "CVardoConnection::WorkingTableValue - id %ld : succeeded", static_cast<long>(id));
        CRecordCursor reply(payload);
        if (payload.laenge() == 4) {
            CVariantArg::Write<double>(Value, reply.ReadAt<float>(0));
        } else if (payload.laenge() == 8) {
            CVariantArg::Write<double>(Value, static_cast<double>(reply.ReadAt<std::uint32_t>(0)) +
                                                  static_cast<double>(reply.ReadAt<float>(4)));
        } else {
            LogLine(CMonitor::Notice, "CVardoConnection::WorkingTableValue - invalid type");
            return static_cast<HRESULT>(QVIE_INVALID_ANSWER);
        }
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetNetworkTableValue(VARIANT ID, VARIANT Value, VARIANT* Result) {
    if (Result == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetNetworkTableValue - no connection")) {
        CVariantArg::Write<bool>(Result, false);
        return S_OK;
    }
    std::uint16_t id = 0;
    float value = 0;
    HRESULT hr = CVariantArg::Read(ID, id);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Value, value);
    if (FAILED(hr))
        return hr;
    try {
        zuk::DString request;
        request << '\0' << '\0' << '\0' << '\0' << '\0' << '\0';
        CRecordCursor cursor(request);
        cursor.Write(id);
        cursor.Write(value);
        CVariantArg::Write<bool>(Result, Exchange(kNetworkTableValue, request, 5) == 1);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::SetNetworkTableValue - exception");
        CVariantArg::Write<std::int32_t>(Result, 0);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::TestCalculator(ICalculatorInstruction* pCalcInstruction, VARIANT* fResult) {
    if (pCalcInstruction == nullptr || fResult == nullptr)
        return E_POINTER;
    return TestOnDevice(*this, "TestCalculator", dynamic_cast<CCalculatorInstruction*>(pCalcInstruction), fResult);
}

STDMETHODIMP CVardoConnection::TestExCalculator(ICalculatorExInstruction* pCalcInstruction, VARIANT* fResult) {
    if (pCalcInstruction == nullptr || fResult == nullptr)
        return E_POINTER;
    return TestOnDevice(*this, "TestExCalculator", dynamic_cast<NYXCalculatorExInstruction*>(pCalcInstruction),
                        fResult);
}

namespace {

struct TestMessageAnswer {
    SHORT code;
    std::int32_t result;
    int level;
    const char* text;
};
constexpr TestMessageAnswer kTestMessageAnswers[] = {
    {1, 1, CMonitor::Info, "CVardoConnection::SendTestMessage - succeeded"},
    {0, 2, CMonitor::Info, "CVardoConnection::SendTestMessage - message not send due to condition"},
    {-2, -1, CMonitor::Error, "CVardoConnection::SendTestMessage - failed due to invalid params"},
};

} // namespace

STDMETHODIMP CVardoConnection::SendTestMessage(IMsgOnCondInstruction* MsgCondition, BSTR NameTestMsg, VARIANT Address,
                                               VARIANT IdOfInstruction, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SendTestMessage - no connection")) {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        return S_OK;
    }
    std::int16_t address = 0;
    std::int16_t id = 0;
    HRESULT hr = CVariantArg::Read(Address, address);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(IdOfInstruction, id);
    if (FAILED(hr))
        return hr;
    try {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        const CString name = zuk::CStringUtility::bstrToCString(NameTestMsg);
        // The device has 18 bytes for the name; a longer one would reach it as another name.
        if (name.GetLength() > static_cast<int>(kTestMessageName)) {
            LogLine(CMonitor::Error, "CVardoConnection::SendTestMessage - message name longer than 18 bytes");
            return S_OK;
        }
        auto* condition = dynamic_cast<CMsgOnCondInstruction*>(MsgCondition);
        zuk::DString record;
        if (condition == nullptr || !condition->stream(record)) {
            LogLine(CMonitor::Error, "CVardoConnection::SendTestMessage - invalid instruction object");
            return S_OK;
        }
        zuk::DString request;
        request.addstr(name.GetString(), name.GetLength());
        Pad(request, kTestMessageName + 4);
        CRecordCursor cursor(request);
        cursor.WriteAt(kTestMessageName, id);
        cursor.Write(address);
        request += record;
        const SHORT code = Exchange(kSendTestMessage, request, 5);
        for (const TestMessageAnswer& answer : kTestMessageAnswers)
            if (answer.code == code) {
                LogLine(answer.level, answer.text);
                CVariantArg::Write<std::int32_t>(bResult, answer.result);
                return S_OK;
            }
        LogLine(CMonitor::Info, "CVardoConnection::SendTestMessage - failed. Unknown return value");
        CVariantArg::Write<bool>(bResult, false);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::SendTestMessage - exception");
        CVariantArg::Write<bool>(bResult, false);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::GetAllMBusUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    return Guarded("CVardoConnection::GetAllMBusUnits - exception", S_OK,
                   [&] { return UnitList(saUnitCodes, saUnits, &CVardoCommon::GetAllMbusUnits); });
}

STDMETHODIMP CVardoConnection::GetAllVardoUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    return Guarded("CVardoConnection::GetAllVardoUnits - exception", S_OK,
                   [&] { return UnitList(saUnitCodes, saUnits, &CVardoCommon::GetAllVardoUnits); });
}

STDMETHODIMP CVardoConnection::GetUnit(VARIANT UnitCode, BSTR* Unit) {
    if (Unit == nullptr)
        return E_POINTER;
    // Codes above 127 come as their signed byte: the conversion is to VT_I1, not to a byte.
    VARIANT code;
    VariantInit(&code);
    const HRESULT hr = CVariantArg::Convert(UnitCode, VT_I1, code);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::GetUnit - exception", S_OK, [&] {
        const char* text = CVardoCommon::getUnit(static_cast<BYTE>(code.cVal));
        *Unit = zuk::CStringUtility::cStringToBSTR(CString(text == nullptr ? "" : text));
        return S_OK;
    });
}
