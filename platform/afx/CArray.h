// A growable array of values. An index outside the array throws a new CInvalidArgException,
// as the class library's checked access does; SetAtGrow and InsertAt grow it instead.
#pragma once

#include "afx/CException.h"
#include "afx/CObject.h"

#include <algorithm>
#include <iterator>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised; the growth step is a hint the vector does not need.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        static_cast<void>(growBy);
        if (newSize < 0)
            AfxThrowInvalidArgException();
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < 0)
            AfxThrowInvalidArgException();
        if (index >= GetSize()) {
            TYPE copy(element); // the element may live in this array
            SetSize(index + 1);
            m_data[static_cast<std::size_t>(index)] = std::move(copy);
        } else {
            m_data[static_cast<std::size_t>(index)] = element;
        }
    }
    INT_PTR Add(ARG_TYPE element) {
        m_data.push_back(TYPE(element));
        return GetUpperBound();
    }
    INT_PTR Append(const CArray& source) {
        const INT_PTR oldSize = GetSize();
        const std::vector<TYPE> copy(source.m_data); // the source may be this array
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return oldSize;
    }
    void Copy(const CArray& source) {
        if (&source != this)
            m_data = source.m_data;
    }

    // An index past the end first grows the array to it.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        TYPE copy(element);
        if (index > GetSize())
            SetSize(index);
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy);
    }
    void InsertAt(INT_PTR startIndex, const CArray* source) {
        if (!source || startIndex < 0)
            AfxThrowInvalidArgException();
        const std::vector<TYPE> copy(source->m_data);
        if (startIndex > GetSize())
            SetSize(startIndex);
        m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

private:
    std::size_t Checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE> m_data;
};
