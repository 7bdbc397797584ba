// What the switch and VE24 relay instructions share: an output switched by comparing a leading
// value (another entry's) with a lower and an optional upper border, each a fixed number or the
// table id of the entry that gives it, with hysteresis and optional inversion. The kinds differ
// in their server interface, their lower-limit default and whether the owning entry's ADDRESS
// counts as a reference. Never created by itself.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOThresholdSwitchInstruction : public CVARDOInstruction {
public:
    CString GetHysteresis() const;
    void SetHysteresis(CString hysteresis);
    CString GetLeadingAddress() const;
    void SetLeadingAddress(CString address);
    CString GetLeadingName() const;
    void SetLeadingName(CString name);
    CString GetUpperId() const;
    void SetUpperId(CString id);
    CString GetLowerId() const;
    void SetLowerId(CString id);
    CString GetUpperName() const;
    void SetUpperName(CString name);
    CString GetLowerName() const;
    void SetLowerName(CString name);
    bool IsUpperLimit() const { return m_upperLimit; }
    void SetUpperLimit(int on) { m_upperLimit = on == 1; }
    bool GetUpperValue() const { return m_upperValue; }
    void SetUpperValue(int on) { m_upperValue = on == 1; }
    bool IsUpperAddress() const { return m_upperAddress; }
    void SetUpperAddress(int on) { m_upperAddress = on == 1; }
    bool IsLowerLimit() const { return m_lowerLimit; }
    void SetLowerLimit(int on) { m_lowerLimit = on == 1; }
    bool GetLowerValue() const { return m_lowerValue; }
    void SetLowerValue(int on) { m_lowerValue = on == 1; }
    bool IsLowerAddress() const { return m_lowerAddress; }
    void SetLowerAddress(int on) { m_lowerAddress = on == 1; }
    bool IsOutputReverse() const { return m_outputReverse; }
    void SetOutputReverse(int on) { m_outputReverse = on == 1; }

protected:
    CVARDOThresholdSwitchInstruction() = default;

    // The defaults, the lower limit as the kind has it.
    void SetDefaults(bool lowerLimit);
    void CopyFields(const CVARDOThresholdSwitchInstruction& other);
    // The leading address and each border that is an id, when above 0.
    void ReportReferences(CMapStringToString& references) const;
    void ReplaceReferences(const CString& oldId, const CString& newId);

    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

    // Inversion, borders, hysteresis and leading address into the entry's object of the kind.
    template <class Interface> bool SendTo(IWorkingTableEntry*& entry, int firmwareVersion, const char* missing) {
        return FillServerObject<Interface>(entry, missing,
                                           [&](Interface* server) {
                                               Fill(*server);
                                               return true;
                                           }) &&
               CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
    }

private:
    static const CVARDOXmlField<CVARDOThresholdSwitchInstruction> kFields[14];

    template <class Interface> void Fill(Interface& server) const {
        CComVariant set;
        com::ThrowIfFailed(server.put_InvertLogik(Flag(IsOutputReverse())));
        com::ThrowIfFailed(server.SetUpperBorder(Flag(IsUpperLimit()), Flag(IsUpperAddress()),
                                                 Border(GetUpperId(), IsUpperAddress()), &set));
        com::ThrowIfFailed(server.SetLowerBorder(Flag(IsLowerAddress()), Border(GetLowerId(), IsLowerAddress()), &set));
        com::ThrowIfFailed(server.put_Hysteresis(CComVariant(CVARDONumberReader::ToDouble(GetHysteresis()))));
        com::ThrowIfFailed(server.put_LeadingAddress(
            CComVariant(static_cast<USHORT>(CVARDONumberReader::ToLong(GetLeadingAddress())))));
    }
    static CComVariant Flag(bool on) { return CComVariant(static_cast<INT>(on ? 1 : 0)); }
    // A border that is an id goes as its whole number, a fixed border as its decimal value.
    static CComVariant Border(const CString& text, bool isId);

    zuk::CXmlString m_upperId;
    zuk::CXmlString m_lowerId;
    zuk::CXmlString m_upperName;
    zuk::CXmlString m_lowerName;
    zuk::CXmlString m_hysteresis;
    zuk::CXmlString m_leadingAddress;
    zuk::CXmlString m_leadingName;
    zuk::CXmlBool m_upperLimit;
    zuk::CXmlBool m_upperValue;
    zuk::CXmlBool m_upperAddress;
    zuk::CXmlBool m_lowerLimit;
    zuk::CXmlBool m_lowerValue;
    zuk::CXmlBool m_lowerAddress;
    zuk::CXmlBool m_outputReverse;
};
