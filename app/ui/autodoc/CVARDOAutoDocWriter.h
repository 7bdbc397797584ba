// Writes the documentation of a device: the header line and the chosen sections (programs,
// configuration, calibration, network variables, global variables, in that order) as records of
// four columns. It shows nothing: it reports, and its caller tells the user. The document goes
// into a file beside the target that replaces the target only once every chosen section was
// written; until then an existing document stays as it was.
#pragma once

#include "afx/CString.h"
#include "app/core/CVARDOConversions.h"
#include "app/ui/autodoc/CVARDOAutoDocOptions.h"
#include "win/WinTypes.h"

class CVARDOAutoDocOutput;
class CVARDOManagerAppCore;
class CVARDOTroviBox;
class IVARDOProgramView;

class CVARDOAutoDocWriter {
public:
    // Without a view the first program item is not selected after the programs section.
    CVARDOAutoDocWriter(CVARDOManagerAppCore* app, IVARDOProgramView* view) : m_pApp(app), m_pView(view) {}

    // FALSE, after its log line, when the document could not be written whole: no application, no
    // device, a chosen section without its collection, an exception, or a file that could not be
    // written.
    BOOL Write(const CString& path, const CVARDOAutoDocOptions& options, CVARDOTroviBox* device);

private:
    bool WriteSections(CVARDOAutoDocOutput& output, const CVARDOAutoDocOptions& options, CVARDOTroviBox& device);

    CVARDOManagerAppCore* m_pApp;
    IVARDOProgramView* m_pView;
    CVARDOConversions m_conversions;
};
