// Where a header control keeps its items: a header of its own keeps them in a model of its own,
// a report list's header in the list's model, whose columns they are. Private to the layer.
#pragma once

#include "afxwin/controls/HeaderCodes.h"

#include <QString>
#include <vector>

namespace afxwin {

// One header item (a list's column); its width and order live in the Qt header view.
struct HeaderItem {
    QString text;
    int format = HDF_LEFT | HDF_STRING;
    LPARAM data = 0;
    int image = 0;
    HBITMAP bitmap = nullptr;
};

class HeaderStore {
public:
    virtual ~HeaderStore() = default;
    virtual const std::vector<HeaderItem>& Columns() const = 0;
    virtual void InsertColumn(int column, HeaderItem heading) = 0;
    virtual void RemoveColumn(int column) = 0;
    virtual void SetColumn(int column, HeaderItem heading) = 0;
};

} // namespace afxwin
