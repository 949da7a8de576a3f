#pragma once

#include "frame/browse.h"
#include "frame/dialogue.h"

#include <deque>

namespace brv::test {

/// Answers as it was told to, and remembers what it was shown.
class ScriptedUser : public Dialogue {
public:
    struct Printout {
        std::string layout;
        std::string text;
        /// The name proposed for a copy in PDF.
        std::string savedAs;
    };

    /// For the next questions; a question without one fails the test.
    std::deque<Answer> answers;
    /// What is done in the next grids; a grid without an entry, or with an empty one, is left as it is.
    std::deque<std::function<void(const Browse&)>> edits;
    Path chosenFile;
    bool desktopOpensFiles = true;

    std::vector<std::string> messages;
    std::vector<std::string> notes;
    std::vector<Printout> printouts;
    /// The titles of the grids.
    std::vector<std::string> grids;
    std::vector<Path> opened;

    Answer mesaj(const std::string& text, int flags, const std::string& title) override;
    void note(const std::string& text) override { notes.push_back(text); }
    void progress(int, int) override {}
    void preview(const Document& document, const std::string& name) override;
    void browse(const Browse& rows) override;
    Path chooseFile(const std::string&, const std::string&, const Path&) override { return chosenFile; }
    bool open(const Path& file) override;
};

/// Writes into a cell; the test fails unless the grid lets the user do so.
void typeInto(const Browse& grid, int row, const std::string& field, const Value& value);

} // namespace brv::test
