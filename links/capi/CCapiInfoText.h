// English meaning of CAPI 2.0 info values and of the network causes reported as 0x3400 + cause.
#pragma once

class CCapiInfoText {
public:
    // The standard's text for `code`, or "No additional information".
    static const char* Text(unsigned code);
};
