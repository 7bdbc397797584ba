// "LON-Bus Ausleseergebnis" (template 611) for a LON entry: "Start" lets the device read the
// node's network variables once and lists each value with its name, its number and the unit of
// its SNVT type; a value the device marks as not valid is highlighted. Most failed reads leave
// "Start" disabled until the dialog is opened again. The element page opens it modally.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusGridTestDlg.h"

class CVARDOLONBusInstruction;
class CVARDOLONBusValueConfig;

class CVARDOLonBusTestDlg : public CVARDOBusGridTestDlg {
public:
    enum { IDD = 611 };

    explicit CVARDOLonBusTestDlg(CWnd* pParent = nullptr);

protected:
    bool Initialize() override;

private:
    bool FillListCtrlWithValues(ILONDataCollection* collection);
    // The value configured at `position`; logs `where` and gives null when there is none.
    static CVARDOLONBusValueConfig* ValueAt(const CVARDOLONBusInstruction& instruction, long position,
                                            const char* where);
    // Logs the failed step and leaves "Start" disabled until the dialog is opened again.
    bool StopReading(const char* where, const char* text);
};
