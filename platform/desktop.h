#pragma once

#include "platform/files.h"

#include <functional>
#include <vector>

namespace brv {

/// Hands a file to the program that the desktop keeps for its kind.
bool openDocument(const Path& file);
/// Shows a web address in the default browser.
bool openAddress(const std::string& url);
/// Sends documents there instead of to the desktop, until it is called with nothing.
void interceptDocuments(std::function<bool(const Path&)> receiver);
/// Starts a program without a shell and does not wait for it.
bool startProgram(const std::string& program, const std::vector<std::string>& arguments, const Path& folder);
/// The same, but waits for its end, with the windows kept painted. False when it cannot start.
bool runProgram(const Path& program, const Path& folder);

} // namespace brv
