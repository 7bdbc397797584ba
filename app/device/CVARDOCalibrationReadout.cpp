// The connected device's input calibration read into its calibration records: counter factors,
// units, tariffs and readings, the CL-Bus OBIS codes, the temperature cable offsets and the
// analog inputs' types, ranges, units, offsets and factors. Every array the device gives for
// the eight inputs must hold eight elements before it is read.
#include "app/device/CVARDOCalibrationReadout.h"

#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/device/CVARDOADConverterExchange.h"
#include "app/device/CVARDOCounterExchange.h"
#include "app/device/CVARDOObisCodesExchange.h"
#include "app/device/CVARDOTempSensorExchange.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOCounterFields.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

constexpr int kCalibrationInputs = 8;
constexpr int kCalibrationTariffFlags = 4;
constexpr int kCalibrationObisCodes = 32;

template <class Record, class Value> using CalibrationSetter = void (Record::*)(Value);

// clang-format off
#define VARDO_CALIBRATION_SETTER(Record, Field) \
    { &Record::SetInput1##Field, &Record::SetInput2##Field, &Record::SetInput3##Field, &Record::SetInput4##Field, \
      &Record::SetInput5##Field, &Record::SetInput6##Field, &Record::SetInput7##Field, &Record::SetInput8##Field }
// clang-format on
constexpr CalibrationSetter<CVARDOCounter, double> kCounterValue[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOCounter, Value);
#undef VARDO_CALIBRATION_SETTER

} // namespace

BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCounterFactorsUnitsTarifs";
    return ReadRecord({kStep, true, nullptr}, &CVARDOCalibrationCollection::GetCounter, "Failed to get counter",
                      [&](IVardoConnection& connection, CVARDOCounter& counter) -> BOOL {
                          CVARDOCounterExchange exchange(connection);
                          CVARDOCounterExchange::Settings read;
                          exchange.ReadSettings(read);
                          if (!read.accepted || !read.factorsRead || !read.unitsRead || !read.flagsRead)
                              return ReadoutFailure(kStep, "Failed to get counter factors");
                          if (read.factors.GetSize() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Invalid count factors");
                          CVARDOCounterExchange::StoreFactors(read.factors, counter);
                          if (read.unitCodes.laenge() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Invalid count units");
                          exchange.StoreUnits(read.unitCodes, counter);
                          if (read.typeFlags.laenge() != kCalibrationTariffFlags)
                              return ReadoutFailure(kStep, "Invalid count tarifs");
                          CVARDOCounterFields::StoreTypeFlags(counter, read.typeFlags);
                          return TRUE;
                      });
}

// An answer that does not convert into 32 texts changes nothing: neither the record nor the
// program-wide list gets empty codes.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCLBusObisKz() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCLBusObisKz";
    return ReadRecord({kStep, true, nullptr}, &CVARDOCalibrationCollection::GetCLBusObisKz, "Failed to get CLBusObisKz",
                      [&](IVardoConnection& connection, CVARDOCLBusObisKz& registers) -> BOOL {
                          CComVariant list = CVARDOObisCodesExchange(connection).ReadList();
                          CStringArray codes;
                          zuk::CVariantUtilities::CStringArrayFromVariant(codes, list);
                          if (codes.GetSize() < kCalibrationObisCodes)
                              return ReadoutFailure(kStep, "Size of CLBusObisKz to small");
                          codes.SetSize(kCalibrationObisCodes);
                          for (WORD index = 0; index < kCalibrationObisCodes; ++index)
                              registers.SetObisKzAt(index, codes[index]);
                          NYXVardoGlobalData::GetInstance()->SetCLBusObisKzList(codes);
                          return TRUE;
                      });
}

BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCounterValuesUnits() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCounterValuesUnits";
    return ReadRecord({kStep, true, nullptr}, &CVARDOCalibrationCollection::GetCounter, "Failed to get counter",
                      [&](IVardoConnection& connection, CVARDOCounter& counter) -> BOOL {
                          zuk::CDoubleArray values;
                          if (!CVARDOCounterExchange(connection).ReadAllValues(values))
                              return ReadoutFailure(kStep, "Failed to read all counters");
                          if (values.GetSize() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Failed to read all counters value");
                          for (int input = 0; input < kCalibrationInputs; ++input)
                              (counter.*kCounterValue[input])(values[input]);
                          return TRUE;
                      });
}

BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllTempSensorOffsets() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllTempSensorOffsets";
    return ReadRecord(
        {kStep, true, nullptr}, &CVARDOCalibrationCollection::GetTempSensor, "Failed to get temperatur sensor",
        [&](IVardoConnection& connection, CVARDOTempSensor& sensor) -> BOOL {
            zuk::CDoubleArray offsets;
            if (!CVARDOTempSensorExchange(connection).ReadOffsets(offsets) || offsets.GetSize() != kCalibrationInputs)
                return ReadoutFailure(kStep, "Invalid temperature offsets");
            CVARDOTempSensorExchange::Store(offsets, sensor);
            return TRUE;
        });
}

BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceADSettings() {
    constexpr const char* kStep = "GetFromConnectedDeviceADSettings";
    return ReadRecord({kStep, true, "Invalid connection"}, &CVARDOCalibrationCollection::GetADConverter,
                      "Failed to get AD converter",
                      [&](IVardoConnection& connection, CVARDOADConverter& converter) -> BOOL {
                          CVARDOADConverterExchange exchange(connection);
                          CVARDOADConverterExchange::Settings read;
                          exchange.ReadSettings(read);
                          const zuk::DString& units = read.unitCodes;
                          if (!read.unitsRead)
                              return ReadoutFailure(kStep, "ADUnits failed");
                          if (units.laenge() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Invalid count AD units");
                          exchange.StoreSettings(read, converter);
                          return TRUE;
                      });
}

BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceADConversions() {
    constexpr const char* kStep = "GetFromConnectedDeviceADConversions";
    return ReadRecord({kStep, true, "Invalid connection"}, &CVARDOCalibrationCollection::GetADConverter,
                      "Failed to get AD converter",
                      [&](IVardoConnection& connection, CVARDOADConverter& converter) -> BOOL {
                          CVARDOADConverterExchange::Conversions read;
                          CVARDOADConverterExchange(connection).ReadConversions(read);
                          if (!read.offsetsRead || read.offsets.GetSize() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Invalid AD offsets");
                          CVARDOADConverterExchange::StoreOffsets(read.offsets, converter);
                          if (!read.slopesRead || read.slopes.GetSize() != kCalibrationInputs)
                              return ReadoutFailure(kStep, "Invalid AD factors");
                          CVARDOADConverterExchange::StoreSlopes(read.slopes, converter);
                          return TRUE;
                      });
}
