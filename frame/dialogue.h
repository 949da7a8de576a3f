#pragma once

#include "platform/files.h"

#include <string>
#include <vector>

namespace brv {

class Document;
struct Browse;

/// The flags of `mesaj`: the sum of a button set, an icon and a default button.
namespace msg {
constexpr int ok = 0, okCancel = 1, abortRetryIgnore = 2, yesNoCancel = 3, yesNo = 4, retryCancel = 5;
constexpr int stop = 16, question = 32, warning = 48, information = 64;
constexpr int secondIsDefault = 256, thirdIsDefault = 512;
} // namespace msg

enum class Answer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

/// How a rule reaches the person at the keyboard. The windows implement it, and tests script it.
/// Inside a transaction only `note` and `progress` may be called: the others wait.
class Dialogue {
public:
    virtual ~Dialogue() = default;

    virtual Answer mesaj(const std::string& text, int flags = msg::ok, const std::string& title = {}) = 0;
    /// A line that goes away by itself.
    virtual void note(const std::string& text) = 0;
    /// Cheap enough to call for every row. The work is over when `done` reaches `total`.
    virtual void progress(int done, int total) = 0;
    /// Shows the pages and offers to print them. Rules call `listeaza`.
    virtual void preview(const Document& document, const std::string& name) = 0;
    /// Shows the rows in a grid, where the user may correct them, and returns when he leaves it.
    virtual void browse(const Browse& rows) = 0;
    /// Empty when the user gives up. The filter is like "Machete (*.toml)".
    virtual Path chooseFile(const std::string& title, const std::string& filter, const Path& start = {}) = 0;
    /// Hands the file to the desktop; false when nothing opens it.
    virtual bool open(const Path& file) = 0;

    void error(const std::string& text) { mesaj(text, msg::stop); }
    void warn(const std::string& text) { mesaj(text, msg::warning); }
    void inform(const std::string& text) { mesaj(text, msg::information); }
    bool ask(const std::string& text, int flags = msg::question + msg::yesNo)
    {
        return mesaj(text, flags) == Answer::Yes;
    }
};

} // namespace brv
