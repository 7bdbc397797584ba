// The value configurations both Modbus instructions keep: found by position, copied position
// by position, and sent into the server's value list. The server takes a value type only as
// one of the eight codes of its table, so a list that holds another type text is refused
// before anything is sent.
#pragma once

#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOProgramLookups.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "app/core/Guard.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVARDOModBusValueList : public CVARDOValueList<CVARDOModBusValueConfig> {
public:
    // The server code of a value type text (0 to 7, case ignored); -1 for any other text.
    static int GetValueTypeFromText(const CString& type);

    // Adds copies (new ids) of the source's configurations at the positions 1 to n; a missing
    // position is logged as `where` and " - Failed to get ModBus value config entry" and skipped.
    void CopyPositions(const CVARDOModBusValueList& source, const char* where);
    // Whether every configuration at a position holds a known value type; the first that does
    // not is logged under `where`.
    bool HasKnownTypes(const char* where) const;

    // The name, unit code, value type and factor of each position into the server object,
    // whose value count is already n. A missing position is logged under `where` and gives
    // false.
    template <class Interface> bool Send(Interface& server, const char* where) const {
        for (int position = 0; position < Count(); ++position) {
            const CVARDOModBusValueConfig* config = AtPosition(position + 1);
            if (config == nullptr) {
                LogMissing(where);
                return false;
            }
            const CComVariant at(static_cast<INT>(position));
            // The server answers a bad value by storing a default; nothing here to refuse.
            (void)server.put_ValueNameAt(at, CComBSTR(config->GetName().GetString()));
            (void)server.put_ValueUnitAt(at, CComVariant(CVARDOProgramLookups::UnitCode(config->GetUnit())));
            (void)server.put_ValueDIFAt(at, static_cast<EN_VALUE_TYPE>(GetValueTypeFromText(config->GetType())));
            (void)server.put_ValueFactorAt(
                at, CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(config->GetFactor()))));
        }
        return true;
    }

    // Whether the entry kept the instruction with its `count` values. The server refuses a
    // record that its entry cannot hold (a long list of long names) with a log of its own,
    // answers success and leaves the entry empty, which reads back without values.
    template <class Interface> static bool Kept(IWorkingTableEntry& entry, int count, const char* where) {
        CComPtr<IUnknown> object;
        com::ThrowIfFailed(entry.get_Instruction(&object));
        CComQIPtr<Interface> stored(object);
        CComVariant storedCount;
        if (stored && SUCCEEDED(stored->get_ValueCount(&storedCount)) && SUCCEEDED(storedCount.ChangeType(VT_I4)) &&
            storedCount.lVal == count)
            return true;
        vardo::LogFailure(CString(where) + " - The device entry cannot hold the value configurations");
        return false;
    }

private:
    static void LogMissing(const char* where);
};
