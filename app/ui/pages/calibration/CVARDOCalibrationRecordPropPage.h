// The page protocol that the counter, temperature input, A/D converter and state pages of the
// calibration sheet share: each loads one record of the connected device's calibration settings
// into its held record pointer and logs every step under the page's own class name. The page
// gives its record's own steps (Initialize, InitValues, EmptyPage) and befriends this base to
// let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/PageActivation.h"

#include <string>

template <class Page, class Record, Record* (CVARDOCalibrationCollection::*GetRecord)() const>
class CVARDOCalibrationRecordPropPage : public CVARDOBasePropPage {
public:
    // The page protocol of the calibration form view.
    BOOL UpdateActive() {
        const std::string where = Where("UpdateActive");
        return vardo::Guarded(where.c_str(), FALSE, [&]() -> BOOL {
            if (!vardo::DeviceToLoad(*this))
                return TRUE;
            if (m_device.get() == nullptr) {
                Self().EmptyPage();
                return TRUE;
            }
            return LoadRecord(where.c_str());
        });
    }

    BOOL ResetActive() {
        return vardo::Guarded(Where("ResetActive").c_str(), FALSE, [&]() -> BOOL {
            m_bInitialized = FALSE;
            return vardo::CheckedStep(Self().UpdateActive(), Where("UpdateActive").c_str(),
                                      "Failed to update property page");
        });
    }

    // Set at the end of a successful load.
    BOOL m_bInitialized = FALSE;

protected:
    // `missingRecord` is what UpdateActive logs when the device has no such record; `record` is
    // the page's member that holds it.
    CVARDOCalibrationRecordPropPage(UINT nIDTemplate, const char* className, const char* missingRecord,
                                    Record* Page::*record)
        : CVARDOBasePropPage(nIDTemplate), m_className(className), m_missingRecord(missingRecord), m_record(record) {}

    std::string Where(const char* operation) const { return std::string(m_className) + "::" + operation; }

    // The connected device's record into the page and shown, each step logged under `where`. A
    // page with an UpdateActive of its own loads through this; ResetActive runs the page's.
    bool LoadRecord(const char* where) {
        CVARDOCalibrationCollection* calibration = m_device->GetCalibrationCollection();
        return vardo::Kept(Self().*m_record, calibration != nullptr ? (calibration->*GetRecord)() : nullptr, where,
                           m_missingRecord) &&
               vardo::CheckedStep(Self().Initialize(), where, "Failed to initialise property page") &&
               vardo::CheckedStep(Self().InitValues(), where, "Failed to get initialise values");
    }

private:
    Page& Self() { return static_cast<Page&>(*this); }

    const char* m_className;
    const char* m_missingRecord;
    Record* Page::*m_record;
};
