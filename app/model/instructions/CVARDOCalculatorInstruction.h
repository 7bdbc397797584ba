// The calculator (type 50): a chain operand 1, operator 1, operand 2, ... of constants and
// references to other table ids, each through an optional function, sent to the server's
// CalculatorInstruction object.
#pragma once

#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOValueList.h"

class CVARDOCalculatorInstruction : public CVARDOInstruction {
public:
    // The most operands the device program holds.
    static constexpr int kMaxOperands = 41;

    CVARDOCalculatorInstruction();

    bool Initialize();
    bool RemoveAllValueConfigs();
    // Takes the line; a missing line or one without id is refused (logged) and stays the
    // caller's.
    bool AddValueConfig(CVARDOCalcValueConfig* line);
    bool RemoveValueConfigWithId(CString id);
    CVARDOCalcValueConfig* getValueConfigWithId(CString id) const;
    CVARDOCalcValueConfig* getValueConfigWithIndex(CString index) const;
    int GetCountValueConfigs() const { return m_lines.Count(); }
    CString GetFunctionWithIndex(CString index) const;
    CString GetOperatorWithIndex(CString index) const;
    CString GetTypeWithIndex(CString index) const;
    CString GetValueWithIndex(CString index) const;
    bool UpdateAllValueConfigProperties();

    static CString GetOperatorDisplayText(CString name);
    static CString GetFunctionDisplayText(CString name);
    static int GetCalcFunctionCode(CString displayText);

    // Positions 1 to n whose line is a reference above 0: the id's text -> the position.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // Refuses a gap in the positions and more than kMaxOperands lines (logged).
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The server's calculator filled with the operand count, the operators between the operands
    // and the operands 1 to n, as a program sends it and as the calculator test sends it. Gives 0,
    // or the first position without a line (the object is then partly filled); a failing call
    // throws.
    int FillCalculator(ICalculatorInstruction& calculator) const;
    // Adds copies (with new ids) of the source's lines 1 to n to the lines held.
    void CopyFrom(const CVARDOCalculatorInstruction& other);

protected:
    // The lines at positions 1 to n, then any others, as VALUECONFIG.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;

private:
    static void SendOperand(ICalculatorInstruction& calculator, const CVARDOCalcValueConfig& operand, int position,
                            bool last);
    // Visits the lines at positions 1 to n while `visit` gives true.
    template <class Visit> void ForEachPosition(Visit&& visit) const;

    CVARDOValueList<CVARDOCalcValueConfig> m_lines;
};
