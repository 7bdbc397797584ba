// The page protocol that the e-mail, TCP/IP and telephone targets pages share: each loads one
// record of the connected device's configuration and logs every step under the page's own class
// name; the TCP/IP and telephone targets are missing on devices of firmware 1200 or lower. The page gives its record's
// own steps (Initialize, InitValues, EmptyPage, TargetsRead) and befriends this base to let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Targets, Targets* (CVARDOConfigurationCollection::*GetTargets)() const>
class CVARDOTargetsPropPage : public CVARDOConfigBasePropPage {
public:
    BOOL OnInitDialog() override {
        return vardo::GuardedStep(Where("OnInitDialog").c_str(), "Failed to initialise property page", [&] {
            CVARDOConfigBasePropPage::OnInitDialog();
            return Self().Initialize();
        });
    }

    BOOL OnSetActive() override {
        return vardo::ActivatedPage(*this, Where("OnSetActive").c_str(), "Failed to update property page");
    }

    // The page protocol of the configuration form view.
    BOOL UpdateActive() {
        const std::string where = Where("UpdateActive");
        return vardo::Guarded(where.c_str(), FALSE, [&]() -> BOOL {
            if (!vardo::DeviceToLoad(*this))
                return TRUE;
            const auto empty = [&] {
                return vardo::CheckedStep(Self().EmptyPage(), where.c_str(), "Failed to reset property page");
            };
            if (m_device.get() == nullptr)
                return empty();
            CVARDOConfigurationCollection* configuration = HeldConfiguration();
            if (!vardo::Kept(m_pTargets, configuration != nullptr ? (configuration->*GetTargets)() : nullptr,
                             where.c_str(), (std::string(" ") + m_missingTargets).c_str()))
                return FALSE;
            if (m_firmwareBound && ConnectedFirmware() <= kLastFirmwareWithoutTargets)
                return empty();
            return vardo::CheckedStep(Self().Initialize(), where.c_str(), "Failed to initialise property page") &&
                   vardo::CheckedStep(Self().InitValues(), where.c_str(), "Failed to init values");
        });
    }

    BOOL ResetActive() {
        return vardo::ReloadedPage(*this, Where("ResetActive").c_str(), "Failed to update property page");
    }

    BOOL m_bInitialized = FALSE;

protected:
    // `missingTargets` is what UpdateActive logs when the device has no such record;
    // `firmwareBound`, whether old firmware lacks it.
    CVARDOTargetsPropPage(UINT nIDTemplate, const char* className, const char* missingTargets, bool firmwareBound)
        : CVARDOConfigBasePropPage(nIDTemplate), m_className(className), m_missingTargets(missingTargets),
          m_firmwareBound(firmwareBound) {}

    void OnEditChange(UINT) {
        if (m_bInitialized)
            m_bModified = TRUE;
    }

    // The start of the page's InitValues: FALSE, logged as "<Class>::InitValues - Invalid
    // connected device", without the device or its record; otherwise the record read from the
    // device first unless the device has been read in full.
    BOOL TargetsAtHand() {
        if (m_device.get() == nullptr || m_pTargets == nullptr) {
            LogFailed("InitValues", "Invalid connected device");
            return FALSE;
        }
        if (!m_device->IsReadComplete())
            Self().TargetsRead();
        return TRUE;
    }

    void OnButtonRead() {
        vardo::Guarded(Where("OnButtonRead").c_str(), [&] {
            Self().TargetsRead();
            m_bInitialized = FALSE;
            if (!Self().InitValues())
                LogFailed("OnButtonRead", "Failed to init values");
        });
    }

    // "Übernehmen": the page's edits into the record, the record to the device through `send`,
    // then through `copy` into every workspace device of the same MAC address.
    void FillTargets(BOOL (IVARDODocument::*send)(Targets*), BOOL (IVARDODocument::*copy)(CString, Targets*)) {
        vardo::Guarded(Where("OnButtonFill").c_str(), [&] {
            if (!Self().UpdateEditField() || m_pDoc == nullptr || !(m_pDoc->*send)(m_pTargets))
                return;
            m_bModified = FALSE;
            const CString mac = HeldMacAddress();
            if (!mac.IsEmpty())
                (m_pDoc->*copy)(mac, m_pTargets);
        });
    }

    Targets* m_pTargets = nullptr;

private:
    // Devices up to this firmware number have no TCP/IP and telephone targets.
    static constexpr int kLastFirmwareWithoutTargets = 1200;

    Page& Self() { return static_cast<Page&>(*this); }

    std::string Where(const char* operation) const { return std::string(m_className) + "::" + operation; }

    void LogFailed(const char* operation, const char* rest) const {
        vardo::LogFailure(CString((Where(operation) + " - " + rest).c_str()));
    }

    const char* m_className;
    const char* m_missingTargets;
    bool m_firmwareBound;
};
