// The h-x calculation of air (type 57): inside and outside temperature and humidity from other
// entries, an air pressure that is a fixed value in pascal or another entry's, and a critical
// relative humidity. The device calculates; the instruction holds the settings and moves them
// to and from the server's HXInstruction object.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOHxCalcInstruction : public CVARDOInstruction {
public:
    // Each non-empty sensor id, and the pressure when it is an id.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOHxCalcInstruction& other);

    // `toServer` copies the settings into the server object, otherwise from it; false, logged,
    // when a server call or a conversion fails (what was copied before stays).
    bool UpdateInterface(CComPtr<IHXInstruction> hx, bool toServer);

    CString GetTempOutside() const;
    void SetTempOutside(CString id);
    CString GetHumidityOutside() const;
    void SetHumidityOutside(CString id);
    CString GetTempInside() const;
    void SetTempInside(CString id);
    CString GetHumidityInside() const;
    void SetHumidityInside(CString id);
    CString GetSystemPress() const;
    void SetSystemPress(CString pressure);
    CString GetCriticalHumidity() const;
    void SetCriticalHumidity(CString humidity);
    bool IsSystemPressId() const { return m_systemPressIsId; }
    void SetSystemPressId(int on) { m_systemPressIsId = on == 1; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOHxCalcInstruction> kFields[7];

    void ToServer(IHXInstruction& hx) const;
    void FromServer(IHXInstruction& hx);
    // The sensor ids in their reference order, then the pressure when it is an id.
    template <class Visit> void ForEachReference(Visit&& visit);

    zuk::CXmlString m_tempOutside;
    zuk::CXmlString m_humidityOutside;
    zuk::CXmlString m_tempInside;
    zuk::CXmlString m_humidityInside;
    zuk::CXmlString m_systemPress;
    zuk::CXmlString m_criticalHumidity;
    zuk::CXmlBool m_systemPressIsId;
};
