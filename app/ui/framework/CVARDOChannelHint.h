// What goes along with the document's hint of a channel whose colour changed: the channel's ID
// as the data tree and the chart name it.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"

class CVARDOChannelHint : public CObject {
public:
    explicit CVARDOChannelHint(const CString& id) : m_strId(id) {}
    const CString& GetId() const { return m_strId; }

private:
    CString m_strId;
};
