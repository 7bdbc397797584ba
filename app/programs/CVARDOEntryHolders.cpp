#include "app/programs/CVARDOEntryHolders.h"

#include "app/programs/CVARDOWorkTable.h"

#include <algorithm>

bool CVARDOEntryHolders::Holders::Has(const CVARDOWorkTable& program) const {
    return first == &program || std::find(others.begin(), others.end(), &program) != others.end();
}

void CVARDOEntryHolders::Holders::Add(const CVARDOWorkTable& program) {
    // A program's map replaces an entry under a key it holds already: still one holder.
    if (Has(program))
        return;
    if (first == nullptr)
        first = &program;
    else
        others.push_back(&program);
}

bool CVARDOEntryHolders::Holders::Remove(const CVARDOWorkTable& program) {
    if (first == &program) {
        first = others.empty() ? nullptr : others.back();
        if (!others.empty())
            others.pop_back();
    } else {
        std::erase(others, &program);
    }
    return first != nullptr;
}

template <class Key>
void CVARDOEntryHolders::Add(std::map<Key, Holders>& index, const Key& key, const CVARDOWorkTable& program) {
    index[key].Add(program);
}

template <class Key>
void CVARDOEntryHolders::Remove(std::map<Key, Holders>& index, const Key& key, const CVARDOWorkTable& program) {
    const auto found = index.find(key);
    if (found != index.end() && !found->second.Remove(program))
        index.erase(found);
}

void CVARDOEntryHolders::Hold(const CVARDOWorkTable& program, bool owned) {
    if (m_programs.count(&program) != 0)
        return;
    m_programs[&program] = owned;
    if (!owned)
        ++m_foreign;
    program.ForEachKey([&](const CString& key) { Add(m_byUniqueId, key, program); },
                       [&](long key) { Add(m_byTableId, key, program); });
}

void CVARDOEntryHolders::Release(const CVARDOWorkTable& program) {
    const auto found = m_programs.find(&program);
    if (found == m_programs.end())
        return;
    if (!found->second)
        --m_foreign;
    const bool owned = found->second;
    m_programs.erase(found);
    // A program that reported every change here holds the keys its maps hold; one that reported
    // elsewhere meanwhile may hold others, so every key is searched.
    if (owned) {
        program.ForEachKey([&](const CString& key) { Remove(m_byUniqueId, key, program); },
                           [&](long key) { Remove(m_byTableId, key, program); });
    } else {
        DropKeysOf(program);
    }
}

void CVARDOEntryHolders::Disown(const CVARDOWorkTable& program) {
    const auto found = m_programs.find(&program);
    if (found == m_programs.end() || !found->second)
        return;
    found->second = false;
    ++m_foreign;
}

void CVARDOEntryHolders::Clear() {
    m_programs.clear();
    m_foreign = 0;
    m_byUniqueId.clear();
    m_byTableId.clear();
}

template <class Key> void CVARDOEntryHolders::DropFrom(std::map<Key, Holders>& index, const CVARDOWorkTable& program) {
    for (auto it = index.begin(); it != index.end();)
        it = it->second.Remove(program) ? std::next(it) : index.erase(it);
}

void CVARDOEntryHolders::DropKeysOf(const CVARDOWorkTable& program) {
    DropFrom(m_byUniqueId, program);
    DropFrom(m_byTableId, program);
}

void CVARDOEntryHolders::AddUniqueId(const CVARDOWorkTable& program, const CString& key) {
    if (m_programs.count(&program) != 0)
        Add(m_byUniqueId, key, program);
}

void CVARDOEntryHolders::RemoveUniqueId(const CVARDOWorkTable& program, const CString& key) {
    if (m_programs.count(&program) != 0)
        Remove(m_byUniqueId, key, program);
}

void CVARDOEntryHolders::AddTableId(const CVARDOWorkTable& program, long key) {
    if (m_programs.count(&program) != 0)
        Add(m_byTableId, key, program);
}

void CVARDOEntryHolders::RemoveTableId(const CVARDOWorkTable& program, long key) {
    if (m_programs.count(&program) != 0)
        Remove(m_byTableId, key, program);
}

const CVARDOEntryHolders::Holders* CVARDOEntryHolders::OfUniqueId(const CString& key) const {
    const auto found = m_byUniqueId.find(key);
    return found != m_byUniqueId.end() ? &found->second : nullptr;
}

const CVARDOEntryHolders::Holders* CVARDOEntryHolders::OfTableId(long key) const {
    const auto found = m_byTableId.find(key);
    return found != m_byTableId.end() ? &found->second : nullptr;
}
