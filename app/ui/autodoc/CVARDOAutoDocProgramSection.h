// The programs section of the documentation: a record for every program in position order, one
// for every entry on its grid row by row from the top and column by column from the left, and the
// entry's detail record when its kind has one.
#pragma once

class CVARDOAutoDocOutput;
class CVARDOManagerAppCore;
class CVARDOTroviBox;
class CVARDOWorkTableEntry;

class CVARDOAutoDocProgramSection {
public:
    explicit CVARDOAutoDocProgramSection(CVARDOManagerAppCore& app) : m_app(app) {}

    // False, after its log line, when the device has no program collection.
    bool Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device);

private:
    void WriteEntry(CVARDOAutoDocOutput& output, const CVARDOWorkTableEntry& entry);

    CVARDOManagerAppCore& m_app;
};
