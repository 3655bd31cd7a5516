#pragma once

#include "Platform/Http.h"

#include <deque>

namespace burraco {

/// A network whose answers the test gives, through `responder` or one by one through `Answer`.
class FakeHttpClient final : public HttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request, std::stop_token token) override;

    /// Answers the oldest request that is still open, and lets its sender go on.
    void Answer(int status, const QByteArray& body = {});
    void BreakConnection() { Answer(0); }
    /// Requests neither answered nor cancelled.
    std::size_t OpenCount() const { return open_.size(); }

    /// When set, it answers every request at once.
    std::function<HttpResponse(const HttpRequest&)> responder;
    /// Everything sent so far.
    std::vector<HttpRequest> requests;

private:
    using Pending = std::shared_ptr<Promise<HttpResponse>>;

    std::deque<Pending> open_;
    Lifetime lifetime_;
};

} // namespace burraco
