#include "app/other_process.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace brv::test {
namespace {

std::string outcomeOf(const std::function<std::string()>& work)
{
    try {
        return work();
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

OtherProcess::OtherProcess(const std::function<std::string()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw Error("No process can be started");
    id = fork();
    if (id < 0)
        throw Error("No process can be started");
    if (id == 0) {
        const std::string text = outcomeOf(work);
        // Without destructors: the temporary folders are the parent's.
        _exit(write(ends[1], text.data(), text.size()) == std::ssize(text) ? 0 : 1);
    }
    close(ends[1]);
    output = ends[0];
}

OtherProcess::~OtherProcess()
{
    if (id > 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(output);
}

std::optional<std::string> OtherProcess::result()
{
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(count));
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return std::nullopt;
    EXPECT_EQ(status, 0) << "The process crashed";
    return text;
}

} // namespace brv::test
