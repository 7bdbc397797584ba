// A hash map. Its iteration order depends only on the keys and the table size: buckets in
// ascending order, within a bucket the most recently added key first. The table keeps its size
// (17 unless InitHashTable says otherwise) however many keys it holds.
#pragma once

#include "afx/CException.h"
#include "afx/CObject.h"
#include "afx/CString.h"
#include "afx/Position.h"

#include <type_traits>
#include <vector>

// Integers and pointers hash to their value without the low four bits, which aligned
// pointers and pane-like identifiers share.
template <class ARG_KEY> UINT HashKey(ARG_KEY key) {
    if constexpr (std::is_pointer_v<ARG_KEY>)
        return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4);
    else
        return static_cast<UINT>(static_cast<std::uint64_t>(key) >> 4);
}

// Texts hash over their bytes: h = h * 33 + byte.
UINT HashKey(LPCSTR key);
inline UINT HashKey(const CString& key) {
    return HashKey(key.GetString());
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject {
public:
    using BASE_KEY = KEY;
    using BASE_ARG_KEY = ARG_KEY;
    using BASE_VALUE = VALUE;
    using BASE_ARG_VALUE = ARG_VALUE;

    static constexpr UINT kDefaultHashTableSize = 17;

    // The block size of the class library's allocator; entries are allocated one by one here.
    explicit CMap(INT_PTR blockSize = 10) { static_cast<void>(blockSize); }
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }
    UINT GetHashTableSize() const { return m_tableSize; }

    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        const Assoc* assoc = Find(key);
        if (assoc)
            value = assoc->value;
        return assoc != nullptr;
    }
    // The value of key, added value-initialised when the key is new.
    VALUE& operator[](ARG_KEY key) {
        const UINT hash = HashKey(key);
        if (Assoc* assoc = Find(key, hash))
            return assoc->value;
        if (m_table.empty())
            m_table.assign(m_tableSize, nullptr);
        const UINT bucket = hash % m_tableSize;
        m_table[bucket] = new Assoc{m_table[bucket], hash, KEY(key), VALUE()};
        ++m_count;
        return m_table[bucket]->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key) {
        if (m_table.empty())
            return FALSE;
        const UINT hash = HashKey(key);
        for (Assoc** link = &m_table[hash % m_tableSize]; *link; link = &(*link)->next) {
            if ((*link)->hash == hash && (*link)->key == key) {
                Assoc* found = *link;
                *link = found->next;
                delete found;
                --m_count;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() {
        for (Assoc* head : m_table)
            while (head) {
                Assoc* next = head->next;
                delete head;
                head = next;
            }
        m_table.clear();
        m_count = 0;
    }

    // A new size reorders the entries a map already holds as if they were added anew.
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE) {
        static_cast<void>(allocNow);
        if (hashSize == 0 || hashSize == m_tableSize)
            return;
        std::vector<Assoc*> entries;
        for (POSITION position = GetStartPosition(); position;)
            entries.push_back(Next(position));
        m_table.assign(hashSize, nullptr);
        m_tableSize = hashSize;
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            Assoc* assoc = *it;
            Assoc*& head = m_table[assoc->hash % m_tableSize];
            assoc->next = head;
            head = assoc;
        }
    }

    POSITION GetStartPosition() const { return m_count ? BEFORE_START_POSITION : nullptr; }
    // The entry at position; position moves on to the next entry (null after the last).
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        const Assoc* assoc = Next(position);
        key = assoc->key;
        value = assoc->value;
    }

private:
    // The key's whole hash is kept beside it: the keys of a bucket are told apart by it
    // before their texts are compared, and it tells the entry's bucket.
    struct Assoc {
        Assoc* next;
        UINT hash;
        KEY key;
        VALUE value;
    };

    Assoc* Find(ARG_KEY key) const { return Find(key, HashKey(key)); }
    Assoc* Find(ARG_KEY key, UINT hash) const {
        if (m_table.empty())
            return nullptr;
        for (Assoc* assoc = m_table[hash % m_tableSize]; assoc; assoc = assoc->next)
            if (assoc->hash == hash && assoc->key == key)
                return assoc;
        return nullptr;
    }

    Assoc* FirstFrom(std::size_t bucket) const {
        for (; bucket < m_table.size(); ++bucket)
            if (m_table[bucket])
                return m_table[bucket];
        return nullptr;
    }

    Assoc* Next(POSITION& position) const {
        Assoc* assoc = position == BEFORE_START_POSITION ? FirstFrom(0) : reinterpret_cast<Assoc*>(position);
        if (!assoc)
            AfxThrowInvalidArgException();
        Assoc* next = assoc->next ? assoc->next : FirstFrom(assoc->hash % m_tableSize + 1);
        position = reinterpret_cast<POSITION>(next);
        return assoc;
    }

    std::vector<Assoc*> m_table; // allocated with the first entry
    UINT m_tableSize = kDefaultHashTableSize;
    INT_PTR m_count = 0;
};
