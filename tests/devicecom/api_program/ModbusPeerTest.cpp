// A Modbus test through the simulated device whose field bus is a real Modbus slave (libmodbus on
// loopback): the device asks the slave, the connection hands back the decoded collection.
#include "ModbusSlave.h"
#include "ProgramFixture.h"
#include "devicecom/objects/CModbusTCPInstruction.h"

#include <modbus.h>

#include <bit>
#include <thread>

namespace apitest {
namespace {

constexpr int kSlave = 17;
const std::vector<std::uint16_t> kRegisters = {0x0001, 0x0002, 0x0FDB, 0x4049, 0xFFFE, 1234};
// Unsigned double word, float, signed word, unsigned word with exponent -1.
const sim::Bytes kDescriptors = {0xCF, 0xEF, 0x6F, 0x8E};

// The device's side: reads the six registers from the slave and answers with the descriptor
// count, the descriptors and the slave's answer from its unit id on.
sim::SimReply AskSlave(int port) {
    modbus_t* client = modbus_new_tcp("127.0.0.1", port);
    sim::SimReply reply{static_cast<std::uint16_t>(-5), {}};
    if (modbus_connect(client) == 0) {
        uint8_t request[] = {kSlave, 0x03, 0x00, 0x00, 0x00, 0x06};
        uint8_t answer[MODBUS_TCP_MAX_ADU_LENGTH];
        if (modbus_send_raw_request(client, request, sizeof request) > 0) {
            const int length = modbus_receive_confirmation(client, answer);
            const int header = modbus_get_header_length(client) - 1;
            if (length > header) {
                reply.code = 1;
                reply.payload.push_back(static_cast<std::uint8_t>(kDescriptors.size()));
                reply.payload.insert(reply.payload.end(), kDescriptors.begin(), kDescriptors.end());
                reply.payload.insert(reply.payload.end(), answer + header, answer + length);
            }
        }
        modbus_close(client);
    }
    modbus_free(client);
    return reply;
}

class ModbusThroughTheDevice : public ProgramConnection {};

TEST_F(ModbusThroughTheDevice, SlaveRegistersComeBackDecoded) {
    testsupport::ModbusSlave slave(kRegisters);
    device.SetHandler(63, [port = slave.Port()](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(AskSlave(port));
    });
    CComObject<CModbusTCPInstruction>* created = nullptr;
    ASSERT_EQ(CComObject<CModbusTCPInstruction>::CreateInstance(&created), S_OK);
    CComPtr<IModbusTCPInstruction> instruction(created);
    CComPtr<IModBusDataCollection> collection;
    ASSERT_EQ(connection->ReadModBusTCP(instruction, CComVariant(kSlave), &collection), S_OK);
    ASSERT_TRUE(collection);

    CComVariant count;
    collection->get_DataCount(&count);
    ASSERT_EQ(count.lVal, 4);
    std::vector<double> values;
    for (int i = 0; i < count.lVal; ++i) {
        CComVariant value, valid;
        collection->GetModBusDataAt(CComVariant(i), &value, &valid);
        values.push_back(value.dblVal);
    }
    EXPECT_EQ(values[0], 0x00020001);
    EXPECT_FLOAT_EQ(static_cast<float>(values[1]), std::bit_cast<float>(0x40490FDBu));
    EXPECT_EQ(values[2], -2);
    EXPECT_DOUBLE_EQ(values[3], 123.4);
    CComVariant address;
    collection->get_DeviceAddress(&address);
    EXPECT_EQ(address.lVal, kSlave);
}

} // namespace
} // namespace apitest
