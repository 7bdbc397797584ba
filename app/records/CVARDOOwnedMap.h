// The model's maps of owned objects keyed by ID (a device's program groups, a project's
// buildings, a workspace's projects): the class library's string map of pointers, walked in its
// iteration order. An object stored under a key that is taken replaces and deletes the earlier
// one, which nothing else could reach any longer.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CTypedPtrMap.h"
#include "app/core/NumberText.h"

#include <algorithm>
#include <string>
#include <vector>

template <class T> class CVARDOOwnedMap {
public:
    CVARDOOwnedMap() = default;
    CVARDOOwnedMap(const CVARDOOwnedMap&) = delete;
    CVARDOOwnedMap& operator=(const CVARDOOwnedMap&) = delete;
    ~CVARDOOwnedMap() { RemoveAll(); }

    int GetCount() const { return static_cast<int>(m_map.GetCount()); }

    // One look for the key: a file's records come by the thousand.
    void Put(const CString& key, T* object) {
        const int count = GetCount();
        T*& held = m_map[key];
        if (GetCount() == count) {
            if (held != object)
                delete held;
        } else {
            try {
                m_added.push_back(key);
            } catch (...) {
                m_map.RemoveKey(key);
                throw;
            }
        }
        held = object;
    }
    // The objects in the order their keys were first stored (a file's order when it was read):
    // the map's own order follows the hash of the keys, which change when they are made anew on
    // every reading.
    std::vector<T*> InAddedOrder() const {
        std::vector<T*> ordered;
        for (const CString& key : m_added)
            if (T* object = Get(key))
                ordered.push_back(object);
        return ordered;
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
    // The objects in the order their INDEX texts count from "1" to `count`: at i, the first
    // object in iteration order whose indexOf(object) is DecimalText(i + 1); nullptr where none
    // is. The texts compare up to a NUL, as CString compares them; being digits, they compare
    // alike with or without regard to case. One walk of the map, for writers that would search
    // the whole map for every index.
    template <class IndexOf> std::vector<T*> InIndexOrder(int count, IndexOf&& indexOf) const {
        std::vector<T*> ordered(static_cast<std::size_t>(std::max(count, 0)), nullptr);
        FindIf([&](const CString&, T* object) {
            const int index = IndexNumber(indexOf(*object).GetString(), count);
            if (index > 0 && ordered[static_cast<std::size_t>(index - 1)] == nullptr)
                ordered[static_cast<std::size_t>(index - 1)] = object;
            return false;
        });
        return ordered;
    }
    // Deletes every object for which match(key, object) holds; whether one was.
    template <class Match> bool RemoveIf(Match&& match) {
        bool removed = false;
        CString key;
        while (T* object = FindEntry(match, key)) {
            Forget(key);
            delete object;
            removed = true;
        }
        return removed;
    }
    // The object under `key`, no longer held by the map (the caller owns it); null when none.
    T* Take(const CString& key) {
        T* object = Get(key);
        Forget(key);
        return object;
    }
    bool Remove(const CString& key) {
        T* object = Get(key);
        Forget(key);
        delete object;
        return object != nullptr;
    }
    void RemoveAll() {
        RemoveIf([](const CString&, T*) { return true; });
        m_map.RemoveAll();
        m_added.clear();
    }

private:
    // The number from 1 to `count` whose DecimalText `text` is; 0 when it is none.
    static int IndexNumber(const char* text, int count) {
        if (text[0] < '1' || text[0] > '9')
            return 0;
        long long number = 0;
        for (const char* digit = text; *digit != '\0'; ++digit) {
            if (*digit < '0' || *digit > '9')
                return 0;
            number = number * 10 + (*digit - '0');
            if (number > count)
                return 0;
        }
        return static_cast<int>(number);
    }

    void Forget(const CString& key) {
        m_map.RemoveKey(key);
        m_added.erase(std::remove(m_added.begin(), m_added.end(), key), m_added.end());
    }

    template <class Match> T* FindEntry(Match& match, CString& foundKey) const {
        // One key for the walk, each copied into the room of the last: the typed map's walk
        // makes a new one for every entry, and ids are longer than a string holds in place.
        CString key;
        for (POSITION position = m_map.GetStartPosition(); position != nullptr;) {
            void* entry = nullptr;
            m_map.CMapStringToPtr::GetNextAssoc(position, key, entry);
            T* const object = static_cast<T*>(entry);
            if (object != nullptr && match(key, object)) {
                foundKey = key;
                return object;
            }
        }
        return nullptr;
    }

    CTypedPtrMap<CMapStringToPtr, CString, T*> m_map;
    std::vector<CString> m_added;
};
