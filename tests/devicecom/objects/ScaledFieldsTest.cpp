// Record fields that the objects hold as scaled integers and hand out as reals: every stored
// number, handed out, written as text the way the model keeps it, read back from that text and
// put again, lands on the same stored number.
#include "ObjectTestSupport.h"

#include "devicecom/objects/CWorkingTableEntry.h"

#include <functional>

using namespace objects_test;

namespace {

// A scaled field of one object: put a real, get the real it holds.
struct ScaledField {
    // Used only in failure messages, to tell which field lost a number.
    const char* name;
    // Both functions hold a counted reference to their object, so a field stays usable after the
    // pointer it was made from is gone.
    std::function<HRESULT(VARIANT)> put;
    std::function<HRESULT(VARIANT*)> get;
    int highest; // the largest stored number
    // Stored number divided by scale gives the real: 1500 at scale 1000 is 1.5, and 255 at scale
    // 2.55 is 100.
    double scale;
};

template <class Interface>
ScaledField Field(const char* name, CComPtr<Interface> object, HRESULT (STDMETHODCALLTYPE Interface::*put)(VARIANT),
                  HRESULT (STDMETHODCALLTYPE Interface::*get)(VARIANT*), int highest, double scale) {
    // Binds the object and the two member pointers into plain callables, so that fields of
    // unrelated interfaces fit into one array. The captured CComPtr is const in the lambda, hence
    // the call through its raw pointer.
    return {name, [object, put](VARIANT v) { return (object.p->*put)(v); },
            [object, get](VARIANT* v) { return (object.p->*get)(v); }, highest, scale};
}

// The real a field hands out, through its text as the model stores it, as the model sends it.
CComVariant ThroughText(const VARIANT& handedOut) {
    // The text must come from the VARIANT exactly as the getter filled it. Narrowing or widening
    // it first could change the digits and so the number read back.
    CComVariant text(handedOut);
    EXPECT_EQ(text.ChangeType(VT_BSTR), S_OK);
    CComVariant real(text);
    EXPECT_EQ(real.ChangeType(VT_R8), S_OK);
    return real;
}

// Brings whatever real type the getter delivers down to float, so that the comparison with the
// expected float can be exact.
float HandedOut(const ScaledField& field) {
    CComVariant value;
    EXPECT_EQ(field.get(&value), S_OK);
    EXPECT_EQ(value.ChangeType(VT_R4), S_OK);
    return value.fltVal;
}

// Two trips are made per stored number: first the real itself is put, then the text of what the
// field handed out. A setter that cuts off instead of rounding would show up as a number one too
// low.
void ExpectEveryStoredNumberComesBack(const ScaledField& field) {
    int lost = 0;
    for (int stored = 0; stored <= field.highest; ++stored) {
        // The quotient is narrowed to float and then widened again for the put. The setter thus
        // gets the float's error too: 0.001 arrives as the float nearest to it, not as the double.
        const auto exact = static_cast<float>(stored / field.scale);
        ASSERT_EQ(field.put(CComVariant(static_cast<double>(exact))), S_OK) << field.name;
        const float first = HandedOut(field);
        CComVariant held;
        field.get(&held);
        ASSERT_EQ(field.put(ThroughText(held)), S_OK) << field.name;
        const float second = HandedOut(field);
        if (first != exact || second != exact) {
            // All losses are counted but only the first three are reported, since a wrong rounding
            // could otherwise fill the log with thousands of lines.
            if (++lost <= 3)
                ADD_FAILURE() << field.name << ": " << stored << " came back as " << first << " then " << second
                              << " (scale " << field.scale << ")";
        }
    }
    EXPECT_EQ(lost, 0) << field.name;
}

// The threshold belongs to cycle type 3, which an entry takes only with a recent enough firmware
// version. The version therefore has to be set before the cycle type.
CComPtr<IWorkingTableEntry> SaveOnChangeEntry() {
    CComPtr<IWorkingTableEntry> entry = Create<IWorkingTableEntry>(CLSID_WorkingTableEntry);
    CComVariant valid;
    entry->SetType(VIT_READAD, &valid);
    entry->put_FirmwareVersion(I4(2000));
    entry->put_CycleType(CComVariant(static_cast<BYTE>(3)));
    return entry;
}

TEST(ScaledFields, EveryStoredNumberComesBackThroughItsText) {
    const auto pid = Create<INYX_PIDControllerInstruction>(CLSID_NYX_PIDControllerInstruction);
    const ScaledField fields[] = {
        Field("Modbus hysteresis", Create<IModBusInstruction>(CLSID_ModBusInstruction),
              &IModBusInstruction::put_Hysteresis, &IModBusInstruction::get_Hysteresis, 65535, 1000.0),
        Field("Modbus TCP hysteresis", Create<IModbusTCPInstruction>(CLSID_ModbusTCPInstruction),
              &IModbusTCPInstruction::put_Hysteresis, &IModbusTCPInstruction::get_Hysteresis, 65535, 1000.0),
        Field("field-bus hysteresis", Create<IFieldInstruction>(CLSID_FieldInstruction),
              &IFieldInstruction::put_Hysteresis, &IFieldInstruction::get_Hysteresis, 65535, 1000.0),
        Field("change threshold", SaveOnChangeEntry(), &IWorkingTableEntry::put_ValueChange,
              &IWorkingTableEntry::get_ValueChange, 65535, 1000.0),
        Field("h-x critical humidity", Create<IHXInstruction>(CLSID_HXInstruction), &IHXInstruction::put_CriticalHumity,
              &IHXInstruction::get_CriticalHumity, 9999, 100.0),
        Field("PID overrun position", pid, &INYX_PIDControllerInstruction::put_OverRunPos,
              &INYX_PIDControllerInstruction::get_OverRunPos, 65535, 100.0),
        Field("PID set-point change", pid, &INYX_PIDControllerInstruction::put_SetPointChange,
              &INYX_PIDControllerInstruction::get_SetPointChange, 255, 2.55),
    };
    for (const ScaledField& field : fields)
        ExpectEveryStoredNumberComesBack(field);
}

TEST(ScaledFields, WeekTimerTimesComeBackToTheSameTwoSecondStep) {
    auto timer = Create<ITimerInstruction>(CLSID_TimerInstruction);
    timer->SetTimerType(TIMER_WEEK);
    VARIANT result;
    timer->SetTimerCount(I4(1), &result);
    int lost = 0;
    // 43200 steps of two seconds are 86400 seconds, so the last step is the full day, 1.0 as a
    // DATE, and is included on purpose.
    for (int step = 0; step <= 43200; ++step) {
        CComVariant time(2.0 * step / 86400.0, VT_DATE);
        ASSERT_EQ(timer->SetTimerAt(I4(0), time, &result), S_OK);
        const std::string first = ToHex(Streamed(timer));
        CComVariant back;
        timer->GetTimerAt(I4(0), &back);
        timer->SetTimerAt(I4(0), back, &result);
        // The time is the last two bytes of the streamed record, low byte first. Step 10800, which
        // is 06:00, is 0x2A30 and must end the record as 30 2A.
        const std::uint8_t little[] = {static_cast<std::uint8_t>(step & 0xFF), static_cast<std::uint8_t>(step >> 8)};
        const std::string wanted = ToHex(little, 2);
        // A step is lost if the first put stored another number, or if putting back the time
        // handed out changes any byte of the record.
        if (first.substr(first.size() - wanted.size()) != wanted || ToHex(Streamed(timer)) != first)
            ++lost;
    }
    EXPECT_EQ(lost, 0);
}

} // namespace
