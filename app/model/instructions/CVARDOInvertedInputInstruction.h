// What the state and state-integrate instructions share: a digital input of the device whose
// state may be inverted (INVERT), sent as 1 or 0 into the server object of the kind. Never
// created by itself.
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"

#include "com/CComVariant.h"
#include "zukcommon/CXmlBool.h"

class CVARDOInvertedInputInstruction : public CVARDOInstruction {
public:
    bool IsInvert() const { return m_invert; }
    void SetInvert(bool on) { m_invert = on; }

protected:
    CVARDOInvertedInputInstruction() = default;

    // INVERT; anything else is skipped.
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;
    void CopyInvert(const CVARDOInvertedInputInstruction& other);

    // The invert flag into the entry's object of the kind's interface.
    template <class Interface> bool SendInvert(IWorkingTableEntry*& entry, int firmwareVersion, const char* missing) {
        return FillServerObject<Interface>(entry, missing,
                                           [&](Interface* state) {
                                               com::ThrowIfFailed(
                                                   state->put_Invert(CComVariant(static_cast<INT>(m_invert ? 1 : 0))));
                                               return true;
                                           }) &&
               CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
    }

private:
    zuk::CXmlBool m_invert{false};
};
