// The VE24 input/output module part of the extended connection: counters, factors, inputs,
// relays, analog outputs and the module firmware. It talks through the inner connection's link
// with that connection's address values; it owns neither.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/ExtendedDString.h"

class CVardoConnection;

class NYXIO24Connection : public IDispatchImpl<IIO24Connection, &IID_IIO24Connection, &LIBID_VARDOINTERFACELib>,
                          public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(NYXIO24Connection)
    COM_INTERFACE_ENTRY(IIO24Connection)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    STDMETHOD(ReadVE24Counters)
    (IIO24CounterInstruction* VE24Instruction, IIO24CounterDataCollection** pVE24CounterCollection) override;
    STDMETHOD(SetVE24Counter)(VARIANT channel, VARIANT Counter, VARIANT* bResult) override;
    STDMETHOD(SetVE24CounterFactors)(VARIANT* saFactors, VARIANT* saUnits, VARIANT* bResult) override;
    STDMETHOD(ReadVE24CounterFactors)(VARIANT* saFactors, VARIANT* saUnits, VARIANT* bResult) override;
    STDMETHOD(SetVE24CountersToZero)(VARIANT* bResult) override;
    STDMETHOD(SetVE24Voltage)
    (VARIANT VoltageCurrent, VARIANT channel, VARIANT Value, VARIANT DontUseCalib, VARIANT* bResult) override;
    STDMETHOD(SetVE24DACalibration)(VARIANT* saCalls, VARIANT* bResult) override;
    STDMETHOD(GetVE24DACallibration)(VARIANT* saCalls) override;
    STDMETHOD(SetVE24Relay)(VARIANT channel, VARIANT Value, VARIANT* bResult) override;
    STDMETHOD(get_VE24FirmwareRevision)(BSTR* pVal) override;
    STDMETHOD(SendVE24Firmware)(BSTR FileName, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) override;
    STDMETHOD(ReadVE24States)(VARIANT* saStates, VARIANT* bResult) override;
    STDMETHOD(ReadVE24StatesAsInt)(VARIANT* vStates) override;

private:
    bool HasLink(const char* member) const;
    // One exchange of m_payload with the inner connection's address values; the reply code.
    SHORT Command(SHORT code, int timeout);
    // A command whose only outcome is its reply code: bResult 1 when it is 1.
    HRESULT SimpleCommand(const char* member, SHORT code, VARIANT* bResult);
    bool UploadVE24Firmware(BSTR fileName, IZukProgressCtrl* progress);
    // The package loop of the upload; false (logged, progress shown) when a package fails.
    bool SendPackages(const zuk::DString& image, IZukProgressCtrl* progress);

    CVardoConnection* m_pConnection = nullptr;
    zuk::ExtendedDString m_payload;
};
