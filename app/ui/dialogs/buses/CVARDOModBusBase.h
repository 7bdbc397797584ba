// The working set of value configurations that the Modbus editors and their value list edit:
// copies of the instruction's records, filed under their ids and owned here until the editor
// writes them back. No window: the editors derive from it beside their dialog base.
#pragma once

#include "afx/CString.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOModBusValueList.h"
#include "app/ui/dialogs/buses/CVARDOValueConfigSet.h"

class CVARDOModBusBase {
public:
    CVARDOModBusBase() = default;
    CVARDOModBusBase(const CVARDOModBusBase&) = delete;
    CVARDOModBusBase& operator=(const CVARDOModBusBase&) = delete;

    // Files `config` under `key` and owns it; refuses, not taking it, a null record or an empty key.
    BOOL AddValuesConfig(const CString& key, CVARDOModBusValueConfig* config);
    BOOL RemoveAllValuesConfig();
    // The first record whose INDEX reads as `position`; null for none.
    CVARDOModBusValueConfig* GetValueConfigWithIndex(int position) const;
    // The record filed under `key` (case counts); null for none.
    CVARDOModBusValueConfig* GetValueConfigWithId(const CString& key) const;
    // Deletes the first record whose key equals `key` without regard to case.
    BOOL RemoveValuesConfigWithId(const CString& key);
    int GetValuesConfigCount() const;
    int GetValueConfigCount() const { return GetValuesConfigCount(); }
    // What the server answers on whether the records fill `wordSize` words of a read with
    // `function`: 0 when they do. FALSE, `state` untouched, for an empty set, a missing
    // position or a refused setting.
    BOOL GetConfigurationState(int& state, int wordSize, int function) const;

    // The working set emptied and filled with `clone` of every record of `list`, each under its
    // id; FALSE, logged under `className`, when it cannot be emptied or a copy is missing.
    template <class Clone>
    BOOL TakeValuesConfig(const CVARDOModBusValueList& list, Clone&& clone, const char* className) {
        if (!RemoveAllValuesConfig()) {
            vardo::LogFailure(vardo::Where(className, "InitValuesConfig") + " - Failed to remove all values config");
            return FALSE;
        }
        bool copied = true;
        list.First([&](const CVARDOModBusValueConfig& config) {
            CVARDOModBusValueConfig* copy = clone(config);
            copied = copy != nullptr && AddValuesConfig(config.GetId(), copy);
            return !copied;
        });
        if (!copied)
            vardo::LogFailure(vardo::Where(className, "InitConfigValues") + " - Failed to get entry from map");
        return copied ? TRUE : FALSE;
    }
    // The working set replaced by `clone` of every record of `source`, each under its copy's id.
    // All copies are made before anything is removed, so a copy that cannot be made leaves the
    // set as it was (FALSE).
    template <class Clone> BOOL ReplaceValuesConfig(const CVARDOModBusBase& source, Clone&& clone) {
        CVARDOValueConfigSet<CVARDOModBusValueConfig>::Copies copies;
        if (!source.m_values.CopyAll(clone, copies))
            return FALSE;
        for (const auto& copy : copies)
            if (copy->GetId().IsEmpty())
                return FALSE;
        m_values.Replace(std::move(copies));
        return TRUE;
    }
    // The instruction's records replaced by `clone` of every record of the working set; the
    // instruction is left as it was when a copy cannot be made.
    template <class Instruction, class Clone> BOOL PutValuesConfig(Instruction& instruction, Clone&& clone) const {
        return m_values.PutInto(instruction, clone) ? TRUE : FALSE;
    }

private:
    CVARDOValueConfigSet<CVARDOModBusValueConfig> m_values;
};
