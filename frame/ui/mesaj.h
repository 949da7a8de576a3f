#pragma once

#include "frame/dialogue.h"

#include <functional>

namespace brv {

/// The person at the screen, as rules know him.
Dialogue& user();

/// The program's message dialog. `Answer::None`, and no dialog, for flags without a button set.
Answer mesaj(const std::string& text, int flags = msg::ok, const std::string& title = {});

/// Runs an action of the user. A `Refusal` is shown as it stands; any other error with its cause
/// and the offer to try again. False when the action did not go through.
bool guarded(const std::function<void()>& action);

/// A preview beside which the user can go on working, or leave the program.
void previewAside(const Document& document, const std::string& name);

/// Empty when the user gives up.
Path chooseFolder(const std::string& title, const Path& start);

} // namespace brv
