// A window outside the document's view list that follows what the document announces: the main
// frame, which drives its own panes, tabs and status bar from the hints. It hears each hint after
// the document's views.
#pragma once

#include "app/ui/framework/IVARDODocument.h"

class CObject;

class IVARDODocumentListener {
public:
    virtual void OnDocumentHint(IVARDODocument::Hint hint, CObject* object) = 0;

protected:
    IVARDODocumentListener() = default;
    IVARDODocumentListener(const IVARDODocumentListener&) = default;
    IVARDODocumentListener& operator=(const IVARDODocumentListener&) = default;
    virtual ~IVARDODocumentListener() = default;
};
