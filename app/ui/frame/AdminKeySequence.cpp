#include "app/ui/frame/AdminKeySequence.h"

#include "afxwin/window/WinUserCodes.h"

#include <algorithm>
#include <iterator>

namespace vardo::frame {

namespace {

struct SequenceKey {
    unsigned key;
    bool ctrl;
};

constexpr SequenceKey kSequence[AdminKeySequence::kLength] = {{'Q', true}, {'T', true}, {'B', false}, {'F', false}};

bool IsModifier(unsigned key) {
    return key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU;
}

bool InSequence(unsigned key) {
    return std::any_of(std::begin(kSequence), std::end(kSequence), [&](const SequenceKey& k) { return k.key == key; });
}

} // namespace

AdminKeySequence::Step AdminKeySequence::Key(unsigned virtualKey, bool ctrl) {
    if (IsModifier(virtualKey))
        return {};
    if (m_matched < kLength && kSequence[m_matched].key == virtualKey && kSequence[m_matched].ctrl == ctrl) {
        ++m_matched;
        return {true, m_matched == kLength};
    }
    if (!InSequence(virtualKey))
        m_matched = 0;
    return {};
}

} // namespace vardo::frame
