#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brv::test {

/// Work done in a process of its own. No database may be open when it starts: SQLite's locks do not
/// survive a fork.
class OtherProcess {
public:
    explicit OtherProcess(const std::function<std::string()>& work);
    ~OtherProcess();
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    /// Waits for what the work returned, or for the text of what it threw. Nothing when it was killed.
    std::optional<std::string> result();

private:
    int id = 0;
    int output = -1;
};

} // namespace brv::test
