// The failure convention of the model's guarded operations: whatever the operation throws is
// caught, "<Class>::<operation> - unknown exception caught" is logged at level 3, and the
// operation's failure value is returned.
#pragma once

class CVARDOGuard {
public:
    template <class Result, class Body>
    static Result Run(const char* className, const char* operation, Result failure, Body&& body) {
        try {
            return body();
        } catch (...) {
            Log(className, operation);
            return failure;
        }
    }

private:
    static void Log(const char* className, const char* operation);
};
