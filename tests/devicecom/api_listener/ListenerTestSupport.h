// Pieces the listener tests share: a client's alarm sink that records what each alarm's
// properties give, the alarm messages devices send, and the listener's settings.
#pragma once

#include "com/Bstr.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "devicecom/CVARDOinterfaceApp.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace listenertest {

// Sets a text value of the listener's settings; null deletes it.
inline void SetListenerSetting(const char* name, const char* value) {
    const CString path = CString(CVARDOinterfaceApp::kProfileKey) + "\\" + CVARDOinterfaceApp::kSettingsSection;
    HKEY key = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_SUCCESS);
    if (value == nullptr)
        RegDeleteValue(key, name);
    else
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                      static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
}

// An alarm as a client reads it through IVardoAlarm.
struct ReadAlarm {
    std::string name;
    std::string id;
    std::string device;
    EN_EVENT_TYPE type = EVENT_INVALID;
    EN_SEVERITY_LEVEL severity = NO_SEV;
    DATE messageTime = -1.0;
    DATE transmissionTime = -1.0;
    std::string message;
    std::string condition;
};

inline std::string TakeText(BSTR text) {
    std::string result = com::Cp1252FromBstr(text);
    SysFreeString(text);
    return result;
}

inline LONG TakeInteger(VARIANT& value) {
    EXPECT_EQ(value.vt, VT_I4);
    return value.vt == VT_I4 ? value.lVal : -1;
}

inline DATE TakeDate(VARIANT& value) {
    EXPECT_EQ(value.vt, VT_DATE);
    return value.vt == VT_DATE ? value.date : -1.0;
}

inline ReadAlarm Read(IVardoAlarm* alarm) {
    ReadAlarm read;
    BSTR text = nullptr;
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(alarm->get_Name(&text), S_OK);
    read.name = TakeText(text);
    EXPECT_EQ(alarm->get_ID(&text), S_OK);
    read.id = TakeText(text);
    EXPECT_EQ(alarm->get_Device(&text), S_OK);
    read.device = TakeText(text);
    EXPECT_EQ(alarm->get_Type(&value), S_OK);
    read.type = static_cast<EN_EVENT_TYPE>(TakeInteger(value));
    EXPECT_EQ(alarm->get_Severity(&value), S_OK);
    read.severity = static_cast<EN_SEVERITY_LEVEL>(TakeInteger(value));
    EXPECT_EQ(alarm->get_MessageTime(&value), S_OK);
    read.messageTime = TakeDate(value);
    EXPECT_EQ(alarm->get_TransmissionTime(&value), S_OK);
    read.transmissionTime = TakeDate(value);
    EXPECT_EQ(alarm->get_Message(&text), S_OK);
    read.message = TakeText(text);
    EXPECT_EQ(alarm->get_Condition(&text), S_OK);
    read.condition = TakeText(text);
    return read;
}

// A client's sink. It answers with `result`, throws when told to, and may run `inside` during
// the call (for a sink that calls back into the listener).
class AlarmSinkObject : public IDispatchImpl<_IAlarmEvents>, public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(AlarmSinkObject)
    COM_INTERFACE_ENTRY(_IAlarmEvents)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(SetMessage)(IVardoAlarm* alarm) override {
        ReadAlarm read = Read(alarm);
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_alarms.push_back(read);
        }
        m_changed.notify_all();
        if (inside)
            inside();
        if (throws)
            throw std::runtime_error("sink failure");
        return result;
    }

    std::vector<ReadAlarm> Alarms() {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_alarms;
    }
    // Waits (real time) until count alarms came in.
    bool WaitForAlarms(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_alarms.size() >= count; });
    }

    HRESULT result = S_OK;
    bool throws = false;
    std::function<void()> inside;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ReadAlarm> m_alarms;
};

using AlarmSink = CComObject<AlarmSinkObject>;

inline CComPtr<AlarmSink> NewSink() {
    AlarmSink* created = nullptr;
    EXPECT_EQ(AlarmSink::CreateInstance(&created), S_OK);
    return CComPtr<AlarmSink>(created);
}

// Registers sink for eventType; the cookie, 0 when refused.
inline ULONG Advise(IVardoListener* listener, EN_EVENT_TYPE eventType, AlarmSink* sink) {
    ULONG cookie = 0;
    EXPECT_EQ(listener->Advice(eventType, static_cast<_IAlarmEvents*>(sink), &cookie), S_OK);
    return cookie;
}

// A well-formed message in the devices' default format.
inline std::string AlarmText(const std::string& eventField = "C: Warning", const std::string& id = "4711") {
    return "Trovibox;TRV-500;V2.5\n"
           "From: Boiler house;ID:" +
           id + ";\n" + eventField + ";T:24.12.2026 18:30:05\n---\nBurner fault\n---\nCondition: T1 > 95\n";
}

} // namespace listenertest
