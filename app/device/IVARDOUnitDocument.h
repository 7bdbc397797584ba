// What a read-out of the connected unit asks of the workspace document that holds the link: the
// workspace, the server's root and connection, the end of a link that failed, the unit's feature letters, and
// the records the document itself exchanges with the unit. The document implements it, so that
// the read-outs need no window and no document class.
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

class CVARDOADConverter;
class CVARDOCounter;
class CVARDOTempSensor;
class CVARDOWorkSpace;
class NYXConstantsConfigCollection;

class IVARDOUnitDocument {
public:
    // The workspace the units belong to; null without one.
    virtual CVARDOWorkSpace* GetWorkSpace() const = 0;
    // New references; empty when there is none.
    virtual CComPtr<IVardo> getVardo() = 0;
    virtual CComPtr<IVardoConnection> GetConnection() = 0;
    // The link ends after a failed exchange, and the user is told its time ran out.
    virtual BOOL DisconnectFromDevice() = 0;
    virtual void ConnectionTimeOut() = 0;
    // The connected unit's feature letters, cached until the next connect or disconnect.
    virtual CString& GetConnectedDeviceFeatureText() = 0;
    // The state of input `channel` as the unit has it.
    virtual BOOL GetStateValueForConnectedDevice(int& channel, int& state) = 0;
    // The unit's global values exchanged with `constants`: read into it, or sent when `sending`.
    virtual BOOL SetConnectedDeviceConstantsSettings(NYXConstantsConfigCollection* constants, bool sending) = 0;
    virtual CComPtr<INetworkVariables> ReadNetworkVariables() = 0;
    // The input records sent to the unit.
    virtual BOOL SetADConverterSettingsForConnectedDevice(CVARDOADConverter* converter) = 0;
    virtual BOOL SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor* sensor) = 0;
    virtual BOOL SetCounterSettingsForConnectedDevice(CVARDOCounter* counter, BOOL sendReadings,
                                                      BOOL askForRestart) = 0;

protected:
    ~IVARDOUnitDocument() = default;
};
