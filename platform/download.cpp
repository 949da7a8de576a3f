#include "platform/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <algorithm>

namespace brv {

bool hasNetworkFor(const std::string& url)
{
    const QString host = QUrl(QString::fromStdString(url)).host();
    if (host.isEmpty() || host == "localhost" || QHostAddress(host).isLoopback())
        return true;
    return std::ranges::any_of(QNetworkInterface::allAddresses(),
                               [](const QHostAddress& address) { return !address.isLoopback(); });
}

std::optional<std::string> download(const std::string& url, const std::string& agent,
                                    std::chrono::milliseconds patience)
{
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() != "http" && address.scheme() != "https")
        return std::nullopt;

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(agent));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(patience.count()));

    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = network.get(request);
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError || status / 100 != 2)
        return std::nullopt;
    return reply->readAll().toStdString();
}

} // namespace brv
