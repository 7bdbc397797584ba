#include "app/device/CVARDOModemExchange.h"

#include "app/core/NumberText.h"
#include "app/model/CVARDOModem.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>

namespace {

CString GprsText(IGPRS_Config& config, HRESULT (IGPRS_Config::*getter)(BSTR*)) {
    CComBSTR text;
    com::ThrowIfFailed((config.*getter)(&text));
    return CString(text.m_str);
}

int GprsPort(IGPRS_Config& config, HRESULT (IGPRS_Config::*getter)(VARIANT*)) {
    CComVariant port;
    com::ThrowIfFailed((config.*getter)(&port));
    return port.uiVal;
}

CComBSTR Bstr(const CString& text) {
    return CComBSTR(static_cast<LPCSTR>(text));
}

} // namespace

bool CVARDOModemExchange::ReadLine(Line& line) {
    CComVariant baud, type, result;
    CComBSTR pinMsn;
    com::ThrowIfFailed(m_connection.Get_MSN_PIN_ID(&baud, &pinMsn, &type, &result));
    if (!Accepted(result))
        return false;
    line.baud = baud.lVal;
    line.pinMsn = zuk::CStringUtility::bstrToCString(pinMsn);
    line.type = static_cast<char>(type.bVal);
    return true;
}

bool CVARDOModemExchange::WriteLine(long baud, const CString& pinMsn) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.Set_MSN_PIN_ID(m_variant.FromLong(baud), CComBSTR(pinMsn.GetString()), &result));
    return Accepted(result);
}

CComPtr<IGPRS_Config> CVARDOModemExchange::ReadGprs() {
    CComPtr<IGPRS_Config> config;
    com::ThrowIfFailed(m_connection.GetGPRS_Config(&config));
    return config;
}

bool CVARDOModemExchange::WriteGprs(IGPRS_Config* config) {
    return com::ThrowIfFailed(m_connection.SetGPRS_Config(config)) == S_OK;
}

CString CVARDOModemExchange::ReadList() {
    CComBSTR list;
    com::ThrowIfFailed(m_connection.GetWhiteAndBlackList(&list));
    return zuk::CStringUtility::bstrToCString(list);
}

bool CVARDOModemExchange::WriteList(const CString& list) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetWhiteAndBlackList(CComBSTR(list.GetString()), &result));
    return Accepted(result);
}

void CVARDOModemExchange::StoreLine(const Line& line, CVARDOModem& modem) {
    modem.SetType(line.type);
    modem.SetPinMsn(line.pinMsn);
    modem.SetBaud(vardo::DecimalText(static_cast<int>(line.baud)));
}

bool CVARDOModemExchange::WriteLine(const CVARDOModem& modem) {
    return WriteLine(std::atol(modem.GetBaud()), modem.GetPinMsn());
}

bool CVARDOModemExchange::StoreGprs(IGPRS_Config& config, CVARDOModem& modem) {
    CComVariant use;
    com::ThrowIfFailed(config.get_bUseGPRS(&use));
    const bool useGprs = use.uiVal != 0;
    modem.SetUseGPRS(useGprs);
    modem.SetProviderAPN(GprsText(config, &IGPRS_Config::get_ProviderName));
    modem.SetProviderUser(GprsText(config, &IGPRS_Config::get_ProviderUser));
    modem.SetProviderPass(GprsText(config, &IGPRS_Config::get_ProviderPass));
    modem.SetProxy1(GprsText(config, &IGPRS_Config::get_ProxyTarget1));
    modem.SetProxy2(GprsText(config, &IGPRS_Config::get_ProxyTarget2));
    modem.SetProxy1Port(GprsPort(config, &IGPRS_Config::get_uProxyPort1));
    modem.SetProxy2Port(GprsPort(config, &IGPRS_Config::get_uProxyPort2));
    modem.PreSharedKey = GprsText(config, &IGPRS_Config::get_PreSharedKey);
    return useGprs;
}

CComPtr<IGPRS_Config> CVARDOModemExchange::GprsOf(const CVARDOModem& modem) {
    CComPtr<IGPRS_Config> config;
    config.CoCreateInstance(CLSID_GPRS_Config, nullptr, CLSCTX_SERVER);
    if (!config)
        return config;
    com::ThrowIfFailed(config->put_bUseGPRS(m_variant.FromBool(modem.IsUseGPRS() ? 1 : 0)));
    com::ThrowIfFailed(config->put_ProviderName(Bstr(modem.GetProviderAPN())));
    com::ThrowIfFailed(config->put_ProviderUser(Bstr(modem.GetProviderUser())));
    com::ThrowIfFailed(config->put_ProviderPass(Bstr(modem.GetProviderPass())));
    com::ThrowIfFailed(config->put_ProxyTarget1(Bstr(modem.GetProxy1())));
    com::ThrowIfFailed(config->put_ProxyTarget2(Bstr(modem.GetProxy2())));
    // The server takes the proxy ports as plain integers.
    VARIANT port1 = m_variant.FromLong(modem.GetProxy1Port());
    VARIANT port2 = m_variant.FromLong(modem.GetProxy2Port());
    port1.vt = VT_INT;
    port2.vt = VT_INT;
    com::ThrowIfFailed(config->put_uProxyPort1(port1));
    com::ThrowIfFailed(config->put_uProxyPort2(port2));
    com::ThrowIfFailed(config->put_PreSharedKey(Bstr(modem.PreSharedKey)));
    return config;
}
