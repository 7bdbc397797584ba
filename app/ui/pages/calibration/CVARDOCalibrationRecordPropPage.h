// The page protocol that the counter, temperature input and A/D converter pages of the
// calibration sheet share: each loads one record of the connected device's calibration settings
// into its held record pointer and logs every step under the page's own class name. The page
// gives its record's own steps (Initialize, InitValues, EmptyPage) and befriends this base to
// let it run them.
#pragma once

#include "app/core/Guard.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <string>

template <class Page, class Record, Record* (CVARDOCalibrationCollection::*GetRecord)() const>
class CVARDOCalibrationRecordPropPage : public CVARDOBasePropPage {
public:
    // The page protocol of the calibration form view.
    BOOL UpdateActive() {
        return vardo::Guarded(Where("UpdateActive").c_str(), FALSE, [&]() -> BOOL {
            if (m_pView == nullptr || m_bInitialized)
                return TRUE;
            m_device = m_pView->GetConnectedTroviBox();
            if (m_device.get() == nullptr) {
                Self().EmptyPage();
                return TRUE;
            }
            CVARDOCalibrationCollection* calibration = m_device->GetCalibrationCollection();
            Record*& record = Self().*m_record;
            record = calibration != nullptr ? (calibration->*GetRecord)() : nullptr;
            if (record == nullptr) {
                LogFailed("UpdateActive", m_missingRecord);
                return FALSE;
            }
            if (!Self().Initialize()) {
                LogFailed("UpdateActive", "Failed to initialise property page");
                return FALSE;
            }
            if (!Self().InitValues()) {
                LogFailed("UpdateActive", "Failed to get initialise values");
                return FALSE;
            }
            return TRUE;
        });
    }

    BOOL ResetActive() {
        return vardo::Guarded(Where("ResetActive").c_str(), FALSE, [&]() -> BOOL {
            m_bInitialized = FALSE;
            if (UpdateActive())
                return TRUE;
            LogFailed("UpdateActive", "Failed to update property page");
            return FALSE;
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

private:
    Page& Self() { return static_cast<Page&>(*this); }

    void LogFailed(const char* operation, const char* rest) const {
        vardo::LogFailure(CString((Where(operation) + " - " + rest).c_str()));
    }

    const char* m_className;
    const char* m_missingRecord;
    Record* Page::*m_record;
};
