// Taking programs and entries, singly or by collection, out of the view and the model: what an
// action list's entries describe.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOTemplate;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class IVARDOEntryRemovalHost;

class CVARDOEntryRemovals {
public:
    explicit CVARDOEntryRemovals(IVARDOEntryRemovalHost& host) : m_host(host) {}

    BOOL RemoveEntryFromUndoRedoAction(CVARDOWorkTableEntry* entry);
    void RemoveEntryAndBoxWithId(const CString& id);
    BOOL RemoveEntryCollectionFromUndoRedoAction(CVARDOWorkTable* entries);
    BOOL RemoveTemplateEntryCollectionFromUndoRedoAction(CVARDOTemplate* entries);
    BOOL RemoveProgramFromUndoRedoAction(CVARDOWorkTable* program);
    BOOL RemoveProgramCollectionFromUndoRedoAction(CVARDOWorkTableCollection* programs);

private:
    IVARDOEntryRemovalHost& m_host;
};
