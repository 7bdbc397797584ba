#include "app/device/CVARDOADConverterExchange.h"

#include "com/_com_error.h"

void CVARDOADConverterExchange::ReadSettings(Settings& settings) {
    CComVariant codes, units;
    com::ThrowIfFailed(m_connection.GetADSettings(&codes, &units));
    settings.codesRead = IntsOf(codes, settings.settingCodes);
    settings.unitsRead = BytesOf(units, settings.unitCodes);
}

bool CVARDOADConverterExchange::WriteSettings(const std::vector<int>& settingCodes, const zuk::DString& unitCodes) {
    CComVariant codes = IntsVariant(settingCodes);
    CComVariant units = BytesVariant(unitCodes);
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetADSettings(&codes, &units, &result));
    return Accepted(result);
}

void CVARDOADConverterExchange::ReadConversions(Conversions& conversions) {
    CComVariant offsets, slopes;
    com::ThrowIfFailed(m_connection.GetADConversions(&offsets, &slopes));
    conversions.offsetsRead = DoublesOf(offsets, conversions.offsets);
    conversions.slopesRead = DoublesOf(slopes, conversions.slopes);
}

bool CVARDOADConverterExchange::WriteConversions(const std::vector<double>& offsets,
                                                 const std::vector<double>& slopes) {
    CComVariant offsetsVariant = DoublesVariant(offsets);
    CComVariant slopesVariant = DoublesVariant(slopes);
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetADConversions(&offsetsVariant, &slopesVariant, &result));
    return Accepted(result);
}

bool CVARDOADConverterExchange::ReadValue(int channel, double& value) {
    CComVariant answer;
    if (m_connection.ReadAD(m_variant.FromLong(channel), &answer) != S_OK)
        return false;
    value = DoubleOf(answer);
    return true;
}
