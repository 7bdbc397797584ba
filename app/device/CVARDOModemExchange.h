// The unit's modem: the line settings (baud rate, PIN or MSN, and the modem type the unit
// reports), and from firmware 2516 on its GPRS settings or, on a unit with the list feature,
// its white and black list. The configuration page, the assistant's page, the read-out and the
// document's transfer all talk to the unit about its modem here.
#pragma once

#include "app/device/CVARDORecordExchange.h"
#include "com/CComPtr.h"

class CVARDOModem;

class CVARDOModemExchange : public CVARDORecordExchange {
public:
    struct Line {
        long baud = 0;
        CString pinMsn;
        char type = 0;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused; `line` is then left as it was.
    bool ReadLine(Line& line);
    bool WriteLine(long baud, const CString& pinMsn);
    // Null when the unit gave none.
    CComPtr<IGPRS_Config> ReadGprs();
    // Only S_OK is a success.
    bool WriteGprs(IGPRS_Config* config);
    CString ReadList();
    bool WriteList(const CString& list);

    // The one mapping of the modem record: the line settings into the record and the record's to
    // the unit; the unit's GPRS settings into the record (the answer whether GPRS is used), and a
    // GPRS settings object made from the record (null when it cannot be made).
    static void StoreLine(const Line& line, CVARDOModem& modem);
    bool WriteLine(const CVARDOModem& modem);
    static bool StoreGprs(IGPRS_Config& config, CVARDOModem& modem);
    CComPtr<IGPRS_Config> GprsOf(const CVARDOModem& modem);
};
