#include "app/ui/framework/CVARDOInputUnitText.h"

#include "afxwin/controls/CComboBox.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"

CString CVARDOInputUnitText::Of(const CVARDOCounter& counter, int input) {
    return counter.GetInputUnit(input);
}

CString CVARDOInputUnitText::Of(const CVARDOADConverter& converter, int input) {
    return converter.GetInputUnit(input);
}

bool CVARDOInputUnitText::Show(CComboBox& list, const CString& unit) {
    if (unit.IsEmpty()) {
        list.SetCurSel(-1);
        return false;
    }
    for (int entry = 0; entry < list.GetCount(); ++entry) {
        CString text;
        list.GetLBText(entry, text);
        if (text.CompareNoCase(unit) == 0) {
            list.SetCurSel(entry);
            return true;
        }
    }
    list.SetCurSel(list.AddString(unit));
    return true;
}
