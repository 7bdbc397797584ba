// The value list both Modbus instructions share: per value a type, a decimal exponent, a unit
// code and a name, read from and written to the record after the fixed settings, and the
// indexed properties over it. Log lines carry the owning class's name.
#pragma once

#include "afx/CString.h"
#include "com/Variant.h"
#include "devicecom/typelib/TypeLibrary.h"
#include "zukcommon/DString.h"

#include <string>
#include <vector>

class CModBusValueList {
public:
    static constexpr std::size_t kMaxValues = 40;

    // `owner` names the class in log lines; `strictGetters` makes an invalid position of a
    // getter E_INVALIDARG (the TCP class) rather than S_OK with a preset result (RTU).
    CModBusValueList(const char* owner, bool strictGetters) : m_owner(owner), m_strictGetters(strictGetters) {}

    std::size_t Count() const { return m_values.size(); }
    void Clear() { m_values.clear(); }

    // Parses `count` descriptors at `offset`, then the unit, name length and name of each.
    bool Build(const BYTE* data, LONG length, LONG offset, std::size_t count);
    // Appends the descriptors and the unit, length and name of each value.
    void Stream(zuk::DString& out) const;

    // Resizes to `count` values (names kept) and resets every type, exponent and unit.
    void SetCount(std::size_t count);
    // Registers the values take: each value's size in bytes summed, halved, for register
    // functions; the value count for coils and discrete inputs (functions 1 and 2).
    std::int32_t RegisterCount(std::int32_t function) const;

    HRESULT GetFactor(const VARIANT& pos, VARIANT* out) const;
    HRESULT PutFactor(const VARIANT& pos, const VARIANT& value);
    HRESULT GetUnit(const VARIANT& pos, VARIANT* out) const;
    HRESULT PutUnit(const VARIANT& pos, const VARIANT& value);
    HRESULT GetType(const VARIANT& pos, EN_VALUE_TYPE* out) const;
    HRESULT PutType(const VARIANT& pos, EN_VALUE_TYPE value);
    HRESULT GetName(const VARIANT& pos, BSTR* out) const;
    HRESULT PutName(const VARIANT& pos, BSTR value);

private:
    struct Value {
        EN_VALUE_TYPE type = EN_VAL_UNSIGNED_WORD;
        std::int32_t exponent = 0;
        BYTE unit = 0;
        CString name;
    };

    // The position as an index of a value: S_OK, the conversion's failure, or S_FALSE (logged
    // with `method`) when it names no value.
    HRESULT Index(const VARIANT& pos, const char* method, std::size_t& index) const;
    void Log(int level, const char* method, const char* text) const;

    std::string m_owner;
    bool m_strictGetters;
    std::vector<Value> m_values;
};
