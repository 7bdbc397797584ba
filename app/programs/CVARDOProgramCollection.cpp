/*
 * Keeps programs in an owned map under their IDs and answers every other question by searching
 * that map. Positions are not ranks in the map: position n stands for the key with the decimal
 * text of n + 1, and both the writer and the lookup by X go through that translation. The other
 * channel methods walk the map itself and ask each program in turn until one answers. AddProgram
 * lets neither a null program nor an empty key in, which is why those walks use each program
 * without testing it.
 */
#include "app/programs/CVARDOProgramCollection.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOOpcXml.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gProgramCollectionIds(0.4);

} // namespace

CVARDOProgramCollection::CVARDOProgramCollection() {
    // Only a starting value: SetId can replace it, and the ID is what the written group carries.
    SetId(gProgramCollectionIds.CreateId().c_str());
}

CVARDOProgramCollection::~CVARDOProgramCollection() {
    RemoveAllPrograms();
}

zuk::CXmlHandler* CVARDOProgramCollection::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

bool CVARDOProgramCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOProgramCollection::streamElement", false, [&] {
        const CString name = CVARDOConversions().MakeOpcElementName(tag.c_str());
        return CVARDOOpcXml::BrowseGroup(stream, indent, name, name, GetId(), [&](int depth) {
            // Asks for keys "1" to "16" one by one, so the output is in numeric order whatever
            // order the map has, with "10" after "9". A missing key leaves no gap in the output; a
            // program that fails to write ends the whole group with false.
            for (int position = 0; position < kWrittenPrograms; ++position) {
                const CVARDOProgram* program = GetProgramAt(position);
                if (program != nullptr && !program->streamElement(stream, "", depth))
                    return false;
            }
            return true;
        });
    });
}

// On false nothing was stored and the program still belongs to the caller. The key is the ID the
// program has at this moment, so an ID changed later does not move it to another key.
bool CVARDOProgramCollection::AddProgram(CVARDOProgram* program) {
    return vardo::Guarded("CVARDOProgramCollection::AddProgram", false, [&] {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOProgramCollection::AddProgram - Invalid program");
            return false;
        }
        if (program->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOProgramCollection::AddProgram - Invalid program id");
            return false;
        }
        m_programs.Put(program->GetId(), program);
        return true;
    });
}

// Searches for a key, not for the n-th program: with programs "2" and "5", index 0 gives null,
// index 1 gives "2" and index 4 gives "5".
CVARDOProgram* CVARDOProgramCollection::GetProgramAt(const int& index) const {
    return vardo::Guarded("CVARDOProgramCollection::GetProgramAt", static_cast<CVARDOProgram*>(nullptr), [&] {
        const CString key = vardo::DecimalText(index + 1);
        return m_programs.FindIf([&](const CString& each, CVARDOProgram*) { return each.CompareNoCase(key) == 0; });
    });
}

int CVARDOProgramCollection::GetCountChannels() const {
    return vardo::Guarded("CVARDOProgramCollection::GetCountChannels", 0, [&] {
        int count = 0;
        // The visitor adds up and returns false each time, so the walk never stops early and
        // FindIf's own result is of no use.
        m_programs.FindIf([&](const CString&, CVARDOProgram* program) {
            count += program->GetCountChannels();
            return false;
        });
        return count;
    });
}

CVARDOChannel* CVARDOProgramCollection::GetChannelAt(const long& x) const {
    return vardo::Guarded("CVARDOProgramCollection::GetChannelAt", static_cast<CVARDOChannel*>(nullptr), [&] {
        for (int position = 0; position < GetCount(); ++position) {
            const CVARDOProgram* program = GetProgramAt(position);
            if (CVARDOChannel* channel = program != nullptr ? program->GetChannelAt(x) : nullptr)
                return channel;
        }
        return static_cast<CVARDOChannel*>(nullptr);
    });
}

// FindIf returns the program that matched, not the channel, so the visitor keeps the channel it
// found in the outer variable. The variable is null again after each program without a match, and
// null at the end if none has one.
CVARDOChannel* CVARDOProgramCollection::GetChannelWithId(CString id) const {
    return vardo::Guarded("CVARDOProgramCollection::GetChannelWithId", static_cast<CVARDOChannel*>(nullptr), [&] {
        CVARDOChannel* channel = nullptr;
        m_programs.FindIf([&](const CString&, CVARDOProgram* program) {
            channel = program->GetChannelWithId(id);
            return channel != nullptr;
        });
        return channel;
    });
}

// The search condition does the removing: the walk ends at the first program that reports a
// removal, and a channel with the same ID in a later program stays.
bool CVARDOProgramCollection::RemoveChannelWithId(CString id) {
    return vardo::Guarded("CVARDOProgramCollection::RemoveChannelWithId", false, [&] {
        return m_programs.FindIf(
                   [&](const CString&, CVARDOProgram* program) { return program->RemoveChannelWithId(id); }) != nullptr;
    });
}

bool CVARDOProgramCollection::RemoveAllPrograms() {
    return vardo::Guarded("CVARDOProgramCollection::RemoveAllPrograms", false, [&] {
        m_programs.RemoveAll();
        return true;
    });
}
