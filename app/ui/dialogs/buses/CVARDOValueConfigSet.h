// The working copies of value configurations that a bus editor or its value list edits: owned,
// filed under their ids in the order of the ids, and given back as copies only once every copy
// could be made, so that a failed copy never leaves a half-written list behind.
#pragma once

#include "afx/CString.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

template <class Record> class CVARDOValueConfigSet {
public:
    using Copies = std::vector<std::unique_ptr<Record>>;

    // Files `record` under its id and owns it; one filed there before goes. Null for no record.
    Record* Keep(std::unique_ptr<Record> record) {
        if (record == nullptr)
            return nullptr;
        const CString id = record->GetId();
        auto& kept = m_records[id];
        kept = std::move(record);
        return kept.get();
    }
    // Files `record` under `key` and owns it; refuses, not taking it, a null record or an empty key.
    bool Add(const CString& key, Record* record) {
        if (record == nullptr || key.IsEmpty())
            return false;
        m_records[key].reset(record);
        return true;
    }
    // The set emptied and filled with `copies`, each under its own id.
    void Replace(Copies copies) {
        m_records.clear();
        for (auto& copy : copies)
            Keep(std::move(copy));
    }
    void Clear() { m_records.clear(); }

    int Count() const { return static_cast<int>(m_records.size()); }
    // The record filed under `id` (case counts); null for none.
    Record* WithId(const CString& id) const {
        const auto found = m_records.find(id);
        return found != m_records.end() ? found->second.get() : nullptr;
    }
    // The first record whose id equals `id` without regard to case; null for none.
    Record* WithIdNoCase(const CString& id) const {
        const auto found = FindNoCase(id);
        return found != m_records.end() ? found->second.get() : nullptr;
    }
    // The first record whose INDEX reads as `index`; null for none.
    Record* WithIndex(int index) const {
        for (const auto& [key, record] : m_records)
            if (std::atol(record->GetIndex()) == index)
                return record.get();
        return nullptr;
    }
    // Deletes the first record whose id equals `id` without regard to case.
    bool RemoveNoCase(const CString& id) {
        const auto found = FindNoCase(id);
        if (found == m_records.end())
            return false;
        m_records.erase(found);
        return true;
    }

    // `clone` (taking a record, giving a new one or null) of every record, in id order; false,
    // at the first that gives null, with what was made so far still in `copies`.
    template <class Clone> bool CopyAll(Clone&& clone, Copies& copies) const {
        for (const auto& [key, record] : m_records) {
            copies.emplace_back(record != nullptr ? clone(*record) : nullptr);
            if (copies.back() == nullptr)
                return false;
        }
        return true;
    }

    // The records of `instruction` replaced by `clone` of every record here; the instruction is
    // left as it was when a copy cannot be made.
    template <class Instruction, class Clone> bool PutInto(Instruction& instruction, Clone&& clone) const {
        Copies copies;
        if (!CopyAll(clone, copies) || !instruction.RemoveAllValueConfigs())
            return false;
        for (auto& copy : copies) {
            if (!instruction.AddValueConfig(copy.get()))
                return false;
            copy.release();
        }
        return true;
    }

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    auto FindNoCase(const CString& id) const {
        auto found = m_records.begin();
        while (found != m_records.end() && found->first.CompareNoCase(id) != 0)
            ++found;
        return found;
    }

    std::map<CString, std::unique_ptr<Record>> m_records;
};
