// Device settings that travel as blocks of this server's configuration objects (error-message
// behaviour, web-log data points, RSS feeds, message templates), the averaging switch and the
// time of the last RSS feed read.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CNYXErrorMessageBehaviour.h"
#include "devicecom/objects/CNYXRssFeedConfig.h"
#include "devicecom/objects/CNYXTemplates.h"
#include "devicecom/objects/CWeblogdatapoints.h"
#include "zukcommon/CDateTime.h"

using namespace QXL_VARDO;

namespace {

constexpr BYTE kAveragingOff = 0xAC;
constexpr BYTE kAveragingOn = 0x00;
constexpr std::int32_t kRssFeeds = 3;
constexpr SHORT kWriteRssFeed = 436; // positions 1 to 3 follow on
constexpr SHORT kReadRssFeed = 536;
constexpr LCID kGermanLocale = 0x0407;

// The two blocks that are checked against the firmware and the object's class.
struct ErrorMessageBlock {
    using Impl = CNYXErrorMessageBehaviour;
    using Interface = INYXErrorMessageBehaviour;
    static constexpr const char* set = "SetErrorMessageBehaviour";
    static constexpr const char* get = "GetErrorMessageBehaviour";
    static constexpr SHORT setCode = 442;
    static constexpr SHORT getCode = 542;
    static constexpr int setFirmware = 2407;
    static constexpr int getFirmware = 2406;
    static constexpr long minReply = 64;
    static bool Write(Impl& object, zuk::DString& block) { return object.stream(block); }
    static bool Read(Impl& object, const zuk::DString& reply) {
        return object.build(reinterpret_cast<const BYTE*>(reply.getstr()), reply.laenge());
    }
};

struct WebLogBlock {
    using Impl = CWeblogdatapoints;
    using Interface = IWeblogdatapoints;
    static constexpr const char* set = "SetWebLogDataPoints";
    static constexpr const char* get = "GetWebLogDataPoints";
    static constexpr SHORT setCode = 433;
    static constexpr SHORT getCode = 533;
    static constexpr int setFirmware = 2308;
    static constexpr int getFirmware = 2308;
    static constexpr long minReply = 8;
    static bool Write(Impl& object, zuk::DString& block) { return object.GetWebLogTableData(block); }
    static bool Read(Impl& object, const zuk::DString& reply) {
        return object.SetWebLogTableData(reinterpret_cast<const BYTE*>(reply.getstr()), reply.laenge());
    }
};

template <class Block>
HRESULT SetBlock(CVardoConnection& connection, typename Block::Interface* given, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    if (connection.GetFirmwareNumber() < Block::setFirmware) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - incompatible firmwareversion", Block::set);
        return E_FAIL;
    }
    if (connection.GetLink() == nullptr) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - no connection", Block::set);
        return E_FAIL;
    }
    auto* object = dynamic_cast<typename Block::Impl*>(given);
    if (object == nullptr) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - invalid Param", Block::set);
        return E_POINTER;
    }
    try {
        zuk::DString block;
        const bool written = Block::Write(*object, block);
        CVariantArg::Write<bool>(bResult, written && connection.Exchange(Block::setCode, block, 10) == 1);
    } catch (...) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - exception", Block::set);
        CVariantArg::Write<std::int32_t>(bResult, 0);
    }
    return S_OK;
}

template <class Block> HRESULT GetBlock(CVardoConnection& connection, typename Block::Interface** result) {
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (connection.GetFirmwareNumber() < Block::getFirmware) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - incompatible firmwareversion", Block::get);
        return E_FAIL;
    }
    if (connection.GetLink() == nullptr) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - no connection", Block::get);
        return E_FAIL;
    }
    try {
        zuk::DString reply;
        if (connection.Exchange(Block::getCode, reply, 10) != 1 || reply.laenge() < Block::minReply) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - failed", Block::get);
            return S_OK;
        }
        CComObject<typename Block::Impl>* created = nullptr;
        HRESULT hr = CComObject<typename Block::Impl>::CreateInstance(&created);
        if (FAILED(hr))
            return hr;
        CComPtr<typename Block::Interface> object(created);
        // A record that does not build is no setting: the caller gets a failure, not defaults.
        if (!Block::Read(*created, reply)) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - failed", Block::get);
            return S_FALSE;
        }
        *result = object.Detach();
        return S_OK;
    } catch (...) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - exception", Block::get);
        return E_FAIL;
    }
}

} // namespace

STDMETHODIMP CVardoConnection::SetErrorMessageBehaviour(INYXErrorMessageBehaviour* ems, VARIANT* bResult) {
    return SetBlock<ErrorMessageBlock>(*this, ems, bResult);
}

STDMETHODIMP CVardoConnection::GetErrorMessageBehaviour(INYXErrorMessageBehaviour** ems) {
    return GetBlock<ErrorMessageBlock>(*this, ems);
}

STDMETHODIMP CVardoConnection::SetWebLogDataPoints(IWeblogdatapoints* WeblogDataPoints, VARIANT* bResult) {
    return SetBlock<WebLogBlock>(*this, WeblogDataPoints, bResult);
}

STDMETHODIMP CVardoConnection::GetWebLogDataPoints(IWeblogdatapoints** WeblogDataPoints) {
    return GetBlock<WebLogBlock>(*this, WeblogDataPoints);
}

STDMETHODIMP CVardoConnection::SetAverageBehaviour(VARIANT bAverage, VARIANT* bResult) {
    if (m_pConnection == nullptr)
        return S_OK;
    if (bResult == nullptr)
        return E_POINTER;
    BYTE average = 0;
    const HRESULT hr = CVariantArg::Read(bAverage, average);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::SetAverageBehaviour - exception", S_OK, [&] {
        LogFormat(CMonitor::Info, "CVardoConnection::SetAverageBehaviour - setting averaging to: '%s'",
                  average != 0 ? "on" : "off");
        zuk::DString payload;
        payload << static_cast<char>(average != 0 ? kAveragingOn : kAveragingOff);
        if (Exchange(kSetAverage, payload, 10) != 1) {
            LogLine(CMonitor::Warning, "CVardoConnection::SetAverageBehaviour - failed");
            return S_OK;
        }
        LogLine(CMonitor::Info, "CVardoConnection::SetAverageBehaviour - succeeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetAverageBehaviour(VARIANT* varAverage) {
    if (varAverage == nullptr)
        return E_POINTER;
    const HRESULT hr = VariantChangeType(varAverage, varAverage, 0, VT_I4);
    if (FAILED(hr))
        return hr;
    varAverage->lVal = -1;
    return Guarded("CVardoConnection::GetAverageBehaviour - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kGetAverage, reply, 10) != 1 || reply.laenge() != 1) {
            LogLine(CMonitor::Warning, "CVardoConnection::GetAverageBehaviour - failed");
            return S_OK;
        }
        varAverage->lVal = static_cast<BYTE>(reply[0L]) == kAveragingOff ? 0 : 1;
        LogFormat(CMonitor::Info, "CVardoConnection::GetAverageBehaviour - succeeded: average is %s",
                  varAverage->lVal == 1 ? "on" : "off");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::WriteRssFeedConfig(VARIANT vPos, INYXRssFeedConfig* RssFeedConfig, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::WriteRssFeedConfig - no connection"))
        return S_OK;
    auto* feed = dynamic_cast<CNYXRssFeedConfig*>(RssFeedConfig);
    if (feed == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::WriteRssFeedConfig - invalid RssFeedConfig object");
        return S_OK;
    }
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    if (position < 1 || position > kRssFeeds) {
        LogLine(CMonitor::Error, "CVardoConnection::WriteRssFeedConfig - invalid RssFeedConfig pos (1 or 2)");
        return S_OK;
    }
    return Guarded("CVardoConnection::WriteRssFeedConfig - exception", S_OK, [&] {
        zuk::DString block;
        if (!feed->stream(block)) {
            LogLine(CMonitor::Error, "CVardoConnection::WriteRssFeedConfig - streaming RssFeedConfig failed");
            return S_OK;
        }
        const bool stored = Exchange(static_cast<SHORT>(kWriteRssFeed + position - 1), block, 12) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Error,
                stored ? "CVardoConnection::WriteRssFeedConfig - setting RssFeedConfig succeeded"
                       : "CVardoConnection::WriteRssFeedConfig - setting RssFeedConfig failed");
        CVariantArg::Write<std::int32_t>(bResult, stored ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadRssFeedConfig(VARIANT vPos, INYXRssFeedConfig** RssFeedConfig, VARIANT* bResult) {
    if (RssFeedConfig == nullptr || bResult == nullptr)
        return E_POINTER;
    *RssFeedConfig = nullptr;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::ReadRssFeedConfig - no connection"))
        return S_OK;
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    if (position < 1 || position > kRssFeeds) {
        LogLine(CMonitor::Error,
                "CVardoConnection::ReadRssFeedConfig - invalid RssFeedConfig pos (possible: 1, 2 or 3)");
        return S_OK;
    }
    return Guarded("CVardoConnection::ReadRssFeedConfig - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(static_cast<SHORT>(kReadRssFeed + position - 1), reply, 12) != 1 || reply.laenge() == 0)
            return S_OK;
        CComObject<CNYXRssFeedConfig>* created = nullptr;
        if (FAILED(CComObject<CNYXRssFeedConfig>::CreateInstance(&created)))
            return S_OK;
        CComPtr<INYXRssFeedConfig> feed(created);
        if (!created->build(reinterpret_cast<const BYTE*>(reply.getstr()), reply.laenge())) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadRssFeedConfig - failed");
            return S_OK;
        }
        *RssFeedConfig = feed.Detach();
        LogLine(CMonitor::Info, "CVardoConnection::ReadRssFeedConfig - succeeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetRssReadTime(VARIANT vPos, VARIANT* vDateTime) {
    if (vDateTime == nullptr)
        return E_POINTER;
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    if (position < 1 || position > kRssFeeds) {
        LogLine(CMonitor::Notice, "CVardoConnection::GetRssReadTime - invalid channel number");
        return QVIE_INVALID_INDEX;
    }
    return Guarded("CVardoConnection::GetRssReadTime - exception", S_OK, [&] {
        zuk::DString payload;
        payload << static_cast<long>(position);
        if (Exchange(kGetRssReadTime, payload, 10) != 1 || payload.laenge() != 4) {
            LogLine(CMonitor::Warning, "CVardoConnection::GetRssReadTime - failed");
            return S_OK;
        }
        const DATE time = CVardoCommon::RabbitToDATE(CRecordCursor(payload).ReadAt<std::uint32_t>(0));
        CVariantArg::WriteDate(vDateTime, time);
        LogFormat(CMonitor::Info, "CVardoConnection::GetRssReadTime - succeeded %s",
                  zuk::CDateTime(time).Format(kGermanLocale, 0).GetString());
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetTemplates(INYXTemplates* pTemplates) {
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetTemplates - no connection"))
        return S_FALSE;
    auto* templates = dynamic_cast<CNYXTemplates*>(pTemplates);
    if (templates == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::SetTemplates - invalid template object");
        return S_FALSE;
    }
    return Guarded("CVardoConnection::SetTemplates - exception", S_FALSE, [&] {
        zuk::DString block;
        if (!templates->stream(block)) {
            LogLine(CMonitor::Error, "CVardoConnection::SetTemplates - streaming templates failed");
            return S_FALSE;
        }
        if (Exchange(kSetTemplates, block, 12) != 1) {
            LogLine(CMonitor::Error, "CVardoConnection::SetTemplates - setting templates failed");
            return S_FALSE;
        }
        LogLine(CMonitor::Info, "CVardoConnection::SetTemplates - setting templates succeeded");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetTemplates(INYXTemplates** pTemplates) {
    if (pTemplates == nullptr)
        return E_POINTER;
    *pTemplates = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetTemplates - no connection"))
        return S_FALSE;
    return Guarded("CVardoConnection::GetTemplates - exception", S_FALSE, [&] {
        zuk::DString reply;
        if (Exchange(kGetTemplates, reply, 12) != 1 || reply.laenge() == 0)
            return S_FALSE;
        CComObject<CNYXTemplates>* created = nullptr;
        if (FAILED(CComObject<CNYXTemplates>::CreateInstance(&created)))
            return S_FALSE;
        CComPtr<INYXTemplates> templates(created);
        if (!created->build(reinterpret_cast<const BYTE*>(reply.getstr()), reply.laenge())) {
            LogLine(CMonitor::Error, "CVardoConnection::GetTemplates - failed");
            return S_FALSE;
        }
        *pTemplates = templates.Detach();
        LogLine(CMonitor::Info, "CVardoConnection::GetTemplates - succeeded");
        return S_OK;
    });
}
