// The unit's e-mail settings: the language of its messages, three receivers, the server with
// its log-in, the sender and the message formats, read and written as one set. The
// configuration page, the assistant's page, the read-out and the document's transfer all talk
// to the unit about them here.
#pragma once

#include "app/device/CVARDORecordExchange.h"

#include <array>

class CVARDOEmailTargets;

class CVARDOEmailTargetsExchange : public CVARDORecordExchange {
public:
    static constexpr int kReceivers = 3;

    struct Texts {
        std::array<CString, kReceivers> to;
        CString server;
        CString user;
        CString password;
        CString from;
    };
    // The settings as the unit answers them: the language code (0 English, 1 German) and the
    // formats as the unit sent them, the texts converted.
    struct Settings {
        CComVariant language;
        Texts texts;
        CComVariant formats;
    };

    using CVARDORecordExchange::CVARDORecordExchange;

    // False when the unit refused; `settings` is then left as it was.
    bool Read(Settings& settings);
    bool Write(short language, const Texts& texts, long formats);

    // The texts into the record, whose setter enciphers the password, and the record's texts.
    static void StoreTexts(const Texts& texts, CVARDOEmailTargets& targets);
    static Texts TextsOf(const CVARDOEmailTargets& targets);
    // The record's texts and formats to the unit, in `language`.
    bool Write(short language, const CVARDOEmailTargets& targets);
};
