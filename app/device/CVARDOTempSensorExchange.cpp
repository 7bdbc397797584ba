/*
 * Reads and writes the cable offsets as one array and reads single temperatures, with the base
 * class converting between variants and doubles. The position in the array is the input's number,
 * from 0.
 */
#include "app/device/CVARDOTempSensorExchange.h"

#include "app/model/CVARDOTempSensor.h"

#include "com/_com_error.h"

bool CVARDOTempSensorExchange::ReadOffsets(zuk::CDoubleArray& offsets) {
    CComVariant answer;
    com::ThrowIfFailed(m_connection.GetTemperatureOffsets(&answer));
    return DoublesOf(answer, offsets);
}

bool CVARDOTempSensorExchange::WriteOffsets(const std::vector<double>& offsets) {
    // Held in a named variant because the call takes its address.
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

void CVARDOTempSensorExchange::Store(const zuk::CDoubleArray& offsets, CVARDOTempSensor& sensor) {
    for (int input = 0; input < kInputs; ++input)
        sensor.SetCableOffsetAt(input, offsets[input]);
}

bool CVARDOTempSensorExchange::Write(const CVARDOTempSensor& sensor) {
    std::vector<double> offsets;
    // Pushed in input order, since the array carries no input numbers of its own.
    for (int input = 0; input < kInputs; ++input)
        offsets.push_back(SixPlaces(sensor.GetInputCableOffset(input)));
    return WriteOffsets(offsets);
}
