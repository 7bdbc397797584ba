/*
 * Records when top-level windows of an X display are first drawn into, and sends a Return key
 * press with its time. Connect asks for reports of windows created under the root; Track then
 * watches each new one for name changes and damage. Events reach Handle only through Pump, which
 * WaitForPainted calls between its looks at m_windows, so names and paint times stand still while
 * nobody pumps. m_ready guards both public actions and stays false once the connection is lost.
 */
#include "WindowWatch.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <regex>
#include <sys/uio.h>

namespace startuptest {
namespace {

using namespace std::chrono_literals;

// The library has no modules for these two extensions here: their few requests go out raw, each
// with the 4-byte header that the library fills in.
xcb_extension_t kDamage = {"DAMAGE", 0};
xcb_extension_t kTest = {"XTEST", 0};
constexpr std::uint8_t kDamageQueryVersion = 0;
constexpr std::uint8_t kDamageCreate = 1;
constexpr std::uint8_t kReportNonEmpty = 3; // one report, when the first drawing lands
constexpr std::uint8_t kTestFakeInput = 2;
constexpr std::uint32_t kReturnSymbol = 0xff0d;

struct DamageQueryVersionRequest {
    std::uint8_t header[4];
    std::uint32_t major;
    std::uint32_t minor;
};

// Laid out as on the wire: 16 bytes, as a request's length counts in units of 4 bytes.
struct DamageCreateRequest {
    std::uint8_t header[4];
    std::uint32_t damage;
    std::uint32_t drawable;
    std::uint8_t level;
    std::uint8_t pad[3];
};

// Just the start of the 32-byte event, as far as the drawable that Handle looks up.
struct DamageNotifyEvent {
    std::uint8_t type;
    std::uint8_t level;
    std::uint16_t sequence;
    std::uint32_t drawable;
};

struct TestFakeInputRequest {
    std::uint8_t header[4];
    std::uint8_t type; // KeyPress 2, KeyRelease 3
    std::uint8_t detail;
    std::uint16_t pad0;
    std::uint32_t time; // 0: at once
    std::uint32_t root;
    std::uint8_t pad1[8];
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint8_t pad2[7];
    std::uint8_t device;
};
static_assert(sizeof(TestFakeInputRequest) == 36);

// Returns the sequence number by which a reply is fetched. An error to a request without a reply
// arrives as an event of type 0, which Handle passes over, for instance when a window is gone
// before Track reaches it.
template <typename Request>
unsigned Send(xcb_connection_t* connection, xcb_extension_t& extension, std::uint8_t opcode, bool reply,
              Request& request) {
    xcb_protocol_request_t kind{1, &extension, opcode, static_cast<std::uint8_t>(reply ? 0 : 1)};
    iovec parts[3]; // the library's own two, then the request
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    // The library writes into the two entries before the pointer it is given, hence parts + 2.
    return xcb_send_request(connection, reply ? XCB_REQUEST_CHECKED : 0, parts + 2, &kind);
}

// The library allocates replies with malloc, so they go back through free, not delete.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

} // namespace

WindowWatch::WindowWatch(const std::string& display) {
    m_ready = Connect(display);
}

WindowWatch::~WindowWatch() {
    // xcb_connect gives an object even when it fails, and that one has to be released too.
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

bool WindowWatch::Connect(const std::string& display) {
    int screen = 0;
    m_connection = xcb_connect(display.c_str(), &screen);
    if (xcb_connection_has_error(m_connection) != 0)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The screen number comes from the display name: ":5" gives 0, and the first screen is taken
    // without a step.
    for (int i = 0; i < screen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &kDamage);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_connection, &kTest);
    if (damage == nullptr || !damage->present || test == nullptr || !test->present)
        return false;
    // The server assigns event numbers to extensions at run time; the damage report is the first
    // of its extension.
    m_damageEvent = damage->first_event;
    // The server takes damage requests only from a client that told it its version.
    DamageQueryVersionRequest version{{}, 1, 1};
    xcb_generic_error_t* error = nullptr;
    auto agreed = Own(xcb_wait_for_reply(
        m_connection, Send(m_connection, kDamage, kDamageQueryVersion, true, version), &error));
    std::free(error);
    if (!agreed)
        return false;

    const char name[] = "_NET_WM_NAME";
    auto atom = Own(xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name),
                                          nullptr));
    // With no atom, the property request for it fails and ReadName goes on to WM_NAME.
    m_netName = atom ? atom->atom : 0;

    const int keys = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = Own(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<std::uint8_t>(keys)),
        nullptr));
    if (mapping) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int count = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
        const int perKey = std::max<int>(1, mapping->keysyms_per_keycode);
        // The list holds perKey symbols for each keycode in turn. With min_keycode 8 and 7 symbols
        // per key, a match at index 196 gives 8 + 196 / 7 = 36.
        for (int i = 0; i < count && m_returnKey == 0; ++i)
            if (symbols[i] == kReturnSymbol)
                m_returnKey = static_cast<std::uint8_t>(setup->min_keycode + i / perKey);
    }

    // Reports the root's new children from here on; windows that already exist are not tracked.
    const std::uint32_t created = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &created);
    xcb_flush(m_connection);
    return m_returnKey != 0;
}

// From its creation on: its name as it changes, and the first drawing into it (the server
// reports none while the window is not mapped).
void WindowWatch::Track(std::uint32_t window) {
    // Property changes are selected before the name is read, so that no change falls between the
    // two. The structure events bring the window's end.
    const std::uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &changes);
    DamageCreateRequest damage{{}, xcb_generate_id(m_connection), window, kReportNonEmpty, {}};
    Send(m_connection, kDamage, kDamageCreate, false, damage);
    // The entry has to exist before ReadName, which ignores windows it does not find here.
    m_windows[window] = Window{};
    ReadName(window); // a name given before the watch began is read here, later ones are reported
}

void WindowWatch::ReadName(std::uint32_t window) {
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return;
    // _NET_WM_NAME comes first and WM_NAME serves when it is absent or empty. If both give
    // nothing, the earlier name stays. The limit of 256 counts 4-byte units, so up to 1024 bytes
    // are read.
    for (const std::uint32_t property : {m_netName, static_cast<std::uint32_t>(XCB_ATOM_WM_NAME)}) {
        auto value = Own(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (value && xcb_get_property_value_length(value.get()) > 0) {
            it->second.name.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                                   static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
            return;
        }
    }
}

void WindowWatch::Handle(const void* received) {
    const auto& event = *static_cast<const xcb_generic_event_t*>(received);
    // The top bit marks events sent by another client: 0x9c and 0x1c are both a property change.
    const std::uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == m_root)
            Track(created.window);
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (changed.atom == m_netName || changed.atom == XCB_ATOM_WM_NAME)
            ReadName(changed.window);
    } else if (type == XCB_DESTROY_NOTIFY) {
        m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == m_damageEvent) {
        auto it = m_windows.find(reinterpret_cast<const DamageNotifyEvent&>(event).drawable);
        // The time is taken here, not from the server, so it is no earlier than the Pump that
        // handles the report. Later reports leave it as it is.
        if (it != m_windows.end() && !it->second.painted)
            it->second.painted = Clock::now();
    }
}

// Handles what is queued, waits at most once for more, handles that and returns, perhaps well
// before `until`, so that the caller can look again at once. False means the connection is lost.
bool WindowWatch::Pump(Clock::time_point until) {
    bool waited = false;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            Handle(event);
            std::free(event);
        }
        xcb_flush(m_connection);
        if (xcb_connection_has_error(m_connection) != 0)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (waited || left <= 0ms)
            return true;
        // The cast above cuts fractions off, so one millisecond is added: 19.6 ms left becomes 19,
        // then 20.
        pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left.count()) + 1);
        waited = true;
    }
}

// `name` is a regular expression that may match anywhere in the title. Among several matches the
// map's order decides, not the paint time. The id is given in decimal.
std::optional<WindowWatch::Painted> WindowWatch::Find(const std::string& name) const {
    const std::regex pattern(name);
    for (const auto& [id, window] : m_windows)
        if (window.painted && std::regex_search(window.name, pattern))
            return Painted{std::to_string(id), *window.painted};
    return std::nullopt;
}

std::optional<WindowWatch::Painted> WindowWatch::WaitForPainted(const std::string& name,
                                                                std::chrono::milliseconds deadline,
                                                                StartupProcess* owner) {
    const auto end = Clock::now() + deadline;
    while (m_ready) {
        // Looked at before the deadline and the owner, so a window already recorded as painted is
        // still found when time is up.
        if (std::optional<Painted> found = Find(name))
            return found;
        if (Clock::now() >= end || (owner != nullptr && !owner->Running()))
            break;
        // A look at the program now and then, as it may end without any window.
        m_ready = Pump(std::min(end, Clock::now() + 20ms));
    }
    return std::nullopt;
}

std::optional<WindowWatch::Clock::time_point> WindowWatch::PressReturn() {
    if (!m_ready)
        return std::nullopt;
    // Taken before the key is sent, so that a time measured from here includes the sending.
    const auto at = Clock::now();
    // Press, then release; without the release the server would hold the key down.
    for (const std::uint8_t type : {std::uint8_t{2}, std::uint8_t{3}}) {
        TestFakeInputRequest key{{}, type, m_returnKey, 0, 0, 0, {}, 0, 0, {}, 0};
        Send(m_connection, kTest, kTestFakeInput, false, key);
    }
    xcb_flush(m_connection);
    return at;
}

} // namespace startuptest
