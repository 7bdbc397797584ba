// The device pages of the assistant in the order of its two paths: for each page class its
// template and tab icon, its step on the detailed and on the quick path (0 where the quick path
// leaves it out) and the page that follows it on each path. The pages read their caption step
// and their successor here, so the two paths are written down once.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CPropertyPage;
struct CRuntimeClass;

class CVARDOAssistantPageSequence {
public:
    struct Row {
        const CRuntimeClass* page;
        UINT templateId;
        UINT iconId;
        int detailedStep;
        int quickStep; // 0: not on the quick path
        const CRuntimeClass* detailedSuccessor;
        const CRuntimeClass* quickSuccessor; // null: the quick path ends or skips the page
    };

    static const Row* Rows(int& count);
    // The row of the page's class, or of the class it derives from; null for another page.
    static const Row* Of(const CRuntimeClass* page);
    static const Row* Of(const CPropertyPage* page);
    static UINT TemplateOf(const CRuntimeClass* page);
    static UINT IconOf(const CRuntimeClass* page);
    // A new page that follows `page` on the path (detailed when not 0); null where none does.
    static CPropertyPage* CreateSuccessor(const CPropertyPage* page, int detailed);
    // The assistant's caption on `page`: its step of the path, or of the detailed path for a
    // page the quick path leaves out. False for a page outside the sequence.
    static bool CaptionOf(const CPropertyPage* page, int detailed, CString& caption);
};
