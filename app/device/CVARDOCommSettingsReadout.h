// The connected device's communication settings read into its records: the router, the e-mail,
// TCP/IP and telephone message targets, and the RSS feeds.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOCommSettingsReadout : public CVARDOReadoutStep {
public:
    // The languages of the e-mail targets: "Englisch" and "Deutsch".
    static constexpr UINT kTextEnglish = 32999;
    static constexpr UINT kTextGerman = 32998;

    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedTroviBoxRouterSettings();
    BOOL GetFromConnectedDeviceEmailTargets();
    BOOL GetFromConnectedTroviBoxTcpIpTargets();
    BOOL GetFromConnectedTroviBoxTelephoneTargets();
    BOOL GetFromConnectedDeviceRssFeedCollection();
};
