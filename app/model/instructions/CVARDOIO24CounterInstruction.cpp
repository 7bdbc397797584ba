/*
 * Manages a module's 24 counter records and sends their flash flags, units and names to the server
 * in one call. The records live in m_counters, and the plural getters and setters move one
 * property of them at a time through an array indexed by position. CopyFrom is built on these
 * arrays, and so is SendCounters, which first has NamesFitTheServer check the names. Files take
 * the other path, with one kRecordTag element for each record.
 */
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "zukcommon/DString.h"

CVARDOIO24CounterInstruction::CVARDOIO24CounterInstruction() {
    Initialize();
}

bool CVARDOIO24CounterInstruction::Initialize() {
    return vardo::Guarded("CVARDOIO24CounterInstruction::Initialize", false, [&] {
        // Position 5, for example, gets index "5" and name "Z_5". The index has to be set before
        // Put, which takes it as the key of the record.
        for (int position = 0; position < m_counters.kCount; ++position) {
            auto* counter = new CVARDOIO24Counter;
            counter->SetIndex(vardo::DecimalText(position));
            counter->SetName("Z_" + vardo::DecimalText(position));
            counter->SetFlash(1);
            counter->SetUnit("kWh");
            m_counters.Put(counter->GetIndex(), counter);
        }
        return true;
    });
}

bool CVARDOIO24CounterInstruction::RemoveAllCounters() {
    m_counters.RemoveAll();
    return true;
}

CVARDOIO24Counter* CVARDOIO24CounterInstruction::GetCounterAt(int position) const {
    // Valid positions run from 0 to kCount - 1, so 23 is the last one and 24 is refused.
    if (position < 0 || position >= m_counters.kCount) {
        vardo::LogFailure("CVARDOIO24CounterInstruction::GetCounterAt - Invalid position");
        return nullptr;
    }
    return m_counters.At(position);
}

bool CVARDOIO24CounterInstruction::getCountersActive(zuk::CIntArray& active) const {
    // Gives 1 or 0 for each flag, the form that SetFlash takes back, so the array can go straight
    // into setCountersActive.
    return m_counters.Get(active, [](const CVARDOIO24Counter& counter) { return counter.IsFlash() ? 1 : 0; });
}

void CVARDOIO24CounterInstruction::setCountersActive(const zuk::CIntArray& active) {
    m_counters.Set(
        active, [](CVARDOIO24Counter& counter, int on) { counter.SetFlash(on); },
        "CVARDOIO24CounterInstruction::setCountersActive");
}

bool CVARDOIO24CounterInstruction::getCountersUnit(CStringArray& units) const {
    return m_counters.Get(units, [](const CVARDOIO24Counter& counter) { return counter.GetUnit(); });
}

void CVARDOIO24CounterInstruction::setCountersUnit(const CStringArray& units) {
    m_counters.Set(
        units, [](CVARDOIO24Counter& counter, const CString& unit) { counter.SetUnit(unit); },
        "CVARDOIO24CounterInstruction::setCountersUnit");
}

bool CVARDOIO24CounterInstruction::getCountersName(CStringArray& names) const {
    return m_counters.Get(names, [](const CVARDOIO24Counter& counter) { return counter.GetName(); });
}

void CVARDOIO24CounterInstruction::setCountersName(const CStringArray& names) {
    m_counters.Set(
        names, [](CVARDOIO24Counter& counter, const CString& name) { counter.SetName(name); },
        "CVARDOIO24CounterInstruction::setCountersName");
}

CString CVARDOIO24CounterInstruction::getCountersNameAsCString() const {
    return vardo::Guarded("CVARDOIO24CounterInstruction::getCountersNameAsCString", CString(),
                          [&] { return m_counters.NamesText(); });
}

bool CVARDOIO24CounterInstruction::SetActiveCountersProperties(const CStringArray& names, const zuk::CIntArray& active,
                                                               const CStringArray& units) {
    return vardo::Guarded("CVARDOIO24CounterInstruction::SetActiveCountersProperties", false, [&] {
        return m_counters.SetProperties(names, active, units,
                                        "CVARDOIO24CounterInstruction::SetActiveCountersProperties");
    });
}

CVARDOInstruction* CVARDOIO24CounterInstruction::Clone() const {
    auto* clone = new CVARDOIO24CounterInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOIO24CounterInstruction::CopyFrom(const CVARDOIO24CounterInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    // Goes through arrays of values rather than the records, so the two instructions never share a
    // record and this one's records keep their own ids, readings and factors.
    CStringArray names, units;
    zuk::CIntArray active;
    other.getCountersName(names);
    other.getCountersActive(active);
    other.getCountersUnit(units);
    setCountersName(names);
    setCountersActive(active);
    setCountersUnit(units);
}

// The server splits the text at ";" when it is read back, and keeps only its first 225
// characters: either would give the counters other names than those sent.
bool CVARDOIO24CounterInstruction::NamesFitTheServer() const {
    // Stops at the first name with a ";" and logs its position. A position without a record is
    // passed over.
    for (int position = 0; position < m_counters.kCount; ++position) {
        const CVARDOIO24Counter* counter = m_counters.At(position);
        if (counter != nullptr && counter->GetName().Find(';') >= 0) {
            vardo::LogFailure("CVARDOIO24CounterInstruction::WriteToWorkTable - Invalid ve24 counter name at "
                              "position " +
                              vardo::DecimalText(position));
            return false;
        }
    }
    // The limit applies to the joined text of the names, not to a single one: 225 characters pass
    // and 226 are refused.
    if (getCountersNameAsCString().GetLength() > kLongestNames) {
        vardo::LogFailure("CVARDOIO24CounterInstruction::WriteToWorkTable - Ve24 counter names too long (at most " +
                          vardo::DecimalText(kLongestNames) + " characters)");
        return false;
    }
    return true;
}

bool CVARDOIO24CounterInstruction::SendCounters(IIO24CounterInstruction& counters) const {
    // Comes first, so names that do not fit stop the call before anything is built or sent.
    if (!NamesFitTheServer())
        return false;
    CStringArray units;
    zuk::CIntArray active;
    getCountersActive(active);
    getCountersUnit(units);
    // Used as a byte buffer: each unit adds one character, its code, in the order of the
    // positions.
    zuk::DString codes;
    for (int position = 0; position < units.GetSize(); ++position)
        codes << static_cast<char>(CVARDOInstructionLookup::UnitCode(units[position]));
    CComVariant unitArray, activeArray;
    SAFEARRAY* array = nullptr;
    if (!zuk::CVariantUtilities::SafeArrayFromDString(&array, codes) || array == nullptr) {
        vardo::LogFailure("CVARDOIO24CounterInstruction::WriteToWorkTable - Failed to get safe array for units");
        return false;
    }
    // From here the VARIANT owns the array and frees it on each way out, including the early
    // returns and a throw below.
    unitArray.vt = VT_ARRAY | VT_UI1;
    unitArray.parray = array;
    // These starting values describe an empty array. SAFEARRAY bounds are inclusive, so bounds 0
    // and 23 give 23 - 0 + 1 = 24 elements, the number required; 23 codes would be refused.
    LONG lower = 0, upper = -1;
    if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper)) ||
        upper - lower + 1 != m_counters.kCount) {
        vardo::LogFailure("CVARDOIO24CounterInstruction::WriteToWorkTable - Invalid units array size (must be 24)");
        return false;
    }
    // The first array now belongs to unitArray. Clearing the pointer makes the null test below
    // speak for the new array alone.
    array = nullptr;
    if (zuk::CVariantUtilities::SafeArrayFromCIntArray(&array, active) && array != nullptr) {
        activeArray.vt = VT_ARRAY | VT_I4;
        activeArray.parray = array;
    }
    CComBSTR names(getCountersNameAsCString().GetString());
    // The server can refuse in two ways: a failed HRESULT throws, while a call that succeeds may
    // still report through this value that the counters were not taken.
    CComVariant accepted;
    com::ThrowIfFailed(counters.SetActiveCounter(activeArray, unitArray, names, &accepted));
    if (!CVARDOComValues::Flag(accepted)) {
        vardo::LogFailure("CVARDOIO24CounterInstruction::WriteToWorkTable - Failed to set ve24 counter instruction");
        return false;
    }
    return true;
}

bool CVARDOIO24CounterInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    // When SendCounters returns false the base class's write is not reached, so refused names end
    // the whole write with false.
    return FillServerObject<IIO24CounterInstruction>(
               entry, "CVARDOIO24CounterInstruction::WriteToWorkTable - Failed to get counter instruction interface",
               [&](IIO24CounterInstruction* counters) { return SendCounters(*counters); }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOIO24CounterInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24CounterInstruction::startElement", zuk::gSwallowTagSet, [&] {
        // Only record elements reach the collection, which reads their settings; an element with
        // another tag is swallowed and changes nothing.
        return getString(event) == kRecordTag ? m_counters.ReadSettings(event) : zuk::gSwallowTagSet;
    });
}

bool CVARDOIO24CounterInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    // The records go one level deeper than the instruction's own element, under the same tag that
    // startElementImpl looks for.
    return vardo::Guarded("CVARDOIO24CounterInstruction::streamElement", false,
                          [&] { return m_counters.Write(stream, kRecordTag, depth + 1); });
}
