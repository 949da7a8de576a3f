/*
 * Fetches a web address with libcurl while Qt's event loop goes on painting. `download` builds a
 * `Transfer`, whose constructor prepares the request, and `run` then alternates between moving
 * bytes and handling events. `receive` gathers the body and notes the time, from which `run`
 * measures the server's silence.
 */
#include "platform/download.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace brv {
namespace {

using Clock = std::chrono::steady_clock;

// Qt's own client will not do: depending on the moment at which the server hangs up, it takes the
// closed line for the end of the body, and it hides the framing by which one could tell.
class Transfer {
public:
    Transfer(const std::string& url, const std::string& agent)
    {
        CURL* options = request.get();
        curl_easy_setopt(options, CURLOPT_URL, url.c_str());
        curl_easy_setopt(options, CURLOPT_USERAGENT, agent.c_str());
        // An empty text, unlike no setting at all, also makes curl ignore the proxy variables of
        // the environment.
        curl_easy_setopt(options, CURLOPT_PROXY, "");
        // The list holds for redirects too: an address that begins with "https:" cannot be led on
        // to plain http.
        curl_easy_setopt(options, CURLOPT_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(options, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(options, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(options, CURLOPT_WRITEFUNCTION, receive);
        // Curl keeps this address, so the object must stay where it was built until the transfer
        // is over.
        curl_easy_setopt(options, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(driver.get(), options);
    }

    // The request has to leave the driver before either is cleaned up, and the members are
    // destroyed only after this body.
    ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }

    std::optional<std::string> run(std::chrono::milliseconds patience)
    {
        constexpr int repaintMilliseconds = 20;
        int running = 0;
        while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
            // Patience runs from the last piece of body, not from the start: with 30 seconds, a
            // reply that brings something every 20 may take an hour. Connecting and redirects
            // bring no body and do not renew it.
            if (Clock::now() - lastHeard > patience)
                return std::nullopt;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            curl_multi_poll(driver.get(), nullptr, 0, repaintMilliseconds, nullptr);
        }
        return hasSucceeded() ? std::optional(std::move(body)) : std::nullopt;
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.body.append(bytes, count);
        transfer.lastHeard = Clock::now();
        // Any count other than the one received makes curl abort the transfer.
        return count;
    }

    bool hasSucceeded() const
    {
        int furtherOutcomes = 0;
        const CURLMsg* outcome = curl_multi_info_read(driver.get(), &furtherOutcomes);
        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        // For curl a 404 page is a success, so the status is tested as well: 204 / 100 is 2 and
        // passes, 404 / 100 is 4 and does not.
        return outcome && outcome->data.result == CURLE_OK && status / 100 == 2;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
    std::string body;
    Clock::time_point lastHeard = Clock::now();
};

} // namespace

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
    return Transfer(url, agent).run(patience);
}

} // namespace brv
