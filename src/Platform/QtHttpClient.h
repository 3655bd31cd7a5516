#pragma once

#include "Platform/Http.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace burraco {

class QtHttpClient final : public HttpClient {
public:
    /// Trusts the system's authorities, or only those of `authoritiesPem` when that is not empty.
    explicit QtHttpClient(QByteArray authoritiesPem = {});
    ~QtHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request, std::stop_token token) override;

private:
    QNetworkReply* Start(const HttpRequest& request);

    QByteArray authoritiesPem_;
    std::optional<Worker<bool>> tlsLoader_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    Lifetime lifetime_;
};

} // namespace burraco
