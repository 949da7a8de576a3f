#pragma once

#include "frame/dialogue.h"

namespace brv {

/// Stands in for the user where there is none: says yes to every question and looks at nothing.
class Unattended : public Dialogue {
public:
    /// Throws a message that comes with the stop sign as a `Refusal`, since nobody else would see it.
    Answer mesaj(const std::string& text, int flags, const std::string& title) override;
    void note(const std::string&) override {}
    void progress(int, int) override {}
    void preview(const Document&, const std::string&) override {}
    void browse(const Browse&) override {}
    Path chooseFile(const std::string&, const std::string&, const Path&) override { return {}; }
    bool open(const Path&) override { return true; }
};

} // namespace brv
