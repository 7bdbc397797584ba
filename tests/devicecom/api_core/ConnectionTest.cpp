// The connection handed out by a connect: identity, passwords, maintenance commands, address
// values, and the extended connection around it.
#include "ApiCoreFixture.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/NYXVardoConnectionEx.h"
#include "ProgressStandIn.h"
#include "afx/CException.h"
#include "devicecom/link/CConnection.h"

#include <functional>
#include <utility>

namespace apitest {
namespace {

// Each test starts with a connection opened with an empty password against the simulated device.
// Tests that need a connect under other conditions release this one first, change the device's
// records and connect again.
class Connection : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        // Connect returns a temporary smart pointer. Assigning its raw pointer takes a reference
        // of the fixture's own before the temporary drops its one at the end of the statement.
        connection = Connect("").p;
        ASSERT_TRUE(connection);
    }
    void TearDown() override {
        // Reverse order of SetUp: the connection ends before the base undoes what it was opened
        // on.
        connection.Release();
        ApiCore::TearDown();
    }

    struct Version {
        std::string board, firmware, company, serial;
        LONG result = -1;
    };
    Version ReadVersion() {
        CComBSTR board, firmware, company, serial;
        CComVariant result;
        EXPECT_EQ(connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &result), S_OK);
        // A null serial number is told apart from an empty one, since as text both could look the
        // same. ReadVersion checks the HRESULT itself and leaves the result number to the tests.
        return {Text(board), Text(firmware), Text(company), serial ? Text(serial) : "<unset>", result.lVal};
    }

    CComPtr<IVardoConnection> connection;
};

TEST_F(Connection, FirmwareVersionGivesItsFieldsAndTheNumber) {
    const Version version = ReadVersion();
    EXPECT_EQ(version.board, "TRV-500");
    EXPECT_EQ(version.firmware, "V2.5.17;r2;b9");
    EXPECT_EQ(version.company, "ZukMaker");
    EXPECT_EQ(version.serial, "4711");
    EXPECT_EQ(version.result, 1);
    CComVariant number;
    ASSERT_EQ(connection->get_FirmVer(&number), S_OK);
    EXPECT_EQ(number.lVal, kFirmwareNumber);
}

// The serial number is the fourth field, so a reply of three fields is still valid and leaves it
// null. With two fields the result number becomes 0, while the call itself still returns S_OK. The
// record changes under an open connection, so the test relies on each call asking the device anew.
TEST_F(Connection, FirmwareReplyWithThreeFieldsLeavesTheSerialNumberUnset) {
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker");
    EXPECT_EQ(ReadVersion().serial, "<unset>");
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17");
    EXPECT_EQ(ReadVersion().result, 0);
}

// The connect stands, but its last-error text names an answer the firmware cannot be read from;
// a readable one leaves it empty.
TEST_F(Connection, AFirmwareAnswerOfFewerThanThreeFieldsIsNamedByTheLastErrorText) {
    // The device serves one connection at a time, so the fixture's must be closed before the
    // connects in the loop can be answered.
    connection.Release();
    struct Case {
        const char* answer;
        bool named;
    };
    for (const Case& c : {Case{"TRV-500;V2.5.17", true}, Case{"", true}, Case{"TRV-500;V2.5.17;ZukMaker", false}}) {
        SCOPED_TRACE(c.answer);
        sim::SetTextRecord(device, sim::kFirmwareRecord, c.answer);
        CComPtr<IVardoConnection> made = Connect("");
        ASSERT_TRUE(made);
        // The umlaut is written as its single byte in the Windows code page. The escape ends
        // before the t only because t is no hexadecimal digit; a letter from a to f in that place
        // would be read as part of it.
        const std::string named = std::string("Das Ger\xE4t hat auf die Frage nach seiner Firmware \"") + c.answer +
                                  "\" geantwortet. Diese Antwort kann das Programm nicht lesen.";
        EXPECT_EQ(LastError(), c.named ? named : std::string());
    }
}

TEST_F(Connection, RightOfAccessFollowsTheLoginFromFirmware2300On) {
    connection.Release();
    SetRecord(sim::kAdminPassword, Bytes("secret"));
    SetRecord(sim::kGuestPassword, Bytes("visitor"));
    struct Case {
        const char* firmware;
        EN_ACCESS_RIGHT right;
    };
    // The two versions lie on either side of the limit: the same guest login has administrator
    // rights with V2.299 and guest rights with V2.300. The firmware record is set before the
    // connect, and each pass drops its connection at the end so that the next one is served.
    for (const Case& c : {Case{"V2.299", ACCESS_ADMIN}, Case{"V2.300", ACCESS_GUEST}}) {
        sim::SetTextRecord(device, sim::kFirmwareRecord, std::string("TRV;") + c.firmware + ";M");
        CComPtr<IVardoConnection> guest = Connect("visitor");
        ASSERT_TRUE(guest);
        // The start value is neither of the expected rights, so a getter that writes nothing fails
        // the comparison.
        EN_ACCESS_RIGHT right = NO_ACCESS;
        guest->get_RightOfAccess(&right);
        EXPECT_EQ(right, c.right) << c.firmware;
    }
}

// A progress control that records what an upload shows on it.
class RecordingProgress : public ProgressStandIn {
public:
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    // The counts are constant because the object lives on the test's stack and must not be
    // destroyed by a Release.
    STDMETHOD_(ULONG, AddRef)() override { return 1; }
    STDMETHOD_(ULONG, Release)() override { return 1; }
    STDMETHOD(SetText)(BSTR text) override {
        texts.push_back(Text(text));
        return S_OK;
    }
    STDMETHOD(StepIt)() override {
        ++steps;
        return S_OK;
    }
    virtual ~RecordingProgress() = default;

    std::vector<std::string> texts;
    int steps = 0;
};

TEST_F(Connection, ProgressShowsTheTextAndStepsTheBar) {
    RecordingProgress progress;
    CVardoConnection::Progress(&progress, 111, 10);
    // A null control is accepted and does nothing: the counts below stay at the one text and one
    // step of the call before.
    CVardoConnection::Progress(nullptr, 111, 10);
    ASSERT_EQ(progress.texts.size(), 1u);
    EXPECT_EQ(progress.texts[0], "Beginne mit dem Upload ...");
    EXPECT_EQ(progress.steps, 1);
}

TEST_F(Connection, ReplyTimeOutFor32kBytesFollowsTheLinkKind) {
    // The interface pointer leads directly to an object in this process, so the cast can reach the
    // implementing class, on which the two getters are called.
    auto* inner = dynamic_cast<CVardoConnection*>(connection.p);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetLinkKind(), 4);
    EXPECT_EQ(inner->GetTimeOutFor32kByte(), 10);
}

TEST_F(Connection, EchoReturnsTheDevicesEcho) {
    CComBSTR echo;
    ASSERT_EQ(connection->Echo(CComBSTR("hello device"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "hello device");
}

// Covers a connection that was created but never given a link. Some members answer with S_OK and
// an empty or neutral result, while ResetSRam reports S_FALSE.
TEST_F(Connection, BareConnectionAnswersWithoutALink) {
    CComObject<CVardoConnection>* bare = nullptr;
    ASSERT_EQ(CComObject<CVardoConnection>::CreateInstance(&bare), S_OK);
    // CreateInstance hands the object out with a reference count of 0. This pointer takes the
    // first reference and frees the object at the end, so it must exist before the first call.
    CComPtr<IVardoConnection> held(bare);
    CComBSTR echo;
    EXPECT_EQ(held->Echo(CComBSTR("x"), &echo), S_OK);
    EXPECT_FALSE(echo);
    CComVariant connected;
    held->Connected(&connected);
    // Without a link the answer is a number and not a boolean; the failed hang-up test below reads
    // its value as 0.
    EXPECT_EQ(connected.vt, VT_I4);
    CComVariant disconnected;
    EXPECT_EQ(held->Disconnect(&disconnected), S_OK);
    // Having nothing to disconnect counts as success.
    EXPECT_EQ(disconnected.boolVal, VARIANT_TRUE);
    // The exchange of a member without a link test of its own ends on its failure path.
    EXPECT_EQ(held->ResetSRam(&disconnected), S_FALSE);
}

// What an out result held on arrival belongs to nobody the callee knows: a caller's leftover or
// stack garbage. The callee writes the result without freeing it; a Release here means it did.
class LeftOver : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return 2; }
    STDMETHOD_(ULONG, Release)() override {
        ++released;
        return 1;
    }
    int released = 0;
};

TEST_F(Connection, OutResultIsWrittenWithoutFreeingWhatItHeld) {
    CComObject<CVardoConnection>* bare = nullptr;
    ASSERT_EQ(CComObject<CVardoConnection>::CreateInstance(&bare), S_OK);
    CComPtr<IVardoConnection> held(bare);
    // The order matters: Disconnect comes last because the other calls on the fixture's connection
    // need its link. The bare connection stands in the list because Connected answers it on a
    // different path.
    const std::pair<const char*, std::function<HRESULT(VARIANT*)>> calls[] = {
        {"Connected", [&](VARIANT* out) { return connection->Connected(out); }},
        {"Connected without a link", [&](VARIANT* out) { return held->Connected(out); }},
        {"ResetSRam", [&](VARIANT* out) { return connection->ResetSRam(out); }},
        {"SetSubAddress",
         [&](VARIANT* out) { return connection->SetSubAddress(CComVariant(5), CComVariant(0), NO_ROUTE_LINE, out); }},
        {"Disconnect", [&](VARIANT* out) { return connection->Disconnect(out); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        LeftOver leftOver;
        VARIANT out;
        out.vt = VT_UNKNOWN;
        // Stored without AddRef, because no one is expected to release it. The VARIANT is a plain
        // struct without a destructor, so a count above 0 can only come from the call under test.
        out.punkVal = &leftOver;
        EXPECT_EQ(call(&out), S_OK);
        EXPECT_EQ(leftOver.released, 0);
        // The changed type shows that the result was really written, so that a call which leaves
        // it untouched does not pass.
        EXPECT_NE(out.vt, VT_UNKNOWN);
    }
}

TEST_F(Connection, PasswordsReachTheDeviceEnciphered) {
    CComVariant result;
    ASSERT_EQ(connection->SetPass(CComBSTR("newsecret"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    // The device's record holds the plain password again after the transfer, so both sides agree
    // on the cipher.
    EXPECT_EQ(Record(116), Bytes("newsecret"));
    ASSERT_EQ(connection->SetGuestPass(CComBSTR(""), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(Record(106).empty());
    ASSERT_EQ(Received(106).size(), 1u);
    // Even the empty password travels as 16 bytes, although the record it leaves on the device is
    // empty.
    EXPECT_EQ(Received(106)[0].size(), 16u);
    EXPECT_NE(Received(116)[0], Bytes("newsecret\0\0\0\0\0\0\0"));
}

// Tests both sides of the limit: 15 characters are refused, 14 are accepted. The refusal shows in
// the result and not in the HRESULT, and the single request at the end proves that the longer
// password never left the program.
TEST_F(Connection, PasswordLongerThanFourteenIsNotSent) {
    CComVariant result;
    ASSERT_EQ(connection->SetPass(CComBSTR("fifteen-chars!!"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    ASSERT_EQ(connection->SetPass(CComBSTR("fourteen-chars"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Received(116).size(), 1u);
}

TEST_F(Connection, MaintenanceCommandsReportTheDevicesReply) {
    CComVariant result;
    ASSERT_EQ(connection->ResetSRam(&result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(connection->PrepareSF(&result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(connection->ResetToFactorySettings(&result), S_OK);
    // A command that the device turns down is still a completed call: the HRESULT stays S_OK and
    // the refusal is in the result.
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    SetTextRecord(device, 102, "working");
    CComBSTR order;
    ASSERT_EQ(connection->get_WorkingOrder(&order), S_OK);
    EXPECT_EQ(Text(order), "working");
}

TEST_F(Connection, StartDelayTravelsAsSixteenBits) {
    ASSERT_EQ(connection->put_StartDelay(CComVariant(300)), S_OK);
    // 300 is 0x012C and travels low byte first, as 2C 01.
    EXPECT_EQ(Record(134), (sim::Bytes{0x2C, 0x01}));
    CComVariant delay;
    ASSERT_EQ(connection->get_StartDelay(&delay), S_OK);
    EXPECT_EQ(delay.vt, VT_I2);
    EXPECT_EQ(delay.iVal, 300);
    // The delay is written to record 134 but read from record 133. A reply of three bytes instead
    // of two gives 0 and no error.
    SetRecord(133, {1, 2, 3});
    ASSERT_EQ(connection->get_StartDelay(&delay), S_OK);
    EXPECT_EQ(delay.iVal, 0);
    // The text cannot be converted to a number, so the call fails before anything is sent; record
    // 134 still has only the one request from above.
    EXPECT_TRUE(FAILED(connection->put_StartDelay(CComVariant("soon"))));
    EXPECT_EQ(Received(134).size(), 1u);
}

TEST_F(Connection, RestartSendsWithoutWaitingAndDropsTheLink) {
    ASSERT_EQ(connection->Restart(), S_OK);
    CComVariant connected;
    connection->Connected(&connected);
    // The numeric type is the answer of a connection without a link, as with the bare connection.
    EXPECT_EQ(connected.vt, VT_I4);
    EXPECT_EQ(Received(309).size(), 1u);
    CComVariant again;
    // Restart has already dropped the link, and a later Disconnect must still succeed.
    EXPECT_EQ(connection->Disconnect(&again), S_OK);
    EXPECT_EQ(again.boolVal, VARIANT_TRUE);
}

TEST_F(Connection, SubAddressGoesIntoEveryLaterFrame) {
    CComVariant result;
    // These values are refused through the result, again with S_OK as the HRESULT.
    ASSERT_EQ(connection->SetSubAddress(CComVariant(5), CComVariant(0), NO_ROUTE_LINE, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    ASSERT_EQ(connection->SetSubAddress(CComVariant(3), CComVariant(1), EN_ROUTE_RS485, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    CComBSTR echo;
    // Setting the address is checked on a later frame, so something has to be sent: the echo's
    // request is the last one the device has seen.
    connection->Echo(CComBSTR("routed"), &echo);
    const sim::SimFrame last = device.Requests().back();
    EXPECT_EQ(last.address, 3);
    EXPECT_EQ(last.ownAddress, 1);
    CComVariant address, own;
    EN_ROUTE_LINE line = NO_ROUTE_LINE;
    ASSERT_EQ(connection->GetSubAddress(&address, &own, &line), S_OK);
    // The getter returns the accepted pair 3 and 1, not the refused 5 and 0.
    EXPECT_EQ(address.lVal, 3);
    EXPECT_EQ(own.lVal, 1);
    EXPECT_EQ(line, EN_ROUTE_RS485);
}

// COM defines the identity of an object by its IUnknown pointer: asked through whichever
// interface, it must be the same. Other interface pointers of one object may differ, so only the
// IUnknown pointers are compared. The way back to IVardoConnection is tested from each part as
// well.
TEST_F(Connection, EveryInterfaceOfTheExtendedConnectionHasOneIdentity) {
    CComPtr<IUnknown> identity;
    ASSERT_EQ(connection->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    const IID parts[] = {IID_IVardoConnectionEx, IID_IIO24Connection, IID_INYXWirelessReceiver, IID_IWTXgateway,
                         IID_IVardoConnection};
    for (const IID& iid : parts) {
        CComPtr<IUnknown> part;
        ASSERT_EQ(connection->QueryInterface(iid, reinterpret_cast<void**>(&part)), S_OK);
        CComPtr<IVardoConnection> back;
        ASSERT_EQ(part->QueryInterface(IID_IVardoConnection, reinterpret_cast<void**>(&back)), S_OK);
        CComPtr<IUnknown> sameIdentity;
        part->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&sameIdentity));
        EXPECT_EQ(sameIdentity.p, identity.p);
    }
    for (const IID& iid : {IID_ITroviCenter, IID_IDispatch}) {
        CComPtr<IUnknown> none;
        EXPECT_EQ(connection->QueryInterface(iid, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
    }
}

// Created on its own, the extended object has no connection or device part behind it, so it must
// refuse the interfaces that the previous test gets from a full connection.
TEST_F(Connection, BareExtendedConnectionAnswersOnlyItsOwnInterface) {
    CComPtr<IVardoConnectionEx> bare;
    ASSERT_EQ(NYXVardoConnectionEx::CreateInstance(nullptr, IID_IVardoConnectionEx, reinterpret_cast<void**>(&bare)),
              S_OK);
    EXPECT_EQ(bare->RunOfflineMode(), S_OK);
    for (const IID& iid :
         {IID_IVardoConnection, IID_IIO24Connection, IID_INYXWirelessReceiver, IID_IWTXgateway, IID_ITroviCenter}) {
        CComPtr<IUnknown> none;
        EXPECT_EQ(bare->QueryInterface(iid, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
    }
}

// A link whose hang-up fails as the class library's code fails: by throwing a new exception.
// It notes its own end and that of its exception.
struct Ends {
    bool link = false;
    bool exception = false;
};
class NotedException : public CException {
public:
    explicit NotedException(Ends& ends) : m_ends(ends) {}
    ~NotedException() override { m_ends.exception = true; }

private:
    // A reference to the test's own variable, because the exception is gone by the time the test
    // looks. The variable must outlive the exception and the link, whose destructors write to it.
    Ends& m_ends;
};
class FailingHangUpLink : public QXL_VARDO::CConnection {
public:
    explicit FailingHangUpLink(Ends& ends) : m_ends(ends) {}
    ~FailingHangUpLink() override { m_ends.link = true; }
    // Throws a pointer to a heap object, as MFC code does. Whoever catches it has to delete it,
    // and only that sets the exception flag.
    bool Disconnect() override { throw new NotedException(m_ends); }
    bool Connect() override { return true; }
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }
    int SndRcv(zuk::DString&, SHORT&, BYTE, BYTE, BYTE, int) override { return 0; }

private:
    Ends& m_ends;
};

TEST_F(Connection, FailedHangUpStillReleasesTheLinkAndFreesItsException) {
    CComObject<CVardoConnection>* bare = nullptr;
    ASSERT_EQ(CComObject<CVardoConnection>::CreateInstance(&bare), S_OK);
    CComPtr<IVardoConnection> held(bare);
    Ends ends;
    // The connection owns the link from here on. The test never deletes it, so the link flag shows
    // that Disconnect did, in spite of the exception.
    bare->AttachLink(new FailingHangUpLink(ends), 0, 0);
    CComVariant disconnected;
    EXPECT_EQ(held->Disconnect(&disconnected), S_OK);
    // The failed hang-up does not reach the caller: the link is gone either way, and the result
    // says so.
    EXPECT_EQ(disconnected.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(ends.link);
    EXPECT_TRUE(ends.exception);
    CComVariant connected;
    held->Connected(&connected);
    EXPECT_EQ(connected.lVal, 0);
}

// The simulated device serves one connection at a time: a second connect is answered only once
// the first connection's socket is closed.
TEST_F(Connection, ReleasingTheLastReferenceClosesTheLink) {
    CComPtr<IWTXgateway> gateway;
    ASSERT_EQ(connection->QueryInterface(IID_IWTXgateway, reinterpret_cast<void**>(&gateway)), S_OK);
    connection.Release();
    // By the COM counting rules an interface of a part keeps the whole connection alive, so the
    // link closes with this second release and not with the first.
    gateway.Release();
    CComPtr<IVardoConnection> second = Connect("");
    ASSERT_TRUE(second);
    CComBSTR echo;
    ASSERT_EQ(second->Echo(CComBSTR("second"), &echo), S_OK);
    EXPECT_EQ(Text(echo), "second");
    // Two in all: the fixture's connection and the one made here.
    EXPECT_EQ(device.ConnectionsAccepted(), 2u);
}

} // namespace
} // namespace apitest
