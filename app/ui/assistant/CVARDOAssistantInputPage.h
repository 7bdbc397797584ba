// What the assistant's list pages of a device's eight inputs with a reading share (counters, the
// A/D converter): the quality of each input's last read, the reading of inputs into the record
// and the row that shows the record's value with the read's time and quality. A page names how
// its input is read and where its record keeps the value.
#pragma once

#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOAssistantInputPage : public CVARDOAssistantDevicePage {
public:
    static constexpr int kInputs = 8;

    CVARDOAssistantInputPage(const CRuntimeClass* page, UINT listFrameId);

    // The input of `row` read again and shown; a read the device refuses keeps the input's last
    // value and shows it as bad. TRUE also without a connection or such a row.
    BOOL ItemRead(int row) override;
    // The record takes the reading `value` of the input with the row ID `rowId`.
    virtual BOOL SetValueForItem(CString value, const CString& rowId) = 0;

protected:
    struct ReadingColumns {
        int value;
        int time;
        int quality;
    };
    virtual ReadingColumns ReadingColumnsOf() const = 0;
    // The input's reading from the device; false when the device gave none.
    virtual bool ReadValue(int channel, double& value) = 0;
    virtual double RecordValue(int row) const = 0;

    // Inputs 0 to count - 1 read in turn, each good reading into the record.
    void ReadInputs(int count);
    void ShowReading(int row);

    bool m_readGood[kInputs] = {};

private:
    bool ReadInput(int channel);
};
