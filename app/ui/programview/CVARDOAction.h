// A bounded list of recorded editing actions of the program view. Each action has an identifier
// and a numeric type, and by its type keeps one payload: a program (types 0, 1, 2, 10), a program
// collection (3, 4), a move described as text (5, 9), an entry (6, 7), a collection of entries
// held by a program (8) or the entries of a template (11). The list owns every payload it keeps.
// No view holds a list and no command reaches one: it is a unit of its own.
#pragma once

#include "afx/CString.h"

#include <map>
#include <memory>
#include <vector>

class CVARDOTemplate;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOAction {
public:
    CVARDOAction(const CVARDOAction&) = delete;
    CVARDOAction& operator=(const CVARDOAction&) = delete;
    virtual ~CVARDOAction();

    // Empties the list and sets the limit back to 10.
    BOOL Initialize();
    // The identifier of a newly registered action of the type; empty when none can be made.
    CString GetActionId(CString type);

    // Record an action; the payload becomes the list's when the type belongs to its store, else
    // the action is registered without it and the caller keeps the object. FALSE records nothing.
    BOOL AddMoveAction(CString type, CString move);
    BOOL AddEntryAction(CString type, CVARDOWorkTableEntry* entry);
    BOOL AddEntryCollectionAction(CString type, CVARDOWorkTable* entries);
    BOOL AddTemplateEntryCollectionAction(CString type, CVARDOTemplate* entries);
    BOOL AddProgramAction(CString type, CVARDOWorkTable* program);
    BOOL AddProgramCollectionAction(CString type, CVARDOWorkTableCollection* programs);

    CString GetActionType(CString id);
    // The stored payloads; the list keeps them.
    CVARDOWorkTable* GetProgramWithId(CString id);
    CVARDOWorkTableCollection* GetProgramCollectionWithId(CString id);
    CVARDOWorkTableEntry* GetEntryWithId(CString id);
    CVARDOWorkTable* GetEntryCollectionWithId(CString id);
    CVARDOTemplate* GetTemplateEntryCollectionWithId(CString id);
    CString GetMoveActionWithId(CString id);

    // The newest action's type, identifier and position; FALSE when the list is empty.
    BOOL GetLastAction(CString& type, CString& id, int& position);
    BOOL RemoveActionWithPos(int position);
    BOOL RemoveFirstAction();
    BOOL RemoveLastAction();
    BOOL RemoveAllAction();

    int GetActionCount() const { return static_cast<int>(m_order.size()); }
    // The limit tells the owner to drop the oldest action; recording does not enforce it.
    BOOL IsFull() const { return GetActionCount() == m_nLimit; }
    BOOL IsEmpty() const { return m_types.empty(); }
    CString GetActionIdAt(int position) const;
    // The position of the first identifier equal to `id` without regard to case, or -1.
    int GetActionPos(CString id) const;

protected:
    explicit CVARDOAction(BOOL newIdentifiers);

private:
    template <class Payload> using Store = std::map<CString, std::unique_ptr<Payload>>;
    // Logs `invalid` under `operation` and records nothing unless `valid`.
    template <class Payload>
    BOOL Record(const char* operation, bool valid, const char* invalid, CString type, Payload* payload,
                Store<Payload>& store, bool (*belongs)(int));
    template <class Payload>
    Payload* Read(const char* operation, const char* emptyId, CString id, const Store<Payload>& store,
                  bool (*belongs)(int));
    void DropPayloads(const CString& id, int type);

    int m_nLimit = 10;
    CString m_strFixedId;
    BOOL m_bNewIdentifiers;
    std::map<CString, CString> m_types;
    std::map<CString, CString> m_moves;
    std::vector<CString> m_order;
    Store<CVARDOWorkTableEntry> m_entries;
    Store<CVARDOWorkTable> m_programs;
    Store<CVARDOWorkTable> m_entryCollections;
    Store<CVARDOTemplate> m_templateEntryCollections;
    Store<CVARDOWorkTableCollection> m_programCollections;
};
