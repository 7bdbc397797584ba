#include "app/model/instructions/CVARDOIO24StateInstruction.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"

CVARDOIO24StateInstruction::CVARDOIO24StateInstruction() {
    Initialize();
}

bool CVARDOIO24StateInstruction::Initialize() {
    return vardo::Guarded("CVARDOIO24StateInstruction::Initialize", false, [&] {
        for (int position = 0; position < m_states.kCount; ++position) {
            auto* state = new CVARDOIO24State;
            state->SetIndex(vardo::DecimalText(position));
            state->SetName("S_" + vardo::DecimalText(position));
            state->SetFlash(1);
            state->SetUnit("I/O");
            m_states.Put(state->GetIndex(), state);
        }
        return true;
    });
}

bool CVARDOIO24StateInstruction::RemoveAllStates() {
    m_states.RemoveAll();
    return true;
}

CVARDOIO24State* CVARDOIO24StateInstruction::GetStateAt(int position) const {
    if (position < 0 || position >= m_states.kCount) {
        vardo::LogFailure("CVARDOIO24StateInstruction::GetStateAt - Invalid position");
        return nullptr;
    }
    return m_states.At(position);
}

bool CVARDOIO24StateInstruction::getStatesValue(zuk::CIntArray& values) const {
    return vardo::Guarded("CVARDOIO24StateInstruction::getStatesValue", false, [&] {
        return m_states.Get(values, [](const CVARDOIO24State& state) { return state.GetValue(); });
    });
}

void CVARDOIO24StateInstruction::setStatesValue(const zuk::CIntArray& values) {
    m_states.Set(
        values, [](CVARDOIO24State& state, int value) { state.SetValue(value); },
        "CVARDOIO24StateInstruction::setStatesValue");
}

bool CVARDOIO24StateInstruction::getStatesActive(zuk::CIntArray& active) const {
    return vardo::Guarded("CVARDOIO24StateInstruction::getStatesActive", false, [&] {
        return m_states.Get(active, [](const CVARDOIO24State& state) { return state.IsFlash() ? 1 : 0; });
    });
}

void CVARDOIO24StateInstruction::setStatesActive(const zuk::CIntArray& active) {
    m_states.Set(
        active, [](CVARDOIO24State& state, int on) { state.SetFlash(on); },
        "CVARDOIO24StateInstruction::setStatesActive");
}

bool CVARDOIO24StateInstruction::getStatesUnit(CStringArray& units) const {
    return vardo::Guarded("CVARDOIO24StateInstruction::getStatesUnit", false, [&] {
        return m_states.Get(units, [](const CVARDOIO24State& state) { return state.GetUnit(); });
    });
}

void CVARDOIO24StateInstruction::setStatesUnit(const CStringArray& units) {
    m_states.Set(
        units, [](CVARDOIO24State& state, const CString& unit) { state.SetUnit(unit); },
        "CVARDOIO24StateInstruction::setStatesUnit");
}

bool CVARDOIO24StateInstruction::getStatesName(CStringArray& names) const {
    return vardo::Guarded("CVARDOIO24StateInstruction::getStatesName", false, [&] {
        return m_states.Get(names, [](const CVARDOIO24State& state) { return state.GetName(); });
    });
}

void CVARDOIO24StateInstruction::setStatesName(const CStringArray& names) {
    m_states.Set(
        names, [](CVARDOIO24State& state, const CString& name) { state.SetName(name); },
        "CVARDOIO24StateInstruction::setStatesName");
}

CString CVARDOIO24StateInstruction::getStatesNameAsCString() const {
    return vardo::Guarded("CVARDOIO24StateInstruction::getStatesNameAsCString", CString(),
                          [&] { return m_states.NamesText(); });
}

bool CVARDOIO24StateInstruction::SetActiveStatesProperties(const CStringArray& names, const zuk::CIntArray& active,
                                                           const CStringArray& units) {
    return vardo::Guarded("CVARDOIO24StateInstruction::SetActiveStatesProperties", false, [&] {
        return m_states.SetProperties(names, active, units, "CVARDOIO24StateInstruction::SetActiveStatesProperties");
    });
}

CVARDOInstruction* CVARDOIO24StateInstruction::Clone() const {
    auto* clone = new CVARDOIO24StateInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOIO24StateInstruction::CopyFrom(const CVARDOIO24StateInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    vardo::Guarded("CVARDOIO24StateInstruction::Copy", false, [&] {
        m_states.RemoveAll();
        other.m_states.ForEach([&](const CString& key, const CVARDOIO24State& source) {
            auto* state = new CVARDOIO24State;
            state->SetIndex(source.GetIndex());
            state->SetName(source.GetName());
            state->SetFlash(source.IsFlash() ? 1 : 0);
            state->SetUnit(source.GetUnit());
            m_states.Put(key, state);
        });
        return true;
    });
}

bool CVARDOIO24StateInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IIO24StateInstruction>(
               entry, "CVARDOIO24StateInstruction::WriteToWorkTable - Failed to get VE24 State Instruction interface",
               [](IIO24StateInstruction*) { return true; }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOIO24StateInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24StateInstruction::startElement", zuk::gSwallowTagSet, [&] {
        return getString(event) == kRecordTag ? m_states.ReadSettings(event) : zuk::gSwallowTagSet;
    });
}

bool CVARDOIO24StateInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOIO24StateInstruction::streamElement", false,
                          [&] { return m_states.Write(stream, kRecordTag, depth + 1); });
}
