// The page protocol that the e-mail, TCP/IP and telephone targets pages share: each loads one
// record of the connected device's configuration and logs every step under the page's own class
// name; the TCP/IP and telephone targets are missing on devices of firmware 1200 or lower. The page gives its record's
// own steps (Initialize, InitValues, EmptyPage, TargetsRead) and befriends this base to let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Targets, Targets* (CVARDOConfigurationCollection::*GetTargets)() const>
class CVARDOTargetsPropPage : public CVARDOLoadingDevicePage<Page, CVARDOConfigBasePropPage> {
public:
    BOOL OnInitDialog() override {
        return vardo::GuardedStep(this->Where("OnInitDialog").c_str(), "Failed to initialise property page", [&] {
            CVARDOConfigBasePropPage::OnInitDialog();
            return this->Self().Initialize();
        });
    }

    // The page protocol of the configuration form view.
    BOOL UpdateActive() {
        const std::string where = this->Where("UpdateActive");
        return vardo::Guarded(where.c_str(), FALSE, [&]() -> BOOL {
            if (!vardo::DeviceToLoad(*this))
                return TRUE;
            const auto empty = [&] {
                return vardo::CheckedStep(this->Self().EmptyPage(), where.c_str(), "Failed to reset property page");
            };
            if (this->m_device.get() == nullptr)
                return empty();
            CVARDOConfigurationCollection* configuration = this->HeldConfiguration();
            if (!vardo::Kept(m_pTargets, configuration != nullptr ? (configuration->*GetTargets)() : nullptr,
                             where.c_str(), (std::string(" ") + m_missingTargets).c_str()))
                return FALSE;
            if (m_firmwareBound && this->ConnectedFirmware() <= kLastFirmwareWithoutTargets)
                return empty();
            return vardo::CheckedStep(this->Self().Initialize(), where.c_str(), "Failed to initialise property page") &&
                   vardo::CheckedStep(this->Self().InitValues(), where.c_str(), "Failed to init values");
        });
    }

protected:
    // `missingTargets` is what UpdateActive logs when the device has no such record;
    // `firmwareBound`, whether old firmware lacks it.
    CVARDOTargetsPropPage(UINT nIDTemplate, const char* className, const char* missingTargets, bool firmwareBound)
        : CVARDOLoadingDevicePage<Page, CVARDOConfigBasePropPage>(nIDTemplate, className),
          m_missingTargets(missingTargets), m_firmwareBound(firmwareBound) {}

    void OnEditChange(UINT) {
        if (this->m_bInitialized)
            this->m_bModified = TRUE;
    }

    // The start of the page's InitValues: FALSE, logged as "<Class>::InitValues - Invalid
    // connected device", without the device or its record; otherwise the record read from the
    // device first unless the device has been read in full.
    BOOL TargetsAtHand() {
        if (this->m_device.get() == nullptr || m_pTargets == nullptr) {
            LogFailed("InitValues", "Invalid connected device");
            return FALSE;
        }
        if (!this->m_device->IsReadComplete())
            this->Self().TargetsRead();
        return TRUE;
    }

    void OnButtonRead() {
        vardo::Guarded(this->Where("OnButtonRead").c_str(), [&] {
            this->Self().TargetsRead();
            this->m_bInitialized = FALSE;
            if (!this->Self().InitValues())
                LogFailed("OnButtonRead", "Failed to init values");
        });
    }

    // "Übernehmen": the page's edits into the record, the record to the device through `send`,
    // then through `copy` into every workspace device of the same MAC address.
    void FillTargets(BOOL (IVARDODocument::*send)(Targets*), BOOL (IVARDODocument::*copy)(CString, Targets*)) {
        vardo::Guarded(this->Where("OnButtonFill").c_str(), [&] {
            if (!this->Self().UpdateEditField() || this->m_pDoc == nullptr || !(this->m_pDoc->*send)(m_pTargets))
                return;
            this->m_bModified = FALSE;
            const CString mac = this->HeldMacAddress();
            if (!mac.IsEmpty())
                (this->m_pDoc->*copy)(mac, m_pTargets);
        });
    }

    Targets* m_pTargets = nullptr;

private:
    // Devices up to this firmware number have no TCP/IP and telephone targets.
    static constexpr int kLastFirmwareWithoutTargets = 1200;

    void LogFailed(const char* operation, const char* rest) const {
        vardo::LogFailure(CString((this->Where(operation) + " - " + rest).c_str()));
    }

    const char* m_missingTargets;
    bool m_firmwareBound;
};
