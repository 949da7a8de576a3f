#pragma once

#include "support/outside.h"

namespace brv::test {

/// The tax office's validator as it lies on a user's disk, and for as long as this lives a `java`
/// that only records how it was called.
class JavaStandIn {
public:
    JavaStandIn();
    ~JavaStandIn();

    /// Waits for the call: its working folder, then its arguments.
    std::vector<std::string> call() const;
    void uninstallJava() const;

private:
    TemporaryFolder folder;
    std::string searchPath;

public:
    const Path jar = folder.path / "soft j" / "dist" / "DUKIntegrator.jar";
    /// Not there until a test writes it.
    const Path settings = jar.parent_path() / "config" / "config.properties";
};

} // namespace brv::test
