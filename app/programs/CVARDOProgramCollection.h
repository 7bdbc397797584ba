// The OPC programs of a network, keyed by program ID. Written as the "Programs" BrowseElement
// with the programs keyed "1" to "16" in that order: a program under any other key is held but
// never written.
#pragma once

#include "app/records/CVARDOOwnedMap.h"
#include "app/programs/CVARDOProgram.h"

class CVARDOProgramCollection : public zuk::CXmlHandler {
public:
    // Programs a device holds, and so the positions the writer tries.
    static constexpr int kWrittenPrograms = 16;

    CVARDOProgramCollection();
    ~CVARDOProgramCollection() override;
    CVARDOProgramCollection(const CVARDOProgramCollection&) = delete;
    CVARDOProgramCollection& operator=(const CVARDOProgramCollection&) = delete;

    // Every child is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }

    // The collection takes ownership on success; a program under the same ID is replaced.
    bool AddProgram(CVARDOProgram* program);
    // Exact ID.
    CVARDOProgram* GetProgramWithId(CString id) const { return m_programs.Get(id); }
    // The program keyed with the decimal text of index + 1, without regard to case.
    CVARDOProgram* GetProgramAt(const int& index) const;
    int GetCount() const { return m_programs.GetCount(); }
    int GetCountChannels() const;
    // The first channel at X `x` of the programs at positions 0 to the count minus 1.
    CVARDOChannel* GetChannelAt(const long& x) const;
    CVARDOChannel* GetChannelWithId(CString id) const;
    bool RemoveChannelWithId(CString id);
    bool RemoveAllPrograms();

private:
    zuk::CXmlString m_id;
    CVARDOOwnedMap<CVARDOProgram> m_programs;
};
