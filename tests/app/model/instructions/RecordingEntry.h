// A recording IWorkingTableEntry in front of a server WorkingTableEntry. The instruction object
// it hands out is a recorder (made by `wrap`) in front of the entry's own, and storing that
// recorder back stores the object behind it; everything else passes straight on.
#pragma once

#include "RecordingObject.h"

#include "devicecom/typelib/VARDOinterface_i.h"

#include <functional>

class RecordingEntry : public RecordingObject<IWorkingTableEntry> {
public:
    using Wrap = std::function<CComPtr<IUnknown>(IUnknown* real, RecordingJournal& journal)>;

    // A recorder of `Recorder`'s class for the entry's instruction object.
    template <class Recorder, class Interface> static Wrap WrapWith() {
        return [](IUnknown* real, RecordingJournal& journal) {
            CComQIPtr<Interface> typed(real);
            CComPtr<IUnknown> wrapped;
            if (typed)
                wrapped = CComQIPtr<IUnknown>(RecordingObject<Interface>::template Create<Recorder>(typed, journal));
            return wrapped;
        };
    }

    static CComPtr<IWorkingTableEntry> Create(IWorkingTableEntry* real, RecordingJournal& journal, Wrap wrap);

    STDMETHOD(get_Instruction)(IUnknown** pVal) override;
    STDMETHOD(put_Instruction)(IUnknown* newVal) override;
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) override;

    STDMETHOD(get_ID)(VARIANT* pVal) override { return m_real->get_ID(pVal); }
    STDMETHOD(put_ID)(VARIANT newVal) override { return m_real->put_ID(newVal); }
    STDMETHOD(get_Type)(WorkingTableType* pVal) override { return m_real->get_Type(pVal); }
    STDMETHOD(get_Property)(VARIANT* pVal) override { return m_real->get_Property(pVal); }
    STDMETHOD(put_Property)(VARIANT newVal) override { return m_real->put_Property(newVal); }
    STDMETHOD(get_Name)(BSTR* pVal) override { return m_real->get_Name(pVal); }
    STDMETHOD(put_Name)(BSTR newVal) override { return m_real->put_Name(newVal); }
    STDMETHOD(get_Unit)(BSTR* pVal) override { return m_real->get_Unit(pVal); }
    STDMETHOD(get_Address)(VARIANT* pVal) override { return m_real->get_Address(pVal); }
    STDMETHOD(put_Address)(VARIANT newVal) override { return m_real->put_Address(newVal); }
    STDMETHOD(get_StartTime)(VARIANT* pVal) override { return m_real->get_StartTime(pVal); }
    STDMETHOD(put_StartTime)(VARIANT newVal) override { return m_real->put_StartTime(newVal); }
    STDMETHOD(get_Cycle)(VARIANT* pVal) override { return m_real->get_Cycle(pVal); }
    STDMETHOD(put_Cycle)(VARIANT newVal) override { return m_real->put_Cycle(newVal); }
    STDMETHOD(get_MicroCycle)(VARIANT* pVal) override { return m_real->get_MicroCycle(pVal); }
    STDMETHOD(put_MicroCycle)(VARIANT newVal) override { return m_real->put_MicroCycle(newVal); }
    STDMETHOD(get_Value)(VARIANT* pVal) override { return m_real->get_Value(pVal); }
    STDMETHOD(SetGraphicsPos)(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) override {
        return m_real->SetGraphicsPos(X, Y, Z, LCD);
    }
    STDMETHOD(GetGraphicsPos)(VARIANT* X, VARIANT* Y, VARIANT* Z, VARIANT* LCD) override {
        return m_real->GetGraphicsPos(X, Y, Z, LCD);
    }
    STDMETHOD(SetUnit)(VARIANT UnitCode, VARIANT* bResult) override { return m_real->SetUnit(UnitCode, bResult); }
    STDMETHOD(GetUnit)(VARIANT* UnitCode, BSTR* Unit) override { return m_real->GetUnit(UnitCode, Unit); }
    STDMETHOD(get_CycleType)(VARIANT* pVal) override { return m_real->get_CycleType(pVal); }
    STDMETHOD(put_CycleType)(VARIANT newVal) override { return m_real->put_CycleType(newVal); }
    STDMETHOD(get_AverageViaMicroCycles)(LONG* pVal) override { return m_real->get_AverageViaMicroCycles(pVal); }
    STDMETHOD(put_AverageViaMicroCycles)(LONG newVal) override { return m_real->put_AverageViaMicroCycles(newVal); }
    STDMETHOD(get_PerformanceCounterReading)(LONG* pVal) override {
        return m_real->get_PerformanceCounterReading(pVal);
    }
    STDMETHOD(put_PerformanceCounterReading)(LONG newVal) override {
        return m_real->put_PerformanceCounterReading(newVal);
    }
    STDMETHOD(get_Display)(LONG* pVal) override { return m_real->get_Display(pVal); }
    STDMETHOD(put_Display)(LONG newVal) override { return m_real->put_Display(newVal); }
    STDMETHOD(get_Flash)(LONG* pVal) override { return m_real->get_Flash(pVal); }
    STDMETHOD(put_Flash)(LONG newVal) override { return m_real->put_Flash(newVal); }
    STDMETHOD(get_Active)(LONG* pVal) override { return m_real->get_Active(pVal); }
    STDMETHOD(put_Active)(LONG newVal) override { return m_real->put_Active(newVal); }
    STDMETHOD(SetType)(WorkingTableType newType, VARIANT* bResult) override {
        return m_real->SetType(newType, bResult);
    }
    STDMETHOD(GetAllPossibleMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override {
        return m_real->GetAllPossibleMBusUnits(saUnits, saUnitCodes);
    }
    STDMETHOD(GetAllPossibleVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) override {
        return m_real->GetAllPossibleVardoUnits(saUnits, saUnitCodes);
    }
    STDMETHOD(get_MicroCycleCount)(VARIANT* pVal) override { return m_real->get_MicroCycleCount(pVal); }
    STDMETHOD(get_MicroCycleMilliSeconds)(LONG* pVal) override { return m_real->get_MicroCycleMilliSeconds(pVal); }
    STDMETHOD(put_MicroCycleMilliSeconds)(LONG newVal) override { return m_real->put_MicroCycleMilliSeconds(newVal); }
    STDMETHOD(get_ValueChange)(VARIANT* pVal) override { return m_real->get_ValueChange(pVal); }
    STDMETHOD(put_ValueChange)(VARIANT newVal) override { return m_real->put_ValueChange(newVal); }
    STDMETHOD(get_HasGroupID)(VARIANT* pVal) override { return m_real->get_HasGroupID(pVal); }
    STDMETHOD(put_HasGroupID)(VARIANT newVal) override { return m_real->put_HasGroupID(newVal); }
    STDMETHOD(get_GroupID)(VARIANT* pVal) override { return m_real->get_GroupID(pVal); }
    STDMETHOD(put_GroupID)(VARIANT newVal) override { return m_real->put_GroupID(newVal); }
    STDMETHOD(get_Sram)(LONG* pVal) override { return m_real->get_Sram(pVal); }
    STDMETHOD(put_Sram)(LONG newVal) override { return m_real->put_Sram(newVal); }

private:
    Wrap m_wrap;
    CComPtr<IUnknown> m_handedOut;
    CComPtr<IUnknown> m_behind;
};
