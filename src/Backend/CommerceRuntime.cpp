/*
 * Builds the backend client from the configuration and keeps a status code beside it. The client's
 * state codes and pauses of the frame loop both write the status, but only a state code emits the
 * change signal.
 */
#include "Backend/CommerceRuntime.h"

#include "Platform/FrameLoop.h"

namespace burraco {

namespace {

CommerceBackendClient ClientFor(const Device& device, const QString& baseUrl) {
    try {
        return {device, baseUrl};
    } catch (const CommerceClientException&) {
        return {device, ""};
    }
}

} // namespace

CommerceRuntime::CommerceRuntime(const Device& device, const BackendConfiguration& config)
    : conversationSwitch_(config.coachConversationEnabled), backend_(ClientFor(device, config.baseUrl)) {
    stateWatch_ = backend_.stateChanged.Connect([this](std::string code) {
        status_ = std::move(code);
        changed.Emit();
    });
    pauseWatch_ = FrameLoop::Current().pauseChanged.Connect([this](bool paused) {
        if (!paused) return;
        backend_.Suspend();
        // Written last, so that it replaces a code the client may report during the suspension.
        status_ = "cancelled";
    });
}

} // namespace burraco
