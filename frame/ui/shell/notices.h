#pragma once

#include <string>

// Small windows over the others that never take the focus.
namespace brv {

void showNote(const std::string& text);

/// Appears only when the work lasts, and keeps the windows painted meanwhile. Keys and clicks wait.
void showProgress(int done, int total);
void endProgress();

} // namespace brv
