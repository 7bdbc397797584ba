// Which programs of a collection hold each unique ID and each table number among their entries,
// mirrored from the programs' own maps as those change: a lookup across the collection then asks
// the one program that holds the key instead of every program in turn, which made each entry a
// read-out adds dearer with every sheet before it. Only programs the collection holds count; a
// program held while another collection (or none) is its owner reports its changes elsewhere, so
// from then on the mirror is not trusted and the lookups walk the programs as before.
#pragma once

#include "afx/CString.h"

#include <map>
#include <vector>

class CVARDOWorkTable;

class CVARDOEntryHolders {
public:
    // The programs holding one key; the one program of the usual case needs no list of its own.
    struct Holders {
        const CVARDOWorkTable* first = nullptr;
        std::vector<const CVARDOWorkTable*> others;

        // The program, when one alone holds the key.
        const CVARDOWorkTable* Only() const { return others.empty() ? first : nullptr; }
        bool Has(const CVARDOWorkTable& program) const;
        void Add(const CVARDOWorkTable& program);
        // Whether a holder is left.
        bool Remove(const CVARDOWorkTable& program);
    };

    // The program joins with the keys it holds; `owned` when the collection is its owner.
    void Hold(const CVARDOWorkTable& program, bool owned);
    void Release(const CVARDOWorkTable& program);
    // The program's owner becomes another collection: its changes no longer come here.
    void Disown(const CVARDOWorkTable& program);
    void Clear();
    // Whether every held program reports its changes here.
    bool Trusted() const { return m_foreign == 0; }

    void AddUniqueId(const CVARDOWorkTable& program, const CString& key);
    void RemoveUniqueId(const CVARDOWorkTable& program, const CString& key);
    void AddTableId(const CVARDOWorkTable& program, long key);
    void RemoveTableId(const CVARDOWorkTable& program, long key);

    // The held programs with the key; null when none.
    const Holders* OfUniqueId(const CString& key) const;
    const Holders* OfTableId(long key) const;

private:
    template <class Key> static void Add(std::map<Key, Holders>& index, const Key& key, const CVARDOWorkTable& program);
    template <class Key>
    static void Remove(std::map<Key, Holders>& index, const Key& key, const CVARDOWorkTable& program);
    template <class Key> static void DropFrom(std::map<Key, Holders>& index, const CVARDOWorkTable& program);
    void DropKeysOf(const CVARDOWorkTable& program);

    // Each held program and whether it reports here.
    std::map<const CVARDOWorkTable*, bool> m_programs;
    int m_foreign = 0;
    std::map<CString, Holders> m_byUniqueId;
    std::map<long, Holders> m_byTableId;
};
