// The connected device's clock, time synchronisation and modem settings read into its records.
// The PIN/MSN, the GPRS provider password and the pre-shared key go from the answer straight
// into the record and are never logged.
#include "app/ui/readout/CVARDOTimeModemReadout.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOModemExchange.h"
#include "app/device/CVARDOTimeExchange.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOTime.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

#include <cctype>

namespace {

// Units with a lower number get only the line settings read: 2515 stops after them, 2516 goes on
// to GPRS or the list.
constexpr int kFirmwareGprs = 2516;

// The display time zone is a BCD byte: its hexadecimal digits read as a decimal number, up to
// the first digit above 9 (0x12 is 12, 0x1A is 1, 0xA5 is 0).
long DisplayZoneFromBcd(const CString& hex) {
    // The first two characters are dropped unread, so the text must carry a two-character prefix
    // before its digits, as in 0x09, which gives 9.
    const CString digits = hex.Mid(2);
    long zone = 0;
    // The cast is needed because isdigit is undefined for a negative char. Text with no digit
    // after the prefix leaves the zone 0.
    for (int index = 0; index < digits.GetLength() && std::isdigit(static_cast<unsigned char>(digits[index])); ++index)
        zone = zone * 10 + (digits[index] - '0');
    return zone;
}

} // namespace

BOOL CVARDOTimeModemReadout::GetFromConnectedDeviceServerTime() {
    constexpr const char* kStep = "GetFromConnectedDeviceServerTime";
    return ReadRecord({kStep, true, nullptr}, &CVARDOConfigurationCollection::GetTime, "Failed to  get time",
                      [&](IVardoConnection& connection, CVARDOTime& time) -> BOOL {
                          // The zone and its display byte come by place, as the document sends them.
                          CVARDOTimeExchange::Servers read;
                          // The exchange fills the variants of `read`, and the lines below take
                          // each one by a fixed union member with no type test or conversion. A
                          // change of type in the exchange therefore has to be followed here.
                          CVARDOTimeExchange(connection).ReadServers(read);
                          CStringArray serverList;
                          CStringArray protocolList;
                          zuk::CVariantUtilities::CStringArrayFromVariant(serverList, read.servers);
                          zuk::CVariantUtilities::CStringArrayFromVariant(protocolList, read.protocols);
                          time.SetTimeZone(read.minutes.lVal);
                          time.SetDisplayTimeZone(DisplayZoneFromBcd(FormatByteAsHex(read.zoneByte.bVal)));
                          time.SetSntpServers(serverList);
                          time.SetSntpProtocols(protocolList);
                          // Each non-zero value counts as on, so a VARIANT_TRUE, which reads as
                          // 65535 through uiVal, gives TRUE just as 1 does.
                          time.SetAutoCorrection(read.autoCorrection.uiVal != 0 ? TRUE : FALSE);
                          time.SetUseSntp(read.useSntp.uiVal != 0 ? TRUE : FALSE);
                          // Only 1 and 2 mean summer time; 0 and other bytes, such as 3 or 255,
                          // give FALSE.
                          time.SetSummerTime(read.summerTime.bVal == 1 || read.summerTime.bVal == 2 ? TRUE : FALSE);
                          return TRUE;
                      });
}

BOOL CVARDOTimeModemReadout::GetFromConnectedTroviBoxTime() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxTime";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetTime, "Failed to  get time",
                      [&](IVardoConnection& connection, CVARDOTime& time) -> BOOL {
                          CComVariant clock = CVARDOTimeExchange(connection).ReadClock();
                          DATE date = 0;
                          // A variant that already holds a date is used as it is; another type is
                          // converted in place. If the conversion fails, the date stays 0, which
                          // COleDateTime takes as midnight on 30 December 1899, and the step still
                          // succeeds.
                          if (clock.vt == VT_DATE || SUCCEEDED(clock.ChangeType(VT_DATE)))
                              date = clock.date;
                          time.SetDeviceTime(COleDateTime(date));
                          return TRUE;
                      });
}

BOOL CVARDOTimeModemReadout::GetFromConnectedTroviBoxModemSettings() {
    constexpr const char* kStep = "GetFromConnectedTroviBoxModemSettings";
    return ReadRecord({kStep, false, nullptr}, &CVARDOConfigurationCollection::GetModem, "Failed to get modem",
                      [&](IVardoConnection& connection, CVARDOModem& modem) -> BOOL {
                          CVARDOModemExchange exchange(connection);
                          CVARDOModemExchange::Line line;
                          // Without the line settings the step fails before anything is put into
                          // the modem record.
                          if (!exchange.ReadLine(line))
                              return ReadoutFailure(kStep, "Failed to get modem settings");
                          // Stored ahead of the firmware test, so that units too old for GPRS
                          // still get their line settings.
                          CVARDOModemExchange::StoreLine(line, modem);
                          if (m_unit.connected.m_nFirmwareVersion < kFirmwareGprs)
                              return TRUE;
                          // The feature decides between two readings. With it, GPRS is marked
                          // unused without asking the unit, `gprs` stays null, and the list is
                          // read below. Without it, GPRS is read and the list is not.
                          const bool listDevice = m_host.HasDeviceFeature("MP");
                          CComPtr<IGPRS_Config> gprs;
                          if (listDevice)
                              modem.SetUseGPRS(false);
                          else
                              gprs = exchange.ReadGprs();
                          bool useGprs = false;
                          // A null answer skips the storing and leaves `useGprs` false; the step
                          // does not fail for it.
                          if (gprs)
                              useGprs = CVARDOModemExchange::StoreGprs(*gprs, modem);
                          if (!useGprs && listDevice) {
                              const CString text = exchange.ReadList();
                              // A text of no or one character is taken as no list, and the record
                              // keeps the list it had.
                              if (text.GetLength() > 1)
                                  modem.SetWhiteAndBlackList(text);
                          }
                          return TRUE;
                      });
}
