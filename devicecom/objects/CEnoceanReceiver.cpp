#include "devicecom/objects/CEnoceanReceiver.h"

#include "devicecom/objects/CEnoceanORG5.h"
#include "devicecom/objects/CEnoceanORG6.h"
#include "devicecom/objects/CEnoceanORG7.h"
#include "devicecom/objects/CEnoceanORG8.h"

#include <numeric>

namespace {

constexpr BYTE kSync0 = 0xA5;
constexpr BYTE kSync1 = 0x5A;
constexpr std::size_t kChecksum = 13;

struct DecoderKind {
    BYTE org;
    std::unique_ptr<CEnoceanORG> (*make)();
};
template <class T> std::unique_ptr<CEnoceanORG> Make() {
    return std::make_unique<T>();
}
constexpr DecoderKind kDecoders[] = {
    {5, Make<CEnoceanORG5>}, {6, Make<CEnoceanORG6>}, {7, Make<CEnoceanORG7>}, {8, Make<CEnoceanORG8>}};

bool IsIntact(const BYTE* telegram) {
    if (telegram[0] != kSync0 || telegram[1] != kSync1)
        return false;
    const unsigned sum = std::accumulate(telegram + 2, telegram + kChecksum, 0u);
    return static_cast<BYTE>(sum) == telegram[kChecksum];
}

} // namespace

bool CEnoceanReceiver::Receive(const BYTE* telegram, std::size_t count) {
    if (telegram == nullptr || count == 0)
        return false;
    m_valid = false;
    m_decoder.reset();
    if (count < CEnoceanORG::kTelegramSize || !IsIntact(telegram))
        return false;
    m_valid = true;
    m_org = telegram[3];
    for (const DecoderKind& decoder : kDecoders)
        if (decoder.org == m_org)
            m_decoder = decoder.make();
    if (m_decoder == nullptr)
        return false;
    m_decoder->Decode(telegram, count);
    return true;
}
