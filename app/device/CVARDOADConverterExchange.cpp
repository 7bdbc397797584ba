#include "app/device/CVARDOADConverterExchange.h"

#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOADConverterFields.h"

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

void CVARDOADConverterExchange::StoreSettings(const Settings& read, CVARDOADConverter& converter) {
    for (int input = 0; input < kInputs; ++input)
        converter.SetInputUnit(input, UnitText(static_cast<BYTE>(read.unitCodes[input])));
    if (!read.codesRead)
        return;
    for (int input = 0; input < read.settingCodes.GetSize() && input < kInputs; ++input) {
        const CVARDOADConverterFields::Kind* kind = CVARDOADConverterFields::KindOfCode(read.settingCodes[input]);
        converter.SetInputRange(input, kind != nullptr ? kind->range : "");
        converter.SetInputType(input, kind != nullptr ? CVARDOADConverterFields::TypeOf(*kind) : "");
    }
}

void CVARDOADConverterExchange::StoreOffsets(const zuk::CDoubleArray& offsets, CVARDOADConverter& converter) {
    for (int input = 0; input < kInputs; ++input)
        converter.SetInputOffset(input, SixPlaces(offsets[input]));
}

void CVARDOADConverterExchange::StoreSlopes(const zuk::CDoubleArray& slopes, CVARDOADConverter& converter) {
    for (int input = 0; input < kInputs; ++input)
        converter.SetInputFactor(input, SixPlaces(slopes[input]));
}

bool CVARDOADConverterExchange::WriteSettings(const CVARDOADConverter& converter, const UnitCode& unitCode) {
    std::vector<int> codes;
    zuk::DString units;
    for (int input = 0; input < kInputs; ++input) {
        codes.push_back(
            CVARDOADConverterFields::SettingsCode(converter.GetInputType(input), converter.GetInputRange(input)));
        CString unit = converter.GetInputUnit(input);
        units << unitCode(unit.Trim());
    }
    return WriteSettings(codes, units);
}

bool CVARDOADConverterExchange::WriteConversions(const CVARDOADConverter& converter) {
    std::vector<double> offsets, slopes;
    for (int input = 0; input < kInputs; ++input) {
        offsets.push_back(SixPlaces(converter.GetInputOffset(input)));
        slopes.push_back(SixPlaces(converter.GetInputFactor(input)));
    }
    return WriteConversions(offsets, slopes);
}
