// The page protocol that the e-mail, TCP/IP and telephone targets pages share: each loads one
// record of the connected device's configuration and logs every step under the page's own class
// name; the TCP/IP and telephone targets are missing on devices of firmware 1200 or lower. The page gives its record's
// own steps (Initialize, InitValues, EmptyPage, TargetsRead) and befriends this base to let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <string>

template <class Page, class Targets, Targets* (CVARDOConfigurationCollection::*GetTargets)() const>
class CVARDOTargetsPropPage : public CVARDOConfigBasePropPage {
public:
    BOOL OnInitDialog() override {
        return vardo::Guarded(Where("OnInitDialog").c_str(), FALSE, [&]() -> BOOL {
            CVARDOConfigBasePropPage::OnInitDialog();
            if (Self().Initialize())
                return TRUE;
            LogFailed("OnInitDialog", "Failed to initialise property page");
            return FALSE;
        });
    }

    BOOL OnSetActive() override {
        return vardo::Guarded(Where("OnSetActive").c_str(), FALSE, [&]() -> BOOL {
            CVARDOConfigBasePropPage::OnSetActive();
            const BOOL updated = UpdateActive();
            if (!updated)
                LogFailed("OnSetActive", "Failed to update property page");
            return updated;
        });
    }

    // The page protocol of the configuration form view.
    BOOL UpdateActive() {
        return vardo::Guarded(Where("UpdateActive").c_str(), FALSE, [&]() -> BOOL {
            if (m_pView == nullptr || m_bInitialized)
                return TRUE;
            m_device = m_pView->GetConnectedTroviBox();
            const auto empty = [this] {
                const BOOL emptied = Self().EmptyPage();
                if (!emptied)
                    LogFailed("UpdateActive", "Failed to reset property page");
                return emptied;
            };
            if (m_device.get() == nullptr)
                return empty();
            CVARDOConfigurationCollection* configuration = HeldConfiguration();
            m_pTargets = configuration != nullptr ? (configuration->*GetTargets)() : nullptr;
            if (m_pTargets == nullptr) {
                LogFailed("UpdateActive", (std::string(" ") + m_missingTargets).c_str());
                return FALSE;
            }
            if (m_firmwareBound && ConnectedFirmware() <= kLastFirmwareWithoutTargets)
                return empty();
            if (!Self().Initialize()) {
                LogFailed("UpdateActive", "Failed to initialise property page");
                return FALSE;
            }
            if (!Self().InitValues()) {
                LogFailed("UpdateActive", "Failed to init values");
                return FALSE;
            }
            return TRUE;
        });
    }

    BOOL ResetActive() {
        return vardo::Guarded(Where("ResetActive").c_str(), FALSE, [&]() -> BOOL {
            m_bInitialized = FALSE;
            const BOOL updated = UpdateActive();
            if (!updated)
                LogFailed("ResetActive", "Failed to update property page");
            return updated;
        });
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

    void OnButtonRead() {
        vardo::Guarded(Where("OnButtonRead").c_str(), [&] {
            Self().TargetsRead();
            m_bInitialized = FALSE;
            if (!Self().InitValues())
                LogFailed("OnButtonRead", "Failed to init values");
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
