// The listener on a link that records what the listener sends: message parsing, the response
// codes, the dispatch to registered sinks, registration, and what each listener object owns.
// Messages come in through the link's message handler, as the link's listen thread gives them.
#include "ListenerTestSupport.h"

#include "com/CComBSTR.h"
#include "devicecom/api/CVardoListener.h"
#include "win/Clock.h"
#include "zukcommon/CDateTime.h"

#include <cstdlib>
#include <filesystem>

namespace listenertest {
namespace {

struct Sent {
    SHORT code;
    long payloadLength;
    int timeout;
    bool zeroAddresses;
};

// A link in listen mode that keeps what goes out on it.
class RecordingLink : public QXL_VARDO::CConnection {
public:
    explicit RecordingLink(int* destroyed = nullptr) : m_destroyed(destroyed) { m_bListening = true; }
    ~RecordingLink() override {
        if (m_destroyed != nullptr)
            ++*m_destroyed;
    }

    bool Disconnect() override { return true; }
    bool Connect() override { return true; }
    bool Listen() override { return m_bListening = true; }
    bool HangUp() override {
        ++hangUps;
        return true;
    }
    bool StopListen() override {
        ++stops;
        m_bListening = false;
        return true;
    }
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine,
               int timeout) override {
        sent.push_back({code, payload.laenge(), timeout, address == 0 && ownAddress == 0 && routeLine == 0});
        payload.leere();
        return 1;
    }

    // A frame received while listening, handed on as the listen thread does.
    bool Deliver(const std::string& text) {
        if (m_pIncomingMessage == nullptr)
            return false;
        zuk::DString payload(text.data(), static_cast<long>(text.size()));
        m_pIncomingMessage.load()(42, &payload);
        return true;
    }

    std::vector<SHORT> Codes() const {
        std::vector<SHORT> codes;
        for (const Sent& entry : sent)
            codes.push_back(entry.code);
        return codes;
    }

    std::vector<Sent> sent;
    int hangUps = 0;
    int stops = 0;

private:
    int* m_destroyed;
};

using Listener = CComObject<CVardoListener>;

// Points the registry store at a folder of this program's own, once.
void UseOwnRegistry() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "listener-registry-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

void SetAllowList(const char* list) {
    SetListenerSetting("AlarmAllowList", list);
}

class ListenerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UseOwnRegistry();
        win::Clock::SetScale(50.0);
        listener = StartListener(link);
        ASSERT_NE(listener, nullptr);
    }
    void TearDown() override {
        listener.Release();
        win::Clock::SetScale(1.0);
    }

    // A listener that owns a new recording link (kept in `made`) and listens on it.
    static CComPtr<Listener> StartListener(RecordingLink*& made, int* destroyed = nullptr) {
        Listener* created = nullptr;
        EXPECT_EQ(Listener::CreateInstance(&created), S_OK);
        CComPtr<Listener> held(created);
        auto owned = std::make_unique<RecordingLink>(destroyed);
        made = owned.get();
        created->SetListenLink(std::move(owned), 1);
        if (!created->Initialize())
            return CComPtr<Listener>();
        return held;
    }

    ReadAlarm DeliverOne(const std::string& text) {
        CComPtr<AlarmSink> sink = NewSink();
        Advise(listener, EVENT_ALL, sink);
        EXPECT_TRUE(link->Deliver(text));
        const std::vector<ReadAlarm> alarms = sink->Alarms();
        EXPECT_EQ(alarms.size(), 1u) << text;
        return alarms.empty() ? ReadAlarm() : alarms.front();
    }

    RecordingLink* link = nullptr;
    CComPtr<Listener> listener;
};

TEST_F(ListenerFixture, HandledMessage_GivesEveryFieldAnswers2001AndHangsUp) {
    zuk::CDateTime before;
    before.SetCurrentTime(true, false);
    const ReadAlarm alarm = DeliverOne(AlarmText());
    zuk::CDateTime after;
    after.SetCurrentTime(true, false);

    EXPECT_EQ(alarm.device, "Trovibox");
    EXPECT_EQ(alarm.name, " Boiler house");
    EXPECT_EQ(alarm.id, "4711");
    EXPECT_EQ(alarm.type, EVENT_CONDITION);
    EXPECT_EQ(alarm.severity, SEV_WARNING);
    zuk::CDateTime written;
    written.SetDateTime(2026, 12, 24, 18, 30, 5);
    EXPECT_DOUBLE_EQ(alarm.messageTime, written.GetDATE());
    EXPECT_GE(alarm.transmissionTime, before.GetDATE());
    EXPECT_LE(alarm.transmissionTime, after.GetDATE());
    EXPECT_EQ(alarm.message, "Burner fault\n");
    EXPECT_EQ(alarm.condition, " T1 > 95");

    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].code, CVardoListener::kHandled);
    EXPECT_EQ(link->sent[0].payloadLength, 0);
    EXPECT_EQ(link->sent[0].timeout, 0);
    EXPECT_TRUE(link->sent[0].zeroAddresses);
    EXPECT_EQ(link->hangUps, 1);
}

TEST_F(ListenerFixture, MalformedMessages_Get2002AndNoHangUp) {
    const char* const malformed[] = {
        "Trovibox;a;b",                                     // one line
        "trovibox;a;b\nFrom:x;ID:1\nW:;T:\n",               // device-kind word in other letters
        "Trovibox;a\nFrom:x;ID:1\nW:;T:\n",                 // too few fields on the first line
        "Trovibox;a;b\nFrom:x\nW:;T:\n",                    // second line without identifier field
        "Trovibox;a;b\nFrom:x;ID:1",                        // no third line at all
        "Trovibox;a;b\nFrom:x;ID:1\nW:\n",                  // third line with one field
        "Trovibox;a;b\nFrom:x;ID:1\nX: nothing known;T:\n", // no event tag
        "",                                                 // nothing
    };
    CComPtr<AlarmSink> sink = NewSink();
    Advise(listener, EVENT_ALL, sink);
    for (const char* text : malformed) {
        link->sent.clear();
        ASSERT_TRUE(link->Deliver(text));
        EXPECT_EQ(link->Codes(), std::vector<SHORT>{CVardoListener::kMalformed}) << text;
    }
    EXPECT_TRUE(sink->Alarms().empty());
    EXPECT_EQ(link->hangUps, 0);
}

struct FieldCase {
    const char* text;
    const char* name;
    const char* id;
    EN_EVENT_TYPE type;
    EN_SEVERITY_LEVEL severity;
    const char* message;
    const char* condition;
};

TEST_F(ListenerFixture, Fields_FollowTheMessageFormat) {
    const FieldCase cases[] = {
        // The tags are cut by their own length, wherever they stand in the field.
        {"Trovibox;a;b\nFrom:Anna;ID:0815\nW:;\n", "Anna", "0815", EVENT_WORKING_ORDER, NO_SEV, "", ""},
        {"Trovibox;a;b\nsite From:North; ID: 77\nD:;\n", "North", " 77", EVENT_DATA, NO_SEV, "", ""},
        // Without tags the whole fields are taken.
        {"Trovibox;a;b\nNorth;77\nD:;\n", "North", "77", EVENT_DATA, NO_SEV, "", ""},
        // Severity words in the order of their list, whatever their order in the text.
        {"Trovibox;a;b\nF;I\nC: Error Warning;\n", "F", "I", EVENT_CONDITION, SEV_WARNING, "", ""},
        {"Trovibox;a;b\nF;I\nC: Emergency;\n", "F", "I", EVENT_CONDITION, SEV_EMERGENCY, "", ""},
        {"Trovibox;a;b\nF;I\nC: loud;\n", "F", "I", EVENT_CONDITION, NO_SEV, "", ""},
        // The first event tag wins.
        {"Trovibox;a;b\nF;I\nW: C: Alert;\n", "F", "I", EVENT_WORKING_ORDER, NO_SEV, "", ""},
        // Three lines: no message; the condition is looked for on the second line.
        {"Trovibox;a;b\nCondition: hot;ID:7\nW:;", "Condition: hot", "7", EVENT_WORKING_ORDER, NO_SEV, "", " hot;ID:7"},
        // A first text line without '-' is the message's first line; text runs to "---".
        {"Trovibox;a;b\nF;I\nW:;\nPump 1\nPump 2\n---\nCondition: dry", "F", "I", EVENT_WORKING_ORDER, NO_SEV,
         "Pump 1\nPump 2\n", " dry"},
        {"Trovibox;a;b\nF;I\nW:;\n---\nOnly text\n---\nCondition:x", "F", "I", EVENT_WORKING_ORDER, NO_SEV,
         "Only text\n", "x"},
        // Without a closing "---" the text runs to the end and no condition follows.
        {"Trovibox;a;b\nF;I\nW:;\n--\nA\nB", "F", "I", EVENT_WORKING_ORDER, NO_SEV, "A\nB\n", ""},
    };
    for (const FieldCase& c : cases) {
        const ReadAlarm alarm = DeliverOne(c.text);
        EXPECT_EQ(alarm.name, c.name) << c.text;
        EXPECT_EQ(alarm.id, c.id) << c.text;
        EXPECT_EQ(alarm.type, c.type) << c.text;
        EXPECT_EQ(alarm.severity, c.severity) << c.text;
        EXPECT_EQ(alarm.message, c.message) << c.text;
        EXPECT_EQ(alarm.condition, c.condition) << c.text;
        EXPECT_EQ(alarm.messageTime, 0.0) << c.text;
    }
}

TEST_F(ListenerFixture, MessageTime_StaysZeroWhenUnreadable) {
    EXPECT_EQ(DeliverOne("Trovibox;a;b\nF;I\nW:;T:yesterday\n").messageTime, 0.0);
    zuk::CDateTime expected;
    expected.SetDateTime(2027, 1, 2, 3, 4, 0);
    EXPECT_DOUBLE_EQ(DeliverOne("Trovibox;a;b\nF;I\nW:;T:02.01.2027 03:04\n").messageTime, expected.GetDATE());
}

// A client gets the one type it registered for, or every type; a combination such as 3 is no
// type and receives nothing.
TEST_F(ListenerFixture, EventTypes_MatchForEquality) {
    CComPtr<AlarmSink> conditions = NewSink();
    CComPtr<AlarmSink> all = NewSink();
    CComPtr<AlarmSink> workOrCondition = NewSink();
    Advise(listener, EVENT_CONDITION, conditions);
    Advise(listener, EVENT_ALL, all);
    Advise(listener, static_cast<EN_EVENT_TYPE>(EVENT_WORKING_ORDER | EVENT_CONDITION), workOrCondition);
    for (const char* field : {"W:", "C: Info", "D:"})
        ASSERT_TRUE(link->Deliver(AlarmText(field)));

    auto types = [](AlarmSink* sink) {
        std::vector<EN_EVENT_TYPE> seen;
        for (const ReadAlarm& alarm : sink->Alarms())
            seen.push_back(alarm.type);
        return seen;
    };
    EXPECT_EQ(types(conditions), std::vector<EN_EVENT_TYPE>{EVENT_CONDITION});
    EXPECT_EQ(types(all), (std::vector<EN_EVENT_TYPE>{EVENT_WORKING_ORDER, EVENT_CONDITION, EVENT_DATA}));
    EXPECT_TRUE(types(workOrCondition).empty());
    // A message without clients is still answered and hung up.
    EXPECT_EQ(link->Codes(), std::vector<SHORT>(3, CVardoListener::kHandled));
    EXPECT_EQ(link->hangUps, 3);
}

TEST_F(ListenerFixture, Advice_RefusesWhatItCannotRegister) {
    CComPtr<AlarmSink> sink = NewSink();
    EXPECT_EQ(listener->Advice(EVENT_ALL, sink, nullptr), E_INVALIDARG);
    ULONG cookie = 99;
    EXPECT_EQ(listener->Advice(EVENT_INVALID, static_cast<_IAlarmEvents*>(sink), &cookie), S_OK);
    EXPECT_EQ(cookie, 0u);
    cookie = 99;
    EXPECT_EQ(listener->Advice(EVENT_ALL, nullptr, &cookie), S_OK);
    EXPECT_EQ(cookie, 0u);
    // An object that is no alarm sink cannot be registered either.
    CComObject<CVardoListener>* other = nullptr;
    ASSERT_EQ(CComObject<CVardoListener>::CreateInstance(&other), S_OK);
    CComPtr<IVardoListener> notASink(other);
    cookie = 99;
    EXPECT_EQ(listener->Advice(EVENT_ALL, notASink, &cookie), S_OK);
    EXPECT_EQ(cookie, 0u);
}

TEST_F(ListenerFixture, Unadvice_EndsDeliveryAndReleasesTheSink) {
    CComPtr<AlarmSink> sink = NewSink();
    const ULONG first = Advise(listener, EVENT_ALL, sink);
    const ULONG second = Advise(listener, EVENT_ALL, sink);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    // Ours, and per registration the listener's and the table's.
    sink.p->AddRef();
    EXPECT_EQ(sink.p->Release(), 5u);

    VARIANT result;
    EXPECT_EQ(listener->Unadvice(first, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_EQ(sink->Alarms().size(), 1u);
    // An unknown cookie also gives true.
    EXPECT_EQ(listener->Unadvice(12345, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(listener->Unadvice(second, &result), S_OK);
    sink.p->AddRef();
    EXPECT_EQ(sink.p->Release(), 1u);
}

TEST_F(ListenerFixture, Sinks_ThatThrowAreDroppedAndFailingOnesStay) {
    CComPtr<AlarmSink> throwing = NewSink();
    CComPtr<AlarmSink> failing = NewSink();
    CComPtr<AlarmSink> good = NewSink();
    throwing->throws = true;
    failing->result = E_FAIL;
    Advise(listener, EVENT_ALL, throwing);
    Advise(listener, EVENT_ALL, failing);
    Advise(listener, EVENT_ALL, good);
    ASSERT_TRUE(link->Deliver(AlarmText()));
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_EQ(throwing->Alarms().size(), 1u);
    EXPECT_EQ(failing->Alarms().size(), 2u);
    EXPECT_EQ(good->Alarms().size(), 2u);
    EXPECT_EQ(link->Codes(), std::vector<SHORT>(2, CVardoListener::kHandled));
}

TEST_F(ListenerFixture, Sinks_MayRegisterAndUnregisterFromInsideTheCall) {
    CComPtr<AlarmSink> leaving = NewSink();
    CComPtr<AlarmSink> staying = NewSink();
    CComPtr<AlarmSink> late = NewSink();
    const ULONG leavingCookie = Advise(listener, EVENT_ALL, leaving);
    Advise(listener, EVENT_ALL, staying);
    leaving->inside = [&] {
        VARIANT result;
        listener->Unadvice(leavingCookie, &result);
        Advise(listener, EVENT_ALL, late);
    };
    ASSERT_TRUE(link->Deliver(AlarmText()));
    leaving->inside = nullptr;
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_EQ(leaving->Alarms().size(), 1u);
    EXPECT_EQ(staying->Alarms().size(), 2u);
    EXPECT_EQ(late->Alarms().size(), 1u);
}

TEST_F(ListenerFixture, Stop_EndsListeningAndDropsEveryClient) {
    CComPtr<AlarmSink> sink = NewSink();
    Advise(listener, EVENT_ALL, sink);
    VARIANT result;
    EXPECT_EQ(listener->Stop(&result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(link->stops, 1);
    sink.p->AddRef();
    EXPECT_EQ(sink.p->Release(), 1u);
    // Frames no longer reach this listener.
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_TRUE(link->sent.empty());
}

TEST_F(ListenerFixture, AllowList_RefusesOtherDevicesAndHangsUp) {
    CComPtr<AlarmSink> sink = NewSink();
    Advise(listener, EVENT_ALL, sink);
    SetAllowList(" 4711 ; 0815");
    ASSERT_TRUE(link->Deliver(AlarmText("W:", "0815")));
    ASSERT_TRUE(link->Deliver(AlarmText("W:", "9999")));
    SetAllowList("");
    ASSERT_TRUE(link->Deliver(AlarmText("W:", "9999")));
    SetAllowList(nullptr);
    // Only an ISDN line tells the calling number: the number list does not apply to other links.
    SetListenerSetting("AlarmAllowNumbers", "0301234");
    ASSERT_TRUE(link->Deliver(AlarmText("W:", "9999")));
    SetListenerSetting("AlarmAllowNumbers", nullptr);

    ASSERT_EQ(sink->Alarms().size(), 3u);
    EXPECT_EQ(sink->Alarms()[0].id, "0815");
    EXPECT_EQ(sink->Alarms()[1].id, "9999");
    EXPECT_EQ(link->Codes(), (std::vector<SHORT>{CVardoListener::kHandled, CVardoListener::kMalformed,
                                                 CVardoListener::kHandled, CVardoListener::kHandled}));
    EXPECT_EQ(link->hangUps, 4);
}

TEST_F(ListenerFixture, SecondListener_IsRefusedAndTouchesNothingOfTheFirst) {
    int destroyed = 0;
    RecordingLink* secondLink = nullptr;
    CComPtr<Listener> second = StartListener(secondLink, &destroyed);
    EXPECT_EQ(second, nullptr); // refused while the first one listens; its own link went with it
    EXPECT_EQ(destroyed, 1);

    // A listener made by a client, with no link of its own, goes without touching the first one.
    Listener* bare = nullptr;
    ASSERT_EQ(Listener::CreateInstance(&bare), S_OK);
    CComPtr<IVardoListener> bareListener(bare);
    EXPECT_FALSE(bare->Initialize());
    CComPtr<IVardoConnection> none;
    EXPECT_EQ(bareListener->GetActiveConnection(&none), S_OK);
    EXPECT_EQ(none, nullptr);
    bareListener.Release();

    CComPtr<AlarmSink> sink = NewSink();
    Advise(listener, EVENT_ALL, sink);
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_EQ(sink->Alarms().size(), 1u);

    // Once the first one has stopped, another may listen.
    VARIANT result;
    listener->Stop(&result);
    CComPtr<Listener> third = StartListener(secondLink, &destroyed);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(secondLink->Deliver(AlarmText()));
    EXPECT_EQ(secondLink->Codes(), std::vector<SHORT>{CVardoListener::kHandled});
    third.Release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(ListenerFixture, ActiveConnection_UsesTheLinkAndLosesItWithTheListener) {
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(listener->GetActiveConnection(&connection), S_OK);
    ASSERT_NE(connection, nullptr);
    VARIANT result;
    EXPECT_EQ(connection->Connected(&result), S_OK);
    link->sent.clear();
    BSTR echoed = nullptr;
    EXPECT_EQ(connection->Echo(CComBSTR("ping"), &echoed), S_OK);
    SysFreeString(echoed);
    EXPECT_FALSE(link->sent.empty()); // the request went out on the listener's link

    // Disconnecting the connection neither deletes nor stops the listener's link.
    EXPECT_EQ(connection->Disconnect(&result), S_OK);
    EXPECT_EQ(link->stops, 0);
    ASSERT_TRUE(link->Deliver(AlarmText()));
    EXPECT_EQ(link->sent.back().code, CVardoListener::kHandled);
    connection.Release();
    ASSERT_EQ(listener->GetActiveConnection(&connection), S_OK);
    ASSERT_NE(connection, nullptr);

    // Without the listener the connection has no link: its calls fail without touching one.
    listener.Release();
    echoed = nullptr;
    EXPECT_EQ(connection->Echo(CComBSTR("ping"), &echoed), S_OK);
    EXPECT_EQ(TakeText(echoed), "");
}

} // namespace
} // namespace listenertest
