#include "links/capi/CCAPI20Access.h"

#include "links/capi/CCapiInfoText.h"
#include "links/capi/CCapiMessageCodec.h"
#include "zukcommon/Log.h"
#include "zukcommon/CRegistryKey.h"

#include <cstring>
#include <dlfcn.h>

namespace {

struct EntryPointName {
    const char* symbol;
    bool required;
};

// Exported names of the Linux CAPI 2.0 library, in the order of CCAPI20Access::Entry.
constexpr EntryPointName kEntryPointNames[] = {
    {"capi20_put_message", true},        {"capi20_get_message", true},     {"capi20_release", true},
    {"capi20_register", true},           {"capi20_get_version", false},    {"capi20_isinstalled", true},
    {"capi20_get_profile", true},        {"capi20_waitformessage", false}, {"capi20_get_manufacturer", false},
    {"capi20_get_serial_number", false},
};

// The Linux interface asks version and manufacturer per controller; 0 asks the driver itself.
constexpr unsigned kDriverController = 0;

} // namespace

CCAPI20Access::~CCAPI20Access() {
    UnloadCapi();
}

std::string CCAPI20Access::LibraryName() {
    CString name;
    zuk::CRegistryKey key(SettingsKey);
    if (!key.get(LibraryValue, name) || name.IsEmpty())
        return DefaultLibrary;
    return name.StdString();
}

int CCAPI20Access::LoadDynamicCapi() {
    if (m_module != nullptr) {
        zuk::LogFormat(zuk::CMonitor::Info, "CCAPI20Access::LoadDynamicCapi - capi already loaded");
        return 0;
    }
    const std::string library = LibraryName();
    m_module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_module == nullptr) {
        zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::LoadDynamicCapi - '%s' not found", library);
        return -1;
    }
    for (int entry = 0; entry < EntryCount; ++entry) {
        const EntryPointName& name = kEntryPointNames[entry];
        m_entries[entry] = dlsym(m_module, name.symbol);
        if (m_entries[entry] != nullptr)
            continue;
        zuk::LogFormat(name.required ? zuk::CMonitor::Error : zuk::CMonitor::Notice,
                       "CCAPI20Access::LoadDynamicCapi - %s not found in installed '%s'", name.symbol, library);
        if (name.required)
            return -1;
    }
    return 0;
}

void CCAPI20Access::UnloadCapi() {
    if (m_module == nullptr)
        return;
    if (dlclose(m_module) != 0)
        zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::UnloadCapi - exception");
    m_module = nullptr;
    std::memset(m_entries, 0, sizeof m_entries);
}

bool CCAPI20Access::Available(Entry entry, const char* member) const {
    if (m_entries[entry] != nullptr)
        return true;
    zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::%s - CAPI not initialized", member);
    return false;
}

bool CCAPI20Access::CAPI20_ISINSTALLED() {
    if (!Available(Installed, "CAPI20_ISINSTALLED"))
        return false;
    return EntryPoint<InstalledFn>(Installed)() == 0;
}

WORD CCAPI20Access::CAPI20_REGISTER(DWORD /*messageBufferSize*/, DWORD maxLogicalConnections, DWORD maxB3Blocks,
                                    DWORD maxB3Length, DWORD& error) {
    error = 0;
    if (!Available(Register, "CAPI20_REGISTER"))
        return 0;
    unsigned applId = 0;
    error = EntryPoint<RegisterFn>(Register)(maxLogicalConnections, maxB3Blocks, maxB3Length, &applId);
    // An id that does not fit the 16-bit field of the messages cannot be used.
    return error == 0 && applId <= 0xFFFF ? static_cast<WORD>(applId) : 0;
}

DWORD CCAPI20Access::CAPI20_RELEASE(WORD applId) {
    if (!Available(Release, "CAPI20_RELEASE"))
        return 0;
    return EntryPoint<ReleaseFn>(Release)(applId);
}

int CCAPI20Access::CAPI20_PUT_MESSAGE(WORD applId, BYTE* message) {
    if (!Available(PutMessage, "CAPI20_PUT_MESSAGE"))
        return -1;
    return static_cast<int>(EntryPoint<PutMessageFn>(PutMessage)(applId, message));
}

DWORD CCAPI20Access::CAPI20_GET_MESSAGE(WORD applId, BYTE** message) {
    *message = nullptr;
    if (!Available(GetMessage, "CAPI20_GET_MESSAGE"))
        return static_cast<DWORD>(-1);
    return EntryPoint<GetMessageFn>(GetMessage)(applId, message);
}

DWORD CCAPI20Access::CAPI20_GET_PROFILE(DWORD controller, BYTE* buffer) {
    std::memset(buffer, 0, 64);
    if (!Available(GetProfile, "CAPI20_GET_PROFILE"))
        return static_cast<DWORD>(-1);
    const DWORD code = EntryPoint<ProfileFn>(GetProfile)(controller, buffer);
    if (code != 0)
        zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::CAPI20_GET_PROFILE - %s", InfoText(code));
    return code;
}

void CCAPI20Access::CAPI20_GET_VERSION(DWORD& capiMajor, DWORD& capiMinor, DWORD& manufacturerMajor,
                                       DWORD& manufacturerMinor) {
    std::uint32_t version[16] = {};
    if (Available(GetVersion, "CAPI20_GET_VERSION"))
        EntryPoint<InfoFn>(GetVersion)(kDriverController, reinterpret_cast<unsigned char*>(version));
    capiMajor = version[0];
    capiMinor = version[1];
    manufacturerMajor = version[2];
    manufacturerMinor = version[3];
}

void CCAPI20Access::CAPI20_GET_MANUFACTURER(char* buffer) {
    std::memset(buffer, 0, 64);
    if (Available(GetManufacturer, "CAPI20_GET_MANUFACTURER"))
        EntryPoint<InfoFn>(GetManufacturer)(kDriverController, reinterpret_cast<unsigned char*>(buffer));
    buffer[63] = '\0';
}

void CCAPI20Access::CAPI_CMSG_HEADER(CMSG& msg, WORD applId, BYTE command, BYTE subcommand, WORD messageNumber,
                                     DWORD address) {
    CCapiMessageCodec::Header(msg, applId, command, subcommand, messageNumber, address);
}

int CCAPI20Access::CAPI_CMSG_2_MESSAGE(const CMSG& msg, BYTE* out) {
    if (CCapiMessageCodec::Encode(msg, out) < 0) {
        zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::CAPI_CMSG_2_MESSAGE - invalid command");
        return -1;
    }
    return 0;
}

int CCAPI20Access::CAPI_PUT_CMSG(CMSG& msg) {
    if (CAPI_CMSG_2_MESSAGE(msg, m_outgoing) != 0)
        return -1;
    return CAPI20_PUT_MESSAGE(msg.ApplId, m_outgoing);
}

DWORD CCAPI20Access::CAPI_MESSAGE_2_CMSG(CMSG& msg, const BYTE* in) {
    const unsigned code = CCapiMessageCodec::Decode(msg, in);
    if (code != 0)
        zuk::LogFormat(zuk::CMonitor::Error, "CCAPI20Access::CAPI_MESSAGE_2_CMSG - invalid command received");
    return code;
}

DWORD CCAPI20Access::CAPI_GET_CMSG(CMSG& msg, WORD applId) {
    BYTE* message = nullptr;
    const DWORD code = CAPI20_GET_MESSAGE(applId, &message);
    if (code != 0)
        return code;
    if (message == nullptr) {
        zuk::LogFormat(zuk::CMonitor::Notice,
                       "CCAPI20Access::CAPI_GET_CMSG - CAPI supplied no data and no error message!");
        // Nothing to decode: the caller must not take the previous message for a new one.
        return QueueEmpty;
    }
    return CAPI_MESSAGE_2_CMSG(msg, message);
}

const char* CCAPI20Access::InfoText(unsigned code) {
    return CCapiInfoText::Text(code);
}
