/*
 * Keeps a keyed set of Modbus value records and asks an in-process COM server whether their types
 * fill a request. Adding, lookup and removal pass straight to m_values, and GetConfigurationState
 * reads the same set back by count and position. That query goes by INDEX and not by key, so
 * whoever edits the set must have the records numbered from 1 to the count before asking.
 */
#include "app/ui/dialogs/buses/CVARDOModBusBase.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/model/instructions/CVARDOModBusValueList.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOServerValue.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"

// After FALSE the caller still holds `config` and has to delete it; after TRUE the set owns it and
// it must not be deleted elsewhere.
BOOL CVARDOModBusBase::AddValuesConfig(const CString& key, CVARDOModBusValueConfig* config) {
    return vardo::Guarded("CVARDOModBusBase::AddValuesConfig", FALSE,
                          [&]() -> BOOL { return m_values.Add(key, config) ? TRUE : FALSE; });
}

// The set owns its records, so pointers fetched earlier through either lookup must not be used
// after this.
BOOL CVARDOModBusBase::RemoveAllValuesConfig() {
    return vardo::Guarded("CVARDOModBusBase::RemoveAllValuesConfig", FALSE, [&]() -> BOOL {
        m_values.Clear();
        return TRUE;
    });
}

CVARDOModBusValueConfig* CVARDOModBusBase::GetValueConfigWithIndex(int position) const {
    return vardo::Guarded("CVARDOModBusBase::GetValueConfigWithIndex", static_cast<CVARDOModBusValueConfig*>(nullptr),
                          [&]() -> CVARDOModBusValueConfig* { return m_values.WithIndex(position); });
}

CVARDOModBusValueConfig* CVARDOModBusBase::GetValueConfigWithId(const CString& key) const {
    return vardo::Guarded("CVARDOModBusBase::GetValueConfigWithId", static_cast<CVARDOModBusValueConfig*>(nullptr),
                          [&]() -> CVARDOModBusValueConfig* { return m_values.WithId(key); });
}

BOOL CVARDOModBusBase::RemoveValuesConfigWithId(const CString& key) {
    return vardo::Guarded("CVARDOModBusBase::RemoveValuesConfigWithId", FALSE,
                          [&]() -> BOOL { return m_values.RemoveNoCase(key) ? TRUE : FALSE; });
}

int CVARDOModBusBase::GetValuesConfigCount() const {
    return m_values.Count();
}

// A type text outside the eight names cannot be sized by the server, so the state is not asked.
BOOL CVARDOModBusBase::GetConfigurationState(int& state, int wordSize, int function) const {
    // The log texts of this operation carry the name without its leading C, as they always have.
    return vardo::Guarded("VARDOModBusBase::GetConfigurationState", FALSE, [&]() -> BOOL {
        CComPtr<IModBusInstruction> server;
        if (FAILED(server.CoCreateInstance(CLSID_ModBusInstruction, nullptr, CLSCTX_INPROC_SERVER)) || !server) {
            vardo::LogFailure("CVARDOModBusBase::GetConfigurationState - Failed to create ModBus instruction "
                              "interface");
            return FALSE;
        }
        const int count = GetValuesConfigCount();
        // An empty set ends here, before any setting is sent to the server.
        if (count == 0)
            return FALSE;
        com::ThrowIfFailed(server->put_WordSize(CComVariant(static_cast<INT>(wordSize))));
        com::ThrowIfFailed(server->put_ValueCount(CComVariant(static_cast<INT>(count))));
        com::ThrowIfFailed(server->put_Function(CComVariant(static_cast<INT>(function))));
        // Records are looked up from 1 while the server's slots count from 0: INDEX 1 goes to slot
        // 0, and of three records the last goes to slot 2. A gap in the numbering ends the query:
        // records with INDEX 1 and 3 give a count of 2, and the lookup of 2 finds nothing.
        for (int position = 0; position < count; ++position) {
            const CVARDOModBusValueConfig* config = GetValueConfigWithIndex(position + 1);
            if (config == nullptr) {
                CString text;
                text.Format("VARDOModBusBase::GetConfigurationState - Failed to get entry with Index: %i", position + 1);
                vardo::LogFailure(text);
                return FALSE;
            }
            const int type = CVARDOModBusValueList::GetValueTypeFromText(config->GetType());
            // Tested before the cast below, because a negative number stands for an unknown type
            // text and is no member of EN_VALUE_TYPE.
            if (type < 0) {
                vardo::LogFailure("VARDOModBusBase::GetConfigurationState - Invalid value type \"" + config->GetType() +
                                  "\"");
                return FALSE;
            }
            const CComVariant at(static_cast<INT>(position));
            com::ThrowIfFailed(server->put_ValueNameAt(at, CComBSTR(config->GetName().GetString())));
            com::ThrowIfFailed(server->put_ValueDIFAt(at, static_cast<EN_VALUE_TYPE>(type)));
            com::ThrowIfFailed(server->put_ValueFactorAt(
                at, CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(config->GetFactor())))));
        }
        // The one assignment to `state` comes after the last setting, so an earlier exit keeps the
        // caller's value.
        state = CVARDOServerValue::Fetch([&](VARIANT* answer) { return server->get_WordSizeMatchesValueDIFs(answer); },
                                         VT_I4)
                    .lVal;
        return TRUE;
    });
}
