// The device's variables of one kind keyed by their ID, as the network and the global variables
// are held: a child element named `element` with an ID becomes a variable that reads the
// element's children, replacing one of the same ID, and the collection is written in INDEX order
// from "1" on, so a variable whose INDEX leaves a gap, or repeats one, is not written. The
// operations guard themselves and log under the concrete collection's class name.
#pragma once

#include "app/core/Guard.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/records/CVARDOOwnedMap.h"

#include <memory>

template <class Variable> class CVARDOVariableCollection : public zuk::CXmlHandler {
public:
    CVARDOVariableCollection(const CVARDOVariableCollection&) = delete;
    CVARDOVariableCollection& operator=(const CVARDOVariableCollection&) = delete;
    ~CVARDOVariableCollection() override { RemoveAllVariables(); }

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        return vardo::Guarded(m_className, "startElement", zuk::gSwallowTagSet, [&] { return Child(event); });
    }
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        return vardo::Guarded(m_className, "streamElement", false, [&] {
            CVARDOXml::StartLine(stream, tag, indent);
            for (const Variable* variable :
                 m_variables.InIndexOrder(GetCount(), [](const Variable& each) { return each.GetIndex(); })) {
                if (variable != nullptr && !variable->streamElement(stream, m_element, indent + 1))
                    return false;
            }
            return CVARDOXml::EndLine(stream, tag, indent);
        });
    }

    CString GetId() const { return CVARDOXml::Text(m_id); }

    // The collection takes ownership on success; a variable under the same ID is replaced.
    bool AddVariable(Variable* variable) {
        return vardo::Guarded(m_className, "AddVariable", false, [&] {
            // Both kinds log under the network variables' texts, which the global ones followed;
            // the place is named only for a variable the check refuses.
            if (variable == nullptr || variable->GetId().IsEmpty())
                return vardo::CanAddWithId(Where("AddVariable").GetString(), "network variable", variable);
            m_variables.Put(variable->GetId(), variable);
            return true;
        });
    }
    bool RemoveAllVariables() {
        return vardo::Guarded(m_className, "RemoveAllVariables", false, [&] {
            m_variables.RemoveAll();
            return true;
        });
    }
    // Exact ID.
    bool RemoveVariableWithId(CString id) {
        return vardo::Guarded(m_className, "RemoveVariableWithId", false, [&] { return m_variables.Remove(id); });
    }
    Variable* GetVariableWithId(CString id) const {
        return vardo::Guarded(m_className, "GetVariableWithId", static_cast<Variable*>(nullptr),
                              [&] { return m_variables.Get(id); });
    }
    // The first variable whose INDEX text equals `index` without regard to case.
    Variable* GetVariableWitIndex(CString index) const {
        return vardo::Guarded(m_className, "GetVariableWitIndex", static_cast<Variable*>(nullptr), [&] {
            return m_variables.FindIf(
                [&](const CString&, Variable* each) { return each->GetIndex().CompareNoCase(index) == 0; });
        });
    }
    // The variable at `position` of the map's order, from 0.
    Variable* GetVariableAt(int position) const {
        return vardo::Guarded(m_className, "GetVariableAt", static_cast<Variable*>(nullptr),
                              [&] { return m_variables.At(position); });
    }
    int GetCount() const { return m_variables.GetCount(); }

protected:
    // `className` leads the log lines, `element` names each variable's element.
    CVARDOVariableCollection(const char* className, const char* element) : m_className(className), m_element(element) {}

    // "<class>::<operation>", as the log lines name the place.
    CString Where(const char* operation) const { return vardo::Where(m_className, operation); }

    zuk::CXmlString m_id;

private:
    zuk::CXmlHandler* Child(const StartElementEvent& event) {
        if (getString(event) != m_element)
            return zuk::gSwallowTagSet;
        const CString id(getAttribute("ID", event));
        if (id.IsEmpty())
            return zuk::gSwallowTagSet;
        // The variable it replaces (a new collection's default, most often) is read anew in its
        // place, as a new variable would be: the file's variables come by the thousand.
        if (Variable* held = m_variables.Get(id)) {
            *held = Variable();
            held->SetId(id);
            return held;
        }
        auto variable = std::make_unique<Variable>();
        variable->SetId(id);
        if (!AddVariable(variable.get()))
            return zuk::gSwallowTagSet;
        return variable.release();
    }

    const char* m_className;
    const char* m_element;
    CVARDOOwnedMap<Variable> m_variables;
};
