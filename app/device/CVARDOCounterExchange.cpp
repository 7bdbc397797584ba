#include "app/device/CVARDOCounterExchange.h"

#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOCounterFields.h"

#include "com/Bstr.h"
#include "com/_com_error.h"

void CVARDOCounterExchange::ReadSettings(Settings& settings) {
    CComVariant factors, units, flags, result;
    com::ThrowIfFailed(m_connection.GetCounterFactors(&factors, &units, &flags, &result));
    settings.accepted = Accepted(result);
    settings.factorsRead = DoublesOf(factors, settings.factors);
    settings.unitsRead = BytesOf(units, settings.unitCodes);
    settings.flagsRead = BytesOf(flags, settings.typeFlags);
}

bool CVARDOCounterExchange::WriteSettings(const std::vector<double>& factors, const zuk::DString& unitCodes,
                                          const zuk::DString& typeFlags) {
    CComVariant factorsVariant = DoublesVariant(factors);
    CComVariant unitsVariant = BytesVariant(unitCodes);
    CComVariant flagsVariant = BytesVariant(typeFlags);
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetCounterFactors(&factorsVariant, &unitsVariant, &flagsVariant, &result));
    return Accepted(result);
}

bool CVARDOCounterExchange::ReadValue(int channel, double& value, CString* unit) {
    CComVariant reading, unitText, result;
    com::ThrowIfFailed(m_connection.ReadCounterValue(m_variant.FromLong(channel), &reading, &unitText, &result));
    if (!Accepted(result))
        return false;
    value = DoubleOf(reading);
    if (unit != nullptr)
        *unit = unitText.vt == VT_BSTR ? CString(com::Cp1252FromBstr(unitText.bstrVal).c_str()) : CString();
    return true;
}

bool CVARDOCounterExchange::ReadAllValues(zuk::CDoubleArray& values) {
    CComVariant readings, units, result;
    com::ThrowIfFailed(m_connection.ReadAllCounter(&readings, &units, &result));
    if (!Accepted(result))
        return false;
    if (!DoublesOf(readings, values))
        values.RemoveAll();
    return true;
}

bool CVARDOCounterExchange::WriteValue(int channel, double value) {
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetCounter(m_variant.FromLong(channel), m_variant.FromDouble(value), &result));
    return Accepted(result);
}

void CVARDOCounterExchange::StoreFactors(const zuk::CDoubleArray& factors, CVARDOCounter& counter) {
    for (int input = 0; input < kInputs; ++input)
        counter.SetInputFactor(input, SixPlaces(factors[input]));
}

void CVARDOCounterExchange::StoreUnits(const zuk::DString& unitCodes, CVARDOCounter& counter) {
    for (int input = 0; input < kInputs; ++input)
        counter.SetInputUnit(input, UnitText(static_cast<BYTE>(unitCodes[input])));
}

bool CVARDOCounterExchange::Write(const CVARDOCounter& counter, const UnitCode& unitCode) {
    std::vector<double> factors;
    zuk::DString units;
    for (int input = 0; input < kInputs; ++input) {
        factors.push_back(SixPlaces(counter.GetInputFactor(input)));
        CString unit = counter.GetInputUnit(input);
        units << unitCode(unit.Trim());
    }
    return WriteSettings(factors, units, CVARDOCounterFields::TypeFlags(counter));
}
