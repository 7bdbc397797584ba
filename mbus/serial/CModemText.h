// Checks on the texts that travel to a modem: a phone number goes into an AT dial command or a
// port description only when it holds dial characters alone, and an initialisation text only
// when it holds no control character and no quote, so that neither can end the command early
// or add commands or fields of its own.
#pragma once

class CModemText {
public:
    // Digits, blanks and + * # , W P T (either letter case); an empty number is not one.
    static bool IsDialNumber(const char* number);
    // No byte below 0x20, no DEL, no single or double quote.
    static bool IsInitText(const char* text);
};
