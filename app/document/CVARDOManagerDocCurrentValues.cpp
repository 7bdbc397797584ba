// Single current values of the connected device for display: an entry's value by its ID, the
// relays, network variables, and the text rule by which such values are shown.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOWorkSpace.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <cmath>
#include <cstring>

namespace {

// How a command type's value is written; the switch kinds keep only the first character.
struct ValueFormat {
    const char* type;
    const char* format;
    bool integer;
};
constexpr ValueFormat kValueFormats[] = {
    {"DEF_READ_TEMP", "%.1f", false},
    {"DEF_READ_STATE", "%i", true},
    {"DEF_SWITCH", "%i", true},
    {"DEF_VE24SWITCH", "%i", true},
};
constexpr const char* kDefaultValueFormat = "%.6f";
constexpr int kRelays = 2;

} // namespace

int CVARDOManagerDoc::GetFromConnectedDeviceCurrentValueForEntryWithId(int& id, double& value) {
    if (!IsDeviceConnected()) {
        vardo::LogFailure("CVARDOManagerDoc::GetFromConnectedDeviceCurrentValueForEntryWithId - Invalid connection");
        return 0;
    }
    return vardo::Guarded("CVARDOManagerDoc::GetFromConnectedDeviceCurrentValueForEntryWithId", 0, [&] {
        value = 0.0;
        CComVariant answer;
        com::ThrowIfFailed(LiveConnection().WorkingTableValue(m_variant.FromLong(id), &answer));
        if (answer.vt == VT_BOOL) {
            CString line;
            line.Format("CVARDOManagerDoc::GetFromConnectedDeviceCurrentValueForEntryWithId - Invalid value for entry "
                        "with ID: %i",
                        id);
            zuk::LogLine(zuk::CMonitor::Notice, line);
            return static_cast<int>(static_cast<USHORT>(answer.boolVal));
        }
        if (answer.vt == VT_EMPTY)
            return 0;
        std::memcpy(&value, &answer.dblVal, sizeof value);
        return 1;
    });
}

CString CVARDOManagerDoc::GetValueFormatFromType(CString type, double& value) {
    CString text;
    vardo::Guarded("CVARDOManagerDoc::GetValueFormatFromType", [&] {
        for (const ValueFormat& row : kValueFormats) {
            if (type.CompareNoCase(row.type) != 0)
                continue;
            if (!row.integer) {
                text.Format(row.format, value);
                return;
            }
            text.Format(row.format, static_cast<int>(std::trunc(value)));
            text = text.Left(1);
            return;
        }
        text.Format(kDefaultValueFormat, value);
    });
    return text;
}

BOOL CVARDOManagerDoc::ReadRelayValueAt(int& index, int& state) {
    state = 0;
    if (!m_pConnection) {
        vardo::LogFailure("CVARDOManagerDoc::ReadRelayValueAt - Invalid connection");
        return FALSE;
    }
    return vardo::Guarded("CVARDOManagerDoc::ReadRelayValueAt", FALSE, [&] {
        CComVariant ports[kRelays];
        if (!Answer([&](VARIANT* result) { return m_pConnection->ReadPorts(&ports[0], &ports[1], result); })) {
            vardo::LogFailure("CVARDOManagerDoc::ReadRelayValueAt - Failed to get relay state");
            return FALSE;
        }
        if (index >= 0 && index < kRelays)
            state = ports[index].lVal;
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::ReadNetworkValueAt(int& position, double& value) {
    if (!m_pConnection) {
        vardo::LogFailure("CVARDOManagerDoc::ReadNetworkValueAt - Invalid connection");
        return FALSE;
    }
    // The log names the older member; callers and log readers search for it.
    return vardo::Guarded("CVARDOManagerDoc::ReadNetworkVariableValueAt", FALSE, [&] {
        if (!m_pNetworkVariables)
            com::ThrowIfFailed(m_pConnection->ReadNetworkVariables(&m_pNetworkVariables));
        if (!m_pNetworkVariables) {
            vardo::LogFailure("CVARDOManagerDoc::ReadNetworkValueAt - Failed to get network variables");
            return FALSE;
        }
        CComVariant answer;
        com::ThrowIfFailed(m_pNetworkVariables->get_ValueAt_Pos(m_variant.FromLong(position), &answer));
        if (answer.vt == VT_EMPTY)
            return FALSE;
        std::memcpy(&value, &answer.dblVal, sizeof value);
        return TRUE;
    });
}

CComPtr<INetworkVariables> CVARDOManagerDoc::ReadNetworkVariables() {
    CComPtr<INetworkVariables> variables;
    if (!IsDeviceConnected()) {
        vardo::LogFailure("CVARDOManagerDoc::ReadNetworkVariables - Invalid connection");
        return variables;
    }
    vardo::Guarded("CVARDOManagerDoc::ReadNetworkVariables", [&] {
        com::ThrowIfFailed(LiveConnection().ReadNetworkVariables(&variables));
        if (!variables)
            vardo::LogFailure(
                "CVARDOManagerDoc::ReadNetworkVariables - Failed to read network variables from connected device");
    });
    return variables;
}

BOOL CVARDOManagerDoc::HasDevicesInWorkSpace() {
    return m_pWorkSpace != nullptr && m_pWorkSpace->HasDeviceRouter() ? TRUE : FALSE;
}
