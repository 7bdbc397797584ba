// The counterpart of the shell's DDE conversation with a running program: the first instance of
// a program listens under its name (a local socket in the user's runtime folder), a later start
// hands it a command such as [open("<path>")] and learns whether it was taken. Only processes of
// the same user are heard, on either side.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace afxwin {

class ShellOpenChannel {
public:
    // Both run on the UI thread for each command heard: the first answers at once whether the
    // program takes it now (the peer learns the answer), the second then carries out one taken.
    using Acceptor = std::function<bool(const std::string& command)>;
    using Executor = std::function<void(const std::string& command)>;

    explicit ShellOpenChannel(const std::string& name);
    ~ShellOpenChannel();
    ShellOpenChannel(const ShellOpenChannel&) = delete;
    ShellOpenChannel& operator=(const ShellOpenChannel&) = delete;

    // Starts listening; false when the name cannot be taken.
    bool Listen(Acceptor accept, Executor execute);

    // Hands the command to the program listening under `name`, trying again until the deadline
    // while none listens yet or it cannot take it now. True when it took it.
    static bool Send(const std::string& name, const std::string& command, int deadlineMs);

private:
    class Listener;
    std::string m_name;
    std::unique_ptr<Listener> m_listener;
};

} // namespace afxwin
