// The connected device's communication settings read into its records: the router, the e-mail,
// TCP/IP and telephone message targets, and the RSS feeds.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOCommSettingsReadout : public CVARDOReadoutStep {
public:
    // The languages of the e-mail targets: "Englisch" and "Deutsch".
    static constexpr UINT kTextEnglish = 32999;
    static constexpr UINT kTextGerman = 32998;

    // The e-mail language's name as the user interface shows it, for the device's code; empty
    // for a code of no language the program knows.
    static CString EmailLanguageText(unsigned code);
    // The device's code for the language's name (without regard to case); English for a name
    // it does not know, which is what the device falls back to.
    static short EmailLanguageCode(const CString& language);

    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedTroviBoxRouterSettings();
    BOOL GetFromConnectedDeviceEmailTargets();
    BOOL GetFromConnectedTroviBoxTcpIpTargets();
    BOOL GetFromConnectedTroviBoxTelephoneTargets();
    BOOL GetFromConnectedDeviceRssFeedCollection();
};
