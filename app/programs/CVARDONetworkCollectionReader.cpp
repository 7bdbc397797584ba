// The reader of the OPC server configuration file: the whole file is parsed into a document
// first, then walked one step an element level, building new networks, their attributes,
// programs and channels through their setters. Element names and the names and values of the
// attributes that select something compare without regard to case. Whitespace between elements
// is not a child; comments and processing instructions are, and fail the name checks.
//
// Nothing of the collection changes until the root, each of its children and the collection
// element have been read: a file that fails there keeps the networks held before. A network
// that fails costs only that network.
#include "app/programs/CVARDONetworkCollection.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"

#include "win/CodePage.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Attribute {
    CString name;
    CString value;
};

// Connection type texts and the interface kinds they select, in any case: the workspace's
// mirror takes a connection type so and the writer passes it on as it stands.
struct InterfaceText {
    const char* text;
    int kind;
};
const InterfaceText kInterfaces[] = {
    {"TCP_IP", CVARDONetworkAttribute::TCP_IP}, {"ISDN", CVARDONetworkAttribute::ISDN},
    {"MODEM", CVARDONetworkAttribute::MODEM},   {"SERIAL", CVARDONetworkAttribute::SERIAL},
    {"PROXY", CVARDONetworkAttribute::PROXY},
};

// The channel groups of a network and the kind of their channels.
struct ChannelGroup {
    const char* elementType;
    int kind;
    const char* failure;
};
const ChannelGroup kChannelGroups[] = {
    {"StandardChannels", CVARDOChannel::STANDARD, "Failed to read network standard channels"},
    {"NetworkChannels", CVARDOChannel::NETWORK, "Failed to read network channels"},
    {"RelayChannels", CVARDOChannel::RELAY, "Failed to read relay channels"},
};

bool ReaderFail(const char* step, const char* text) {
    vardo::LogFailure(CString("CVARDONetworkCollection::") + step + " - " + text);
    return false;
}

template <class Body> bool Step(const char* step, Body&& body) {
    return vardo::Guarded((CString("CVARDONetworkCollection::") + step).GetString(), false, body);
}

bool Is(const CString& name, const char* expected) {
    return name.CompareNoCase(expected) == 0;
}

CString Cp1252(const xmlChar* utf8) {
    return utf8 != nullptr ? CString(win::Utf8ToCp1252(reinterpret_cast<const char*>(utf8)).c_str()) : CString();
}

// The writer writes every name as it stands, an empty one too, and an empty xsi:type for a
// channel whose type has no value type; the reader does not use the type. Any other empty
// value is refused.
bool IsRefusedEmpty(const Attribute& attribute) {
    return attribute.value.IsEmpty() && !Is(attribute.name, "ElementName") && !Is(attribute.name, "xsi:type");
}

bool IsBlankText(const xmlNode* node) {
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(node) != 0;
}

// The node's children in document order, whitespace between elements left out.
std::vector<xmlNode*> Children(const xmlNode* node) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (!IsBlankText(child))
            children.push_back(child);
    }
    return children;
}

xmlNode* FirstChild(const xmlNode* node) {
    const std::vector<xmlNode*> children = Children(node);
    return children.empty() ? nullptr : children.front();
}

CString QualifiedName(const xmlNs* ns, const xmlChar* name) {
    const CString local = Cp1252(name);
    return ns != nullptr && ns->prefix != nullptr ? Cp1252(ns->prefix) + ":" + local : local;
}

// An element's qualified name; other nodes by the names a DOM gives them.
CString NodeName(const xmlNode* node) {
    switch (node->type) {
    case XML_ELEMENT_NODE:
        return QualifiedName(node->ns, node->name);
    case XML_TEXT_NODE:
        return "#text";
    case XML_CDATA_SECTION_NODE:
        return "#cdata-section";
    case XML_COMMENT_NODE:
        return "#comment";
    default:
        return Cp1252(node->name);
    }
}

// The text below the node. Entity references are not expanded: the file's writer writes none
// but the predefined ones, which the parser has resolved.
void AppendText(const xmlNode* node, std::string& text) {
    for (const xmlNode* child = node; child != nullptr; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += reinterpret_cast<const char*>(child->content);
        else if (child->type == XML_ELEMENT_NODE)
            AppendText(child->children, text);
    }
}

CString Text(const xmlNode* node) {
    std::string text;
    AppendText(node->children, text);
    return win::Utf8ToCp1252(text).c_str();
}

std::vector<Attribute> Attributes(const xmlNode* node) {
    std::vector<Attribute> attributes;
    for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        std::string value;
        AppendText(attribute->children, value);
        attributes.push_back({QualifiedName(attribute->ns, attribute->name), win::Utf8ToCp1252(value).c_str()});
    }
    return attributes;
}

// Leading blanks and a sign are taken, reading stops at the first other character, a text
// without digits is 0.
long WholeNumber(const CString& text) {
    return std::strtol(text.GetString(), nullptr, 10);
}

// The text without "<id>_" in front, which the writer puts before the names of programs and of
// their channels.
CString WithoutIdPrefix(const CString& text, const CString& id) {
    const CString prefix = id + "_";
    return !id.IsEmpty() && text.Left(prefix.GetLength()) == prefix ? text.Mid(prefix.GetLength()) : text;
}

// A type written as a DEF_ name is taken as it is, an old type number turned into its name;
// a text with DEF_ inside leaves the type alone.
void ApplyType(const CString& text, CVARDOChannel& channel) {
    if (text.IsEmpty())
        return;
    const int definition = text.Find("DEF_");
    if (definition == 0)
        channel.SetType(text);
    else if (definition < 0)
        channel.SetType(
            CVARDOConversions().GetCommandTypeFromOldCommandTypeDescription(static_cast<int>(WholeNumber(text))));
}

void ApplyChannelProperty(const CString& propertyName, const CString& text, CVARDOChannel& channel) {
    if (Is(propertyName, "Unit"))
        channel.SetUnit(text);
    else if (Is(propertyName, "Readout"))
        channel.SetReadout(text);
    else if (Is(propertyName, "Address"))
        channel.SetAddress(text);
    else if (Is(propertyName, "Type"))
        ApplyType(text, channel);
    else if (Is(propertyName, "ScanRate"))
        channel.SetScanRate(WholeNumber(text));
}

// The first free cell of the channel's program on its grid, row by row, with the program's
// number as Z; (0, 0, 0) while the program does not exist yet, (0, 0, Z) when every cell is
// taken.
void FirstFreeCell(const CVARDONetwork& network, const CString& programId, long& x, long& y, long& z) {
    x = y = z = 0;
    const CVARDOProgramCollection* programs = network.GetProgramCollection();
    const CVARDOProgram* program = programs != nullptr ? programs->GetProgramWithId(programId) : nullptr;
    if (program == nullptr)
        return;
    z = program->GetProgramNumber();
    for (long row = 0; row < CVARDOProgram::kRows; ++row) {
        for (long column = 0; column < CVARDOProgram::kColumns; ++column) {
            if (program->GetChannelWithXYZPosition(column, row, z) == nullptr) {
                x = column;
                y = row;
                return;
            }
        }
    }
}

} // namespace

void CVARDONetworkCollection::DocumentDeleter::operator()(_xmlDoc* document) const {
    xmlFreeDoc(document);
}

bool CVARDONetworkCollection::startRead() {
    return Step("startRead", [&] {
        if (m_configFileName.IsEmpty())
            return ReaderFail("startRead", "Invalid config file name");
        std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
        // No network, no DTD and no entity substitution: the file cannot make the reader fetch
        // or expand anything.
        const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
        m_document.reset(parser ? xmlCtxtReadFile(parser.get(), win::Cp1252ToUtf8(m_configFileName.GetString()).c_str(),
                                                  nullptr, options)
                                : nullptr);
        if (!m_document) {
            const xmlError* error = parser ? xmlCtxtGetLastError(parser.get()) : nullptr;
            CString reason = error != nullptr && error->message != nullptr ? CString(error->message) : CString();
            reason.TrimRight();
            CString message;
            message.Format(
                "CVARDONetworkCollection::startRead - Failed to load file: %s\n\t\tError %s: line<%d> pos<%d>",
                m_configFileName.GetString(), reason.GetString(), error != nullptr ? error->line : 0,
                error != nullptr ? error->int2 : 0);
            vardo::LogFailure(message);
            return false;
        }
        xmlNode* root = xmlDocGetRootElement(m_document.get());
        if (root == nullptr)
            return ReaderFail("startRead", "Failed to load root");
        if (!ReadRoot(root))
            return ReaderFail("startRead", "Failed to read root");
        return true;
    });
}

bool CVARDONetworkCollection::ReadRoot(Node* root) {
    return Step("ReadRoot", [&] {
        if (!Is(NodeName(root), "Server"))
            return ReaderFail("ReadRoot", "Invalid root name");
        Reading reading{GetName(), GetId()};
        if (!ReadRootChildren(root, reading))
            return ReaderFail("ReadRoot", "Failed to read root children");
        if (!RemoveAllNetworks())
            return ReaderFail("ReadRoot", "Failed to remove all networks");
        m_networks.swap(reading.networks);
        SetName(reading.name);
        SetId(reading.id);
        return true;
    });
}

bool CVARDONetworkCollection::ReadRootChildren(Node* root, Reading& reading) {
    return Step("ReadRootChildren", [&] {
        for (xmlNode* child : Children(root)) {
            const CString name = NodeName(child);
            // The self-registration block names the running edition, not the file's.
            if (Is(name, "SelfRegInfo"))
                continue;
            if (!Is(name, "BrowseElement"))
                return ReaderFail("ReadRootChildren", "Invalid OPC config file");
            if (!ReadNetworkCollection(child, reading))
                return false;
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetworkCollection(Node* node, Reading& reading) {
    return Step("ReadNetworkCollection", [&] {
        for (const Attribute& attribute : Attributes(node)) {
            if (IsRefusedEmpty(attribute))
                return ReaderFail("ReadNetworkCollection", "Invalid network attribute value");
            if (Is(attribute.name, "ElementName"))
                reading.name = attribute.value;
            else if (Is(attribute.name, "ElementID"))
                reading.id = attribute.value;
        }
        if (!ReadNetworksChildren(node, reading))
            return ReaderFail("ReadNetworkCollection", "Failed to read networks children");
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetworksChildren(Node* node, Reading& reading) {
    return Step("ReadNetworksChildren", [&] {
        for (xmlNode* child : Children(node)) {
            if (!Is(NodeName(child), "Children"))
                return ReaderFail("ReadNetworksChildren", "Invalid networks children");
            // A network that cannot be read is left out; the others are read.
            for (xmlNode* network : Children(child))
                ReadNetwork(network, reading);
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetwork(Node* node, Reading& reading) {
    return Step("ReadNetwork", [&] {
        if (!Is(NodeName(node), "BrowseElement"))
            return ReaderFail("ReadNetwork", "Invalid network node");
        auto network = std::make_unique<CVARDONetwork>();
        for (const Attribute& attribute : Attributes(node)) {
            if (IsRefusedEmpty(attribute))
                return ReaderFail("ReadNetwork", "Invalid network attribute value");
            if (Is(attribute.name, "ElementName"))
                network->SetName(attribute.value);
            else if (Is(attribute.name, "ElementID"))
                network->SetId(attribute.value);
        }
        for (xmlNode* child : Children(node)) {
            if (!Is(NodeName(child), "Children"))
                return ReaderFail("ReadNetwork", "Invalid OPC config file");
            if (!ReadNetworkAttributes(child, *network))
                return ReaderFail("ReadNetwork", "Failed to read network attributes");
        }
        if (!AddNetworkTo(*reading.networks, network.get()))
            return ReaderFail("ReadNetwork", "Failed to add network");
        network.release();
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetworkAttributes(Node* node, CVARDONetwork& network) {
    return Step("ReadNetworkAttributes", [&] {
        for (xmlNode* child : Children(node)) {
            if (!Is(NodeName(child), "BrowseElement"))
                return ReaderFail("ReadNetworkAttributes", "Invalid attribute children");
            for (const Attribute& attribute : Attributes(child)) {
                if (IsRefusedEmpty(attribute))
                    return ReaderFail("ReadNetworkAttributes", "Invalid network attribute value");
                if (!Is(attribute.name, "ElementType"))
                    continue;
                if (Is(attribute.value, "NetworkAttribute") && !ReadNetworkConnectionAttributes(child, network))
                    return ReaderFail("ReadNetworkAttributes", "Failed to read network connection attribute");
                if (Is(attribute.value, "Programs") && !ReadNetworkPrograms(child, network))
                    return ReaderFail("ReadNetworkAttributes", "Failed to read network programs");
                for (const ChannelGroup& group : kChannelGroups) {
                    if (Is(attribute.value, group.elementType) && !ReadChannels(child, network, group.kind, "", ""))
                        return ReaderFail("ReadNetworkAttributes", group.failure);
                }
            }
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetworkConnectionAttributes(Node* node, CVARDONetwork& network) {
    return Step("ReadNetworkConnectionAttributes", [&] {
        CVARDONetworkAttribute* attribute = network.GetNetworkAttribute();
        if (attribute == nullptr)
            return ReaderFail("ReadNetworkConnectionAttributes", "Failed to get network attribute");
        for (xmlNode* item : Children(node)) {
            if (!Is(NodeName(item), "Item"))
                return ReaderFail("ReadNetworkConnectionAttributes", "Invalid item");
            for (xmlNode* property : Children(item)) {
                const CString name = NodeName(property);
                // The item's Value carries only the polling figures, which are fixed.
                if (Is(name, "Value"))
                    continue;
                if (!Is(name, "Property"))
                    return ReaderFail("ReadNetworkConnectionAttributes", "Invalid item property");
                if (!ReadConnectionProperty(property, *attribute))
                    return false;
            }
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadConnectionProperty(Node* property, CVARDONetworkAttribute& attribute) {
    const char* const step = "ReadNetworkConnectionAttributes";
    for (const Attribute& each : Attributes(property)) {
        if (IsRefusedEmpty(each))
            return ReaderFail(step, "Invalid property attribute value");
        if (!Is(each.name, "PropertyName"))
            continue;
        const CString text = Text(property);
        const CString& name = each.value;
        if (Is(name, "Interface")) {
            const InterfaceText* known = std::find_if(std::begin(kInterfaces), std::end(kInterfaces),
                                                      [&](const InterfaceText& entry) { return Is(text, entry.text); });
            if (known == std::end(kInterfaces))
                return ReaderFail(step, "Invalid network type interface");
            attribute.SetType(text);
            attribute.SetInterface(text);
            attribute.SetInterfaceType(known->kind);
        } else if (Is(name, "Address")) {
            attribute.SetAddress(text);
        } else if (Is(name, "Password")) {
            // The file holds the password enciphered; the attribute enciphers it afresh.
            attribute.SetPassword(m_cipher.Decrypt(text));
        } else if (Is(name, "Port")) {
            attribute.SetPort(WholeNumber(text));
        } else if (Is(name, "COM")) {
            attribute.SetCom(text);
        } else if (Is(name, "Baud")) {
            attribute.SetBaud(WholeNumber(text));
        } else if (Is(name, "ModemInit")) {
            attribute.SetModemInit(WholeNumber(text));
        } else if (Is(name, "Phone")) {
            attribute.SetPhone(text);
        } else if (Is(name, "UpdateNetworkVariables")) {
            attribute.SetUpdateNetworkVariables(WholeNumber(text));
        }
    }
    return true;
}

bool CVARDONetworkCollection::ReadNetworkPrograms(Node* node, CVARDONetwork& network) {
    return Step("ReadNetworkPrograms", [&] {
        xmlNode* first = FirstChild(node);
        if (first == nullptr)
            return ReaderFail("ReadNetworkPrograms", "Failed to get prgrams children");
        if (!Is(NodeName(first), "Children"))
            return true;
        for (xmlNode* program : Children(first)) {
            if (Is(NodeName(program), "BrowseElement") && !ReadNetworkProgram(program, network))
                return ReaderFail("ReadNetworkPrograms", "Failed to read network program");
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadNetworkProgram(Node* node, CVARDONetwork& network) {
    return Step("ReadNetworkProgram", [&] {
        CString name;
        CString id;
        for (const Attribute& attribute : Attributes(node)) {
            if (IsRefusedEmpty(attribute))
                return ReaderFail("ReadNetworkProgram", "Invalid network attribute value");
            if (Is(attribute.name, "ElementName"))
                name = attribute.value;
            else if (Is(attribute.name, "ElementID"))
                id = attribute.value;
        }
        if (!ReadChannels(node, network, CVARDOChannel::PROGRAM, id, WithoutIdPrefix(name, id)))
            return ReaderFail("ReadNetworkProgram", "Failed to read network program channels");
        return true;
    });
}

bool CVARDONetworkCollection::ReadChannels(Node* node, CVARDONetwork& network, int kind, const CString& programId,
                                           const CString& programName) {
    return Step("ReadChannels", [&] {
        xmlNode* first = FirstChild(node);
        if (first == nullptr)
            return ReaderFail("ReadChannels", "Failed to get first child");
        for (xmlNode* element : Children(first)) {
            if (Is(NodeName(element), "BrowseElement") && !ReadChannel(element, network, kind, programId, programName))
                return false;
        }
        return true;
    });
}

bool CVARDONetworkCollection::ReadChannel(Node* node, CVARDONetwork& network, int kind, const CString& programId,
                                          const CString& programName) {
    auto channel = std::make_unique<CVARDOChannel>();
    channel->SetProgramId(programId);
    channel->SetProgramName(programName);
    for (const Attribute& attribute : Attributes(node)) {
        if (IsRefusedEmpty(attribute))
            return ReaderFail("ReadChannels", "Invalid property attribute value");
        if (Is(attribute.name, "ElementName"))
            channel->SetName(attribute.value);
        else if (Is(attribute.name, "ElementID"))
            channel->SetId(attribute.value);
    }
    xmlNode* item = FirstChild(node);
    if (item == nullptr)
        return ReaderFail("ReadChannels", "Failed to get channel item");
    if (Is(NodeName(item), "Item") && !ReadChannelItem(item, *channel))
        return false;
    long x = 0;
    long y = 0;
    long z = 0;
    switch (kind) {
    case CVARDOChannel::STANDARD:
        x = network.GetCountStandardChannels();
        break;
    case CVARDOChannel::NETWORK:
        x = network.GetCountNetworkChannels();
        break;
    case CVARDOChannel::RELAY:
        x = network.GetCountRelayChannels();
        break;
    case CVARDOChannel::PROGRAM:
        channel->SetName(WithoutIdPrefix(channel->GetName(), channel->GetId()));
        FirstFreeCell(network, programId, x, y, z);
        break;
    default:
        break;
    }
    channel->SetXPosition(x);
    channel->SetYPosition(y);
    channel->SetZPosition(z);
    channel->SetChannelKind(kind);
    network.AddChannel(channel.get());
    // The network refuses a program channel without program ID, and says so; it stays ours.
    if (kind != CVARDOChannel::PROGRAM || !programId.IsEmpty())
        channel.release();
    return true;
}

bool CVARDONetworkCollection::ReadChannelItem(Node* item, CVARDOChannel& channel) {
    for (xmlNode* child : Children(item)) {
        const CString name = NodeName(child);
        const bool isValue = Is(name, "Value");
        if (!isValue && !Is(name, "Property"))
            continue;
        const CString text = Text(child);
        if (isValue)
            channel.SetValue(text);
        for (const Attribute& attribute : Attributes(child)) {
            if (IsRefusedEmpty(attribute))
                return ReaderFail("ReadChannels", "Invalid property attribute value");
            if (Is(attribute.name, "Period"))
                channel.SetPeriod(WholeNumber(attribute.value));
            else if (Is(attribute.name, "SamplingRate"))
                channel.SetSamplingRate(WholeNumber(attribute.value));
            else if (Is(attribute.name, "PropertyName"))
                ApplyChannelProperty(attribute.value, text, channel);
        }
    }
    return true;
}
