// A pointer array (over CPtrArray or CObArray) whose elements have one pointer type.
#pragma once

#include "win/WinTypes.h"

template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
public:
    using Base = BASE_CLASS;
    using Base::InsertAt; // the form that inserts a whole array

    TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(Base::GetAt(index)); }
    TYPE& ElementAt(INT_PTR index) { return reinterpret_cast<TYPE&>(Base::ElementAt(index)); }
    void SetAt(INT_PTR index, TYPE element) { Base::SetAt(index, element); }
    void SetAtGrow(INT_PTR index, TYPE element) { Base::SetAtGrow(index, element); }
    INT_PTR Add(TYPE element) { return Base::Add(element); }
    void InsertAt(INT_PTR index, TYPE element, INT_PTR count = 1) { Base::InsertAt(index, element, count); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(Base::GetData()); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    TYPE operator[](INT_PTR index) const { return GetAt(index); }
};
