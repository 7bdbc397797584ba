#include "afxwin/window/TextLimit.h"

#include <QString>
#include <algorithm>

namespace afxwin {
namespace {

// As much as a field can hold.
constexpr int kLargestLimit = 0x7FFFFFFE;

} // namespace

int TextLimitOf(WPARAM requested) {
    return requested == 0 || requested > static_cast<WPARAM>(kLargestLimit) ? kLargestLimit
                                                                            : static_cast<int>(requested);
}

int TextRoom(int limit, int length, int selectionStart, int selectionEnd) {
    return std::max(limit - (length - (selectionEnd - selectionStart)), 0);
}

bool TypesText(const QString& keyText) {
    return !keyText.isEmpty() && keyText.at(0).unicode() >= 0x20 && keyText.at(0).unicode() != 0x7F;
}

} // namespace afxwin
