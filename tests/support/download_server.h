#pragma once

#include <QTcpServer>

#include <map>
#include <string>
#include <vector>

namespace brv::test {

/// The maker's server, on the loopback address, with a signing key of its own. Files are named
/// without their folder; an unknown one gets an error page.
class DownloadServer {
public:
    DownloadServer();

    std::string address() const;
    std::string addressOf(const std::string& file) const;
    /// In hexadecimal.
    std::string publicKey() const;

    void publish(const std::string& file, const std::string& content);
    void publishSigned(const std::string& file, const std::string& content);
    /// Sends these very bytes and hangs up; with none, keeps the line open and says nothing.
    void replyRaw(const std::string& file, const std::string& reply);

    /// The heads of the requests received.
    std::vector<std::string> requests;

private:
    void answer(QTcpSocket& client);

    QTcpServer listener;
    std::map<std::string, std::string> replies;
    unsigned char publicBytes[32] = {}, secretBytes[64] = {};
};

} // namespace brv::test
