// The connected device's communication settings read into its records: its own network
// settings, the router, the e-mail, TCP/IP and telephone message targets, and the RSS feeds.
#pragma once

#include "app/ui/readout/CVARDOReadoutStep.h"

class CVARDOCommSettingsReadout : public CVARDOReadoutStep {
public:
    using CVARDOReadoutStep::CVARDOReadoutStep;

    BOOL GetFromConnectedDeviceIPSettings();
    BOOL GetFromConnectedTroviBoxRouterSettings();
    BOOL GetFromConnectedDeviceEmailTargets();
    BOOL GetFromConnectedTroviBoxTcpIpTargets();
    BOOL GetFromConnectedTroviBoxTelephoneTargets();
    BOOL GetFromConnectedDeviceRssFeedCollection();
};
