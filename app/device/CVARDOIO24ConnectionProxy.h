// The VE24 module of a connection as the windows see it (CVARDOSessionProxy): asked of the connection, it
// is called on the device session's thread like the connection itself.
#pragma once

#include "app/device/CVARDOSessionProxy.h"

#include <memory>

// Each method forwards one module call: a lambda repeats it on m_inner and Call's result becomes
// the method's HRESULT. Arguments go through as they came, with no check of channels, values or
// array contents. The lambdas capture by reference, so Call has to finish with them before it
// returns, while the parameters and the caller's out pointers still exist.
class CVARDOIO24ConnectionProxy final : public CVARDOSessionProxy<IIO24Connection> {
public:
    // Takes over the caller's reference to `inner`.
    CVARDOIO24ConnectionProxy(std::shared_ptr<CVARDODeviceSession> session, IIO24Connection* inner)
        : CVARDOSessionProxy(std::move(session), inner) {}

    // clang-format off
    STDMETHOD(ReadVE24Counters)(IIO24CounterInstruction* VE24Instruction, IIO24CounterDataCollection** pVE24CounterCollection) override { return Call([&] { return m_inner->ReadVE24Counters(VE24Instruction, pVE24CounterCollection); }); }
    STDMETHOD(SetVE24Counter)(VARIANT channel, VARIANT Value, VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24Counter(channel, Value, bResult); }); }
    STDMETHOD(SetVE24CounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24CounterFactors(dblArrayFactors, saUnits, bResult); }); }
    // This has the same parameter types as SetVE24CounterFactors, so a mix-up of the two would
    // still compile.
    STDMETHOD(ReadVE24CounterFactors)(VARIANT* dblArrayFactors, VARIANT* saUnits, VARIANT* bResult) override { return Call([&] { return m_inner->ReadVE24CounterFactors(dblArrayFactors, saUnits, bResult); }); }
    STDMETHOD(SetVE24CountersToZero)(VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24CountersToZero(bResult); }); }
    // Four VARIANTs in a row have the same type, so their order here must be kept by hand; a
    // swapped channel and Value would compile.
    STDMETHOD(SetVE24Voltage)(VARIANT VoltageCurrent, VARIANT channel, VARIANT Value, VARIANT DontUseCalib, VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24Voltage(VoltageCurrent, channel, Value, DontUseCalib, bResult); }); }
    STDMETHOD(SetVE24DACalibration)(VARIANT* saCalls, VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24DACalibration(saCalls, bResult); }); }
    // There is no bResult here, so the HRESULT is the one separate sign of failure. The spelling
    // must match the interface's, or override would not compile.
    STDMETHOD(GetVE24DACallibration)(VARIANT* saCalls) override { return Call([&] { return m_inner->GetVE24DACallibration(saCalls); }); }
    STDMETHOD(SetVE24Relay)(VARIANT channel, VARIANT Value, VARIANT* bResult) override { return Call([&] { return m_inner->SetVE24Relay(channel, Value, bResult); }); }
    STDMETHOD(get_VE24FirmwareRevision)(BSTR* pVal) override { return Call([&] { return m_inner->get_VE24FirmwareRevision(pVal); }); }
    // The progress control is passed on without a proxy, so a call made on it from within the
    // transfer runs on the thread that executes the lambda.
    STDMETHOD(SendVE24Firmware)(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl, VARIANT* bResult) override { return Call([&] { return m_inner->SendVE24Firmware(PathToFirmware, pZukProgressCtrl, bResult); }); }
    STDMETHOD(ReadVE24States)(VARIANT* saStates, VARIANT* bResult) override { return Call([&] { return m_inner->ReadVE24States(saStates, bResult); }); }
    STDMETHOD(ReadVE24StatesAsInt)(VARIANT* vStates) override { return Call([&] { return m_inner->ReadVE24StatesAsInt(vStates); }); }
    // clang-format on
};
