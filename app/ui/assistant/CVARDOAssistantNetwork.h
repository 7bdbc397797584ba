// The network identity that a device answers the broadcast search with, as the assistant's
// device search and device pages take it into a device's TCP/IP settings record.
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOTcpIp;

class CVARDOAssistantNetwork {
public:
    // One text property of an answer; a failed call arrives as an exception.
    static CString Text(IDeviceInfo& answer, HRESULT (IDeviceInfo::*get)(BSTR*));
    // The eleven values of the answer into the record.
    static void ReadAnswer(IDeviceInfo& answer, CVARDOTcpIp& record);
    // The eleven values of one record into another.
    static void Copy(const CVARDOTcpIp& from, CVARDOTcpIp& to);
    // The answer at `index` of a search result; null (and the line "<where> - invalid device info
    // object" logged) when the list has none there.
    static CComPtr<IDeviceInfo> AnswerAt(IDeviceList& list, int index, const char* where);
    static int CountOf(IDeviceList& list);
};
