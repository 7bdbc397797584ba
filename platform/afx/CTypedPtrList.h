// A pointer list (over CPtrList or CObList) whose elements have one pointer type.
#pragma once

#include "afx/Position.h"
#include "win/WinTypes.h"

template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS {
public:
    using Base = BASE_CLASS;
    using Base::Base;

    TYPE& GetHead() { return reinterpret_cast<TYPE&>(Base::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(Base::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(Base::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(Base::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(Base::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(Base::RemoveTail()); }
    TYPE& GetNext(POSITION& position) { return reinterpret_cast<TYPE&>(Base::GetNext(position)); }
    TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(Base::GetNext(position)); }
    TYPE& GetPrev(POSITION& position) { return reinterpret_cast<TYPE&>(Base::GetPrev(position)); }
    TYPE GetPrev(POSITION& position) const { return static_cast<TYPE>(Base::GetPrev(position)); }
    TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(Base::GetAt(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(Base::GetAt(position)); }
    POSITION AddHead(TYPE element) { return Base::AddHead(element); }
    POSITION AddTail(TYPE element) { return Base::AddTail(element); }
    void SetAt(POSITION position, TYPE element) { Base::SetAt(position, element); }
};
