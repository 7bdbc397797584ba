/*
 * Holds a formula in two forms, the TERM text from the XML and the server object compiled from it.
 * Reading stores only the text; the first call of GetCalcExInterface compiles it and keeps the
 * object, on which references, renumbering, sending and saving then work. If the text does not
 * compile, a snapshot of the partial object is kept beside it. While both still match, the text
 * itself is saved and nothing is sent.
 */
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/CVARDOCalcExTerm.h"
#include "app/model/instructions/CVARDOInstructionEntry.h"
#include "app/model/instructions/CVARDONumberReader.h"

namespace {

// Null gives null; a failing Clone throws. Copies are used so that a later SubstitudeID on one
// object does not reach another owner's.
CComPtr<ICalculatorExInstruction> CloneOf(ICalculatorExInstruction* object) {
    CComPtr<ICalculatorExInstruction> clone;
    if (object != nullptr)
        com::ThrowIfFailed(object->Clone(&clone));
    return clone;
}

CString CompileFailure(const CalcExError& error) {
    CString text;
    text.Format("NYXVARDOCalcExInstruction::GetCalcExInterface - Stored term does not compile: status %d from "
                "%d to %d",
                static_cast<int>(error.status), static_cast<int>(error.start), static_cast<int>(error.end));
    return text;
}

} // namespace

NYXVARDOCalcExInstruction::NYXVARDOCalcExInstruction() {
    ResetTerm();
}

NYXVARDOCalcExInstruction::~NYXVARDOCalcExInstruction() {
    ResetTerm();
}

// Compiles on first use and returns the kept object afterwards. Callers get the object itself, not
// a copy, so their changes to it are changes to this formula.
CComPtr<ICalculatorExInstruction> NYXVARDOCalcExInstruction::GetCalcExInterface() const {
    if (m_object)
        return m_object;
    CComPtr<ICalculatorExInstruction> object;
    // Without a server the compile only checks the text, and the next call tries again.
    object.CoCreateInstance(CLSID_CalculatorExInstruction, nullptr, CLSCTX_ALL);
    const CalcExCompileResult errors = CVARDOCalcExCompiler::CompileCalcExTerm(GetTerm(), object, true);
    if (object && !errors.empty()) {
        vardo::LogFailure(CompileFailure(errors.front()));
        // Must be a clone: a second pointer to the same object would match it forever, and the
        // term would count as incomplete even after an edit.
        m_incomplete = CloneOf(object);
    }
    // Set last, so that an exception above leaves no object behind and the next call compiles
    // again.
    m_object = object;
    return m_object;
}

// The three members describe one formula and are cleared together. An object left behind would be
// returned by GetCalcExInterface, and new text would never be compiled.
void NYXVARDOCalcExInstruction::ResetTerm() {
    m_object.Release();
    m_incomplete.Release();
    m_term = "";
}

// Takes over the caller's reference: the instruction is released even if cloning it fails, and
// must not be used through that reference afterwards.
void NYXVARDOCalcExInstruction::ReadFromInstruction(ICalculatorExInstruction* instruction) {
    vardo::Guarded("NYXVARDOCalcExInstruction::ReadFromInstruction", false, [&] {
        ResetTerm();
        m_object = CloneOf(instruction);
        return true;
    });
    if (instruction != nullptr)
        instruction->Release();
}

void NYXVARDOCalcExInstruction::data(const DataEvent&) {
    ResetTerm();
}

// Positions count from 0 over all terms, not just the references. The count is taken once, so
// visit may replace an id but must not add or remove terms. Without an object nothing is visited.
template <class Visit> void NYXVARDOCalcExInstruction::ForEachReference(Visit&& visit) const {
    CComPtr<ICalculatorExInstruction> object = GetCalcExInterface();
    if (!object)
        return;
    const LONG count = CVARDOCalcExTerm::Count(object);
    for (LONG position = 0; position < count; ++position) {
        const CVARDOCalcExTerm term = CVARDOCalcExTerm::At(object, position);
        if (term.IsReference())
            visit(position, term.GetId());
    }
}

bool NYXVARDOCalcExInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    return vardo::Guarded("NYXVARDOCalcExInstruction::GetAllReferences", false, [&] {
        const CString address = entry.GetAddress();
        if (CVARDONumberReader::ToLong(address) > 0)
            references.SetAt(address, address);
        ForEachReference([&](LONG position, LONG id) {
            // The value is the term's position counted from 1, and a later use replaces an earlier
            // one: id 12 at positions 0 and 4 ends as "12" with "5".
            references.SetAt(vardo::DecimalText(id), vardo::DecimalText(position + 1));
        });
        return true;
    });
}

void NYXVARDOCalcExInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                       CString newId) {
    vardo::Guarded("NYXVARDOCalcExInstruction::UpdateInstructionReferencesWithTableId", false, [&] {
        // The address is compared as text and the terms as numbers: "07" matches a term with id 7
        // but not the address "7".
        if (entry.GetAddress() == oldId)
            entry.SetAddress(newId);
        const long oldNumber = CVARDONumberReader::ToLong(oldId);
        const CComVariant newNumber(static_cast<UINT>(CVARDONumberReader::ToLong(newId)));
        ForEachReference([&](LONG position, LONG id) {
            if (id != oldNumber)
                return;
            com::ThrowIfFailed(m_object->SubstitudeID(position, newNumber));
            // The terms of an incomplete TERM follow, so that they still tell it apart.
            if (m_incomplete)
                com::ThrowIfFailed(m_incomplete->SubstitudeID(position, newNumber));
        });
        return true;
    });
}

CVARDOInstruction* NYXVARDOCalcExInstruction::Clone() const {
    auto* clone = new NYXVARDOCalcExInstruction;
    clone->CopyFrom(*this);
    return clone;
}

// Throws when no object can be created, and returns false for an incomplete term before the entry
// is touched.
bool NYXVARDOCalcExInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    CComPtr<ICalculatorExInstruction> object = GetCalcExInterface();
    if (!object)
        com::ThrowIfFailed(REGDB_E_CLASSNOTREG);
    if (HoldsIncompleteTerm()) {
        vardo::LogFailure("NYXVARDOCalcExInstruction::WriteToWorkTable - Term does not compile, nothing sent");
        return false;
    }
    CComPtr<ICalculatorExInstruction> clone = CloneOf(object);
    com::ThrowIfFailed(entry->put_Instruction(clone));
    return CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

// Copies the state as it is, without compiling. If the other formula is still only text, the copy
// compiles it on its own first use.
void NYXVARDOCalcExInstruction::CopyFrom(const NYXVARDOCalcExInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_object = CloneOf(other.m_object);
    m_incomplete = CloneOf(other.m_incomplete);
    m_term = other.m_term;
}

// The text as read, not the current formula: renumbering changes only the objects, and
// ReadFromInstruction leaves it empty.
CString NYXVARDOCalcExInstruction::GetTerm() const {
    return CVARDOXml::Text(m_term);
}

// Compares terms instead of keeping a flag, because the object can be changed through the pointer
// handed out. Once it differs from the snapshot, it is saved and sent like any other.
bool NYXVARDOCalcExInstruction::HoldsIncompleteTerm() const {
    return m_incomplete && m_object && CVARDOCalcExTerm::SameTerms(m_object, m_incomplete);
}

bool NYXVARDOCalcExInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("NYXVARDOCalcExInstruction::streamElementImpl", false, [&] {
        CComPtr<ICalculatorExInstruction> object = GetCalcExInterface();
        if (!object)
            return false;
        // Formatting the partial object would lose what the compiler could not take in, so the
        // text is written instead.
        if (HoldsIncompleteTerm())
            return m_term.streamElement(stream, "TERM", depth);
        LONG position = 0;
        const CString text =
            CVARDOCalcExFormatter::FormatCalcExTerm(object, position, CVARDOCalcExTerm::Count(object), false);
        return zuk::CXmlString(text.GetString()).streamElement(stream, "TERM", depth);
    });
}

// Hands out m_term itself as the handler, so the text lands in the member; compiling waits for the
// first use.
zuk::CXmlHandler* NYXVARDOCalcExInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded(
        "NYXVARDOCalcExInstruction::startElementImpl", zuk::gSwallowTagSet,
        [&]() -> zuk::CXmlHandler* { return getString(event) == "TERM" ? &m_term : zuk::gSwallowTagSet; });
}
