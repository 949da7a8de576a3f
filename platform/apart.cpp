#include "platform/apart.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace brv {

#ifdef _WIN32

// Windows cannot copy a process.
std::optional<std::string> computedApart(const std::function<std::optional<std::string>()>& work)
{
    return work();
}

#else

namespace {

[[noreturn]] void answer(int channel, const std::function<std::optional<std::string>()>& work)
{
    constexpr unsigned patienceSeconds = 60;
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    alarm(patienceSeconds);
    try {
        const auto result = work();
        FILE* out = fdopen(channel, "w");
        const bool sent = result && out &&
                          std::fwrite(result->data(), 1, result->size(), out) == result->size() &&
                          std::fflush(out) == 0;
        _exit(sent ? 0 : 1);
    } catch (...) {
        _exit(1);
    }
}

std::string readToEnd(int channel)
{
    std::string bytes;
    char piece[4096];
    for (ssize_t size = 0; (size = read(channel, piece, sizeof piece)) > 0 || (size < 0 && errno == EINTR);)
        if (size > 0)
            bytes.append(piece, size);
    return bytes;
}

} // namespace

std::optional<std::string> computedApart(const std::function<std::optional<std::string>()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0)
        answer(ends[1], work);
    close(ends[1]);
    std::string bytes = readToEnd(ends[0]);
    close(ends[0]);

    int status = -1;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

#endif

} // namespace brv
