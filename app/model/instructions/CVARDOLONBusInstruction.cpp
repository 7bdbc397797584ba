/*
 * Keeps a LON node's ID and its list of network variables, reads and writes them as XML and sends
 * them to the server's LON object. Values are found by their position text, so copying, saving and
 * sending walk from "0" to n - 1 through GetValueConfigFromPosition and do not follow the order of
 * the list. Sending has two steps: FitsTheDevice refuses bad data before anything is set, then
 * SendValues passes the values one by one, each with its type name turned into a code.
 */
#include "app/model/instructions/CVARDOLONBusInstruction.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

namespace {

// The device's code of an SNVT type name; 0 for a name the server's table does not hold.
BYTE SnvtCode(const CString& type) {
    // The type table belongs to the server, so a name can only be resolved while there is a
    // current lookup with a server root; otherwise this throws and no code is returned.
    const CVARDOInstructionLookup* lookup = CVARDOInstructionLookup::GetCurrent();
    IVardo* vardo = lookup != nullptr ? lookup->GetVardo() : nullptr;
    if (vardo == nullptr)
        com::ThrowIfFailed(E_POINTER);
    CComBSTR name(type.GetString());
    CComVariant code;
    (void)vardo->get_GetSNVTcode(name, &code);
    return static_cast<BYTE>(CVARDOComValues::Number(code, VT_UI1));
}

} // namespace

CVARDOLONBusInstruction::CVARDOLONBusInstruction() {
    Initialize();
}

bool CVARDOLONBusInstruction::Initialize() {
    RemoveAllValueConfigs();
    m_neuronId = "00 00 00 00 00 00";
    return true;
}

bool CVARDOLONBusInstruction::AddValueConfig(CVARDOLONBusValueConfig* value) {
    return vardo::Guarded("CVARDOLONBusInstruction::AddValueConfig", false,
                          [&] { return m_values.AddChecked(value, "CVARDOLONBusInstruction::AddValueConfig"); });
}

bool CVARDOLONBusInstruction::RemoveValueConfigWithId(CString id) {
    return vardo::Guarded("CVARDOLONBusInstruction::RemoveValueConfigWithId", false,
                          [&] { return m_values.RemoveWithId(id); });
}

bool CVARDOLONBusInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOLONBusInstruction::RemoveAllValueConfigs", false, [&] {
        m_values.RemoveAll();
        return true;
    });
}

// The pointer stays the list's: callers may edit the value but must not delete it, nor keep it
// past its removal.
CVARDOLONBusValueConfig* CVARDOLONBusInstruction::GetValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOLONBusInstruction::GetValueConfigWithId",
                          static_cast<CVARDOLONBusValueConfig*>(nullptr), [&] { return m_values.WithId(id); });
}

CVARDOLONBusValueConfig* CVARDOLONBusInstruction::GetValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOLONBusInstruction::GetValueConfigWithIndex",
                          static_cast<CVARDOLONBusValueConfig*>(nullptr), [&] { return m_values.WithIndex(index); });
}

CVARDOLONBusValueConfig* CVARDOLONBusInstruction::GetValueConfigFromPosition(CString position) const {
    return vardo::Guarded("CVARDOLONBusInstruction::GetValueConfigFromPosition",
                          static_cast<CVARDOLONBusValueConfig*>(nullptr), [&] {
                              // Positions are compared as text, not as numbers: a value at "01" is
                              // not found under "1".
                              return m_values.First([&](const CVARDOLONBusValueConfig& value) {
                                  return value.GetPosition().CompareNoCase(position) == 0;
                              });
                          });
}

// The constructor gives the clone an empty list, to which CopyFrom then adds; the caller owns the
// result.
CVARDOInstruction* CVARDOLONBusInstruction::Clone() const {
    auto* clone = new CVARDOLONBusInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOLONBusInstruction::CopyFrom(const CVARDOLONBusInstruction& other) {
    // Without this test a self-copy would append to the list it reads: two values at 0 and 1 would
    // become four.
    if (&other == this)
        return;
    CopyBase(other);
    m_neuronId = other.m_neuronId;
    for (int position = 0; position < other.GetValueConfigCount(); ++position) {
        const CVARDOLONBusValueConfig* source = other.GetValueConfigFromPosition(vardo::DecimalText(position));
        if (source == nullptr)
            continue;
        // The new value has its own id from its constructor, which AddValueConfig demands; copying
        // the source's id would give values of two instructions the same one.
        auto* copy = new CVARDOLONBusValueConfig;
        copy->SetPosition(vardo::DecimalText(position));
        copy->SetIndex(source->GetIndex());
        copy->SetName(source->GetName());
        copy->SetSnvtType(source->GetSnvtType());
        AddValueConfig(copy);
    }
}

bool CVARDOLONBusInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<ILONInstruction>(
               entry, "CVARDOLONBusInstruction::WriteToWorkTable - Failed to get lon instruction interface",
               [&](ILONInstruction* lon) {
                   // Runs before the first property is set, so a refused instruction changes
                   // nothing on the LON object.
                   if (!FitsTheDevice())
                       return false;
                   if (!GetNeuronId().IsEmpty()) {
                       CComBSTR neuronId(GetNeuronId().GetString());
                       com::ThrowIfFailed(lon->put_NeuronID(neuronId));
                   }
                   com::ThrowIfFailed(lon->put_ValueCount(CComVariant(static_cast<INT>(GetValueConfigCount()))));
                   return SendValues(*lon);
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

// The server would cut the list and the index without telling.
bool CVARDOLONBusInstruction::FitsTheDevice() const {
    // 18 values pass, a 19th is refused.
    if (GetValueConfigCount() > kMostValues) {
        vardo::LogFailure("CVARDOLONBusInstruction::WriteToWorkTable - Too many LON-Bus values: " +
                          vardo::DecimalText(GetValueConfigCount()));
        return false;
    }
    // The index goes out as one byte: a sign, a text or a larger number would name another
    // network variable.
    const CVARDOLONBusValueConfig* invalid = m_values.First([](const CVARDOLONBusValueConfig& value) {
        // The search looks for an index that breaks the rule, so null means that every index is
        // usable. Cast to a byte unchecked, "256" would go out as 0 and "300" as 44.
        return !CVARDONumberReader::IsDecimalUpTo(value.GetIndex(), kHighestIndex);
    });
    if (invalid != nullptr) {
        vardo::LogFailure("CVARDOLONBusInstruction::WriteToWorkTable - Invalid LON-Bus value index: " +
                          invalid->GetIndex());
        return false;
    }
    return true;
}

bool CVARDOLONBusInstruction::SendValues(ILONInstruction& lon) {
    // The positions must run from 0 without a gap: of three values at 0, 1 and 3, the first two
    // are put and the missing position 2 then fails the send.
    for (int position = 0; position < GetValueConfigCount(); ++position) {
        const CString text = vardo::DecimalText(position);
        const CVARDOLONBusValueConfig* value = GetValueConfigFromPosition(text);
        if (value == nullptr) {
            vardo::LogFailure(
                "CVARDOLONBusInstruction::WriteToWorkTable - Failed to get LON-Bus value config entry from position: " +
                text);
            return false;
        }
        // FitsTheDevice has limited the text to 0 to 255, so the cast cuts nothing off; SendValues
        // relies on being called after it.
        const BYTE index = static_cast<BYTE>(CVARDONumberReader::ToLong(value->GetIndex()));
        CComBSTR name(value->GetName().GetString());
        CComVariant accepted;
        com::ThrowIfFailed(lon.PutValue(CComVariant(static_cast<INT>(position)), CComVariant(index),
                                        CComVariant(SnvtCode(value->GetSnvtType())), CComVariant(static_cast<BYTE>(0)),
                                        name, &accepted));
        // The server can complete the call and still refuse the value, so the result of PutValue
        // and its answer are both tested.
        if (!CVARDOComValues::Flag(accepted)) {
            vardo::LogFailure("CVARDOLONBusInstruction::WriteToWorkTable - Failed to put LON-Bus value at position: " +
                              text);
            return false;
        }
    }
    return true;
}

zuk::CXmlHandler* CVARDOLONBusInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOLONBusInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        // The tag's spelling is part of the file format and has to match the one streamElementImpl
        // writes, or saved IDs are no longer read.
        if (name == "NEUORONID")
            return &m_neuronId;
        if (name != "VALUECONFIG")
            return zuk::gSwallowTagSet;
        // A value without id is refused (logged) and dropped with its content.
        return CVARDOValueList<CVARDOLONBusValueConfig>::ReadLine(
            event, [&](CVARDOLONBusValueConfig* value) { return AddValueConfig(value); });
    });
}

bool CVARDOLONBusInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOLONBusInstruction::streamElement", false, [&] {
        if (!m_neuronId.streamElement(stream, "NEUORONID", depth + 1))
            return false;
        // Values are written in the order of their positions; unlike in SendValues, a missing
        // position is no failure here.
        for (int position = 0; position < GetValueConfigCount(); ++position) {
            const CVARDOLONBusValueConfig* value = GetValueConfigFromPosition(vardo::DecimalText(position));
            if (value != nullptr && !value->streamElement(stream, "VALUECONFIG", depth + 1))
                return false;
        }
        return true;
    });
}
