// The root object's listeners for calls placed by devices, its dial-up connection and the
// server's fixed vocabularies: unit lists and the LON standard network variable types.
#include "devicecom/api/CVardo.h"

#include "com/ComApi.h"
#include "com/_com_error.h"
#include "devicecom/CVARDOinterfaceApp.h"
#include "devicecom/api/CVardoListener.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CISDN_Connection.h"
#include "devicecom/link/CRS232Connection.h"
#include "devicecom/link/CVardoCommon.h"
#include "win/WinBase.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <span>

using namespace QXL_VARDO;

namespace {

constexpr int kRS232Kind = 1;
constexpr int kISDNKind = 3;
constexpr DWORD kInitializeDelayMs = 20;
constexpr int kMinDialTimeout = 30;
constexpr int kMaxDialTimeout = 300;
constexpr int kDialTimeoutAboveMax = 60;

// The log texts of one listen call.
struct ListenTexts {
    const char* listenFailure;
    const char* createFailure;
    const char* initialized;
    const char* initializeFailure;
};

constexpr ListenTexts kISDNTexts = {"CVardo::ISDNListen - failed", "CVardo::ISDNListen - cannot create listener object",
                                    "CVardo::ISDNListen - initializing listener succeeded",
                                    "CVardo::ISDNListen - initializing listener failed"};
constexpr ListenTexts kRS232Texts = {
    "CVardo::RS232Listen - failed", "CVardo::RS232Listen - cannot create listener object",
    "CVardo::RS232Listen - initializing listener succeeded", "CVardo::RS232Listen - initializing listener failed"};

using ListenerFactory = CComPtr<IVardoListener> (*)();

CComPtr<IVardoListener> ListenerByClassId() {
    CComPtr<IVardoListener> listener;
    CoCreateInstance(CLSID_VardoListener, nullptr, CLSCTX_SERVER, IID_IVardoListener,
                     reinterpret_cast<void**>(&listener));
    // Only this server's own listener class can be handed a link.
    if (listener && dynamic_cast<CVardoListener*>(listener.p) == nullptr)
        listener.Release();
    return listener;
}

CComPtr<IVardoListener> ListenerObject() {
    CComObject<CVardoListener>* created = nullptr;
    if (FAILED(CComObject<CVardoListener>::CreateInstance(&created)))
        return CComPtr<IVardoListener>();
    return CComPtr<IVardoListener>(created);
}

// The steps both listen calls share once their link is set up. The link goes with the listener
// whenever the listener could be made, else here.
HRESULT StartListener(std::unique_ptr<CConnection> link, int linkKind, ListenerFactory create, const ListenTexts& texts,
                      IVardoListener** pVal) {
    if (!link->Listen()) {
        LogLine(CMonitor::Error, texts.listenFailure);
        return S_OK;
    }
    CComPtr<IVardoListener> listener = create();
    if (!listener) {
        LogLine(CMonitor::Error, texts.createFailure);
        link->StopListen();
        return S_OK;
    }
    auto* object = dynamic_cast<CVardoListener*>(listener.p);
    object->SetListenLink(std::move(link), linkKind);
    Sleep(kInitializeDelayMs);
    if (!object->Initialize()) {
        LogLine(CMonitor::Error, texts.initializeFailure);
        return S_OK;
    }
    LogLine(CMonitor::Info, texts.initialized);
    return listener->QueryInterface(IID_IVardoListener, reinterpret_cast<void**>(pVal));
}

LONG HandleOf(const VARIANT& connection) {
    return connection.lVal;
}

using UnitSource = void (*)(CStringArray&, CByteArray&);

void AllSNVTs(CStringArray& names, CByteArray& codes) {
    CVardoCommon::GetAllSNVTs(codes, names);
}

// Strings as a VARIANT array of strings, codes as a SAFEARRAY of bytes, entry by entry.
HRESULT ListResult(const std::span<const UnitSource> sources, VARIANT* textsOut, SAFEARRAY** codesOut,
                   const char* exceptionText) {
    if (textsOut == nullptr || codesOut == nullptr)
        return E_POINTER;
    VariantInit(textsOut);
    *codesOut = nullptr;
    return Guarded(exceptionText, S_OK, [&] {
        CStringArray texts;
        CByteArray codes;
        for (UnitSource source : sources)
            source(texts, codes);
        zuk::DString codeBytes;
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            codeBytes << static_cast<char>(codes[i]);
        zuk::CVariantUtilities::VariantFromCStringArray(*textsOut, texts);
        zuk::CVariantUtilities::SafeArrayFromDString(codesOut, codeBytes);
        return S_OK;
    });
}

// The unit lists offered for each kind of device program entry, in the order given.
constexpr UnitSource kFlowAnalog[] = {&CVardoCommon::GetFlowUnits, &CVardoCommon::GetAnalogUnits};
constexpr UnitSource kCounter[] = {&CVardoCommon::GetCounterUnits};
constexpr UnitSource kOnOff[] = {&CVardoCommon::GetOnOffUnits};
constexpr UnitSource kTemperature[] = {&CVardoCommon::GetTemperatureUnits};
constexpr UnitSource kPercentage[] = {&CVardoCommon::GetPercentageUnits};
constexpr UnitSource kNone[] = {&CVardoCommon::GetNoneUnits};
constexpr UnitSource kCalculator[] = {&CVardoCommon::GetFlowUnits, &CVardoCommon::GetAnalogUnits,
                                      &CVardoCommon::GetCounterUnits};
constexpr UnitSource kFlow[] = {&CVardoCommon::GetFlowUnits};
constexpr UnitSource kDa[] = {&CVardoCommon::GetDaUnits};

constexpr int kFlowAnalogTypes[] = {RUD_READAD,    RUD_READMODBUS, RUD_MODBUSTCP,  RUD_READSBUS,   RUD_CLBUS,
                                    RUD_READFIELD, RUD_WRITEFIELD, RUD_READBACNET, RUD_WRITEBACNET};
constexpr int kCounterTypes[] = {RUD_READCOUNTER, RUD_HEATCOLDMETER_X, RUD_VE24COUNTER};
constexpr int kOnOffTypes[] = {
    RUD_READSTATE,        RUD_TIMER,         RUD_PEAKLOADOPTIMIZER, RUD_MULTIFUNCTIONTIMER, RUD_SWITCH,
    RUD_MESSAGEONWORKING, RUD_MESSAGEONCOND, RUD_MESSAGEONDATA,     RUD_VE24STATE,          RUD_VE24SWITCH};
constexpr int kTemperatureTypes[] = {RUD_READTEMP};
constexpr int kPercentageTypes[] = {RUD_STATEINTEGRATOR};
constexpr int kNoneTypes[] = {RUD_READMBUS, RUD_LON, RUD_PIDCONTROL, RUD_PIDCONTROLER, RUD_MBUS_SYNC};
constexpr int kCalculatorTypes[] = {RUD_CALCULATOR, RUD_EXT_CALC};
constexpr int kFlowTypes[] = {RUD_HEATCOLDMETER};
constexpr int kDaTypes[] = {RUD_VE24DA};

struct UnitGroup {
    std::span<const int> types;
    std::span<const UnitSource> sources;
};
constexpr UnitGroup kUnitGroups[] = {
    {kFlowAnalogTypes, kFlowAnalog},
    {kCounterTypes, kCounter},
    {kOnOffTypes, kOnOff},
    {kTemperatureTypes, kTemperature},
    {kPercentageTypes, kPercentage},
    {kNoneTypes, kNone},
    {kCalculatorTypes, kCalculator},
    {kFlowTypes, kFlow},
    {kDaTypes, kDa},
};

std::span<const UnitSource> UnitsOfType(int type) {
    for (const UnitGroup& group : kUnitGroups)
        for (int member : group.types)
            if (member == type)
                return group.sources;
    return {};
}

// The SNVT names and codes in table order.
struct SNVTList {
    CStringArray names;
    CByteArray codes;
    SNVTList() { CVardoCommon::GetAllSNVTs(codes, names); }
};

HRESULT ListenersTextResult(BSTR* out, const CString& text) {
    *out = zuk::CStringUtility::cStringToBSTR(text);
    return S_OK;
}

} // namespace

STDMETHODIMP CVardo::ISDNListen(BSTR MSN, BSTR Protokol, IVardoListener** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    return Guarded("CVardo::ISDNListen - exception", S_OK, [&] {
        auto link = std::make_unique<CISDN_Connection>();
        link->m_strNumber = zuk::CStringUtility::bstrToCString(MSN);
        link->m_strProtocol = zuk::CStringUtility::bstrToCString(Protokol);
        return StartListener(std::move(link), kISDNKind, &ListenerByClassId, kISDNTexts, pVal);
    });
}

STDMETHODIMP CVardo::RS232Listen(VARIANT Port, VARIANT Baud, IVardoListener** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    return Guarded("CVardo::RS232Listen - exception", S_OK, [&] {
        auto link = std::make_unique<CRS232Connection>();
        // The callers' 32-bit values are taken as they are.
        link->m_nComPort = Port.lVal;
        link->m_nSpeed = Baud.lVal;
        link->m_nConnectTimeout = m_dialTimeout;
        return StartListener(std::move(link), kRS232Kind, &ListenerObject, kRS232Texts, pVal);
    });
}

STDMETHODIMP CVardo::Dial(BSTR RAS_Phonebook, BSTR RAS_User, BSTR RAS_Pass, BSTR RAS_Domain, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    VariantInit(pResult);
    CVariantArg::Write<bool>(pResult, false);
    try {
        // Dialling again would lose the handle of the connection that is up, and with it the
        // only way to end that connection.
        if (m_dialer && HandleOf(m_dialConnection) != 0) {
            LogLine(CMonitor::Error, "CVardo::Dial - a dial-up connection is still held - hang up first");
            return S_OK;
        }
        if (!m_dialer) {
            CoCreateInstance(CLSID_ZukDialer, nullptr, CLSCTX_INPROC_SERVER, IID_IZukDialer,
                             reinterpret_cast<void**>(&m_dialer));
            if (!m_dialer) {
                LogLine(CMonitor::Error, "CVardo::Dial - RAS and/or ZukDialer is not installed on this machine");
                return S_OK;
            }
        }
        CComVariant connection;
        com::ThrowIfFailed(m_dialer->Dial(RAS_Phonebook, RAS_User, RAS_Pass, RAS_Domain, &connection));
        m_dialConnection = connection;
        // The dialer gives the handle 0 when it made no connection.
        CVariantArg::Write<bool>(pResult, HandleOf(m_dialConnection) != 0);
    } catch (const _com_error& error) {
        LogFormat(CMonitor::Error, "CVardo::Dial - exception: %s", error.ErrorMessage());
    } catch (...) {
        LogLine(CMonitor::Error, "CVardo::Dial - unknown exception");
    }
    return S_OK;
}

STDMETHODIMP CVardo::HangUp(VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    VariantInit(pResult);
    CVariantArg::Write<bool>(pResult, false);
    try {
        if (!m_dialer) {
            LogLine(CMonitor::Error, "CVardo::HangUp - no dialer - no hangup");
            return S_OK;
        }
        if (HandleOf(m_dialConnection) == 0) {
            LogLine(CMonitor::Error, "CVardo::HangUp - invalid connection identifier");
            m_dialer.Release();
            return S_OK;
        }
        CComVariant result;
        com::ThrowIfFailed(m_dialer->HangUp(CComVariant(m_dialConnection), &result));
        result.Detach(pResult);
        m_dialer.Release();
        m_dialConnection.Clear();
    } catch (const _com_error& error) {
        LogFormat(CMonitor::Error, "CVardo::HangUp - exception: %s", error.ErrorMessage());
    } catch (...) {
        LogLine(CMonitor::Error, "CVardo::HangUp - unknown exception");
    }
    return S_OK;
}

STDMETHODIMP CVardo::get_DialTimeout(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, m_dialTimeout);
    return S_OK;
}

STDMETHODIMP CVardo::put_DialTimeout(VARIANT newVal) {
    std::int32_t seconds = 0;
    if (const HRESULT hr = CVariantArg::Read(newVal, seconds); FAILED(hr))
        return hr;
    if (seconds < kMinDialTimeout)
        seconds = kMinDialTimeout;
    else if (seconds > kMaxDialTimeout)
        seconds = kDialTimeoutAboveMax;
    m_dialTimeout = seconds;
    return S_OK;
}

STDMETHODIMP CVardo::GetAllMBusUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    static constexpr UnitSource kSource[] = {&CVardoCommon::GetAllMbusUnits};
    return ListResult(kSource, saUnits, saUnitCodes, "CVardo::GetAllPossibleMBusUnits - exception");
}

STDMETHODIMP CVardo::GetAllVardoUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    static constexpr UnitSource kSource[] = {&CVardoCommon::GetAllVardoUnits};
    return ListResult(kSource, saUnits, saUnitCodes, "CVardo::GetAllVardoUnits - exception");
}

STDMETHODIMP CVardo::GetUnitsForType(WorkingTableType WTT, VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    const std::span<const UnitSource> sources = UnitsOfType(WTT);
    if (sources.empty())
        LogLine(CMonitor::Warning, "CVardo::GetUnitsForType - invalid Workingtable Type");
    return ListResult(sources, saUnits, saUnitCodes, "CVardo::GetUnitsForType - exception");
}

STDMETHODIMP CVardo::GetAllSNVTs(VARIANT* saSNVTnames, SAFEARRAY** saSNVTcodes) {
    static constexpr UnitSource kSource[] = {&AllSNVTs};
    return ListResult(kSource, saSNVTnames, saSNVTcodes, "CVardo::GetAllSNVTs - exception");
}

STDMETHODIMP CVardo::get_GetSNVTcode(BSTR bstrSNVTname, VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    VariantInit(pVal);
    CVariantArg::Write<BYTE>(pVal, 0);
    return Guarded("CVardo::get_GetSNVTcode - exception", S_OK, [&] {
        const CString name = zuk::CStringUtility::bstrToCString(bstrSNVTname);
        const SNVTList list;
        for (INT_PTR i = 0; i < list.names.GetSize(); ++i) {
            if (list.names[i].CompareNoCase(name) == 0) {
                CVariantArg::Write<BYTE>(pVal, list.codes[i]);
                break;
            }
        }
        return S_OK;
    });
}

STDMETHODIMP CVardo::GetSNVTname(VARIANT vSNVTtype, BSTR* bSNVTname) {
    if (bSNVTname == nullptr)
        return E_POINTER;
    *bSNVTname = nullptr;
    return Guarded("CVardo::GetSNVTname - exception", S_OK, [&] {
        // The low byte as it is, whatever the VARIANT's type.
        const BYTE code = vSNVTtype.bVal;
        const SNVTList list;
        for (INT_PTR i = 0; i < list.codes.GetSize(); ++i)
            if (list.codes[i] == code)
                return ListenersTextResult(bSNVTname, list.names[i]);
        return ListenersTextResult(bSNVTname, CString());
    });
}

STDMETHODIMP CVardo::GetSNVTUnit(VARIANT vSNVTUnitCode, BSTR* bSNVTUnit) {
    if (bSNVTUnit == nullptr)
        return E_POINTER;
    *bSNVTUnit = nullptr;
    return Guarded("CVardo::GetSNVTUnit - exception", S_OK, [&] {
        const char* text = CVardoCommon::getSNVTUnit(vSNVTUnitCode.bVal);
        return ListenersTextResult(bSNVTUnit, CString(text == nullptr ? "" : text));
    });
}

STDMETHODIMP CVardo::GetUnit(VARIANT UnitCode, BSTR* Unit) {
    if (Unit == nullptr)
        return E_POINTER;
    *Unit = nullptr;
    // Codes above 127 come as their signed byte: the conversion is to VT_I1, not to a byte.
    VARIANT code;
    VariantInit(&code);
    if (const HRESULT hr = CVariantArg::Convert(UnitCode, VT_I1, code); FAILED(hr))
        return hr;
    return Guarded("CVardo::GetUnit - exception", S_OK, [&] {
        const char* text = CVardoCommon::getUnit(static_cast<BYTE>(code.cVal));
        return ListenersTextResult(Unit, CString(text == nullptr ? "" : text));
    });
}

STDMETHODIMP CVardo::UpdateLanguage() {
    VARDOinterfaceApp().UpdateLanguage();
    return S_OK;
}
