// What the Modbus editors share: their function and pre-command lists, the count's label by
// function, the range checks of their numeric fields with message 33286, and the warning that a
// hysteresis or a write needs a data point in the page's address line.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDialog.h"

class CVARDOModBusValueConfig;
class CVARDOWorkTableEntry;
class IVARDOProgramView;

class CVARDOModBusChecks {
public:
    // The copies the editors take of value records and give back: the view's clone.
    struct ValueCloner {
        IVARDOProgramView* view;
        CVARDOModBusValueConfig* operator()(const CVARDOModBusValueConfig& config) const;
    };

    // A field's name (string id) and its bounds as numbers and as the message shows them.
    struct Range {
        UINT fieldString;
        double lowest;
        double highest;
        const char* lowestText;
        const char* highestText;
    };
    static const Range kAddress;
    static const Range kWordSize;
    static const Range kParamIndex;
    static const Range kHysteresis;

    // "[0x01] Read Output Coil Status" to "[0x06] Write Single Register", in code order.
    static void FillFunctions(CComboBox& combo);
    // "x 1" to "x 1000", the one at `preCommand` selected.
    static void FillPreCommands(CComboBox& combo, int preCommand);
    // Label 2464: "Anzahl Bytes:" for the coil reads 1 and 2, else "Anzahl Worte:".
    static void ShowCountLabel(CWnd& editor, int function);
    // Whether `value` lies within `range`; otherwise message 33286 with the field and its bounds.
    static bool InRange(CWnd& editor, double value, const Range& range);
    // With no data point (the page's address reads as 0): warning 33939 with OK and Cancel;
    // false for Cancel.
    static bool ConfirmReference(CWnd& editor);
    // The value list on the working set of `editor` (a Modbus editor) for `entry`, a read of
    // `words` words with `function`; it replaces the set on OK.
    static void OpenValueList(CWnd& editor, CVARDOWorkTableEntry* entry, int words, int function);
    // The hosting page rebuilds its address information text.
    static void RefreshAddressInfo(CWnd& editor);
    // Selects the item whose text equals `text` without regard to case, or none; its position or -1.
    static int SelectItem(CComboBox& combo, const CString& text);
    // The selected item's text; FALSE without a selection.
    static BOOL SelectedItem(const CComboBox& combo, CString& text);
};
