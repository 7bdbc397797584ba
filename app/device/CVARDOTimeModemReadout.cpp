// The connected device's clock, time synchronisation and modem settings read into its records.
// The PIN/MSN, the GPRS provider password and the pre-shared key go from the answer straight
// into the record and are never logged.
#include "app/device/CVARDOTimeModemReadout.h"

#include "app/core/Guard.h"
#include "app/device/CVARDOModemExchange.h"
#include "app/device/CVARDOTimeExchange.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOTime.h"
#include "com/CComVariant.h"

#include <cstdint>

namespace {

// The lowest firmware number for which the modem step reads past the line settings: 2515 stops
// after them, 2516 goes on.
constexpr int kFirmwareGprs = 2516;

} // namespace

BOOL CVARDOTimeModemReadout::GetFromConnectedDeviceServerTime() {
    constexpr const char* kStep = "GetFromConnectedDeviceServerTime";
    return ReadRecord({kStep, true, nullptr}, &CVARDOConfigurationCollection::GetTime, "Failed to  get time",
                      [&](IVardoConnection& connection, CVARDOTime& time) -> BOOL {
                          // A unit that gave no answer leaves the record as it was.
                          std::uint8_t zoneByte = 0;
                          // The zone byte is dropped after the call, as the record gets the
                          // display zone that ReadRecord derives from it.
                          CVARDOTimeExchange(connection).ReadRecord(time, zoneByte);
                          return TRUE;
                      });
}

BOOL CVARDOTimeModemReadout::GetFromConnectedTroviBoxTime() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxTime";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetTime, "Failed to  get time",
                      [&](IVardoConnection& connection, CVARDOTime& time) -> BOOL {
                          CComVariant clock = CVARDOTimeExchange(connection).ReadClock();
                          // Stays 0 when the clock's answer cannot be converted. The record then
                          // gets day zero of the DATE count, 30 December 1899, and the step still
                          // returns TRUE.
                          DATE date = 0;
                          // ChangeType converts in place, so clock.date is valid on both paths
                          // into the branch.
                          if (clock.vt == VT_DATE || SUCCEEDED(clock.ChangeType(VT_DATE)))
                              date = clock.date;
                          time.SetDeviceTime(COleDateTime(date));
                          return TRUE;
                      });
}

// Works in stages: the line settings first, then, if the firmware is new enough, either the GPRS
// settings or the white and black list, depending on the "MP" feature. A refused line read fails
// the step before anything is stored in the record.
BOOL CVARDOTimeModemReadout::GetFromConnectedTroviBoxModemSettings() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxModemSettings";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetModem, "Failed to get modem",
                      [&](IVardoConnection& connection, CVARDOModem& modem) -> BOOL {
                          CVARDOModemExchange exchange(connection);
                          CVARDOModemExchange::Line line;
                          if (!exchange.ReadLine(line))
                              return ReadoutFailure(kStep, "Failed to get modem settings");
                          // Stored ahead of the firmware test, so an older unit's line settings
                          // reach the record too.
                          CVARDOModemExchange::StoreLine(line, modem);
                          if (m_unit.m_nFirmwareVersion < kFirmwareGprs)
                              return TRUE;
                          const bool listDevice = m_host.HasDeviceFeature("MP");
                          // Stays null for a unit with the list feature, whose GPRS switch is
                          // turned off in the record without asking the unit.
                          CComPtr<IGPRS_Config> gprs;
                          if (listDevice)
                              modem.SetUseGPRS(false);
                          else
                              gprs = exchange.ReadGprs();
                          bool useGprs = false;
                          // When ReadGprs gives null, nothing is stored from it and useGprs stays
                          // false.
                          if (gprs)
                              useGprs = CVARDOModemExchange::StoreGprs(*gprs, modem);
                          // With the list feature, gprs is null and useGprs false, so the list is
                          // read. Without it, the list is not read, even when GPRS is off.
                          if (!useGprs && listDevice) {
                              const CString text = exchange.ReadList();
                              // A text of one character or none counts as no list and leaves the
                              // record's list alone.
                              if (text.GetLength() > 1)
                                  modem.SetWhiteAndBlackList(text);
                          }
                          return TRUE;
                      });
}
