// The record behind every item of the program's trees: the type word of the item and the id of
// the model object it shows. The tree that created it owns it through the item's parameter.
#pragma once

#include "afx/CString.h"

class CVARDOTreeItem {
public:
    CVARDOTreeItem() = default;
    CVARDOTreeItem(const CString& type, const CString& id) : m_strType(type), m_strId(id) {}
    virtual ~CVARDOTreeItem() = default;

    const CString& GetType() const { return m_strType; }
    void SetType(const CString& type) { m_strType = type; }
    const CString& GetId() const { return m_strId; }
    void SetId(const CString& id) { m_strId = id; }
    // Exact, case-sensitive comparisons.
    bool HasType(const CString& type) const { return m_strType == type; }
    bool HasId(const CString& id) const { return m_strId == id; }

private:
    CString m_strType;
    CString m_strId;
};
