#include "app/device/CVARDOModemExchange.h"

#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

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
