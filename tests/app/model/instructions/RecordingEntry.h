// A recording IWorkingTableEntry in front of a real server WorkingTableEntry: every call that
// sets a value is noted with its VARIANT types and values ("put_CycleType(UI1 3)") and passed
// on, so a test sees the order and the types a program entry uses while the server applies its
// own rules. Given a `wrap`, it also notes the instruction calls: the instruction object it hands
// out is then a recorder (made by `wrap`) in front of the entry's own, and storing that recorder
// back stores the object behind it. Reading calls pass straight on.
#pragma once

#include "RecordingObject.h"

#include "devicecom/typelib/VARDOinterface_i.h"

#include <functional>
#include <string>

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

    static CComPtr<IWorkingTableEntry> Create(IWorkingTableEntry* real, RecordingJournal& journal, Wrap wrap = {});

    // "UI1 3", "I4 500", "R4 0.25", "BOOL 1", "DATE", "BSTR Vorlauf".
    static std::string Shown(const VARIANT& value);

    STDMETHOD(put_ID)(VARIANT newVal) override { return Noted("put_ID", newVal, m_real->put_ID(newVal)); }
    STDMETHOD(put_Name)(BSTR newVal) override;
    STDMETHOD(put_Address)(VARIANT newVal) override {
        return Noted("put_Address", newVal, m_real->put_Address(newVal));
    }
    STDMETHOD(put_StartTime)(VARIANT newVal) override {
        return Noted("put_StartTime", newVal, m_real->put_StartTime(newVal));
    }
    STDMETHOD(put_Cycle)(VARIANT newVal) override { return Noted("put_Cycle", newVal, m_real->put_Cycle(newVal)); }
    STDMETHOD(put_MicroCycle)(VARIANT newVal) override {
        return Noted("put_MicroCycle", newVal, m_real->put_MicroCycle(newVal));
    }
    STDMETHOD(SetGraphicsPos)(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) override;
    STDMETHOD(SetUnit)(VARIANT UnitCode, VARIANT* bResult) override;
    STDMETHOD(put_CycleType)(VARIANT newVal) override {
        return Noted("put_CycleType", newVal, m_real->put_CycleType(newVal));
    }
    STDMETHOD(put_AverageViaMicroCycles)(LONG newVal) override {
        return Noted("put_AverageViaMicroCycles", newVal, m_real->put_AverageViaMicroCycles(newVal));
    }
    STDMETHOD(put_Flash)(LONG newVal) override { return Noted("put_Flash", newVal, m_real->put_Flash(newVal)); }
    STDMETHOD(put_Active)(LONG newVal) override { return Noted("put_Active", newVal, m_real->put_Active(newVal)); }
    STDMETHOD(put_Sram)(LONG newVal) override { return Noted("put_Sram", newVal, m_real->put_Sram(newVal)); }
    STDMETHOD(put_MicroCycleMilliSeconds)(LONG newVal) override {
        return Noted("put_MicroCycleMilliSeconds", newVal, m_real->put_MicroCycleMilliSeconds(newVal));
    }
    STDMETHOD(put_ValueChange)(VARIANT newVal) override {
        return Noted("put_ValueChange", newVal, m_real->put_ValueChange(newVal));
    }
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) override {
        return Noted("put_FirmwareVersion", newVal, m_real->put_FirmwareVersion(newVal));
    }
    STDMETHOD(put_HasGroupID)(VARIANT newVal) override {
        return Noted("put_HasGroupID", newVal, m_real->put_HasGroupID(newVal));
    }
    STDMETHOD(put_GroupID)(VARIANT newVal) override {
        return Noted("put_GroupID", newVal, m_real->put_GroupID(newVal));
    }

    STDMETHOD(get_Instruction)(IUnknown** pVal) override;
    STDMETHOD(put_Instruction)(IUnknown* newVal) override;
    STDMETHOD(get_ID)(VARIANT* pVal) override { return m_real->get_ID(pVal); }
    STDMETHOD(get_Type)(WorkingTableType* pVal) override { return m_real->get_Type(pVal); }
    STDMETHOD(get_Property)(VARIANT* pVal) override { return m_real->get_Property(pVal); }
    STDMETHOD(put_Property)(VARIANT newVal) override { return m_real->put_Property(newVal); }
    STDMETHOD(get_Name)(BSTR* pVal) override { return m_real->get_Name(pVal); }
    STDMETHOD(get_Unit)(BSTR* pVal) override { return m_real->get_Unit(pVal); }
    STDMETHOD(get_Address)(VARIANT* pVal) override { return m_real->get_Address(pVal); }
    STDMETHOD(get_StartTime)(VARIANT* pVal) override { return m_real->get_StartTime(pVal); }
    STDMETHOD(get_Cycle)(VARIANT* pVal) override { return m_real->get_Cycle(pVal); }
    STDMETHOD(get_MicroCycle)(VARIANT* pVal) override { return m_real->get_MicroCycle(pVal); }
    STDMETHOD(get_Value)(VARIANT* pVal) override { return m_real->get_Value(pVal); }
    STDMETHOD(GetGraphicsPos)(VARIANT* X, VARIANT* Y, VARIANT* Z, VARIANT* LCD) override {
        return m_real->GetGraphicsPos(X, Y, Z, LCD);
    }
    STDMETHOD(GetUnit)(VARIANT* UnitCode, BSTR* Unit) override { return m_real->GetUnit(UnitCode, Unit); }
    STDMETHOD(get_CycleType)(VARIANT* pVal) override { return m_real->get_CycleType(pVal); }
    STDMETHOD(get_AverageViaMicroCycles)(LONG* pVal) override { return m_real->get_AverageViaMicroCycles(pVal); }
    STDMETHOD(get_PerformanceCounterReading)(LONG* pVal) override {
        return m_real->get_PerformanceCounterReading(pVal);
    }
    STDMETHOD(put_PerformanceCounterReading)(LONG newVal) override {
        return m_real->put_PerformanceCounterReading(newVal);
    }
    STDMETHOD(get_Display)(LONG* pVal) override { return m_real->get_Display(pVal); }
    STDMETHOD(put_Display)(LONG newVal) override { return m_real->put_Display(newVal); }
    STDMETHOD(get_Flash)(LONG* pVal) override { return m_real->get_Flash(pVal); }
    STDMETHOD(get_Active)(LONG* pVal) override { return m_real->get_Active(pVal); }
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
    STDMETHOD(get_ValueChange)(VARIANT* pVal) override { return m_real->get_ValueChange(pVal); }
    STDMETHOD(get_HasGroupID)(VARIANT* pVal) override { return m_real->get_HasGroupID(pVal); }
    STDMETHOD(get_GroupID)(VARIANT* pVal) override { return m_real->get_GroupID(pVal); }
    STDMETHOD(get_Sram)(LONG* pVal) override { return m_real->get_Sram(pVal); }

private:
    HRESULT Noted(const char* call, const VARIANT& value, HRESULT result) {
        NoteTyped(call, {Shown(value)});
        return result;
    }
    HRESULT Noted(const char* call, LONG value, HRESULT result) {
        NoteTyped(call, {"LONG " + std::to_string(value)});
        return result;
    }

    Wrap m_wrap;
    CComPtr<IUnknown> m_handedOut;
    CComPtr<IUnknown> m_behind;
};
