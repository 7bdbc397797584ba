// The lowest layer of the ISDN library: loads the system's CAPI 2.0 library at run time, guards
// each of its entry points and converts messages between CMSG and the driver's bytes. Nothing is
// linked at build time, so without the library only ISDN links fail.
#pragma once

#include "links/capi/CMSG.h"
#include "win/WinTypes.h"

#include <string>

class CCAPI20Access {
public:
    // Registry-store setting naming the CAPI library to load, below the process's base key.
    static constexpr const char* SettingsKey = "ZukCAPI20";
    static constexpr const char* LibraryValue = "CapiLibrary";
    static constexpr const char* DefaultLibrary = "libcapi20.so.3";

    // The CAPI info value of an empty receive queue.
    static constexpr unsigned QueueEmpty = 0x1104;

    CCAPI20Access() = default;
    ~CCAPI20Access();
    CCAPI20Access(const CCAPI20Access&) = delete;
    CCAPI20Access& operator=(const CCAPI20Access&) = delete;

    // 0 on success, -1 when the library or a required entry point is missing.
    int LoadDynamicCapi();
    void UnloadCapi();

    bool CAPI20_ISINSTALLED();
    // Result: the application id, 0 when registration failed (the driver's code in `error`).
    // The message buffer size is the standard's argument; the Linux interface sizes it itself.
    WORD CAPI20_REGISTER(DWORD messageBufferSize, DWORD maxLogicalConnections, DWORD maxB3Blocks, DWORD maxB3Length,
                         DWORD& error);
    DWORD CAPI20_RELEASE(WORD applId);
    int CAPI20_PUT_MESSAGE(WORD applId, BYTE* message);
    DWORD CAPI20_GET_MESSAGE(WORD applId, BYTE** message);
    // `buffer` holds 64 bytes.
    DWORD CAPI20_GET_PROFILE(DWORD controller, BYTE* buffer);
    void CAPI20_GET_VERSION(DWORD& capiMajor, DWORD& capiMinor, DWORD& manufacturerMajor, DWORD& manufacturerMinor);
    // `buffer` holds 64 bytes; it receives the manufacturer text, empty without entry point.
    void CAPI20_GET_MANUFACTURER(char* buffer);

    // Resets `msg` and fills its header.
    void CAPI_CMSG_HEADER(CMSG& msg, WORD applId, BYTE command, BYTE subcommand, WORD messageNumber, DWORD address);
    // Encodes `msg` into the outgoing buffer and puts it; the driver's code, -1 when it cannot
    // be encoded.
    int CAPI_PUT_CMSG(CMSG& msg);
    // Fetches and decodes the next message; the driver's code (QueueEmpty when none).
    DWORD CAPI_GET_CMSG(CMSG& msg, WORD applId);

    static const char* InfoText(unsigned code);

private:
    using PutMessageFn = unsigned (*)(unsigned, unsigned char*);
    using GetMessageFn = unsigned (*)(unsigned, unsigned char**);
    using ReleaseFn = unsigned (*)(unsigned);
    using RegisterFn = unsigned (*)(unsigned, unsigned, unsigned, unsigned*);
    using InfoFn = unsigned char* (*)(unsigned, unsigned char*);
    using InstalledFn = unsigned (*)();
    using ProfileFn = unsigned (*)(unsigned, unsigned char*);

    // The entry points in the order they are resolved.
    enum Entry {
        PutMessage,
        GetMessage,
        Release,
        Register,
        GetVersion,
        Installed,
        GetProfile,
        WaitForSignal,
        GetManufacturer,
        GetSerialNumber,
        EntryCount
    };

    template <class Fn> Fn EntryPoint(Entry entry) const { return reinterpret_cast<Fn>(m_entries[entry]); }
    // Logs "<member> - CAPI not initialized" and gives false when the entry point is missing.
    bool Available(Entry entry, const char* member) const;
    static std::string LibraryName();
    int CAPI_CMSG_2_MESSAGE(const CMSG& msg, BYTE* out);
    DWORD CAPI_MESSAGE_2_CMSG(CMSG& msg, const BYTE* in);

    void* m_module = nullptr;
    void* m_entries[EntryCount] = {};
    BYTE m_outgoing[capi::MessageBufferSize] = {};
};
