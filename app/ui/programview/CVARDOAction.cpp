#include "app/ui/programview/CVARDOAction.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/LoggedSteps.h"
#include "zukcommon/CUniqueId.h"

#include <cstdlib>

namespace {

bool IsProgramType(int type) {
    return type == 0 || type == 1 || type == 2 || type == 10;
}
bool IsProgramCollectionType(int type) {
    return type == 3 || type == 4;
}
bool IsMoveType(int type) {
    return type == 5 || type == 9;
}
bool IsEntryType(int type) {
    return type == 6 || type == 7;
}
bool IsEntryCollectionType(int type) {
    return type == 8;
}
bool IsTemplateType(int type) {
    return type == 11;
}

int TypeCode(const CString& type) {
    return std::atoi(type.GetString());
}

zuk::CUniqueId& ActionIds() {
    static zuk::CUniqueId generator(0.4);
    return generator;
}

// Before deletion each payload gives up what it holds, as its store demands.
void Clean(CVARDOWorkTableEntry& entry) {
    entry.RemoveInstruction();
}
void Clean(CVARDOWorkTable& program) {
    program.RemoveAllEntries();
}
void Clean(CVARDOTemplate& entries) {
    entries.RemoveAllEntries();
}
void Clean(CVARDOWorkTableCollection& programs) {
    programs.RemoveAllPrograms();
}

template <class Payload> void Drop(std::map<CString, std::unique_ptr<Payload>>& store, const CString& id) {
    auto found = store.find(id);
    if (found == store.end())
        return;
    Clean(*found->second);
    store.erase(found);
}

template <class Payload> void DropAll(std::map<CString, std::unique_ptr<Payload>>& store) {
    for (auto& [id, payload] : store)
        Clean(*payload);
    store.clear();
}

} // namespace

CVARDOAction::CVARDOAction(BOOL newIdentifiers) : m_bNewIdentifiers(newIdentifiers) {}

CVARDOAction::~CVARDOAction() {
    RemoveAllAction();
}

BOOL CVARDOAction::Initialize() {
    return vardo::Guarded("CVARDOAction::Initialize", FALSE, [&]() -> BOOL {
        RemoveAllAction();
        m_nLimit = 10;
        return TRUE;
    });
}

CString CVARDOAction::GetActionId(CString type) {
    return vardo::Guarded("CVARDOAction::GetActionId", CString(), [&]() -> CString {
        const CString id = m_bNewIdentifiers ? CString(ActionIds().CreateId().c_str()) : m_strFixedId;
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::GetActionId - Failed to get/create action ID");
            return CString();
        }
        m_order.push_back(id);
        m_types[id] = type;
        return id;
    });
}

template <class Payload>
BOOL CVARDOAction::Record(const char* operation, bool valid, const char* invalid, CString type, Payload* payload,
                          Store<Payload>& store, bool (*belongs)(int)) {
    if (!vardo::CheckedStep(valid, operation, invalid))
        return FALSE;
    return vardo::Guarded(operation, FALSE, [&]() -> BOOL {
        const CString id = GetActionId(type);
        if (id.IsEmpty())
            return FALSE;
        if (belongs(TypeCode(type)))
            store[id].reset(payload);
        return TRUE;
    });
}

BOOL CVARDOAction::AddMoveAction(CString type, CString move) {
    return vardo::Guarded("CVARDOAction::AddMoveAction", FALSE, [&]() -> BOOL {
        if (move.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::AddMoveAction - Invalid action move position");
            return FALSE;
        }
        const CString id = GetActionId(type);
        if (id.IsEmpty())
            return FALSE;
        if (IsMoveType(TypeCode(type)))
            m_moves[id] = move;
        return TRUE;
    });
}

BOOL CVARDOAction::AddEntryAction(CString type, CVARDOWorkTableEntry* entry) {
    return Record("CVARDOAction::AddEntryAction", entry != nullptr, "Invalid action entry", type, entry, m_entries,
                  IsEntryType);
}

BOOL CVARDOAction::AddEntryCollectionAction(CString type, CVARDOWorkTable* entries) {
    return Record("CVARDOAction::AddEntryCollectionAction", entries != nullptr, "Invalid action entry collection", type,
                  entries, m_entryCollections, IsEntryCollectionType);
}

BOOL CVARDOAction::AddTemplateEntryCollectionAction(CString type, CVARDOTemplate* entries) {
    return Record("CVARDOAction::AddTemplateEntryCollectionAction", entries != nullptr,
                  "Invalid template entry collection", type, entries, m_templateEntryCollections, IsTemplateType);
}

BOOL CVARDOAction::AddProgramAction(CString type, CVARDOWorkTable* program) {
    return Record("CVARDOAction::AddProgramAction", program != nullptr, "Invalid action program", type, program,
                  m_programs, IsProgramType);
}

BOOL CVARDOAction::AddProgramCollectionAction(CString type, CVARDOWorkTableCollection* programs) {
    return Record("CVARDOAction::AddProgramCollectionAction", programs != nullptr && programs->GetProgramCount() != 0,
                  "Invalid action program collection", type, programs, m_programCollections, IsProgramCollectionType);
}

CString CVARDOAction::GetActionType(CString id) {
    return vardo::Guarded("CVARDOAction::GetActionType", CString(), [&]() -> CString {
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::GetActionType - Empty action id");
            return CString();
        }
        auto found = m_types.find(id);
        if (found == m_types.end()) {
            vardo::LogFailure("CVARDOAction::GetActionType - Failed to get action type");
            return CString();
        }
        return found->second;
    });
}

template <class Payload>
Payload* CVARDOAction::Read(const char* operation, const char* emptyId, CString id, const Store<Payload>& store,
                            bool (*belongs)(int)) {
    return vardo::Guarded(operation, static_cast<Payload*>(nullptr), [&]() -> Payload* {
        const CString prefix = CString(operation) + " - ";
        if (id.IsEmpty()) {
            vardo::LogFailure(prefix + emptyId);
            return nullptr;
        }
        const CString type = GetActionType(id);
        if (type.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty action type");
            return nullptr;
        }
        auto found = store.find(id);
        return belongs(TypeCode(type)) && found != store.end() ? found->second.get() : nullptr;
    });
}

CVARDOWorkTable* CVARDOAction::GetProgramWithId(CString id) {
    return Read("CVARDOAction::GetProgramWithId", "Empty program id", id, m_programs, IsProgramType);
}

CVARDOWorkTableCollection* CVARDOAction::GetProgramCollectionWithId(CString id) {
    return Read("CVARDOAction::GetProgramCollectionWithId", "Empty collection id", id, m_programCollections,
                IsProgramCollectionType);
}

CVARDOWorkTableEntry* CVARDOAction::GetEntryWithId(CString id) {
    return Read("CVARDOAction::GetEntryWithId", "Empty entry id", id, m_entries, IsEntryType);
}

CVARDOWorkTable* CVARDOAction::GetEntryCollectionWithId(CString id) {
    return Read("CVARDOAction::GetEntryCollectionWithId", "Empty collection id", id, m_entryCollections,
                IsEntryCollectionType);
}

CVARDOTemplate* CVARDOAction::GetTemplateEntryCollectionWithId(CString id) {
    return Read("CVARDOAction::GetTemplateEntryCollectionWithId", "Empty collection ID", id,
                m_templateEntryCollections, IsTemplateType);
}

CString CVARDOAction::GetMoveActionWithId(CString id) {
    return vardo::Guarded("CVARDOAction::GetMoveActionWithId", CString(), [&]() -> CString {
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::GetMoveActionWithId - Empty action id");
            return CString();
        }
        const CString type = GetActionType(id);
        if (type.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::GetMoveActionWithId - Empty move action type");
            return CString();
        }
        auto found = m_moves.find(id);
        return IsMoveType(TypeCode(type)) && found != m_moves.end() ? found->second : CString();
    });
}

BOOL CVARDOAction::GetLastAction(CString& type, CString& id, int& position) {
    return vardo::Guarded("CVARDOAction::GetLastAction", FALSE, [&]() -> BOOL {
        if (m_order.empty())
            return FALSE;
        position = GetActionCount() - 1;
        id = m_order[static_cast<std::size_t>(position)];
        auto found = m_types.find(id);
        if (found == m_types.end())
            return FALSE;
        type = found->second;
        return TRUE;
    });
}

BOOL CVARDOAction::RemoveActionWithPos(int position) {
    return vardo::Guarded("CVARDOAction::RemoveActionWithPos", FALSE, [&]() -> BOOL {
        // Out of the order the bounds check throws, and the list stays as it is.
        const CString id = m_order.at(static_cast<std::size_t>(position));
        if (id.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::RemoveActionWithPos - Empty action id");
            return FALSE;
        }
        auto found = m_types.find(id);
        if (found == m_types.end() || found->second.IsEmpty()) {
            vardo::LogFailure("CVARDOAction::RemoveActionWithPos - Empty action type");
            return FALSE;
        }
        m_order.erase(m_order.begin() + position);
        DropPayloads(id, TypeCode(found->second));
        m_types.erase(found);
        return TRUE;
    });
}

void CVARDOAction::DropPayloads(const CString& id, int type) {
    if (IsProgramCollectionType(type))
        Drop(m_programCollections, id);
    else if (IsMoveType(type))
        m_moves.erase(id);
    else if (IsEntryType(type))
        Drop(m_entries, id);
    else if (IsEntryCollectionType(type))
        Drop(m_entryCollections, id);
    else if (IsTemplateType(type))
        Drop(m_templateEntryCollections, id);
    else if (IsProgramType(type))
        Drop(m_programs, id);
}

BOOL CVARDOAction::RemoveFirstAction() {
    return RemoveActionWithPos(0);
}

BOOL CVARDOAction::RemoveLastAction() {
    return vardo::Guarded("CVARDOAction::RemoveLastAction", FALSE, [&]() -> BOOL {
        CString type;
        CString id;
        int position = -1;
        return GetLastAction(type, id, position) && RemoveActionWithPos(position);
    });
}

BOOL CVARDOAction::RemoveAllAction() {
    return vardo::Guarded("CVARDOAction::RemoveAllAction", FALSE, [&]() -> BOOL {
        DropAll(m_entries);
        DropAll(m_programs);
        DropAll(m_entryCollections);
        DropAll(m_programCollections);
        DropAll(m_templateEntryCollections);
        m_types.clear();
        m_order.clear();
        m_moves.clear();
        return TRUE;
    });
}

CString CVARDOAction::GetActionIdAt(int position) const {
    return position >= 0 && position < GetActionCount() ? m_order[static_cast<std::size_t>(position)] : CString();
}

int CVARDOAction::GetActionPos(CString id) const {
    for (std::size_t position = 0; position < m_order.size(); ++position)
        if (m_order[position].CompareNoCase(id) == 0)
            return static_cast<int>(position);
    return -1;
}
