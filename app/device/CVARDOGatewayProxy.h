// The wireless gateway of a connection as the windows see it (CVARDOSessionProxy): asked of the connection, it
// is called on the device session's thread like the connection itself.
#pragma once

#include "app/device/CVARDOSessionProxy.h"

#include <memory>

// Each method packs one gateway call into a lambda and returns what Call makes of it as its own
// HRESULT. The lambda repeats the call on m_inner with the same arguments in the same order, so
// nothing is checked or converted here. The lambdas capture by reference and so read the
// parameters of a method that is still running: Call must be done with them before it returns.
class CVARDOGatewayProxy final : public CVARDOSessionProxy<IWTXgateway> {
public:
    // Takes over the caller's reference to `inner`.
    CVARDOGatewayProxy(std::shared_ptr<CVARDODeviceSession> session, IWTXgateway* inner)
        : CVARDOSessionProxy(std::move(session), inner) {}

    // clang-format off
    STDMETHOD(GetBufferSize)(VARIANT* vBufSize, VARIANT* bResult) override { return Call([&] { return m_inner->GetBufferSize(vBufSize, bResult); }); }
    STDMETHOD(CloseZAV)(VARIANT* vResult) override { return Call([&] { return m_inner->CloseZAV(vResult); }); }
    STDMETHOD(GetBufferData)(BSTR* bstrData, VARIANT Offset, VARIANT BufSize, VARIANT* bResult) override { return Call([&] { return m_inner->GetBufferData(bstrData, Offset, BufSize, bResult); }); }
    // The collection reaches the caller as the inner gateway hands it out. No proxy is put around
    // it here, so later calls on the collection itself do not pass through Call.
    STDMETHOD(ReadDeviceCollection)(IWTXDeviceCol** pDevCol) override { return Call([&] { return m_inner->ReadDeviceCollection(pDevCol); }); }
    STDMETHOD(WriteDeviceCollection)(IWTXDeviceCol* DevCol) override { return Call([&] { return m_inner->WriteDeviceCollection(DevCol); }); }
    STDMETHOD(StartZAVScan)(VARIANT* bSuccess) override { return Call([&] { return m_inner->StartZAVScan(bSuccess); }); }
    // AutoZAVScan and Cycle are both plain VARIANTs, so the compiler would not notice if they were
    // swapped.
    STDMETHOD(SetZAVProps)(VARIANT AutoZAVScan, VARIANT Cycle, VARIANT* bResult) override { return Call([&] { return m_inner->SetZAVProps(AutoZAVScan, Cycle, bResult); }); }
    STDMETHOD(GetZAVProps)(VARIANT* AutoZAVScan, VARIANT* Cycle, VARIANT* bResult) override { return Call([&] { return m_inner->GetZAVProps(AutoZAVScan, Cycle, bResult); }); }
    STDMETHOD(ConvertWorkingTable)(VARIANT* bResult) override { return Call([&] { return m_inner->ConvertWorkingTable(bResult); }); }
    STDMETHOD(GetZAVDataState)(VARIANT* DataState, VARIANT* bResult) override { return Call([&] { return m_inner->GetZAVDataState(DataState, bResult); }); }
    STDMETHOD(UpdateZAVData)(VARIANT* varResult) override { return Call([&] { return m_inner->UpdateZAVData(varResult); }); }
    STDMETHOD(LogTransfer)(BSTR bstrLogFileName) override { return Call([&] { return m_inner->LogTransfer(bstrLogFileName); }); }
    // clang-format on
};
