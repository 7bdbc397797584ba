#include "win/Locale.h"

#include <cstring>
#include <mutex>
#include <string>

namespace win {
namespace {

std::mutex& Guard() {
    static std::mutex mutex;
    return mutex;
}

LocaleSetting& Current() {
    static LocaleSetting setting = GermanLocale();
    return setting;
}

// The value of `type` as Win32 writes it; false for a type this layer does not know.
bool ValueOf(const LocaleSetting& setting, LCTYPE type, std::string& value) {
    switch (type) {
    case LOCALE_STIME:
        value = setting.timeSeparator;
        return true;
    case LOCALE_ITLZERO:
        value = setting.leadingZero ? "1" : "0";
        return true;
    case LOCALE_ITIME:
        value = setting.twentyFourHours ? "1" : "0";
        return true;
    case LOCALE_IFIRSTDAYOFWEEK:
        value = std::to_string(setting.firstDayOfWeek);
        return true;
    default:
        return false;
    }
}

} // namespace

LocaleSetting GermanLocale() {
    return LocaleSetting{":", true, true, 0};
}

LocaleSetting TwelveHourLocale() {
    return LocaleSetting{":", false, false, 6};
}

void SetUserLocale(const LocaleSetting& setting) {
    std::lock_guard<std::mutex> lock(Guard());
    Current() = setting;
}

LocaleSetting UserLocale() {
    std::lock_guard<std::mutex> lock(Guard());
    return Current();
}

} // namespace win

int GetLocaleInfo(LCID, LCTYPE type, LPSTR data, int size) {
    std::string value;
    if (!win::ValueOf(win::UserLocale(), type, value))
        return 0;
    const int needed = static_cast<int>(value.size()) + 1;
    if (size == 0)
        return needed;
    if (data == nullptr || size < needed)
        return 0;
    std::memcpy(data, value.c_str(), static_cast<size_t>(needed));
    return needed;
}
