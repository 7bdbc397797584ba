// The table of network variables read from a device: per variable its ID, value, collection
// time, state and unit, found by position or by ID.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/DataInterfaces.h"

#include <array>
#include <cstdint>
#include <vector>

class CNetworkVariables : public CDataCollection<CNetworkVariables, &CLSID_NetworkVariables, INetworkVariables> {
public:
    // One table row as received: ID, flags, unit code, collection time, integer part, value.
    using NetWorkValues = std::array<BYTE, 16>;

    // Replaces the table by the 16-byte rows of data (in ascending ID order); false, with an
    // empty table, for fewer than 16 bytes or a length that is not a multiple of 16.
    bool SetData(const unsigned char* data, int length);
    void CleanUp() { m_entries.clear(); }
    // The row with that ID (binary search), null when there is none.
    const NetWorkValues* GetEntryWithID(std::uint16_t id) const;

    STDMETHOD(get_VarCount)(VARIANT* pVal) override;
    STDMETHOD(get_IDAt_Pos)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(get_ValueAt_ID)(VARIANT vID, VARIANT* pVal) override;
    STDMETHOD(get_ValueAt_Pos)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(get_CollectionTimeAt_Pos)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(get_CollectionTimeAt_ID)(VARIANT vID, VARIANT* pVal) override;
    STDMETHOD(get_StateAt_Pos)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(get_StateAt_ID)(VARIANT vID, VARIANT* pVal) override;
    STDMETHOD(get_UnitAt_Pos)(VARIANT vPos, VARIANT* pVal) override;
    STDMETHOD(get_UnitAt_ID)(VARIANT vID, VARIANT* pVal) override;

private:
    // What a member reads from a row.
    enum class Field { Id, Value, CollectionDate, CollectionNumber, State, Unit };

    HRESULT AtPosition(const char* member, VARIANT vPos, Field field, VARIANT* pVal) const;
    HRESULT AtID(const char* member, VARIANT vID, Field field, VARIANT* pVal) const;
    static void WriteField(const NetWorkValues& row, Field field, VARIANT* pVal);

    std::vector<NetWorkValues> m_entries;
};
