/*
 * Runs the data point button and fills the working value list for both request editors.
 */
#include "app/ui/dialogs/buses/CVARDOModBusEditorDlg.h"

#include "app/core/Guard.h"

CVARDOModBusEditorDlg::CVARDOModBusEditorDlg(UINT nIDTemplate, CWnd* pParent, const char* className)
    : CVARDOInstructionEditorDlg(nIDTemplate, pParent, className) {}

void CVARDOModBusEditorDlg::OnButtonSignalChannelView() {
    vardo::Guarded(Where("OnButtonSignalChannelView"), [&] { ChooseEntryReference(); });
}

bool CVARDOModBusEditorDlg::TakeValueList(const CVARDOModBusValueList& list) {
    // The cloner carries m_pView, so the view must be set before a list is taken.
    return TakeValuesConfig(list, CVARDOModBusChecks::ValueCloner{m_pView}, m_className) != FALSE;
}
