// One operand line of a calculator chain: its position (INDEX), the function applied to the
// operand, the operator to the next operand, the constant or referenced table id (VALUE) and
// whether it is a constant or a reference (TYPE). Settings are held as vocabulary names; display
// texts and older numeric forms read from a file become names when VALUE starts.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOCalcValueConfig : public zuk::CXmlHandler {
public:
    CVARDOCalcValueConfig();
    // Member-wise: every persisted value, the id included.
    CVARDOCalcValueConfig(const CVARDOCalcValueConfig&) = default;
    CVARDOCalcValueConfig& operator=(const CVARDOCalcValueConfig&) = default;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with its ID attribute, then INDEX, FUNCTION, OPERATOR, TYPE, VALUE.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A new id, no position, DEF_EMPTY function and operator, no value, DEF_VALUE.
    bool Initialize();
    bool UpdateAll();
    bool UpdateType();
    bool UpdateOperator();
    bool UpdateFunction();

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetIndex() const;
    void SetIndex(CString index);
    CString GetFunction() const;
    void SetFunction(CString function);
    CString GetOperator() const;
    void SetOperator(CString name);
    CString GetType() const;
    void SetType(CString type);
    CString GetValue() const;
    void SetValue(CString value);

private:
    static const CVARDOXmlField<CVARDOCalcValueConfig> kFields[5];

    CString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_function;
    zuk::CXmlString m_operator;
    zuk::CXmlString m_value;
    zuk::CXmlString m_type;
};
