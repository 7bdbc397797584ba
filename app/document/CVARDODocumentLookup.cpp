#include "app/document/CVARDODocumentLookup.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/framework/IVARDOProgramView.h"

CVARDODocumentLookup::~CVARDODocumentLookup() {
    if (GetCurrent() == this)
        SetCurrent(nullptr);
}

BYTE CVARDODocumentLookup::GetUnitCodeFromString(const CString& unit) const {
    return static_cast<BYTE>(m_document.GetUnitCodeFromString(unit));
}

CString CVARDODocumentLookup::GetUnitStringFromCode(BYTE code) const {
    for (const auto& [text, unitCode] : *m_document.GetUnitMap()) {
        if (static_cast<BYTE>(unitCode) == code)
            return text;
    }
    return CString();
}

void CVARDODocumentLookup::GetUnitStrings(CStringArray& texts) const {
    texts.RemoveAll();
    for (const auto& entry : *m_document.GetUnitMap())
        texts.Add(entry.first);
}

IVardo* CVARDODocumentLookup::GetVardo() const {
    // The document holds the root object for the whole run; the caller borrows it.
    return m_document.getVardo().p;
}

IVARDOProgramView* CVARDODocumentLookup::View() const {
    IVARDODocument& document = m_document;
    return document.GetView();
}

bool CVARDODocumentLookup::HasWorkTableCollection() const {
    IVARDOProgramView* view = View();
    return view != nullptr && view->GetWorkTableCollection() != nullptr;
}

bool CVARDODocumentLookup::HasEntryWithTableId(const CString& tableId) const {
    IVARDOProgramView* view = View();
    CVARDOWorkTableCollection* programs = view != nullptr ? view->GetWorkTableCollection() : nullptr;
    return programs != nullptr && programs->getEntryWithTableId(tableId) != nullptr;
}

bool CVARDODocumentLookup::HasConnectedDevice() const {
    IVARDOProgramView* view = View();
    return view != nullptr && view->GetConnectedTroviBox().get() != nullptr;
}

bool CVARDODocumentLookup::HasGlobalVariableCollection() const {
    IVARDOProgramView* view = View();
    const IVARDOProgramView::Device device =
        view != nullptr ? view->GetConnectedTroviBox() : IVARDOProgramView::Device();
    return device.get() != nullptr && device->GetGlobalVariableCollection() != nullptr;
}

bool CVARDODocumentLookup::HasGlobalVariable(const CString& id) const {
    IVARDOProgramView* view = View();
    const IVARDOProgramView::Device device =
        view != nullptr ? view->GetConnectedTroviBox() : IVARDOProgramView::Device();
    CVARDOGlobalVariableCollection* variables =
        device.get() != nullptr ? device->GetGlobalVariableCollection() : nullptr;
    return variables != nullptr && variables->GetVariableWithId(id) != nullptr;
}

int CVARDODocumentLookup::GetNetworkVariableCount() const {
    IVARDOProgramView* view = View();
    const IVARDOProgramView::Device device =
        view != nullptr ? view->GetConnectedTroviBox() : IVARDOProgramView::Device();
    CVARDONetworkVariableCollection* variables =
        device.get() != nullptr ? device->GetNetworkVariableCollection() : nullptr;
    return variables != nullptr ? variables->GetCount() : -1;
}

void CVARDODocumentLookup::FetchNetworkVariables() {
    if (IVARDOProgramView* view = View())
        view->GetFromConnectedDeviceNetworkVariables();
}

bool CVARDODocumentLookup::HasNetworkVariable(const CString& id) const {
    IVARDOProgramView* view = View();
    const IVARDOProgramView::Device device =
        view != nullptr ? view->GetConnectedTroviBox() : IVARDOProgramView::Device();
    CVARDONetworkVariableCollection* variables =
        device.get() != nullptr ? device->GetNetworkVariableCollection() : nullptr;
    return variables != nullptr && variables->GetVariableWithId(id) != nullptr;
}
