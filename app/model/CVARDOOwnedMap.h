// The model's maps of owned objects keyed by ID (a device's program groups, a project's
// buildings, a workspace's projects): the class library's string map of pointers, walked in its
// iteration order. An object stored under a key that is taken replaces and deletes the earlier
// one, which nothing else could reach any longer.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CTypedPtrMap.h"

template <class T> class CVARDOOwnedMap {
public:
    CVARDOOwnedMap() = default;
    CVARDOOwnedMap(const CVARDOOwnedMap&) = delete;
    CVARDOOwnedMap& operator=(const CVARDOOwnedMap&) = delete;
    ~CVARDOOwnedMap() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_map.GetCount()); }

    void Put(const CString& key, T* object) {
        T* earlier = nullptr;
        if (m_map.Lookup(key, earlier) && earlier != object)
            delete earlier;
        m_map.SetAt(key, object);
    }
    // Exact key.
    T* Get(const CString& key) const {
        T* object = nullptr;
        return m_map.Lookup(key, object) ? object : nullptr;
    }
    // The object at `pos` in iteration order, counting only entries that hold one.
    T* At(int pos) const {
        return pos < 0 ? nullptr : FindIf([&](const CString&, T*) { return pos-- == 0; });
    }
    // The first object in iteration order for which match(key, object) holds.
    template <class Match> T* FindIf(Match&& match) const {
        CString key;
        return FindEntry(match, key);
    }
    // Deletes every object for which match(key, object) holds; whether one was.
    template <class Match> bool RemoveIf(Match&& match) {
        bool removed = false;
        CString key;
        while (T* object = FindEntry(match, key)) {
            m_map.RemoveKey(key);
            delete object;
            removed = true;
        }
        return removed;
    }
    bool Remove(const CString& key) {
        T* object = Get(key);
        m_map.RemoveKey(key);
        delete object;
        return object != nullptr;
    }
    void RemoveAll() {
        RemoveIf([](const CString&, T*) { return true; });
        m_map.RemoveAll();
    }

private:
    template <class Match> T* FindEntry(Match& match, CString& foundKey) const {
        for (POSITION position = m_map.GetStartPosition(); position != nullptr;) {
            CString key;
            T* object = nullptr;
            m_map.GetNextAssoc(position, key, object);
            if (object != nullptr && match(key, object)) {
                foundKey = key;
                return object;
            }
        }
        return nullptr;
    }

    CTypedPtrMap<CMapStringToPtr, CString, T*> m_map;
};
