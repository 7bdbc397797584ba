// The connected device's input calibration read into its calibration records: counter factors,
// units, tariffs and readings, the CL-Bus OBIS codes, the temperature cable offsets and the
// analog inputs' types, ranges, units, offsets and factors. Every array the device gives for
// the eight inputs must hold eight elements before it is read.
#include "app/ui/readout/CVARDOCalibrationReadout.h"

#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/sidefiles/CVARDOCLBusObisKz.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

// Length the per-input arrays of factors, units, values, offsets and slopes are checked against,
// and the bound of the loops over the setter tables below. The macro lists exactly this many
// setters, so the two change together.
constexpr int kCalibrationInputs = 8;
// The tariff answer has its own length: one flag each for inputs 1, 3, 5 and 7, not one per input.
constexpr int kCalibrationTariffFlags = 4;
// Codes kept from the CL-Bus list. A shorter list is a failure, a longer one is cut to this
// length.
constexpr int kCalibrationObisCodes = 32;

// Lets a loop index choose among setters that differ only by the number in their name. Tables
// count from zero and setters from one, so kCounterFactor[2] is SetInput3Factor. Value must be the
// setter's exact parameter type, because member pointers do not convert between parameter types.
template <class Record, class Value> using CalibrationSetter = void (Record::*)(Value);

// clang-format off
#define VARDO_CALIBRATION_SETTER(Record, Field) \
    { &Record::SetInput1##Field, &Record::SetInput2##Field, &Record::SetInput3##Field, &Record::SetInput4##Field, \
      &Record::SetInput5##Field, &Record::SetInput6##Field, &Record::SetInput7##Field, &Record::SetInput8##Field }
// clang-format on
constexpr CalibrationSetter<CVARDOCounter, double> kCounterFactor[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOCounter, Factor);
constexpr CalibrationSetter<CVARDOCounter, CString> kCounterUnit[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOCounter, Unit);
constexpr CalibrationSetter<CVARDOCounter, double> kCounterValue[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOCounter, Value);
constexpr CalibrationSetter<CVARDOTempSensor, double> kCableOffset[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOTempSensor, CableOffset);
// Type and range are texts looked up in kAnalogKinds from the device's number for the input; the
// unit is a text that UnitText gives for a byte.
constexpr CalibrationSetter<CVARDOADConverter, CString> kAnalogType[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOADConverter, Type);
constexpr CalibrationSetter<CVARDOADConverter, CString> kAnalogRange[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOADConverter, Range);
constexpr CalibrationSetter<CVARDOADConverter, CString> kAnalogUnit[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOADConverter, Unit);
constexpr CalibrationSetter<CVARDOADConverter, double> kAnalogOffset[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOADConverter, Offset);
// Filled from what the device's answer calls slopes.
constexpr CalibrationSetter<CVARDOADConverter, double> kAnalogFactor[kCalibrationInputs] =
    VARDO_CALIBRATION_SETTER(CVARDOADConverter, Factor);
#undef VARDO_CALIBRATION_SETTER

// The array a VARIANT holds, also by reference; null for anything else.
SAFEARRAY* CalibrationArray(const VARIANT& variant) {
    // Tests the flag, not the whole type, so the element type is left for the converters to judge.
    // The array still belongs to the VARIANT and must not be destroyed or used after it.
    if ((variant.vt & VT_ARRAY) == 0)
        return nullptr;
    // With VT_BYREF the union holds a pointer to the array pointer, so reading parray would take
    // the wrong address for an array. Type 0x2011, an array of bytes, uses parray; 0x6011, the
    // same by reference, goes through pparray.
    if ((variant.vt & VT_BYREF) != 0)
        return variant.pparray != nullptr ? *variant.pparray : nullptr;
    // May itself be null, as may the pointer behind pparray; callers therefore test the result
    // before converting.
    return variant.parray;
}

// Reports only whether the conversion worked. The number of elements is the caller's check, needed
// before the values are indexed.
bool CalibrationDoubles(const VARIANT& variant, zuk::CDoubleArray& values) {
    return zuk::CVariantUtilities::CDoubleArrayFromVariant(values, variant);
}

// Device answers with one byte per item, such as unit codes and tariff flags, come through here.
// False when there is no array or it does not convert; the length is again left to the caller.
bool CalibrationBytes(const VARIANT& variant, zuk::DString& bytes) {
    SAFEARRAY* array = CalibrationArray(variant);
    return array != nullptr && zuk::CVariantUtilities::DStringFromSafeArray(bytes, array);
}

// One measuring range of an analog input: the device's number for it and the two texts stored in
// the record.
struct AnalogKind {
    int code;
    const char* range;
    const char* type;
};
// The codes have gaps, so they are searched for and cannot serve as indexes: 8 is the fourth
// entry, not the ninth.
constexpr AnalogKind kAnalogKinds[] = {{0, "0...10V", "VOLTAGE"},
                                       {1, "0...5V", "VOLTAGE"},
                                       {2, "0...1V", "VOLTAGE"},
                                       {8, "0...20mA", "CURRENT"},
                                       {16, "4...20mA", "CURRENT"}};

// Code 16 gives the "4...20mA" entry with type "CURRENT"; code 3 matches nothing and gives null.
// The result points into the constant table, so it stays valid and is not freed.
const AnalogKind* AnalogKindOf(int code) {
    for (const AnalogKind& kind : kAnalogKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

} // namespace

// Fills factors, units and tariff flags from a single device call. The three parts are checked and
// stored one after another, so a wrong count in a later part returns FALSE with the earlier parts
// already in the record.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCounterFactorsUnitsTarifs";
    return RunReadoutStep({kStep, true, nullptr}, [&](IVardoConnection& connection) {
        // Without a calibration collection a null record is passed on, so a missing collection and
        // a missing counter end with the same message.
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(kStep, calibration != nullptr ? calibration->GetCounter() : nullptr, "Failed to get counter",
                          [&](CVARDOCounter& counter) -> BOOL {
                              CComVariant factorsVariant, unitsVariant, tariffsVariant, result;
                              com::ThrowIfFailed(connection.GetCounterFactors(&factorsVariant, &unitsVariant,
                                                                              &tariffsVariant, &result));
                              zuk::CDoubleArray factors;
                              zuk::DString units;
                              zuk::DString tariffs;
                              // The call can succeed as COM sees it while the device reports
                              // failure in `result`, so both are tested. All three answers are
                              // converted here before the first setter runs; a failure at this
                              // point leaves the record as it was.
                              if (!CVARDOVariant().ToBool(result) || !CalibrationDoubles(factorsVariant, factors) ||
                                  !CalibrationBytes(unitsVariant, units) || !CalibrationBytes(tariffsVariant, tariffs))
                                  return ReadoutFailure(kStep, "Failed to get counter factors");
                              if (factors.GetSize() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Invalid count factors");
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (counter.*kCounterFactor[input])(CVARDOManagerDoc::RoundToSixPlaces(factors[input]));
                              if (units.laenge() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Invalid count units");
                              // The device gives a code per input and UnitText turns it into the
                              // text, which needs the connection. The cast to BYTE keeps codes
                              // from 128 up from being passed as negative numbers.
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (counter.*kCounterUnit[input])(UnitText(connection, static_cast<BYTE>(units[input])));
                              if (tariffs.laenge() != kCalibrationTariffFlags)
                                  return ReadoutFailure(kStep, "Invalid count tarifs");
                              // The flags belong to the odd inputs only, and the last one means
                              // something else: the first three set a tariff type, the fourth sets
                              // the synchron type of input 7. Any value other than 1 counts as
                              // off.
                              counter.SetInput1TypeTariff(tariffs[0] == 1);
                              counter.SetInput3TypeTariff(tariffs[1] == 1);
                              counter.SetInput5TypeTariff(tariffs[2] == 1);
                              counter.SetInput7TypeSynchron(tariffs[3] == 1);
                              return TRUE;
                          });
    });
}

// An answer that does not convert into 32 texts changes nothing: neither the record nor the
// program-wide list gets empty codes.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCLBusObisKz() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCLBusObisKz";
    return RunReadoutStep({kStep, true, nullptr}, [&](IVardoConnection& connection) {
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(kStep, calibration != nullptr ? calibration->GetCLBusObisKz() : nullptr,
                          "Failed to get CLBusObisKz", [&](CVARDOCLBusObisKz& registers) -> BOOL {
                              // The server sets its output's type without freeing what it
                              // held, so a list handed in would be lost: it starts empty.
                              CComVariant list;
                              com::ThrowIfFailed(connection.GetObisKzList(&list));
                              CStringArray codes;
                              zuk::CVariantUtilities::CStringArrayFromVariant(codes, list);
                              // The converter's own result is not looked at; the count decides. A
                              // failed conversion that leaves the array empty is caught here,
                              // before anything is stored.
                              if (codes.GetSize() < kCalibrationObisCodes)
                                  return ReadoutFailure(kStep, "Size of CLBusObisKz to small");
                              // Of 35 codes the last three are dropped, so the record and the
                              // program-wide list receive the same 32.
                              codes.SetSize(kCalibrationObisCodes);
                              for (WORD index = 0; index < kCalibrationObisCodes; ++index)
                                  registers.SetObisKzAt(index, codes[index]);
                              NYXVardoGlobalData::GetInstance()->SetCLBusObisKzList(codes);
                              return TRUE;
                          });
    });
}

// Stores the readings only, exactly as the device gives them, without the rounding applied to the
// factors.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllCounterValuesUnits() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllCounterValuesUnits";
    return RunReadoutStep({kStep, true, nullptr}, [&](IVardoConnection& connection) {
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(kStep, calibration != nullptr ? calibration->GetCounter() : nullptr, "Failed to get counter",
                          [&](CVARDOCounter& counter) -> BOOL {
                              CComVariant valuesVariant, unitsVariant, result;
                              com::ThrowIfFailed(connection.ReadAllCounter(&valuesVariant, &unitsVariant, &result));
                              if (!CVARDOVariant().ToBool(result))
                                  return ReadoutFailure(kStep, "Failed to read all counters");
                              zuk::CDoubleArray values;
                              // The size is read only after a successful conversion, and both
                              // failures share one message. No reading is set unless all eight are
                              // there.
                              if (!CalibrationDoubles(valuesVariant, values) || values.GetSize() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Failed to read all counters value");
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (counter.*kCounterValue[input])(values[input]);
                              return TRUE;
                          });
    });
}

// This device call gives no separate success flag, so besides its HRESULT only the converted array
// shows whether the answer is usable.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceAllTempSensorOffsets() {
    constexpr const char* kStep = "GetFromConnectedDeviceAllTempSensorOffsets";
    return RunReadoutStep({kStep, true, nullptr}, [&](IVardoConnection& connection) {
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(kStep, calibration != nullptr ? calibration->GetTempSensor() : nullptr,
                          "Failed to get temperatur sensor", [&](CVARDOTempSensor& sensor) -> BOOL {
                              CComVariant offsetsVariant;
                              com::ThrowIfFailed(connection.GetTemperatureOffsets(&offsetsVariant));
                              zuk::CDoubleArray offsets;
                              if (!CalibrationDoubles(offsetsVariant, offsets) ||
                                  offsets.GetSize() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Invalid temperature offsets");
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (sensor.*kCableOffset[input])(offsets[input]);
                              return TRUE;
                          });
    });
}

// Units are required, types are optional: a units failure ends the step with FALSE, while types
// that cannot be read still let it succeed.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceADSettings() {
    constexpr const char* kStep = "GetFromConnectedDeviceADSettings";
    return RunReadoutStep({kStep, true, "Invalid connection"}, [&](IVardoConnection& connection) {
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(
            kStep, calibration != nullptr ? calibration->GetADConverter() : nullptr, "Failed to get AD converter",
            [&](CVARDOADConverter& converter) -> BOOL {
                CComVariant typesVariant, unitsVariant;
                com::ThrowIfFailed(connection.GetADSettings(&typesVariant, &unitsVariant));
                zuk::DString units;
                if (!CalibrationBytes(unitsVariant, units))
                    return ReadoutFailure(kStep, "ADUnits failed");
                if (units.laenge() != kCalibrationInputs)
                    return ReadoutFailure(kStep, "Invalid count AD units");
                for (int input = 0; input < kCalibrationInputs; ++input)
                    (converter.*kAnalogUnit[input])(UnitText(connection, static_cast<BYTE>(units[input])));
                zuk::CIntArray types;
                SAFEARRAY* typeArray = CalibrationArray(typesVariant);
                // The units are already stored, so the step ends as a success and the ranges and
                // types in the record keep their former values.
                if (typeArray == nullptr || !zuk::CVariantUtilities::CIntArrayFromSafeArray(types, typeArray))
                    return TRUE;
                // Bounded by both counts, since the number of types is not checked: with five
                // types, inputs 6 to 8 keep their range and type, and a ninth type would be
                // ignored.
                for (int input = 0; input < types.GetSize() && input < kCalibrationInputs; ++input) {
                    // An unknown code empties both texts, so an input never keeps the range of an
                    // earlier read-out beside a new code.
                    const AnalogKind* kind = AnalogKindOf(types[input]);
                    (converter.*kAnalogRange[input])(kind != nullptr ? kind->range : "");
                    (converter.*kAnalogType[input])(kind != nullptr ? kind->type : "");
                }
                return TRUE;
            });
    });
}

// One call gives offsets and slopes, but the offsets are stored before the slopes are checked.
// FALSE with the message about the factors therefore means that new offsets stand beside the old
// factors.
BOOL CVARDOCalibrationReadout::GetFromConnectedDeviceADConversions() {
    constexpr const char* kStep = "GetFromConnectedDeviceADConversions";
    return RunReadoutStep({kStep, true, "Invalid connection"}, [&](IVardoConnection& connection) {
        CVARDOCalibrationCollection* calibration = ConnectedCalibration();
        return WithRecord(kStep, calibration != nullptr ? calibration->GetADConverter() : nullptr,
                          "Failed to get AD converter", [&](CVARDOADConverter& converter) -> BOOL {
                              CComVariant offsetsVariant, slopesVariant;
                              com::ThrowIfFailed(connection.GetADConversions(&offsetsVariant, &slopesVariant));
                              zuk::CDoubleArray offsets;
                              if (!CalibrationDoubles(offsetsVariant, offsets) ||
                                  offsets.GetSize() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Invalid AD offsets");
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (converter.*kAnalogOffset[input])(CVARDOManagerDoc::RoundToSixPlaces(offsets[input]));
                              zuk::CDoubleArray slopes;
                              if (!CalibrationDoubles(slopesVariant, slopes) || slopes.GetSize() != kCalibrationInputs)
                                  return ReadoutFailure(kStep, "Invalid AD factors");
                              for (int input = 0; input < kCalibrationInputs; ++input)
                                  (converter.*kAnalogFactor[input])(CVARDOManagerDoc::RoundToSixPlaces(slopes[input]));
                              return TRUE;
                          });
    });
}
