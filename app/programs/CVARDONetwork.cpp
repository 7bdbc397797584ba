#include "app/programs/CVARDONetwork.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/records/CVARDOOpcXml.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gNetworkIds(0.4);

// A channel group's count, 0 for a group that is gone.
template <class Group> int CountOf(const std::unique_ptr<Group>& group) {
    return group ? group->GetCountChannels() : 0;
}

template <class Group> bool AddTo(const std::unique_ptr<Group>& group, CVARDOChannel* channel) {
    return group && group->AddChannel(channel);
}

template <class Group> CVARDOChannel* ChannelAt(const std::unique_ptr<Group>& group, const int& index) {
    return group ? group->GetChannelAt(index) : nullptr;
}

} // namespace

const CVARDOXmlField<CVARDONetwork> CVARDONetwork::kFields[3] = {
    {"UNICUEID", kXmlMember<&CVARDONetwork::m_id>},
    {"NAME", kXmlMember<&CVARDONetwork::m_name>},
    {"MAC", kXmlMember<&CVARDONetwork::m_mac>},
};

CVARDONetwork::CVARDONetwork() {
    Initialize();
}

CVARDONetwork::~CVARDONetwork() {
    RemoveAll();
}

bool CVARDONetwork::Initialize() {
    return vardo::Guarded("CVARDONetwork::Initialize", false, [&] {
        m_active = 1;
        m_attribute = std::make_unique<CVARDONetworkAttribute>();
        m_programs = std::make_unique<CVARDOProgramCollection>();
        m_standardChannels = std::make_unique<CVARDOStandardChannelCollection>();
        m_networkChannels = std::make_unique<CVARDONetworkChannelCollection>();
        m_relayChannels = std::make_unique<CVARDORelayChannelCollection>();
        m_id = gNetworkIds.CreateId();
        m_scanRate = 100;
        m_period = 100000;
        m_samplingRate = 10000;
        return true;
    });
}

bool CVARDONetwork::RemoveAll() {
    return vardo::Guarded("CVARDONetwork::RemoveAll", false, [&] {
        RemoveAllChannels();
        RemoveAllSubNetworks();
        m_attribute.reset();
        m_programs.reset();
        m_standardChannels.reset();
        m_networkChannels.reset();
        m_relayChannels.reset();
        return true;
    });
}

zuk::CXmlHandler* CVARDONetwork::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDONetwork::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDONetwork::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDONetwork::streamElement", false, [&] {
        const CString name = CVARDOConversions().MakeOpcElementName(GetName());
        return CVARDOOpcXml::BrowseGroup(stream, indent + 2, name, "Network", GetId(), [&](int depth) {
            return WriteAttributeItem(stream, name, depth) && WriteGroups(stream, depth);
        });
    });
}

bool CVARDONetwork::WriteAttributeItem(std::ostream& stream, const CString& elementName, int depth) const {
    CVARDOOpcXml::BrowseElementStart(stream, depth, elementName + "_NetworkAttribute", "NetworkAttribute", GetId());
    CVARDOOpcXml::Line(stream, depth + 1, "<Item>");
    CVARDOOpcXml::Value(stream, depth + 2, "xsd:boolean", m_period, m_samplingRate, "true");
    CVARDOOpcXml::Property(stream, depth + 2, "6", "ScanRate", "xsd:float", vardo::DecimalText(m_scanRate));
    CVARDONetworkAttribute& attribute = CVARDOXml::Present(m_attribute.get());
    attribute.SetOpcForm(true);
    if (!attribute.streamElement(stream, "", depth + 2))
        return false;
    CVARDOOpcXml::Line(stream, depth + 1, "</Item>");
    CVARDOOpcXml::Line(stream, depth, "</BrowseElement>");
    return static_cast<bool>(stream);
}

bool CVARDONetwork::WriteGroups(std::ostream& stream, int depth) const {
    const auto write = [&](const auto& group, const char* tag, int count) {
        return count == 0 || group->streamElement(stream, tag, depth);
    };
    return write(m_standardChannels, "StandardChannels", CountOf(m_standardChannels)) &&
           write(m_programs, "Programs", GetCountProgramChannels()) &&
           write(m_networkChannels, "NetworkChannels", CountOf(m_networkChannels)) &&
           write(m_relayChannels, "RelayChannels", CountOf(m_relayChannels));
}

bool CVARDONetwork::AddChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDONetwork::AddChannel", false, [&] {
        if (channel == nullptr) {
            vardo::LogFailure("CVARDONetwork::AddChannel - Invalid channel");
            return false;
        }
        switch (channel->GetChannelKind()) {
        case CVARDOChannel::STANDARD:
            AddStandardChannel(channel);
            break;
        case CVARDOChannel::PROGRAM:
            AddProgramChannel(channel);
            break;
        case CVARDOChannel::NETWORK:
            AddNetworkChannel(channel);
            break;
        case CVARDOChannel::RELAY:
            AddRelayChannel(channel);
            break;
        default:
            break;
        }
        return true;
    });
}

bool CVARDONetwork::AddStandardChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDONetwork::AddStandardChannel", false,
                          [&] { return AddTo(m_standardChannels, channel); });
}

bool CVARDONetwork::AddNetworkChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDONetwork::AddNetworkChannel", false, [&] { return AddTo(m_networkChannels, channel); });
}

bool CVARDONetwork::AddRelayChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDONetwork::AddRelayChannel", false, [&] { return AddTo(m_relayChannels, channel); });
}

bool CVARDONetwork::AddProgramChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDONetwork::AddProgramChannel", false, [&] {
        if (!m_programs)
            return true;
        const CString programId = CVARDOXml::Present(channel).GetProgramId();
        if (programId.IsEmpty()) {
            vardo::LogFailure("CVARDONetwork::AddProgramChannel - Invalid channel program id");
            return false;
        }
        if (CVARDOProgram* program = m_programs->GetProgramWithId(programId)) {
            channel->SetZPosition(program->GetProgramNumber());
            program->AddChannel(channel);
            return true;
        }
        // Programs are numbered in the order their first channel arrives.
        const int number = m_programs->GetCount();
        CVARDOProgram* program = new CVARDOProgram;
        program->SetId(programId);
        program->SetName(channel->GetProgramName());
        program->SetNumberText(vardo::DecimalText(number + 1));
        program->SetProgramNumber(number);
        channel->SetZPosition(number);
        program->AddChannel(channel);
        m_programs->AddProgram(program);
        return true;
    });
}

bool CVARDONetwork::RemoveAllChannels() {
    return vardo::Guarded("CVARDONetwork::RemoveAllChannels", false, [&] {
        const auto clear = [](const auto& group) {
            if (group)
                group->RemoveAllChannels();
        };
        if (m_programs)
            m_programs->RemoveAllPrograms();
        clear(m_standardChannels);
        clear(m_networkChannels);
        clear(m_relayChannels);
        return true;
    });
}

bool CVARDONetwork::RemoveChannelWithId(CString id) {
    return vardo::Guarded("CVARDONetwork::RemoveChannelWithId", false, [&] {
        return (m_standardChannels && m_standardChannels->RemoveChannelWithId(id)) ||
               (m_programs && m_programs->RemoveChannelWithId(id)) ||
               (m_networkChannels && m_networkChannels->RemoveChannelWithId(id)) ||
               (m_relayChannels && m_relayChannels->RemoveChannelWithId(id));
    });
}

CVARDOChannel* CVARDONetwork::GetChannelWithId(CString id) const {
    return vardo::Guarded("CVARDONetwork::GetChannelWithId", static_cast<CVARDOChannel*>(nullptr), [&] {
        CVARDOChannel* channel = m_standardChannels ? m_standardChannels->GetChannelWithId(id) : nullptr;
        if (channel == nullptr && m_programs)
            channel = m_programs->GetChannelWithId(id);
        if (channel == nullptr && m_networkChannels)
            channel = m_networkChannels->GetChannelWithId(id);
        if (channel == nullptr && m_relayChannels)
            channel = m_relayChannels->GetChannelWithId(id);
        return channel;
    });
}

CVARDOChannel* CVARDONetwork::GetStandardChannelAt(const int& index) const {
    return vardo::Guarded("CVARDONetwork::GetStandardChannelAt", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return ChannelAt(m_standardChannels, index); });
}

CVARDOChannel* CVARDONetwork::GetNetworkChannelAt(const int& index) const {
    return vardo::Guarded("CVARDONetwork::GetNetworkChannelAt", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return ChannelAt(m_networkChannels, index); });
}

CVARDOChannel* CVARDONetwork::GetRelayChannelAt(const int& index) const {
    return vardo::Guarded("CVARDONetwork::GetRelayChannelAt", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return ChannelAt(m_relayChannels, index); });
}

CVARDOChannel* CVARDONetwork::GetProgramChannelAt(const int& index) const {
    return vardo::Guarded("CVARDONetwork::GetProgramChannelAt", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return ChannelAt(m_programs, index); });
}

CVARDOProgram* CVARDONetwork::GetProgramAt(const int& index) const {
    return vardo::Guarded("CVARDONetwork::GetProgramAt", static_cast<CVARDOProgram*>(nullptr),
                          [&] { return m_programs ? m_programs->GetProgramAt(index) : nullptr; });
}

int CVARDONetwork::GetCountChannels() const {
    return GetCountStandardChannels() + GetCountProgramChannels() + GetCountNetworkChannels() + GetCountRelayChannels();
}

int CVARDONetwork::GetCountStandardChannels() const {
    return CountOf(m_standardChannels);
}

int CVARDONetwork::GetCountNetworkChannels() const {
    return CountOf(m_networkChannels);
}

int CVARDONetwork::GetCountRelayChannels() const {
    return CountOf(m_relayChannels);
}

int CVARDONetwork::GetCountProgramChannels() const {
    return CountOf(m_programs);
}

int CVARDONetwork::GetCountPrograms() const {
    return m_programs ? m_programs->GetCount() : 0;
}

int CVARDONetwork::GetCountChannelsOfProgram(CString programId) const {
    const CVARDOProgram* program = m_programs ? m_programs->GetProgramWithId(programId) : nullptr;
    return program != nullptr ? program->GetCountChannels() : 0;
}

int CVARDONetwork::GetCountSubNetworkChannels() const {
    int count = 0;
    m_subNetworks.FindIf([&](const CString&, CVARDOSubNetwork* subNetwork) {
        count += subNetwork->GetCountChannels();
        return false;
    });
    return count;
}

bool CVARDONetwork::AddSubNetwork(CVARDOSubNetwork* subNetwork) {
    return vardo::Guarded("CVARDONetwork::AddSubNetwork", false, [&] {
        if (!vardo::CanAddWithId("CVARDONetwork::AddSubNetwork", "subnetwork", subNetwork))
            return false;
        m_subNetworks.Put(subNetwork->GetId(), subNetwork);
        return true;
    });
}

CVARDOSubNetwork* CVARDONetwork::GetSubNetworkWithId(CString id) const {
    return vardo::Guarded("CVARDONetwork::GetSubNetworkWithId", static_cast<CVARDOSubNetwork*>(nullptr),
                          [&] { return m_subNetworks.Get(id); });
}

bool CVARDONetwork::RemoveSubNetworkWithId(CString id) {
    return vardo::Guarded("CVARDONetwork::RemoveSubNetworkWithId", false, [&] { return m_subNetworks.Remove(id); });
}

bool CVARDONetwork::RemoveAllSubNetworks() {
    return vardo::Guarded("CVARDONetwork::RemoveAllSubNetworks", false, [&] {
        m_subNetworks.RemoveAll();
        return true;
    });
}
