#include "app/model/CVARDOMBusData.h"

CString CVARDOMBusData::Text(const std::vector<std::pair<CString, CString>>& payload) {
    CString text;
    for (const auto& [value, unit] : payload) {
        CString shown = value;
        // A date keeps its dots.
        if (unit != "Date")
            shown.Replace('.', ',');
        text += shown + " [" + unit + "] ";
    }
    return text;
}
