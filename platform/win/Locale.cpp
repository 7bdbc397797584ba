#include "win/Locale.h"

#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex g_mutex;
win::LocaleSetting g_setting = win::GermanLocale();

std::string Text(const win::LocaleSetting& setting, LCTYPE type, bool& known) {
    known = true;
    switch (type) {
    case LOCALE_STIME:
        return setting.timeSeparator != nullptr ? setting.timeSeparator : "";
    case LOCALE_ITLZERO:
        return setting.leadingZero ? "1" : "0";
    case LOCALE_ITIME:
        return setting.twentyFourHours ? "1" : "0";
    case LOCALE_IFIRSTDAYOFWEEK:
        return std::to_string(setting.firstDayOfWeek);
    default:
        known = false;
        return {};
    }
}

} // namespace

int GetLocaleInfo(LCID, LCTYPE type, LPSTR data, int size) {
    bool known = false;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        text = Text(g_setting, type, known);
    }
    const int needed = static_cast<int>(text.size()) + 1;
    if (!known || size < 0)
        return 0;
    if (size == 0)
        return needed;
    if (data == nullptr || size < needed)
        return 0;
    std::memcpy(data, text.c_str(), static_cast<std::size_t>(needed));
    return needed;
}

namespace win {

LocaleSetting GermanLocale() {
    return LocaleSetting{":", true, true, 0};
}

LocaleSetting EnglishUsLocale() {
    return LocaleSetting{":", false, false, 6};
}

LocaleSetting SetUserLocale(const LocaleSetting& setting) {
    std::lock_guard<std::mutex> lock(g_mutex);
    LocaleSetting before = g_setting;
    g_setting = setting;
    return before;
}

} // namespace win
