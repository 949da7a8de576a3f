/*
 * Answers HTTP requests on a loopback port with replies prepared by the test. The publishing
 * methods fill one map from request path to the complete bytes of the reply, and answer looks the
 * path up there. Everything is driven by Qt signals, so a client gets its reply only while an
 * event loop runs in this thread.
 */
#include "support/download_server.h"

#include "platform/text.h"
#include "platform/value.h"

#include <QTcpSocket>

#include <gtest/gtest.h>
#include <sodium.h>

namespace brv::test {
namespace {

const std::string releases = "/download/upgrade/brevana/";

std::string page(const std::string& status, const std::string& body)
{
    return cat("HTTP/1.1 ", status, "\r\nContent-Length: ", body.size(), "\r\nConnection: close\r\n\r\n",
               body);
}

} // namespace

DownloadServer::DownloadServer()
{
    // sodium_init returns 1 when the library was initialised before, which is fine too.
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicBytes, secretBytes);
    EXPECT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections.
        while (QTcpSocket* client = listener.nextPendingConnection())
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { answer(*client); });
    });
}

std::string DownloadServer::address() const
{
    return cat("http://127.0.0.1:", listener.serverPort());
}

std::string DownloadServer::addressOf(const std::string& file) const
{
    return address() + releases + file;
}

std::string DownloadServer::publicKey() const
{
    return QByteArray(reinterpret_cast<const char*>(publicBytes), sizeof publicBytes).toHex().toStdString();
}

void DownloadServer::publish(const std::string& file, const std::string& content)
{
    replyRaw(file, page("200 OK", content));
}

void DownloadServer::publishSigned(const std::string& file, const std::string& content)
{
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(content.data()),
                         content.size(), secretBytes);
    publish(file, content);
    // The signature covers exactly the published bytes and is served raw, not in hexadecimal.
    publish(file + ".sig", {std::begin(signature), std::end(signature)});
}

void DownloadServer::replyRaw(const std::string& file, const std::string& reply)
{
    replies[releases + file] = reply;
}

void DownloadServer::answer(QTcpSocket& client)
{
    // A request may arrive in pieces; peek leaves them in the buffer until the blank line that
    // ends the head is there.
    if (!client.peek(client.bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    requests.push_back(client.readAll().toStdString());
    // "GET /a HTTP/1.1" gives "/a".
    const auto found = replies.find(split(requests.back(), ' ').at(1));
    const std::string reply =
        found != replies.end() ? found->second : page("404 Not Found", "<h1>Lipsa</h1>");
    if (reply.empty())
        return;
    client.write(reply.data(), std::ssize(reply));
    // Closes after the written bytes have gone out.
    client.disconnectFromHost();
}

} // namespace brv::test
