#include "app/ui/framework/CVARDOGridColumns.h"

#include "app/core/Vocabulary.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/IVARDOApplication.h"

namespace {

constexpr int kGermanProfile = 1;
constexpr long kGermanGrid = 7;
constexpr long kEnglishGrid = 9;

} // namespace

void CVARDOGridColumns::Insert(CTroviListX& grid, std::span<const Column> columns) {
    long position = 0;
    for (const Column& column : columns) {
        const CString header = column.header != 0 ? vardo::LoadText(column.header) : CString();
        if (IDispatch* added = grid.InsertColumn(header, position++, column.width, column.dataType, column.columnType))
            added->Release();
    }
}

long CVARDOGridColumns::Locale(IVARDOApplication* app) {
    return app != nullptr && app->GetLanguageFromProfile() == kGermanProfile ? kGermanGrid : kEnglishGrid;
}
