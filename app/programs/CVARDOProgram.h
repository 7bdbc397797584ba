// One program of a device as the OPC server shows it: a named group of channels laid out on the
// device program's grid of 8 columns by 13 rows, each channel with the program's number as its
// Z position. Held by its ID (the device's program number as decimal text); written as a
// BrowseElement whose channels follow in grid order, row by row.
#pragma once

#include "app/programs/CVARDOProgramChannelCollection.h"

#include <vector>

class CVARDOProgram : public zuk::CXmlHandler {
public:
    static constexpr long kColumns = 8;
    static constexpr long kRows = 13;

    CVARDOProgram() = default;
    CVARDOProgram(const CVARDOProgram&) = delete;
    CVARDOProgram& operator=(const CVARDOProgram&) = delete;

    // Every child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The tag is not used.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    // The program takes ownership when its group takes the channel.
    void AddChannel(CVARDOChannel* channel) { m_channels.AddChannel(channel); }
    bool RemoveAllChannels() { return m_channels.RemoveAllChannels(); }
    bool RemoveChannelWithId(CString id) { return m_channels.RemoveChannelWithId(id); }
    CVARDOChannel* GetChannelWithId(CString id) const { return m_channels.GetChannelWithId(id); }
    // The channel whose X position is `x`.
    CVARDOChannel* GetChannelAt(const long& x) const { return m_channels.GetChannelAt(x); }
    CVARDOChannel* GetChannelWithXYZPosition(const long& x, const long& y, const long& z) const {
        return m_channels.GetChannelWithXYZPosition(x, y, z);
    }
    int GetCountChannels() const { return m_channels.GetCountChannels(); }
    std::vector<CVARDOChannel*> ChannelsInAddedOrder() const { return m_channels.ChannelsInAddedOrder(); }

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    CString GetProgramName() const { return GetName(); }
    // The program's 1-based position in the collection that holds it, as decimal text.
    CString GetNumberText() const { return CVARDOXml::Text(m_numberText); }
    void SetNumberText(CString text) { CVARDOXml::Store(m_numberText, text); }
    CString GetPosition() const { return GetNumberText(); }
    void SetPosition(CString text) { SetNumberText(text); }
    void SetIndex(CString text) { SetNumberText(text); }
    // The key under which the OPC channel choice holds the group: its 1-based position, kept in
    // the number text like the ID.
    CString GetKey() const { return GetNumberText(); }
    void SetKey(CString key) { SetNumberText(key); }
    // The 0-based number that the program's channels carry as Z position.
    long GetProgramNumber() const { return m_number; }
    void SetProgramNumber(long number) { m_number = static_cast<std::int32_t>(number); }

private:
    zuk::CXmlLong m_number;
    zuk::CXmlString m_id;
    zuk::CXmlString m_name;
    zuk::CXmlString m_numberText;
    CVARDOProgramChannelCollection m_channels;
};
