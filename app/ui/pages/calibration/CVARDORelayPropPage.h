// The calibration sheet's page of the start states of the device's two relays, the state each
// relay takes when the device starts. Devices from firmware 2021 have it; for older ones the
// page stays empty. A click changes the record; only "Übernehmen" sends it.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDORelay;

class CVARDORelayPropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDORelayPropPage)
public:
    // The first firmware with start states of the relays.
    static constexpr int kStartStateFirmware = 2021;

    CVARDORelayPropPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The page protocol of the calibration form view.
    BOOL UpdateActive();
    BOOL ResetActive();
    BOOL EmptyPage();

    BOOL m_bInitialized = FALSE;

protected:
    BOOL Initialize();
    BOOL InitValues();
    BOOL AllRelaysRead();
    void OnButtonCheckRelay1();
    void OnButtonCheckRelay2();
    void OnButtonAllRelaysRead();
    void OnButtonFill();

private:
    void ShowRecord();

    int m_nRelay1 = 0;
    int m_nRelay2 = 0;
    CVARDORelay* m_pRelay = nullptr;

    DECLARE_MESSAGE_MAP()
};
