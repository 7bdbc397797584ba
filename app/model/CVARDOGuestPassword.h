// The device's guest password: the password of CVARDOPassword alone, written as one child
// GUEST_PASSWORD; the two validity flags are neither written nor read.
#pragma once

#include "app/model/CVARDOPassword.h"

class CVARDOGuestPassword : public CVARDOPassword {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

private:
    static const CVARDOXmlField<CVARDOGuestPassword> kFields[1];
};
