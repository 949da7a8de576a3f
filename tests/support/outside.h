#pragma once

#include "platform/files.h"

#include <vector>

namespace brv {
class Document;
}

// What tests need of the world outside the program.
namespace brv::test {

/// An empty folder that goes away with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    Path path;
};

/// A file of the checkout: sourceFile("tests/cases").
Path sourceFile(const Path& relative);

/// What the program prints; the test fails unless it exits with 0.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments);
/// The same for a script under Debian's own Python, which has the readers of our file formats.
std::string python(const std::string& script, const std::vector<std::string>& arguments = {});

/// Where pictures of windows and pages are wanted: $BREVANA_PICTURES, else nowhere.
std::optional<Path> pictureFolder();

/// The pages as somebody else's reader sees their PDF, each run of blanks as one. With a name, the
/// PDF is also left in the picture folder.
std::string textOf(const Document& document, const std::string& name = {});

} // namespace brv::test
