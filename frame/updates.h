#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

#include <functional>

// New versions of the program and of the tax office's validator. They come from the server of the
// setting `server`, and each must be signed with the key of the setting `updatekey`.
namespace brv {

/// The line of a window that tells how a download goes.
using StatusLine = std::function<void(const std::string&)>;

/// The warning for an address that does not answer.
std::string unreachable(const std::string& url);
/// The whole file; nothing after the user has been told why not.
std::optional<std::string> citesteURL(Dialogue& user, const std::string& url);

/// Tells the user whether the server has a newer program.
void checkVersion(const Office& office, Dialogue& user);
std::string changesAddress(const Office& office);

/// Both put the installer into the program's folder and start it; it unpacks into `tempupg`.
void downloadInstaller(const Office& office, Dialogue& user, const StatusLine& show);
void takeLocalInstaller(const Office& office, Dialogue& user, const Path& installer, const StatusLine& show);
/// Of the program that waits in `tempupg`, if one does.
std::optional<std::string> unpackedVersion(const Office& office);
/// Starts the program that replaces our files. False when it is missing or will not start.
bool startUpdater(const Path& folder);

struct ValidatorRelease {
    std::string version;
    /// The address of its package.
    std::string fisier;
};

std::optional<ValidatorRelease> newestValidator(const Office& office, Dialogue& user);
/// Unpacks the package over the validator of `softj`. `fisier` is empty until a release was found.
void updateValidator(const Office& office, Dialogue& user, const std::string& fisier, const StatusLine& show);

} // namespace brv
