// The field table of the unit's e-mail targets, which the configuration's e-mail page, the
// assistant's page, the read-out and the document's transfer share: the codes by which the unit
// tells the language of its messages. Both pages list German first.
#pragma once

class CVARDOEmailTargetsFields {
public:
    static constexpr short kEnglishCode = 0;
    static constexpr short kGermanCode = 1;
};
