// Where received log messages go: the monitor's document, or a test's or benchmark's collector.
// Called from the receiver's threads at the same time as from the user-interface thread.
#pragma once

class ILogSink {
public:
    virtual void AddMessage(const char* text, unsigned length) = 0;

protected:
    ~ILogSink() = default;
};
