// The configuration section of the documentation: a record, or a short run of records, for each
// settings record the device's configuration holds, in a fixed order; a missing record is left
// out. Passwords, PINs and log-in passwords appear only masked.
#pragma once

#include "afx/CString.h"

class CVARDOAutoDocOutput;
class CVARDOConfigurationCollection;
class CVARDOConversions;
class CVARDOGlobalTimer;
class CVARDOManagerAppCore;
class CVARDOTroviBox;

class CVARDOAutoDocConfigSection {
public:
    CVARDOAutoDocConfigSection(CVARDOManagerAppCore& app, CVARDOConversions& conversions)
        : m_app(app), m_conversions(conversions) {}

    // False, after its log line, when the device has no configuration collection.
    bool Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device);

    // The day type of a special day: "Wie" and a week day for 0 to 6, "Wie T1" to "Wie T9" for 7
    // to 15, empty for any other type.
    static CString DayTypeName(int typeId);

private:
    void WritePasswords(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);
    void WriteNetwork(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);
    void WriteTargets(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);
    void WriteErrorStates(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);
    void WriteTime(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);
    void WriteGlobalTimer(CVARDOAutoDocOutput& output, const CVARDOGlobalTimer& timer);
    void WriteDevice(CVARDOAutoDocOutput& output, const CVARDOConfigurationCollection& configuration);

    // The record of the section's area.
    void WriteRecord(CVARDOAutoDocOutput& output, const CString& tab, const CString& tag, const CString& value);

    CVARDOManagerAppCore& m_app;
    CVARDOConversions& m_conversions;
};
