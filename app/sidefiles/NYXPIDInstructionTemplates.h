// The PID controller templates of the file PID_Templates.xml: complete PID instructions in file
// order, each written as a PIDTEMPLATE element.
#pragma once

#include "app/model/instructions/NYXPIDInstruction.h"

#include "afx/CString.h"
#include "zukcommon/CXmlHandler.h"

#include <memory>
#include <vector>

class NYXPIDInstructionTemplates : public zuk::CXmlHandler {
public:
    void Clear() { m_templates.clear(); }
    // A new PID instruction with its defaults, appended and owned by the list.
    NYXPIDInstruction* AddTemplate();
    int GetCount() const { return static_cast<int>(m_templates.size()); }
    // None for an index outside 0 … count − 1.
    NYXPIDInstruction* GetAt(int index) const;
    // Replaces the list with the file's templates; the reader's result.
    bool LoadFromFile(CString path);
    bool SaveToFile(CString path) const;

    // The names the PID settings dialog uses.
    NYXPIDInstruction* AddNewTemplate() { return AddTemplate(); }
    bool OpenFromFile(CString path) { return LoadFromFile(path); }

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

private:
    std::vector<std::unique_ptr<NYXPIDInstruction>> m_templates;
};
