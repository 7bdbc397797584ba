#include "app/ui/dialogs/device/CVARDOFlashDataFile.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOData.h"
#include "app/programs/CVARDOProgram.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "zukcommon/CDateTime.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// The date-time text of a German locale.
constexpr LCID kGermanLocale = 1031;

bool HoldsData(const CVARDOChannel* channel) {
    return channel != nullptr && channel->GetData() != nullptr;
}

// The channels that hold data, in the file's column order: each program's sheet cell by cell,
// then its channels whose position is off the sheet, in the order they were added, so that no
// measured data is left out.
std::vector<CVARDOChannel*> ChannelsWithData(const CVARDOFlashDataFile::ProgramMap& programs) {
    std::vector<CVARDOChannel*> channels;
    for (int position = static_cast<int>(programs.GetCount()); position >= 1; --position) {
        const CVARDOProgram* program = CVARDOFlashDataFile::ProgramAtPosition(programs, position);
        if (program == nullptr)
            continue;
        const std::size_t programStart = channels.size();
        for (long y = 0; y < CVARDOProgram::kRows; ++y)
            for (long x = 0; x < CVARDOProgram::kColumns; ++x) {
                CVARDOChannel* channel = program->GetChannelWithXYZPosition(x, y, program->GetProgramNumber());
                if (HoldsData(channel))
                    channels.push_back(channel);
            }
        const std::unordered_set<const CVARDOChannel*> onSheet(channels.begin() + static_cast<long>(programStart),
                                                               channels.end());
        for (CVARDOChannel* channel : program->ChannelsInAddedOrder())
            if (HoldsData(channel) && !onSheet.contains(channel))
                channels.push_back(channel);
    }
    return channels;
}

template <class Field>
CString HeadingLine(const std::vector<CVARDOChannel*>& channels, const CString& title, const CString& separator,
                    Field&& field) {
    CString line;
    for (CVARDOChannel* channel : channels)
        line += title + separator + field(*channel) + separator;
    return line;
}

CString Row(const std::vector<CVARDOChannel*>& channels, int index, const CString& separator, bool comma) {
    CString line;
    for (CVARDOChannel* channel : channels) {
        const CVARDOData* data = channel->GetData();
        if (data->GetCount() <= index) {
            line += separator + separator;
            continue;
        }
        const auto entry = static_cast<unsigned>(index);
        line += zuk::CDateTime(data->GetDateAt(entry)).Format(kGermanLocale, 0) + separator +
                CVARDOExportText::WithDecimalMark(data->GetValueAt(entry), comma) + separator;
    }
    return line;
}

} // namespace

CVARDOProgram* CVARDOFlashDataFile::ProgramAtPosition(const ProgramMap& programs, int position) {
    const CString wanted = vardo::DecimalText(position);
    POSITION at = programs.GetStartPosition();
    while (at != nullptr) {
        CString key;
        CVARDOProgram* program = nullptr;
        programs.GetNextAssoc(at, key, program);
        if (program != nullptr && program->GetPosition() == wanted)
            return program;
    }
    return nullptr;
}

BOOL CVARDOFlashDataFile::Write(const CString& path, const CVARDOFlashDataFileOptions& options, ProgramMap& programs) {
    return vardo::Guarded("CVARDOFlashDataFile::Write", FALSE, [&]() -> BOOL {
        const CString separator = CVARDOExportText::SeparatorFromChoice(options.m_strSeparator);
        const std::vector<CVARDOChannel*> channels = ChannelsWithData(programs);
        int rows = 0;
        for (CVARDOChannel* channel : channels)
            rows = std::max(rows, channel->GetData()->GetCount());

        CVARDOExportText text(CVARDOExportText::LineEnd::CrLf);
        if (options.m_bExportId)
            text.AddLine(HeadingLine(channels, "ID", separator, [](CVARDOChannel& channel) {
                return CVARDOExportText::ChannelNumberOf(channel.GetId());
            }));
        if (options.m_bExportUnit)
            text.AddLine(HeadingLine(channels, vardo::LoadText(IDS_VARDO_EXPORT_UNIT), separator,
                                     [](CVARDOChannel& channel) { return "[" + channel.GetUnit() + "]"; }));
        if (options.m_bExportName)
            text.AddLine(HeadingLine(channels, vardo::LoadText(IDS_VARDO_EXPORT_NAME), separator,
                                     [](CVARDOChannel& channel) { return channel.GetName(); }));
        const CString value = vardo::LoadText(IDS_VARDO_EXPORT_VALUE);
        text.AddLine(HeadingLine(channels, vardo::LoadText(IDS_VARDO_DATE) + " " + vardo::LoadText(IDS_VARDO_TIME),
                                 separator, [&](CVARDOChannel&) { return value; }));
        for (int k = 0; k < rows; ++k) {
            const CString row = Row(channels, k, separator, options.m_bDecimalComma != FALSE);
            if (!row.IsEmpty())
                text.AddLine(row);
        }
        if (!text.WriteFile(path)) {
            vardo::LogFailure("CVARDOFlashDataFile::Write - Failed to write file: " + path);
            return FALSE;
        }
        return TRUE;
    });
}
