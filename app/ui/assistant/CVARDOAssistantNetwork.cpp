#include "app/ui/assistant/CVARDOAssistantNetwork.h"

#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOTcpIp.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

CString CVARDOAssistantNetwork::Text(IDeviceInfo& answer, HRESULT (IDeviceInfo::*get)(BSTR*)) {
    CComBSTR text;
    com::ThrowIfFailed((answer.*get)(&text));
    return zuk::CStringUtility::bstrToCString(text);
}

void CVARDOAssistantNetwork::ReadAnswer(IDeviceInfo& answer, CVARDOTcpIp& record) {
    CComVariant dhcp;
    com::ThrowIfFailed(answer.get_DHCP(&dhcp));
    record.SetHostName(Text(answer, &IDeviceInfo::get_HostName));
    record.SetDHCP(CVARDOVariant().ToBool(dhcp) ? TRUE : FALSE);
    record.SetDomain(Text(answer, &IDeviceInfo::get_Domain));
    record.SetNameServer(Text(answer, &IDeviceInfo::get_Nameserver));
    record.SetDefaultIP(Text(answer, &IDeviceInfo::get_DefaultIP));
    record.SetDefaultRouter(Text(answer, &IDeviceInfo::get_DefaultRouter));
    record.SetDefaultNetmask(Text(answer, &IDeviceInfo::get_DefaultNetMask));
    record.SetActiveIP(Text(answer, &IDeviceInfo::get_ActiveIP));
    record.SetActiveRouter(Text(answer, &IDeviceInfo::get_ActiveRouter));
    record.SetActiveNetmask(Text(answer, &IDeviceInfo::get_ActiveNetmask));
    record.SetMacAddress(Text(answer, &IDeviceInfo::get_MacAddress));
}

void CVARDOAssistantNetwork::Copy(const CVARDOTcpIp& from, CVARDOTcpIp& to) {
    to.SetHostName(from.GetHostName());
    to.SetDHCP(from.IsDHCP() ? TRUE : FALSE);
    to.SetDomain(from.GetDomain());
    to.SetNameServer(from.GetNameServer());
    to.SetDefaultIP(from.GetDefaultIP());
    to.SetDefaultRouter(from.GetDefaultRouter());
    to.SetDefaultNetmask(from.GetDefaultNetmask());
    to.SetActiveIP(from.GetActiveIP());
    to.SetActiveRouter(from.GetActiveRouter());
    to.SetActiveNetmask(from.GetActiveNetmask());
    to.SetMacAddress(from.GetMacAddress());
}

CComPtr<IDeviceInfo> CVARDOAssistantNetwork::AnswerAt(IDeviceList& list, int index, const char* where) {
    CComPtr<IDeviceInfo> answer;
    CComVariant position(static_cast<long>(index));
    if (FAILED(list.GetDeviceAt(position, &answer)) || answer == nullptr) {
        vardo::LogFailure(CString(where) + " - invalid device info object");
        return CComPtr<IDeviceInfo>();
    }
    return answer;
}

int CVARDOAssistantNetwork::CountOf(IDeviceList& list) {
    CComVariant count;
    com::ThrowIfFailed(list.get_Count(&count));
    return static_cast<int>(count.lVal);
}
