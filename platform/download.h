#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace brv {

/// False when the address lies on another computer and this one is on no network.
bool hasNetworkFor(const std::string& url);

/// The body of a complete 2xx reply, fetched without proxy or cache; nothing for any other outcome,
/// among them a certificate that does not verify and a server silent for longer than `patience`.
/// Windows stay painted meanwhile, but take no input.
std::optional<std::string> download(const std::string& url, const std::string& agent,
                                    std::chrono::milliseconds patience = std::chrono::seconds(30));

} // namespace brv
