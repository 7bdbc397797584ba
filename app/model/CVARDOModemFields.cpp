#include "app/model/CVARDOModemFields.h"

namespace {

const char* const kBaudRates[] = {"0", "9600", "19200", "57600", "115200"};

} // namespace

std::span<const char* const> CVARDOModemFields::BaudRates() {
    return kBaudRates;
}
