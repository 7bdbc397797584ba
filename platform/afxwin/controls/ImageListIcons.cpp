// Icons out of image lists, and copies of whole lists.
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/ImageListTable.h"
#include "afxwin/window/Cursors.h"

// The index is checked against the list's own count, so a list of three images accepts 0 to 2; an
// unknown handle gives null too.
HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT) {
    const afxwin::ImageListRecord* list = afxwin::ImageListTable::Find(himl);
    if (list == nullptr || i < 0 || i >= static_cast<int>(list->images.size()))
        return nullptr;
    return afxwin::IconFromImage(list->images[static_cast<std::size_t>(i)]);
}

// Add takes the record by value, so the new handle gets its own vector of images and later changes
// to one list don't show in the other.
HIMAGELIST ImageList_Duplicate(HIMAGELIST himl) {
    const afxwin::ImageListRecord* list = afxwin::ImageListTable::Find(himl);
    return list != nullptr ? afxwin::ImageListTable::Add(*list) : nullptr;
}

HICON CImageList::ExtractIcon(int nImage) {
    return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::Create(CImageList* pImageList) {
    return pImageList != nullptr && Attach(ImageList_Duplicate(pImageList->m_hImageList));
}
