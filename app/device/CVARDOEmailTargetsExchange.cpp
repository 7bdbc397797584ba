#include "app/device/CVARDOEmailTargetsExchange.h"

#include "app/model/CVARDOEmailTargets.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

bool CVARDOEmailTargetsExchange::Read(Settings& settings) {
    CComVariant language, formats, result;
    CComBSTR to[kReceivers], server, user, password, from;
    com::ThrowIfFailed(m_connection.GetEmailSettings(&language, &to[0], &to[1], &to[2], &server, &user, &password,
                                                     &from, &formats, &result));
    if (!Accepted(result))
        return false;
    const auto text = [](const CComBSTR& value) { return zuk::CStringUtility::bstrToCString(value); };
    settings.language = language;
    for (int receiver = 0; receiver < kReceivers; ++receiver)
        settings.texts.to[receiver] = text(to[receiver]);
    settings.texts.server = text(server);
    settings.texts.user = text(user);
    settings.texts.password = text(password);
    settings.texts.from = text(from);
    settings.formats = formats;
    return true;
}

bool CVARDOEmailTargetsExchange::Write(short language, const Texts& texts, long formats) {
    const auto text = [](const CString& value) { return CComBSTR(value.GetString()); };
    CComVariant result;
    com::ThrowIfFailed(m_connection.SetEmailSettings(
        m_variant.FromShort(language), text(texts.to[0]), text(texts.to[1]), text(texts.to[2]), text(texts.server),
        text(texts.user), text(texts.password), text(texts.from), m_variant.FromLong(formats), &result));
    return Accepted(result);
}

void CVARDOEmailTargetsExchange::StoreTexts(const Texts& texts, CVARDOEmailTargets& targets) {
    targets.SetEmailTo1(texts.to[0]);
    targets.SetEmailTo2(texts.to[1]);
    targets.SetEmailTo3(texts.to[2]);
    targets.SetLoginPassword(texts.password);
    targets.SetLoginName(texts.user);
    targets.SetLoginServer(texts.server);
    targets.SetEmailFrom(texts.from);
}

CVARDOEmailTargetsExchange::Texts CVARDOEmailTargetsExchange::TextsOf(const CVARDOEmailTargets& targets) {
    return {{targets.GetEmailTo(1), targets.GetEmailTo(2), targets.GetEmailTo(3)},
            targets.GetLoginServer(),
            targets.GetLoginName(),
            targets.GetLoginPassword(),
            targets.GetEmailFrom()};
}

bool CVARDOEmailTargetsExchange::Write(short language, const CVARDOEmailTargets& targets) {
    return Write(language, TextsOf(targets), targets.GetFormats());
}
