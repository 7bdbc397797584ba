// A pointer map (over CMapStringToPtr and its kin) whose values have one pointer type.
#pragma once

#include "afx/Position.h"
#include "win/WinTypes.h"

#include <type_traits>

template <class BASE_CLASS, class KEY, class VALUE> class CTypedPtrMap : public BASE_CLASS {
public:
    using Base = BASE_CLASS;
    using Base::Base;

    BOOL Lookup(typename Base::BASE_ARG_KEY key, VALUE& value) const {
        typename Base::BASE_VALUE found = nullptr;
        const BOOL hit = Base::Lookup(key, found);
        if (hit)
            value = static_cast<VALUE>(found);
        return hit;
    }
    VALUE& operator[](typename Base::BASE_ARG_KEY key) { return reinterpret_cast<VALUE&>(Base::operator[](key)); }
    void SetAt(typename Base::BASE_ARG_KEY key, VALUE newValue) { Base::SetAt(key, newValue); }
    BOOL RemoveKey(typename Base::BASE_ARG_KEY key) { return Base::RemoveKey(key); }
    // A key of the base's own type is copied once, straight into the caller's; another (a
    // pointer of a kind the base holds as void*) is converted.
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        typename Base::BASE_VALUE foundValue = nullptr;
        if constexpr (std::is_same_v<KEY, typename Base::BASE_KEY>) {
            Base::GetNextAssoc(position, key, foundValue);
        } else {
            typename Base::BASE_KEY foundKey;
            Base::GetNextAssoc(position, foundKey, foundValue);
            key = static_cast<KEY>(foundKey);
        }
        value = static_cast<VALUE>(foundValue);
    }
};
