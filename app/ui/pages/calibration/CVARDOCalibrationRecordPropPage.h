// The page protocol that the counter, temperature input, A/D converter and state pages of the
// calibration sheet share: each loads one record of the connected device's calibration settings
// into its held record pointer and logs every step under the page's own class name. The page
// gives its record's own steps (Initialize, InitValues, EmptyPage) and befriends this base to
// let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Record, Record* (CVARDOCalibrationCollection::*GetRecord)() const>
class CVARDOCalibrationRecordPropPage : public CVARDOLoadingDevicePage<Page, CVARDOBasePropPage> {
    using Loading = CVARDOLoadingDevicePage<Page, CVARDOBasePropPage>;

public:
    // The page protocol of the calibration form view.
    BOOL UpdateActive() {
        const std::string where = this->Where("UpdateActive");
        return vardo::Guarded(where.c_str(), FALSE, [&]() -> BOOL {
            if (!vardo::DeviceToLoad(*this))
                return TRUE;
            if (this->m_device.get() == nullptr) {
                this->Self().EmptyPage();
                return TRUE;
            }
            return LoadRecord(where.c_str());
        });
    }

protected:
    // `missingRecord` is what UpdateActive logs when the device has no such record; `record` is
    // the page's member that holds it; `activationFailure`, what a failed update logs when the
    // page comes into view, none for a page that comes into view whatever its update gives. A
    // failed ResetActive is logged as the failed update it is.
    CVARDOCalibrationRecordPropPage(UINT nIDTemplate, const char* className, const char* missingRecord,
                                    Record* Page::*record, const char* activationFailure = nullptr)
        : Loading(nIDTemplate, className, activationFailure, Loading::kUpdateFailure, "UpdateActive"),
          m_missingRecord(missingRecord), m_record(record) {}

    // The connected device's record into the page and shown, each step logged under `where`. A
    // page with an UpdateActive of its own loads through this; ResetActive runs the page's.
    bool LoadRecord(const char* where) {
        CVARDOCalibrationCollection* calibration = this->m_device->GetCalibrationCollection();
        return vardo::Kept(this->Self().*m_record, calibration != nullptr ? (calibration->*GetRecord)() : nullptr,
                           where, m_missingRecord) &&
               vardo::CheckedStep(this->Self().Initialize(), where, "Failed to initialise property page") &&
               vardo::CheckedStep(this->Self().InitValues(), where, "Failed to get initialise values");
    }

private:
    const char* m_missingRecord;
    Record* Page::*m_record;
};
