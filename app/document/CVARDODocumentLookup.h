// What the program's instructions look up, answered by the workspace document: unit codes from
// its unit table, the root object from the document, everything else through its program view
// and the view's connected device. The document sets it as the current lookup when it starts.
#pragma once

#include "app/model/instructions/CVARDOInstructionLookup.h"

class CVARDOManagerDoc;
class IVARDOProgramView;

class CVARDODocumentLookup : public CVARDOInstructionLookup {
public:
    explicit CVARDODocumentLookup(CVARDOManagerDoc& document) : m_document(document) {}
    ~CVARDODocumentLookup();
    CVARDODocumentLookup(const CVARDODocumentLookup&) = delete;
    CVARDODocumentLookup& operator=(const CVARDODocumentLookup&) = delete;

    BYTE GetUnitCodeFromString(const CString& unit) const override;
    CString GetUnitStringFromCode(BYTE code) const override;
    void GetUnitStrings(CStringArray& texts) const override;
    IVardo* GetVardo() const override;

    bool HasWorkTableCollection() const override;
    bool HasEntryWithTableId(const CString& tableId) const override;
    bool HasConnectedDevice() const override;
    bool HasGlobalVariableCollection() const override;
    bool HasGlobalVariable(const CString& id) const override;
    int GetNetworkVariableCount() const override;
    void FetchNetworkVariables() override;
    bool HasNetworkVariable(const CString& id) const override;

private:
    IVARDOProgramView* View() const;

    CVARDOManagerDoc& m_document;
};
