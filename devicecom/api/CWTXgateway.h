// The ZAV radio gateway part of the extended connection: requests to the gateway in its own
// frame, the device's table of radio devices in 512-byte blocks, and the device-side radio
// functions. It talks through the inner connection's link; it owns neither. It exists only
// inside an extended connection.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/api/CWTX16Utils.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/DString.h"

#include <fstream>

class CVardoConnection;

class CWTXgateway : public IDispatchImpl<IWTXgateway, &IID_IWTXgateway, &LIBID_VARDOINTERFACELib>,
                    public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(CWTXgateway)
    COM_INTERFACE_ENTRY(IWTXgateway)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    STDMETHOD(GetBufferSize)(VARIANT* vBufSize, VARIANT* bResult) override;
    STDMETHOD(CloseZAV)(VARIANT* vResult) override;
    STDMETHOD(GetBufferData)(BSTR* bstrData, VARIANT Offset, VARIANT BufSize, VARIANT* bResult) override;
    STDMETHOD(ReadDeviceCollection)(IWTXDeviceCol** pDevCol) override;
    // S_FALSE when the device refused a block or the activation.
    STDMETHOD(WriteDeviceCollection)(IWTXDeviceCol* DevCol) override;
    STDMETHOD(StartZAVScan)(VARIANT* bSuccess) override;
    STDMETHOD(SetZAVProps)(VARIANT AutoZAVScan, VARIANT Cycle, VARIANT* bResult) override;
    STDMETHOD(GetZAVProps)(VARIANT* AutoZAVScan, VARIANT* Cycle, VARIANT* bResult) override;
    STDMETHOD(ConvertWorkingTable)(VARIANT* bResult) override;
    STDMETHOD(GetZAVDataState)(VARIANT* DataState, VARIANT* bResult) override;
    STDMETHOD(UpdateZAVData)(VARIANT* varResult) override;
    STDMETHOD(LogTransfer)(BSTR bstrLogFileName) override;

private:
    bool HasLink(const char* member, const char* text) const;
    // One exchange with the address values 0, 0 and 0; the reply code. replied: whether a
    // reply arrived.
    SHORT Command(SHORT code, zuk::DString& payload, int timeout, bool* replied = nullptr);
    // Sends payload to the gateway in its frame; the reply code, the decoded payload in payload.
    SHORT GatewayCommand(SHORT code, zuk::DString& payload, WORD address, int timeout);
    // A device-side function whose reply code is the result.
    HRESULT ReplyCodeCommand(SHORT code, VARIANT* result, const VARIANT& withoutLink);
    // The data-state values in parts; false with the last reply code when the device failed.
    bool ReadDataStateInParts(zuk::DString& values, SHORT& lastCode);
    void Trace(const char* text);
    void TraceHex(const zuk::DString& bytes);

    CWTX16Utils m_utils;
    CVardoConnection* m_pConnection = nullptr;
    std::ofstream m_trace;
};
