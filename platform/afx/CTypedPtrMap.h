// A pointer map (over CMapStringToPtr and its kin) whose values have one pointer type.
#pragma once

#include "afx/Position.h"
#include "win/WinTypes.h"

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
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        typename Base::BASE_KEY foundKey;
        typename Base::BASE_VALUE foundValue = nullptr;
        Base::GetNextAssoc(position, foundKey, foundValue);
        key = foundKey;
        value = static_cast<VALUE>(foundValue);
    }
};
