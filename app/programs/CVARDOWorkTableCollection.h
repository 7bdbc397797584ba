// The programs of a device as a read-out of programs or the setup assistant reads them. The
// programs themselves arrive with the read-out; until then the collection stays empty.
#pragma once

class CVARDOWorkTableCollection {
public:
    virtual ~CVARDOWorkTableCollection() = default;

    // Deletes every program held; the holders call it before deleting the collection.
    void RemoveAllPrograms() {}
};
