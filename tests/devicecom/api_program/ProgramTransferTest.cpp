// The device program going to and from the simulated device: whole or in parts, with repeats,
// size limits and the read that must tell a failed read from an empty program.
#include "ProgramFixture.h"
#include "devicecom/typelib/ExchangeLimits.h"
#include "win/Clock.h"

#include <map>
#include "zukcommon/CStringUtility.h"

namespace apitest {
namespace {

// The program travels in one piece with 18 or in parts with 1018. A part starts with two words,
// total length and offset, and the data follows. A request for reading a part with 1019 starts
// with the offset.
constexpr std::uint16_t kWriteWhole = 18;
constexpr std::uint16_t kWritePart = 1018;
constexpr std::uint16_t kReadPart = 1019;

// Joins two bytes, low byte first: 00 04 gives 1024. The vector must reach at least to offset + 1,
// as nothing is checked here.
std::uint16_t Word(const sim::Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Lets the handlers write negative device codes as they are meant; the cast keeps the bits, so -1
// becomes 0xFFFF on the wire.
sim::SimReply Reply(std::int16_t code, sim::Bytes payload = {}) {
    return sim::SimReply{static_cast<std::uint16_t>(code), std::move(payload)};
}

class ProgramTransfer : public ProgramConnection {
protected:
    // The requests the device received since `from`.
    std::vector<sim::SimFrame> RequestsSince(std::size_t from) const {
        // Works on a copy of the log, and since the log only grows during a test, a size noted
        // earlier stays a valid start.
        const std::vector<sim::SimFrame> all = device.Requests();
        return std::vector<sim::SimFrame>(all.begin() + static_cast<long>(from), all.end());
    }

    // A connection of its own for the next case, without faults: the one before may have lost
    // its link.
    void Reconnect() {
        // The old link must go first, since the unit takes one connection at a time, and the
        // faults must be cleared before connecting so that none of them hits the new link.
        // Handlers set by a test stay in place, so each case installs its own.
        connection.Release();
        device.ClearFaults();
        connection = Connect("").p;
        ASSERT_TRUE(connection);
    }

    // A real program of `count` entries.
    CComPtr<IWorkingTableSet> Program(int count) {
        // The smart pointer takes the new object at once, as it starts without a reference. Two
        // kinds of entries alternate and each name holds its number, so lost or exchanged entries
        // change the image.
        CComObject<CWorkingTableSet>* created = nullptr;
        EXPECT_EQ(CComObject<CWorkingTableSet>::CreateInstance(&created), S_OK);
        CComPtr<IWorkingTableSet> set(created);
        for (int i = 0; i < count; ++i) {
            CComPtr<IWorkingTableEntry> entry;
            EXPECT_EQ(set->Add(i % 2 == 0 ? RUD_READAD : RUD_READCOUNTER, &entry), S_OK);
            entry->put_Name(CComBSTR(("Entry " + std::to_string(i)).c_str()));
        }
        return set;
    }

    static zuk::DString Image(IWorkingTableSet* set, int firmware) {
        // Streaming is not part of the interface, so the helper needs the implementing class; a
        // set of any other class would give a null pointer here. The firmware number has to be set
        // before Stream and stays set on the object afterwards.
        auto* impl = dynamic_cast<CWorkingTableSet*>(set);
        impl->SetFirmwareVersion(firmware);
        zuk::DString image;
        EXPECT_TRUE(impl->Stream(image));
        return image;
    }
};

// Describes how an image of a given length has to be split for a given firmware.
struct CutCase {
    int firmware;
    long length;
    std::vector<std::size_t> parts; // part lengths in order; empty: one whole command 18
};

// Up to 2048 bytes go whole. Above that, parts of 1024 bytes are sent until at most 1524 remain,
// which go as the last part: 2548 leaves 1524 after the first part and ends there, 2549 leaves
// 1525 and so becomes 1024, 1024 and 501. Firmware 1405 gets even 20000 bytes in one piece.
TEST_F(ProgramTransfer, SetWorkingTable_CutsTheImageAsLengthAndFirmwareSay) {
    // The upper limit in numbers: 31 * 1024 + 1022 = 32766.
    std::vector<std::size_t> largest(32, 1024);
    largest.back() = 1022;
    const CutCase cases[] = {
        {2517, 1, {}},
        {2517, 2048, {}},
        {2517, 2049, {1024, 1025}},
        {2517, 2548, {1024, 1524}},
        {2517, 2549, {1024, 1024, 501}},
        {1406, 32766, largest},
        {1405, 20000, {}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.length);
        SetFirmware(c.firmware);
        const std::size_t before = device.Requests().size();
        CComVariant result;
        ASSERT_EQ(connection->SetWorkingTable(ImageSet(c.length), &result), S_OK);
        // The device's own reply code comes as a 16-bit integer. Refusals on the server's side
        // have other types, as the next tests show.
        EXPECT_EQ(result.vt, VT_I2);
        EXPECT_EQ(result.iVal, 1);
        // Compares what the device has put together, so a part stored at a wrong place would fail
        // here even if the requests looked right.
        EXPECT_EQ(Record(sim::kWorkingTableRecord), ToBytes(Pattern(c.length)));

        const std::vector<sim::SimFrame> sent = RequestsSince(before);
        if (c.parts.empty()) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].code, kWriteWhole);
            continue;
        }
        ASSERT_EQ(sent.size(), c.parts.size());
        // Adds up the lengths so far; each part must start exactly where the one before ended,
        // without gap or overlap.
        std::size_t offset = 0;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].code, kWritePart);
            EXPECT_EQ(Word(sent[i].payload, 0), c.length);
            EXPECT_EQ(Word(sent[i].payload, 2), offset);
            // The two words in front, total length and offset, take four bytes of the payload.
            EXPECT_EQ(sent[i].payload.size() - 4, c.parts[i]);
            offset += c.parts[i];
        }
    }
}

// 32767 is the first length refused. The -98 is the server's own code and comes as a 32-bit
// integer, so its type already sets it apart from a device code.
TEST_F(ProgramTransfer, SetWorkingTable_RefusesAnImageAbove32766BytesWithoutSending) {
    const std::size_t before = device.Requests().size();
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTable(ImageSet(32767), &result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, -98);
    EXPECT_TRUE(RequestsSince(before).empty());
}

// With number 0 the connection does not know how to send the program, and it answers with a
// boolean false, a third type of result beside the two integers.
TEST_F(ProgramTransfer, SetWorkingTable_WithoutFirmwareNumberSendsNothing) {
    SetFirmware(0);
    const std::size_t before = device.Requests().size();
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTable(Program(3), &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_TRUE(RequestsSince(before).empty());
}

TEST_F(ProgramTransfer, SetWorkingTable_RefusesAnObjectOfAnotherServer) {
    CComVariant result;
    // A null set is refused through the result, while the HRESULT stays S_OK.
    ASSERT_EQ(connection->SetWorkingTable(nullptr, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
}

// The device refuses every try of the part at offset 1024 with code 7.
TEST_F(ProgramTransfer, SetWorkingTable_PartFailingThreeTimesStopsWithItsCode) {
    device.SetHandler(kWritePart, [](const sim::SimFrame& request, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return Reply(Word(request.payload, 2) == 1024 ? 7 : 1);
    });
    const std::size_t before = device.Requests().size();
    CComVariant result;
    // 4000 bytes make four parts, at 0, 1024, 2048 and 3072.
    ASSERT_EQ(connection->SetWorkingTable(ImageSet(4000), &result), S_OK);
    EXPECT_EQ(result.vt, VT_I2);
    EXPECT_EQ(result.iVal, 7);
    std::vector<std::uint16_t> offsets;
    for (const sim::SimFrame& frame : RequestsSince(before))
        offsets.push_back(Word(frame.payload, 2));
    // Three tries of the refused part and nothing after it: a part that cannot be delivered must
    // stop the transfer, because later ones would leave a hole in the table.
    EXPECT_EQ(offsets, (std::vector<std::uint16_t>{0, 1024, 1024, 1024}));
}

// A unit that goes silent or drops the link in the middle of the table never reads as a success:
// the result holds no positive code (the request's own 18 or 1018 above all), and the
// make-permanent that would follow fails too.
TEST_F(ProgramTransfer, SetWorkingTable_InterruptedTransferIsAFailure) {
    const struct {
        const char* name;
        long length; // above 2048 in parts (1018), else whole (18)
        bool silentAfterFirstPart;
        bool cut;
    } cases[] = {
        {"silent after the first part", 4000, true, false},
        {"link dropped on the first part", 4000, false, true},
        {"link dropped on the whole table", 300, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        device.SetHandler(kWritePart, [&each](const sim::SimFrame& request, sim::DeviceState& state) {
            // An empty optional means no answer at all, which is not the same as an answer with an
            // error code. The first part is still accepted, so the silence falls in the middle of
            // the table.
            if (each.silentAfterFirstPart && Word(request.payload, 2) > 0)
                return std::optional<sim::SimReply>();
            return sim::WriteTablePart(request, state);
        });
        if (each.cut)
            device.InjectFault(each.length > 2048 ? kWritePart : kWriteWhole, {sim::FaultKind::CutConnection, 1, 0});
        CComVariant result;
        ASSERT_EQ(connection->SetWorkingTable(ImageSet(each.length), &result), S_OK);
        CComVariant number;
        // Converted first, so the check looks at the number and not at the type in which it is
        // reported.
        ASSERT_EQ(number.ChangeType(VT_I4, &result), S_OK);
        EXPECT_EQ(number.lVal, -1);
        // Saving straight after the failure is what a client would do next. It must report false,
        // or an incomplete table could be made permanent.
        CComVariant saved;
        ASSERT_EQ(connection->SaveWorkingTable(&saved), S_OK);
        EXPECT_EQ(saved.boolVal, VARIANT_FALSE);
    }
}

TEST_F(ProgramTransfer, SetWorkingTable_PartFailingOnceIsRepeatedAndTheTransferGoesOn) {
    int failures = 1;
    device.SetHandler(kWritePart, [&failures](const sim::SimFrame& request, sim::DeviceState& state) {
        // The counter is touched only for the part at 1024, because the comparison before it
        // decides first. The first try of that part therefore fails and the second reaches the
        // normal handler.
        if (Word(request.payload, 2) == 1024 && failures-- > 0)
            return std::optional<sim::SimReply>(Reply(0));
        return sim::WriteTablePart(request, state);
    });
    const std::size_t before = device.Requests().size();
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTable(ImageSet(4000), &result), S_OK);
    EXPECT_EQ(result.iVal, 1);
    // Four parts and one repeat. Parts that were already taken are not sent again.
    EXPECT_EQ(RequestsSince(before).size(), 5u);
    EXPECT_EQ(Record(sim::kWorkingTableRecord), ToBytes(Pattern(4000)));
}

// The longest a table transfer can take, as the server tells the program: more parts take longer
// than fewer, a whole image less; the transfer to a unit that goes silent, and to one that
// answers every part late and takes it only at the third try, end within it.
TEST_F(ProgramTransfer, LongestTableTransfer_BoundsTheTransferWhateverTheUnitDoes) {
    // Asks the same object for a second interface and so holds a reference of its own, which would
    // keep the old connection alive through the Reconnect below.
    CComQIPtr<IExchangeLimits> limits(connection);
    ASSERT_TRUE(limits);
    // The last one starts at -1, so that the 0 found after a refused image shows that the call
    // wrote it.
    LONG whole = 0, parts = 0, moreParts = 0, none = -1;
    // The limits are in seconds; the comparison with the measured time at the end multiplies by
    // 1000.
    ASSERT_EQ(limits->get_LongestTableTransfer(ImageSet(2048), &whole), S_OK);
    ASSERT_EQ(limits->get_LongestTableTransfer(ImageSet(4000), &parts), S_OK);
    ASSERT_EQ(limits->get_LongestTableTransfer(ImageSet(8000), &moreParts), S_OK);
    EXPECT_GT(whole, 60);
    EXPECT_LT(whole, parts);
    EXPECT_LT(parts, moreParts);
    EXPECT_EQ(limits->get_LongestTableTransfer(ImageSet(32767), &none), S_FALSE) << "refused before sending";
    EXPECT_EQ(none, 0);
    EXPECT_EQ(limits->get_LongestTableTransfer(nullptr, &none), E_INVALIDARG);
    limits.Release(); // the unit takes one connection at a time

    const struct {
        const char* name;
        bool silentAfterFirstPart;
    } cases[] = {{"silent after the first part", true}, {"late, and each part taken at the third try", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        // Counts the tries for each offset separately, and a new offset starts at 0. With < 3 the
        // first two tries are refused and the third is stored, so the four parts take twelve
        // requests.
        std::map<std::uint16_t, int> tries;
        device.SetHandler(kWritePart, [&](const sim::SimFrame& request, sim::DeviceState& state) {
            const std::uint16_t offset = Word(request.payload, 2);
            if (each.silentAfterFirstPart)
                return offset > 0 ? std::optional<sim::SimReply>() : sim::WriteTablePart(request, state);
            return ++tries[offset] < 3 ? std::optional<sim::SimReply>(Reply(0)) : sim::WriteTablePart(request, state);
        });
        if (!each.silentAfterFirstPart)
            device.InjectFault(kWritePart, {sim::FaultKind::LateAnswer, -1, 9000});
        CComVariant result;
        // Measured around the transfer alone, without the time for the new connection.
        const ULONGLONG start = win::Clock::TickCount64();
        ASSERT_EQ(connection->SetWorkingTable(ImageSet(4000), &result), S_OK);
        const ULONGLONG elapsed = win::Clock::TickCount64() - start;
        EXPECT_EQ(result.iVal, each.silentAfterFirstPart ? -1 : 1);
        // Without a lower bound the test would also pass if the transfer ended early and the time
        // limit were not put to the proof. It also means that each case runs for more than half a
        // minute.
        EXPECT_GT(elapsed, 30000u) << "the unit did hold the transfer";
        EXPECT_LE(elapsed, static_cast<ULONGLONG>(parts) * 1000);
    }
}

TEST_F(ProgramTransfer, Program_WrittenInPartsAndReadBackInPartsGivesAnEqualSet) {
    CComPtr<IWorkingTableSet> program = Program(40);
    const zuk::DString image = Image(program, kFirmwareNumber);
    // Makes sure the image is long enough to be cut; at 2048 bytes or less it would go whole and
    // the test would not cover the parts.
    ASSERT_GT(image.laenge(), 2048);
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTable(program, &result), S_OK);
    ASSERT_EQ(result.iVal, 1);
    EXPECT_GT(Received(kWritePart).size(), 1u);

    CComPtr<IWorkingTableSet> read;
    ASSERT_EQ(connection->ReadWorkingTable(&read), S_OK);
    ASSERT_TRUE(read);
    EXPECT_GT(Received(kReadPart).size(), 1u);
    CComVariant count;
    read->get_Count(&count);
    EXPECT_EQ(count.lVal, 40);
    // The images are compared instead of the entries, so any difference in the streamed content
    // counts.
    EXPECT_EQ(ToBytes(Image(read, kFirmwareNumber)), ToBytes(image));
}

// The largest program the unit takes (585 entries of 56 bytes: 32,760 of at most 32,766 bytes)
// goes in 32 parts and comes back whole; one entry more is refused as too big before anything
// is sent, and the unit keeps the table it had.
TEST_F(ProgramTransfer, Program_AsLargeAsTheUnitTakesComesBackWholeOneEntryMoreIsRefused) {
    CComPtr<IWorkingTableSet> largest = Program(585);
    const zuk::DString image = Image(largest, kFirmwareNumber);
    ASSERT_EQ(image.laenge(), 32760);
    CComVariant result;
    ASSERT_EQ(connection->SetWorkingTable(largest, &result), S_OK);
    ASSERT_EQ(result.vt, VT_I2);
    ASSERT_EQ(result.iVal, 1);
    // 31 full parts make 31744 bytes and the last one carries the other 1016.
    EXPECT_EQ(Received(kWritePart).size(), 32u);
    CComPtr<IWorkingTableSet> read;
    ASSERT_EQ(connection->ReadWorkingTable(&read), S_OK);
    ASSERT_TRUE(read);
    CComVariant count;
    read->get_Count(&count);
    EXPECT_EQ(count.lVal, 585);
    EXPECT_EQ(ToBytes(Image(read, kFirmwareNumber)), ToBytes(image));

    const std::size_t before = device.Requests().size();
    CComVariant refused;
    // 586 entries would need 32816 bytes, 50 more than the limit allows.
    ASSERT_EQ(connection->SetWorkingTable(Program(586), &refused), S_OK);
    EXPECT_EQ(refused.vt, VT_I4);
    EXPECT_EQ(refused.lVal, -98);
    EXPECT_TRUE(RequestsSince(before).empty());
    EXPECT_EQ(Record(sim::kWorkingTableRecord), ToBytes(image));
}

TEST_F(ProgramTransfer, ReadWorkingTable_OldFirmwareReadsTheWholeImageAtOnce) {
    CComPtr<IWorkingTableSet> program = Program(5);
    // The stored table is streamed for firmware 1400 as well, so that it matches what the
    // connection expects once it is set to that number.
    SetRecord(sim::kWorkingTableRecord, ToBytes(Image(program, 1400)));
    SetFirmware(1400);
    CComPtr<IWorkingTableSet> read;
    ASSERT_EQ(connection->ReadWorkingTable(&read), S_OK);
    ASSERT_TRUE(read);
    // Command 19 reads the whole image in one request, and the part command must not appear.
    EXPECT_EQ(Received(19).size(), 1u);
    EXPECT_TRUE(Received(kReadPart).empty());
    EXPECT_EQ(ToBytes(Image(read, 1400)), Record(sim::kWorkingTableRecord));
}

// No record is set here, so the device has no program. The result is S_OK with a set of zero
// entries, which the failure tests below must not be able to produce.
TEST_F(ProgramTransfer, ReadWorkingTable_EmptyTableOnTheDeviceIsAnEmptySet) {
    CComPtr<IWorkingTableSet> read;
    ASSERT_EQ(connection->ReadWorkingTable(&read), S_OK);
    ASSERT_TRUE(read);
    CComVariant count;
    read->get_Count(&count);
    EXPECT_EQ(count.lVal, 0);
}

// A read that breaks off is no program: the caller gets no set and a failure, never an empty set
// that a later write would put on the device in place of the real program.
TEST_F(ProgramTransfer, ReadWorkingTable_FailedReadIsAFailureNotAnEmptyProgram) {
    // None of these codes counts as a normal end of the table, not even 0, once a part has been
    // read.
    const std::int16_t endings[] = {0, -1, -7};
    for (const std::int16_t ending : endings) {
        SCOPED_TRACE(ending);
        device.SetHandler(kReadPart, [ending](const sim::SimFrame& request, sim::DeviceState&) {
            // Offset 0 gets a full part with a good code, so the read is already under way when it
            // breaks off.
            const bool first = Word(request.payload, 0) == 0;
            return std::optional<sim::SimReply>(first ? Reply(1, sim::Bytes(1024, 0x11)) : Reply(ending));
        });
        CComPtr<IWorkingTableSet> read;
        EXPECT_EQ(connection->ReadWorkingTable(&read), S_FALSE);
        EXPECT_FALSE(read);
    }
}

TEST_F(ProgramTransfer, ReadWorkingTable_DeviceThatNeverEndsItsTableIsCutOff) {
    // Each request gets another full part, whatever offset it asks for, so the loop in the server
    // has to end by itself.
    device.SetHandler(kReadPart, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(Reply(1, sim::Bytes(1024, 0x11)));
    });
    CComPtr<IWorkingTableSet> read;
    EXPECT_EQ(connection->ReadWorkingTable(&read), S_FALSE);
    EXPECT_FALSE(read);
    // 64 parts of 1024 bytes are 65536, the whole range a 16-bit offset can address.
    EXPECT_EQ(Received(kReadPart).size(), 64u);
}

TEST_F(ProgramTransfer, ReadWorkingTable_ImageThatDoesNotBuildIsAFailure) {
    // Reading succeeds here and only the building of the set from three bytes fails; the caller
    // sees the same S_FALSE without a set as after a broken read.
    SetRecord(sim::kWorkingTableRecord, {0x03, 0x00, 0x01});
    CComPtr<IWorkingTableSet> read;
    EXPECT_EQ(connection->ReadWorkingTable(&read), S_FALSE);
    EXPECT_FALSE(read);
}

TEST_F(ProgramTransfer, SizeAndVersion_TakesOnlyAFourByteReply) {
    // Two words, low byte first: 34 12 is the size 0x1234 and 07 00 the version 7. The other
    // replies are one byte too short and one too long, and both are turned down, although the
    // longer one begins with the same four bytes.
    const sim::Bytes replies[] = {{0x34, 0x12, 0x07, 0x00}, {0x34, 0x12, 0x07}, {0x34, 0x12, 0x07, 0x00, 0x00}};
    for (const sim::Bytes& reply : replies) {
        SCOPED_TRACE(reply.size());
        SetRecord(sim::kSizeVersionRecord, reply);
        CComVariant size, version, ok;
        ASSERT_EQ(connection->GetWorkingtableSizeAndVersion(&size, &version, &ok), S_OK);
        const bool valid = reply.size() == 4;
        EXPECT_EQ(size.vt, VT_I4);
        // A refused reply gives zeros for both numbers and S_OK, so the flag is what separates it
        // from a true size of 0.
        EXPECT_EQ(size.lVal, valid ? 0x1234 : 0);
        EXPECT_EQ(version.lVal, valid ? 7 : 0);
        EXPECT_EQ(ok.vt, VT_BOOL);
        EXPECT_EQ(ok.boolVal, valid ? 1 : 0);
    }
}

// The order carries the test: the table is saved before the reset, the reset empties only the
// working copy, and the reload must bring the saved one back. Saving after the reset would store
// an empty table.
TEST_F(ProgramTransfer, BinaryImageResetSaveAndReload) {
    const zuk::DString image = Pattern(300);
    CComVariant result;
    // The binary form takes the image as base64 text, while the device must end up with the
    // decoded bytes.
    CComBSTR base64(zuk::CStringUtility::base64_encode(image).GetString());
    ASSERT_EQ(connection->SetWorkingTableBinary(base64, &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_EQ(Record(sim::kWorkingTableRecord), ToBytes(image));

    ASSERT_EQ(connection->SaveWorkingTable(&result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    ASSERT_EQ(connection->ResetWorkingTable(&result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    EXPECT_TRUE(Record(sim::kWorkingTableRecord).empty());
    ASSERT_EQ(connection->ReloadWorkingTableFromFlash(&result), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 1);
    EXPECT_EQ(Record(sim::kWorkingTableRecord), ToBytes(image));
}

TEST_F(ProgramTransfer, SetWorkingTableBinary_TextThatIsNoBase64SendsNothing) {
    CComVariant result;
    // The star does not belong to the base64 alphabet, so the text must be turned down before a
    // request is made.
    ASSERT_EQ(connection->SetWorkingTableBinary(CComBSTR("no*base64!"), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_TRUE(Received(kWriteWhole).empty());
}

// The codes 1 and -6 reach the caller unchanged, while 0 and the unexpected 5 both become 0, so
// callers never meet a code outside this short list.
TEST_F(ProgramTransfer, ReloadWorkingTableFromFlash_MapsTheDeviceAnswers) {
    const std::pair<std::int16_t, std::int32_t> answers[] = {{1, 1}, {-6, -6}, {0, 0}, {5, 0}};
    for (const auto& [code, expected] : answers) {
        // The handler gets its own copy of the code and does not depend on the loop's variables.
        device.SetHandler(16, [answer = code](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(Reply(answer));
        });
        CComVariant result;
        ASSERT_EQ(connection->ReloadWorkingTableFromFlash(&result), S_OK);
        EXPECT_EQ(result.vt, VT_I4);
        EXPECT_EQ(result.lVal, expected) << code;
    }
}

// Losing the link shows differently from member to member: a boolean false, an integer 0, S_FALSE
// from the size query, and a null set from the read.
TEST_F(ProgramTransfer, WithoutLinkEveryMemberGivesItsFalseResult) {
    CComVariant ignored;
    connection->Disconnect(&ignored);
    CComVariant result;
    EXPECT_EQ(connection->SetWorkingTable(ImageSet(10), &result), S_OK);
    EXPECT_EQ(result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(connection->ReloadWorkingTableFromFlash(&result), S_OK);
    EXPECT_EQ(result.lVal, 0);
    CComVariant size, version;
    EXPECT_EQ(connection->GetWorkingtableSizeAndVersion(&size, &version, &result), S_FALSE);
    CComPtr<IWorkingTableSet> read;
    // Without a link the read returns S_OK and no set, whereas a read that breaks off returns
    // S_FALSE. Callers therefore have to check the pointer in both cases.
    EXPECT_EQ(connection->ReadWorkingTable(&read), S_OK);
    EXPECT_FALSE(read);
}

} // namespace
} // namespace apitest
