/*
 * Plays the network for code under test. Send records each request, then answers through the
 * responder or waits on a promise in a queue that Answer resolves from the front. Both ways pass
 * through Delivered, which applies the request's size limit and sink.
 */
#include "Support/Device/FakeHttpClient.h"

#include "Contracts/Errors.h"
#include "Platform/FileSystem.h"
#include "Platform/MainThread.h"

namespace burraco {

namespace {

HttpResponse Delivered(HttpResponse response, const HttpRequest& request) {
    // A body of exactly maxBytes still passes; with a limit of 10, 11 bytes give TooLarge and no
    // body.
    if (response.body.size() > request.maxBytes) return {HttpOutcome::TooLarge, response.status};
    if (!request.sink || !response.Succeeded()) return response;
    try {
        request.sink(response.body);
        return {HttpOutcome::Answered, response.status};
    } catch (const IoError&) {
        return {HttpOutcome::SinkFailed, response.status};
    }
}

} // namespace

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request, std::stop_token token) {
    ThrowIfCancelled(token);
    requests.push_back(request);
    if (responder) co_return Delivered(responder(request), request);

    const Pending pending = open_.emplace_back(std::make_shared<Promise<HttpResponse>>());
    const LinkedStop stop(token, lifetime_.Token());
    // A cancelled request leaves the queue here, so that Answer cannot spend its answer on it.
    const std::stop_callback close(stop.Token(),
                                   std::function<void()>([this, pending] { std::erase(open_, pending); }));
    auto answer = pending->Wait(stop.Token());
    HttpResponse response = co_await answer;
    co_return Delivered(std::move(response), request);
}

void FakeHttpClient::Answer(int status, const QByteArray& body) {
    // Work already posted may be what sends the request, so it runs before the queue is checked.
    MainThread::RunPosted();
    if (open_.empty()) throw InvalidOperationError("No request is waiting for an answer.");
    open_.front()->Resolve({status > 0 ? HttpOutcome::Answered : HttpOutcome::ConnectionFailed, status, body});
    open_.pop_front();
    MainThread::RunPosted();
}

} // namespace burraco
