#include "app/device/CVARDOTempSensorExchange.h"

#include "com/_com_error.h"

bool CVARDOTempSensorExchange::ReadOffsets(zuk::CDoubleArray& offsets) {
    CComVariant answer;
    com::ThrowIfFailed(m_connection.GetTemperatureOffsets(&answer));
    return DoublesOf(answer, offsets);
}

bool CVARDOTempSensorExchange::WriteOffsets(const std::vector<double>& offsets) {
    CComVariant array = DoublesVariant(offsets);
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetTempatureOffsets(&array, &result));
    return Accepted(result);
}

double CVARDOTempSensorExchange::ReadValue(int channel) {
    CComVariant reading;
    com::ThrowIfFailed(m_connection.ReadTemperature(m_variant.FromLong(channel), &reading));
    return DoubleOf(reading);
}
