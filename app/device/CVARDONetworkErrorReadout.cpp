// The connected device's network variables and its error and alarm behaviour read into the
// model. The variables are named after the program entries that produce them, so they are read
// after the programs.
#include "app/device/CVARDONetworkErrorReadout.h"
#include "app/core/CVARDOVariant.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOCalibrationReadout.h"
#include "app/device/CVARDOErrorStateExchange.h"
#include "app/device/CVARDOIdNames.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOErrorState.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <memory>

namespace {

// The server takes the error-message behaviour block from this firmware on.
constexpr int kFirmwareErrorBehaviour = 2407;

CComVariant VariableAt(INetworkVariables& variables, HRESULT (INetworkVariables::*getter)(VARIANT, VARIANT*),
                       const VARIANT& position) {
    CComVariant value;
    com::ThrowIfFailed((variables.*getter)(position, &value));
    return value;
}

} // namespace

BOOL CVARDONetworkErrorReadout::GetFromConnectedDeviceNetworkVariables() {
    constexpr const char* kStep = "GetFromConnectedDeviceNetworkVariables";
    IVARDOUnitDocument* document = m_host.UnitDocument();
    if (document == nullptr || !m_host.IsDeviceConnected())
        return ReadoutFailure(kStep, "Invalid connection");
    return vardo::Guarded("CVARDOManagerView::GetFromConnectedDeviceNetworkVariables", FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return FALSE;
        CVARDOCalibrationReadout(m_host).GetFromConnectedDeviceAllCLBusObisKz();
        CComPtr<INetworkVariables> variables = document->ReadNetworkVariables();
        if (!variables)
            return ReadoutFailure(kStep, "Failed to read network variable");
        CVARDONetworkVariableCollection* collection = m_unit.m_device->GetNetworkVariableCollection();
        if (collection == nullptr)
            return ReadoutFailure(kStep, "Failed to get network variable collection from device");
        collection->RemoveAllVariables();
        CComVariant count;
        com::ThrowIfFailed(variables->get_VarCount(&count));
        com::ThrowIfFailed(count.ChangeType(VT_I4));
        for (long index = 0; index < count.lVal; ++index) {
            CComVariant position(static_cast<int>(index));
            CComVariant id = VariableAt(*variables, &INetworkVariables::get_IDAt_Pos, position);
            CComVariant state = VariableAt(*variables, &INetworkVariables::get_StateAt_Pos, position);
            CComVariant time = VariableAt(*variables, &INetworkVariables::get_CollectionTimeAt_Pos, position);
            CComVariant value = VariableAt(*variables, &INetworkVariables::get_ValueAt_Pos, position);
            CComVariant unitCode = VariableAt(*variables, &INetworkVariables::get_UnitAt_Pos, position);
            com::ThrowIfFailed(id.ChangeType(VT_I4));
            com::ThrowIfFailed(state.ChangeType(VT_I4));
            com::ThrowIfFailed(time.ChangeType(VT_DATE));
            com::ThrowIfFailed(value.ChangeType(VT_R8));
            CComBSTR unit;
            com::ThrowIfFailed(connection->GetUnit(CVARDOVariant().FromUnitCode(unitCode), &unit));
            const CString idText = vardo::DecimalText(static_cast<int>(id.lVal));
            CString parentId, parentName, name;
            CVARDOIdNames(m_host).GetParentNameAndIdAndNameForNetworkVariableWithId(idText, parentName, parentId, name);
            const CString indexText = vardo::DecimalText(static_cast<int>(index + 1));
            auto variable = std::make_unique<CVARDONetworkVariable>();
            variable->SetId(idText);
            variable->SetUnit(CString(unit.m_str));
            variable->SetState(state.lVal == 1);
            variable->SetIndex(indexText);
            variable->SetName(name);
            variable->SetParentId(parentId);
            variable->SetParentName(parentName);
            variable->SetValue(value.dblVal);
            variable->SetStartDateTime(zuk::CDateTime(time.date));
            if (!collection->AddVariable(variable.get()))
                return ReadoutFailure(kStep, "Failed to add network variable");
            variable.release();
        }
        return TRUE;
    });
}

BOOL CVARDONetworkErrorReadout::GetFromConnectedDeviceErrorState() {
    constexpr const char* kStep = "GetFromConnectedDeviceErrorState";
    return ReadRecord({kStep, true, "Invalid connection"}, &CVARDOConfigurationCollection::GetErrorState,
                      "Invalid error state", [&](IVardoConnection& connection, CVARDOErrorState& state) -> BOOL {
                          CVARDOErrorStateExchange exchange(connection);
                          CVARDOErrorStateExchange::Outputs outputs;
                          if (m_unit.m_nFirmwareVersion < kFirmwareErrorBehaviour) {
                              if (!exchange.ReadOutputs(outputs))
                                  return ReadoutFailure(kStep, "Failed to get error state");
                          } else {
                              CComPtr<INYXErrorMessageBehaviour> behaviour = exchange.ReadBehaviour();
                              if (!behaviour)
                                  return ReadoutFailure(kStep, "retrieving error behaviour failed");
                              outputs = CVARDOErrorStateExchange::OutputsOf(*behaviour);
                              CVARDOErrorStateExchange::StoreBehaviourGroups(*behaviour, state);
                          }
                          CVARDOErrorStateExchange::StoreOutputs(outputs, state);
                          return TRUE;
                      });
}
