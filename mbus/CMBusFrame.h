// One M-Bus link-layer telegram in the FT1.2 formats of EN 13757-2: single character, short
// frame, control frame and long frame. Parses received bytes, keeps application data that came
// without a link frame, and builds the bytes to send from its fields.
#pragma once

#include <memory>

class CMBusFrame {
public:
    enum enFRAMETYPE {
        FRAME_UNKNOWN = -1, // not yet determined
        FRAME_INVALID = 0,
        FRAME_ACKNOWLEDGE = 1,
        FRAME_SHORT = 2,
        FRAME_CONTROL = 3,
        FRAME_LONG = 4,
    };

    CMBusFrame();
    // A copy takes the user data, not the built frame.
    CMBusFrame(const CMBusFrame& other);
    CMBusFrame& operator=(const CMBusFrame& other);
    virtual ~CMBusFrame();

    void clear();
    // Takes apart received bytes; bytes before the first start character are skipped.
    bool SetFrame(const unsigned char* data, int length);
    // Keeps application data without link framing as the user data of a CI 72h response.
    bool SetNoFrame(const unsigned char* data, int length);
    // Builds the frame to send from the fields; the buffer stays owned by the object.
    unsigned char* GetFrame();
    int GetFrameSize() const { return m_iFrameSize; }
    enFRAMETYPE GetFrameType() const { return m_eFrameType; }
    // "invalid", "acknowledge", "short", "control", "long"; null for an undetermined type.
    const char* GetFrameName() const;

    bool m_bAcknowledge = false; // the parsed input began with E5h
    unsigned char m_ucC = 0;
    unsigned char m_ucA = 0;
    unsigned char m_ucCI = 0;
    int m_iUserDataLength = 0;
    // The bytes after CI, followed by one zero byte; null when there are none.
    std::unique_ptr<unsigned char[]> m_pUserData;
    enFRAMETYPE m_eFrameType = FRAME_UNKNOWN;
    double m_dReceptionTime = 0;               // OLE DATE, local time
    std::unique_ptr<unsigned char[]> m_pFrame; // bytes of the last GetFrame
    // After SetFrame: input bytes from the start character on; after GetFrame: the built length;
    // after SetNoFrame: the data length.
    int m_iFrameSize = 0;

private:
    void DetectFrameType();
    bool CopyUserData(const unsigned char* data, int length);
    unsigned char* BuildFrame(int size);
    static unsigned char Checksum(const unsigned char* data, int count);
    static int FindOneOf(const unsigned char* data, int length, const unsigned char* set, int setLength);
};
