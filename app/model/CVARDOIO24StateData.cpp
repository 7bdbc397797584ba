#include "app/model/CVARDOIO24StateData.h"

CString CVARDOIO24StateData::Text(const std::vector<std::pair<int, CString>>& payload) {
    CString text;
    for (const auto& [state, label] : payload) {
        CString number;
        number.Format("%i [", state);
        text += number + label + "] ";
    }
    return text;
}
