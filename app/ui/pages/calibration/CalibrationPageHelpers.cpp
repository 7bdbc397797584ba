#include "app/ui/pages/calibration/CalibrationPageHelpers.h"

#include "app/core/Guard.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>

namespace vardo {

bool CalibrationConfirmed(const CString& text) {
    CVARDOMessageDlg message;
    message.m_strText = text;
    return message.DoModal() == IDOK;
}

bool CalibrationUnitsForType(IVARDODocument* document, int type, CStringArray& units, const char* operation,
                             const CalibrationUnitTexts& texts) {
    units.RemoveAll();
    const CString name(operation);
    if (document == nullptr) {
        LogFailure(name + " - Invalid document");
        return false;
    }
    CComPtr<IVardo> root = document->getVardo();
    if (!root) {
        LogFailure(name + " - " + texts.noRoot);
        return false;
    }
    CComPtr<IVardoConnection> connection = document->GetConnection();
    if (!IVARDOProgramView::IsConnectionUp(connection)) {
        LogFailure(name + " - " + texts.noConnection);
        return false;
    }
    CComVariant names;
    SAFEARRAY* codes = nullptr;
    const HRESULT hr = root->GetUnitsForType(static_cast<WorkingTableType>(type), &names, &codes);
    if (codes != nullptr)
        ::SafeArrayDestroy(codes);
    if (FAILED(hr) || !zuk::CStringUtility::CStringArrayFromVariant(units, names)) {
        units.RemoveAll();
        LogFailure(name + " - " + texts.refusal);
        return false;
    }
    return true;
}

int CalibrationInputOf(std::span<const int> ids, UINT id) {
    const auto found = std::find(ids.begin(), ids.end(), static_cast<int>(id));
    return found != ids.end() ? static_cast<int>(found - ids.begin()) : -1;
}

} // namespace vardo
