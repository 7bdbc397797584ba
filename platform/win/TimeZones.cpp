/*
 * Turns the files of the time-zone database into the registry's list of zones and into the answer
 * of GetTimeZoneInformation. Both go through RuleOfZone, which takes the POSIX rule from the last
 * line of a zone's file and has RuleReader parse it into a ZoneRule; DateOf and the bias
 * arithmetic then give it its Windows form. DatabaseZones builds the list once and keeps it, and
 * AddSystemTimeZones assigns it to a hive that has none. The local zone is looked up anew at each
 * call instead.
 */
#include "win/TimeZones.h"

#include "win/CodePage.h"
#include "win/Registry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win {

namespace {

// A transition of the POSIX rule "Mm.w.d/time": month, week 1 to 5 (5 the last), weekday
// (0 Sunday) and the local time of day in seconds.
struct Transition {
    int month = 0;
    int week = 0;
    int weekday = 0;
    // Two o'clock is the POSIX default: Date() leaves it as it is when the rule gives no "/time".
    int seconds = 2 * 3600;
};

// The rule of a zone as the database's POSIX form gives it. Offsets are seconds to add to local
// time for UTC, as the form writes them ("CET-1" is UTC+1).
struct ZoneRule {
    std::string standardName;
    std::string daylightName;
    int standardOffset = 0;
    int daylightOffset = 0;
    // Both dates are set or neither is, so testing daylightStart is enough to know whether the
    // zone has daylight time.
    std::optional<Transition> daylightStart;
    std::optional<Transition> daylightEnd;
};

// An absolute TZDIR replaces the usual folder; an unset, empty or relative one is ignored.
std::string DatabaseFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && *folder == '/' ? folder : "/usr/share/zoneinfo";
}

// Parses a rule from left to right. The helpers advance m_position past what they accept, so the
// order of the calls in Read() is the grammar, and a reader serves for one Read().
// "CET-1CEST,M3.5.0,M10.5.0/3" gives the offsets -3600 and -7200, a start on the last Sunday of
// March at 7200 seconds and an end on the last Sunday of October at 10800. The text is only viewed
// and must outlive the reader.
class RuleReader {
public:
    explicit RuleReader(std::string_view text) : m_text(text) {}

    std::optional<ZoneRule> Read() {
        ZoneRule rule;
        if (!Name(rule.standardName) || !Offset(rule.standardOffset))
            return std::nullopt;
        if (AtEnd())
            return rule;
        if (!Name(rule.daylightName))
            return std::nullopt;
        // Without an offset of its own, daylight time is one hour ahead. Offsets count towards
        // UTC, so an hour ahead is 3600 less: -3600 becomes -7200.
        rule.daylightOffset = rule.standardOffset - 3600;
        if (!AtEnd() && Peek() != ',' && !Offset(rule.daylightOffset))
            return std::nullopt;
        Transition start;
        Transition end;
        // Once a daylight name is present, both dates are required and nothing may follow them.
        // "EST5EDT" alone is therefore refused.
        if (!Take(',') || !Date(start) || !Take(',') || !Date(end) || !AtEnd())
            return std::nullopt;
        rule.daylightStart = start;
        rule.daylightEnd = end;
        return rule;
    }

private:
    bool AtEnd() const { return m_position >= m_text.size(); }
    // The zero at the end is neither digit nor letter, so the loops in Number() and Name() stop
    // there without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_position]; }
    bool Take(char c) {
        if (Peek() != c)
            return false;
        ++m_position;
        return true;
    }
    bool Number(int& value) {
        if (!std::isdigit(static_cast<unsigned char>(Peek())))
            return false;
        value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek())))
            value = value * 10 + (m_text[m_position++] - '0');
        return true;
    }
    // "<+0330>" or letters.
    bool Name(std::string& name) {
        // The brackets are dropped, so "<+0330>" yields "+0330"; they let a name hold signs and
        // digits that would otherwise start the offset. A bare name needs three letters, which
        // also refuses an empty text.
        const std::size_t start = m_position;
        if (Take('<')) {
            const std::size_t close = m_text.find('>', m_position);
            if (close == std::string_view::npos)
                return false;
            name = std::string(m_text.substr(m_position, close - m_position));
            m_position = close + 1;
            return true;
        }
        while (std::isalpha(static_cast<unsigned char>(Peek())))
            ++m_position;
        name = std::string(m_text.substr(start, m_position - start));
        return name.size() >= 3;
    }
    // [+-]hh[:mm[:ss]] in seconds.
    bool Offset(int& seconds) {
        // The comma expression skips an optional '+' and yields 1 whether or not there was one.
        // "-3:30" becomes -(3 * 3600 + 30 * 60) = -12600.
        const int sign = Take('-') ? -1 : (Take('+'), 1);
        int hours = 0;
        int minutes = 0;
        int rest = 0;
        if (!Number(hours))
            return false;
        if (Take(':') && (!Number(minutes) || (Take(':') && !Number(rest))))
            return false;
        seconds = sign * (hours * 3600 + minutes * 60 + rest);
        return true;
    }
    // Only the "M" form of a date is accepted. The time is read by Offset(), so it may carry a
    // sign or exceed a day; DateOf() deals with that.
    bool Date(Transition& transition) {
        if (!Take('M') || !Number(transition.month) || !Take('.') || !Number(transition.week) || !Take('.') ||
            !Number(transition.weekday))
            return false;
        return !Take('/') || Offset(transition.seconds);
    }

    std::string_view m_text;
    std::size_t m_position = 0;
};

// The bytes of a file of the database as it holds them when opened; nothing when it cannot be
// read whole. The list reads every zone of the table, some four hundred files: a stream for each
// would cost more than the reading.
std::optional<std::string> DatabaseFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    if (struct stat st {}; ::fstat(file, &st) == 0 && st.st_size >= 0) {
        bytes.emplace(static_cast<std::size_t>(st.st_size), '\0');
        // A read may deliver less than asked, so the loop goes on from `done`. An interrupted call
        // is repeated; any other error, or an end before the expected size, drops the bytes, which
        // also ends the loop. A directory can be opened but not read, and so gives nothing.
        for (std::size_t done = 0; bytes && done < bytes->size();) {
            const ssize_t got = ::read(file, bytes->data() + done, bytes->size() - done);
            if (got > 0)
                done += static_cast<std::size_t>(got);
            else if (got == 0 || errno != EINTR)
                bytes.reset();
        }
    }
    ::close(file);
    return bytes;
}

// The POSIX rule at the end of a zone's file (the footer of its second and later versions).
std::optional<ZoneRule> RuleOfZone(const std::string& folder, const std::string& zone) {
    const std::optional<std::string> file = DatabaseFile(folder + "/" + zone);
    if (!file)
        return std::nullopt;
    const std::string& bytes = *file;
    // The fifth byte is the version; a first-version file has a zero there and no footer. The
    // length test comes first because the later tests, and the search from size - 2, rely on it.
    if (bytes.size() < 6 || bytes.compare(0, 4, "TZif") != 0 || bytes[4] < '2' || bytes.back() != '\n')
        return std::nullopt;
    // The footer stands between two newlines. The search starts just before the closing one and so
    // finds the opening one; the substring leaves out both. An empty footer gives an empty text,
    // which RuleReader refuses.
    const std::size_t start = bytes.rfind('\n', bytes.size() - 2);
    if (start == std::string::npos)
        return std::nullopt;
    return RuleReader(std::string_view(bytes).substr(start + 1, bytes.size() - start - 2)).Read();
}

// Times of day outside one day (the rule may say 25:00 or -1:00) wrap into it.
SYSTEMTIME DateOf(const std::optional<Transition>& transition) {
    SYSTEMTIME date{};
    // A zeroed date, with month 0, is how Windows marks a zone without daylight time.
    if (!transition)
        return date;
    // The remainder keeps the sign of its left side, hence the second step: -3600 becomes 82800
    // (23:00), and 90000 (25:00) becomes 3600 (01:00).
    const int seconds = ((transition->seconds % 86400) + 86400) % 86400;
    date.wMonth = static_cast<WORD>(transition->month);
    date.wDayOfWeek = static_cast<WORD>(transition->weekday);
    // The year stays 0, which selects the day-of-week form: wDay is then the week of the month, 5
    // for the last, not a day.
    date.wDay = static_cast<WORD>(transition->week);
    date.wHour = static_cast<WORD>(seconds / 3600);
    date.wMinute = static_cast<WORD>(seconds / 60 % 60);
    date.wSecond = static_cast<WORD>(seconds % 60);
    return date;
}

// Appends a value as it lies in memory, so numbers keep the machine's byte order.
void Put(std::string& bytes, const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), size);
}

// The registry's REG_TZI_FORMAT: Bias, StandardBias, DaylightBias, StandardDate, DaylightDate.
std::string TziBytes(const ZoneRule& rule) {
    const LONG bias = rule.standardOffset / 60;
    const LONG standardBias = 0;
    // For "CET-1CEST" the bias is -60 and the daylight bias (-7200 + 3600) / 60 = -60, which is
    // added to the bias while daylight time holds.
    const LONG daylightBias = rule.daylightStart ? (rule.daylightOffset - rule.standardOffset) / 60 : 0;
    // The two dates cross over: standard time begins where daylight time ends.
    const SYSTEMTIME standardDate = DateOf(rule.daylightEnd);
    const SYSTEMTIME daylightDate = DateOf(rule.daylightStart);
    std::string bytes;
    Put(bytes, &bias, sizeof bias);
    Put(bytes, &standardBias, sizeof standardBias);
    Put(bytes, &daylightBias, sizeof daylightBias);
    Put(bytes, &standardDate, sizeof standardDate);
    Put(bytes, &daylightDate, sizeof daylightDate);
    return bytes;
}

std::string DisplayText(const std::string& zone, const ZoneRule& rule) {
    // The text counts minutes east of UTC, the rule counts the other way. An offset of -12600
    // gives 210 and "(UTC+03:30) ". The sign is printed by itself, so both numbers are taken
    // without theirs.
    const int east = -rule.standardOffset / 60;
    char text[32];
    std::snprintf(text, sizeof text, "(UTC%c%02d:%02d) ", east < 0 ? '-' : '+', std::abs(east) / 60,
                  std::abs(east) % 60);
    return text + zone;
}

// String values in the registry hold their terminating zero as part of the data.
std::string Text(const std::string& text) {
    return win::Utf8ToCp1252(text) + '\0';
}

std::string Dword(DWORD value) {
    std::string bytes;
    Put(bytes, &value, sizeof value);
    return bytes;
}

// The zones of the database's zone table, in its order, read once.
const RegistryNode& DatabaseZones() {
    static const RegistryNode zones = [] {
        RegistryNode list;
        const std::string folder = DatabaseFolder();
        std::ifstream table(folder + "/zone.tab");
        DWORD index = 0;
        for (std::string line; std::getline(table, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            // Country, coordinates, zone, then perhaps a comment, separated by tabs.
            const std::size_t afterCountry = line.find('\t');
            // A missing first tab is passed on as npos, since npos + 1 would wrap to 0 and search
            // the line from its start.
            const std::size_t afterCoordinates =
                afterCountry == std::string::npos ? std::string::npos : line.find('\t', afterCountry + 1);
            if (afterCoordinates == std::string::npos)
                continue;
            // When no comment follows, the inner find gives npos and the count becomes very large;
            // substr then stops at the end of the line.
            const std::string zone = line.substr(afterCoordinates + 1, line.find('\t', afterCoordinates + 1) -
                                                                          afterCoordinates - 1);
            const std::optional<ZoneRule> rule = RuleOfZone(folder, zone);
            if (!rule)
                continue;
            bool created = false;
            RegistryNode& key = list.ChildOrNew(win::Utf8ToCp1252(zone), created);
            key.SetValue("Display", REG_SZ, Text(DisplayText(zone, *rule)));
            key.SetValue("Dlt", REG_SZ, Text(rule->daylightName));
            key.SetValue("Std", REG_SZ, Text(zone));
            key.SetValue("MapID", REG_SZ, Text(""));
            // The index rises only here, so zones skipped for want of a readable rule leave no
            // gap.
            key.SetValue("Index", REG_DWORD, Dword(index++));
            key.SetValue("TZI", REG_BINARY, TziBytes(*rule));
        }
        return list;
    }();
    return zones;
}

// The local zone's name: TZ (":Europe/Berlin", a path into the database, or a name), else the
// system's setting.
std::string LocalZoneName() {
    // Each source is asked only while the name is still empty, so TZ comes before /etc/timezone,
    // and that before the link.
    std::string name;
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz != '\0')
        name = tz[0] == ':' ? tz + 1 : tz;
    if (name.empty()) {
        std::ifstream setting("/etc/timezone");
        std::getline(setting, name);
    }
    if (name.empty()) {
        char link[4096] = {};
        // readlink writes no terminating zero, so the string is built from the returned length.
        const ssize_t length = ::readlink("/etc/localtime", link, sizeof link - 1);
        name = length > 0 ? std::string(link, static_cast<std::size_t>(length)) : "UTC";
    }
    // Cuts a path down to the name: "/usr/share/zoneinfo/Europe/Berlin" becomes "Europe/Berlin". A
    // rule written out in TZ has no such part and passes unchanged.
    const std::size_t inDatabase = name.find("zoneinfo/");
    return inDatabase != std::string::npos ? name.substr(inDatabase + 9) : name;
}

// Copies at most 31 characters and ends them with a zero. The cast keeps bytes above 0x7F from
// being sign-extended.
void CopyZoneName(WCHAR (&target)[32], const std::string& name) {
    std::size_t i = 0;
    for (; i < name.size() && i + 1 < std::size(target); ++i)
        target[i] = static_cast<unsigned char>(name[i]);
    target[i] = 0;
}

// The names of kTimeZonesKey.
const std::vector<std::string>& TimeZonesPath() {
    static const std::vector<std::string> path = [] {
        std::vector<std::string> names;
        std::string_view rest(kTimeZonesKey);
        for (std::size_t end; (end = rest.find('\\')) != std::string_view::npos; rest.remove_prefix(end + 1))
            names.emplace_back(rest.substr(0, end));
        names.emplace_back(rest);
        return names;
    }();
    return path;
}

} // namespace

bool LeadsToTimeZones(const std::vector<std::string>& wanted) {
    const std::vector<std::string>& path = TimeZonesPath();
    // Only the shared length is compared, so a parent such as "SOFTWARE\Microsoft", the list
    // itself and a key below it all match, and so does an empty path.
    const std::size_t common = std::min(path.size(), wanted.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Most paths spell the names as the store does: bytes compare before letters fold.
        if (path[i] != wanted[i] && !EqualNoCase(path[i], wanted[i]))
            return false;
    }
    return true;
}

void AddSystemTimeZones(RegistryHive& hive) {
    // An existing key wins even if it holds no zones, and a second call changes nothing.
    if (hive.Find(TimeZonesPath()) != nullptr)
        return;
    // Walks down from the root, creating the keys that are absent; `list` ends at the last name,
    // whose node then takes the zones.
    RegistryNode* list = &hive.Root();
    bool created = false;
    for (const std::string& name : TimeZonesPath())
        list = &list->ChildOrNew(name, created);
    *list = DatabaseZones();
}

} // namespace win

// A null pointer is the only input refused. A zone that cannot be determined is answered as UTC.
DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION information) {
    if (information == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    *information = TIME_ZONE_INFORMATION{};
    const std::string zone = win::LocalZoneName();
    // A zone of the database, else a rule written out in TZ ("CET-1CEST,M3.5.0,M10.5.0/3").
    std::optional<win::ZoneRule> rule = win::RuleOfZone(win::DatabaseFolder(), zone);
    // Noted before the fallbacks fill `rule`, because it decides the standard name:
    // "Europe/Berlin" for a zone of the database, "CET" for a rule written out.
    const bool inDatabase = rule.has_value();
    if (!rule)
        rule = win::RuleReader(zone).Read();
    if (!rule) {
        rule = win::ZoneRule{};
        rule->standardName = "UTC";
    }
    information->Bias = rule->standardOffset / 60;
    win::CopyZoneName(information->StandardName, inDatabase ? zone : rule->standardName);
    information->StandardDate = win::DateOf(rule->daylightEnd);
    if (!rule->daylightStart)
        return TIME_ZONE_ID_UNKNOWN;
    win::CopyZoneName(information->DaylightName, rule->daylightName);
    information->DaylightDate = win::DateOf(rule->daylightStart);
    information->DaylightBias = (rule->daylightOffset - rule->standardOffset) / 60;
    // Whether daylight time holds now is asked of the C library, not worked out from the dates
    // above.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}
