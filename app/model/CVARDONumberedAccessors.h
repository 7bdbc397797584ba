// The numbered accessors of the records (GetInput1Unit to GetInput8Unit, GetName1 to GetName3
// and so on), which the pages and the assistant call by number. A record says once, as a macro
// of the number n, which accessors an input or a receiver has, and expands it for inputs 1 to 8
// (VARDO_EACH_INPUT) or receivers 1 to 3 (VARDO_EACH_RECEIVER); the accessors of number n work
// on element n - 1 of the record's member arrays.
#pragma once

// clang-format off
#define VARDO_EACH_INPUT(ACCESSORS) \
    ACCESSORS(1) ACCESSORS(2) ACCESSORS(3) ACCESSORS(4) ACCESSORS(5) ACCESSORS(6) ACCESSORS(7) ACCESSORS(8)

#define VARDO_EACH_RECEIVER(ACCESSORS) ACCESSORS(1) ACCESSORS(2) ACCESSORS(3)

// A text of receiver n, held in an XML string value.
#define VARDO_RECEIVER_TEXT(n, Field, member) \
    CString Get##Field##n() const { return CVARDOXml::Text(member[n - 1]); } \
    void Set##Field##n(CString text) { CVARDOXml::Store(member[n - 1], text); }

// A text of input n, held in an XML string value.
#define VARDO_INPUT_TEXT(n, Field, member) \
    CString GetInput##n##Field() const { return CVARDOXml::Text(member[n - 1]); } \
    void SetInput##n##Field(CString text) { CVARDOXml::Store(member[n - 1], text); }

// A number of input n.
#define VARDO_INPUT_NUMBER(n, Field, Type, member) \
    Type GetInput##n##Field() const { return member[n - 1]; } \
    void SetInput##n##Field(Type value) { member[n - 1] = value; }

// The name under which other parts of the program call the same accessors.
#define VARDO_INPUT_ALIAS(n, Alias, Field, Type) \
    Type GetInput##n##Alias() const { return GetInput##n##Field(); } \
    void SetInput##n##Alias(Type value) { SetInput##n##Field(value); }
// clang-format on
