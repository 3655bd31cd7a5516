/*
 * Runs the coach's chat: it takes a question from the composer or a prompt chip, adds it to the
 * message list and shows the answer. Send only claims the turn and puts off the work; SendNow then
 * either answers on the device at once or starts AwaitAnswer, which waits for the conversation
 * service. Unless the page has gone, the turn ends in Answered or, after a cancel, in Cancelled.
 * Both clear `sending_`, refill the composer and redraw the transcript.
 */
#include "Screens/Coach/CoachChat.h"

#include "Backend/CommerceClientException.h"
#include "Coach/Server/CoachText.h"
#include "Contracts/Errors.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Platform/Log.h"
#include "Screens/Coach/CoachWidgets.h"
#include "Screens/PageParts.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using CoachWidgets::Finish;
using PageParts::Soft;
using TableLocale::T;

namespace {

/// The opening line and ten exchanges.
constexpr std::size_t KeptMessages = 21;
/// More than this does not fit the composer's box.
constexpr qsizetype LongDictation = 130;

QString OpeningLine() {
    return T("Sono qui per accompagnarti nella mano. Scegli una domanda, oppure chiedimi delle regole e delle azioni "
             "disponibili.",
             "I'm here to help with your hand. Choose a question, or ask about the rules and the actions available.");
}

QString RefusalText(const CommerceClientException& refusal) {
    if (refusal.Code() == "coach_sign_in_required") {
        return T("Collega prima il profilo al servizio del coach.", "Connect your profile to the coach service first.");
    }
    return T("Il coach AI non è disponibile per questa richiesta.", "The AI coach is unavailable for this request.");
}

ElementPtr AddComposeLabel(const ElementPtr& column, double u) {
    auto label = Words(column, T("Scrivi o detta una domanda", "Type or dictate a question"), 12.5 * u, false,
                       Anchor::MiddleLeft, Soft);
    label->Restyle().NoShrink().MarginBottom(6 * u);
    return label;
}

} // namespace

CoachChat::CoachChat(const ElementPtr& column, CoachServices services, double u)
    : services_(std::move(services)),
      column_(column),
      title_(AddTitle(u)),
      transcript_(column, services_.reducedMotion, u),
      suggestion_(
          column, [this] { services_.voice.Stop(); }, u),
      prompts_(AddPrompts(u)),
      composeLabel_(AddComposeLabel(column, u)),
      composer_(column, ComposerCallbacks(), u),
      voiceControls_(column, services_.voice, services_.preferences, services_.messages, u) {
    column_->Keep(services_.voice.transcriptReady.Connect([this](const QString& words) { Dictated(words); }));
    column_->On(EventType::Detach, [this] { End(); });

    // The list belongs to the caller, so a new chat may find earlier messages in it; only an empty
    // list gets the opening line.
    if (services_.messages.empty()) services_.messages.push_back({Speaker::Coach, OpeningLine()});
    transcript_.Show(services_.messages);
}

ElementPtr CoachChat::AddTitle(double u) const {
    auto row = PageParts::Row(column_);
    row->Restyle().NoShrink().MarginTop(2 * u).MarginBottom(12 * u);
    CoachWidgets::Medallion(row, 50, u);

    const QString title =
        Conversational() ? T("Coach AI · anteprima", "AI Coach · preview") : T("Coach · regole", "Coach · rules");
    const QString subtitle = Conversational() ? T("Conversazione AI di prova", "AI conversation preview")
                                              : T("Risposte guidate · AI conversazionale non ancora attiva",
                                                  "Guided replies · Conversational AI is not active yet");
    const auto texts = PageParts::TextColumn(row, 12 * u);
    Words(texts, title, 22 * u, true, Anchor::MiddleLeft, IvoryPale);
    Words(texts, subtitle, 13 * u, false, Anchor::MiddleLeft, Soft)->Restyle().MarginTop(2 * u);
    return row;
}

ElementPtr CoachChat::AddPrompts(double u) {
    auto strip = column_->Add<ScrollView>(Style().NoShrink().Height(44 * u).MarginBottom(10 * u), Axis::Horizontal);
    const auto add = [&](const CoachWidgets::Prompt& prompt, Finish finish) {
        const auto ask = [this, question = prompt.question] { Send(question); };
        CoachWidgets::QuestionChip(strip->Content(), prompt.glyph, prompt.label, ask, finish, u);
    };
    if (Conversational()) {
        add({"spark", T("Quale mossa mi consigli adesso?", "Which move do you suggest now?"), T("Consiglio", "Advice")},
            Finish::Brass);
    }
    for (const CoachWidgets::Prompt& prompt : CoachWidgets::Prompts()) add(prompt, Finish::Plain);
    return strip;
}

// These may run only after construction: the microphone and typing callbacks use `voiceControls_`,
// which is made after the composer that receives them.
CoachComposer::Callbacks CoachChat::ComposerCallbacks() {
    return {.send = [this](const QString& question) { Send(question); },
            .microphone = [this] { voiceControls_.ToggleDictation(); },
            .typingChanged = [this](bool typing) { SetCompact(typing); }};
}

void CoachChat::SetCompact(bool compact) {
    for (const ElementPtr& part : {title_, prompts_, composeLabel_}) part->Restyle().Display(!compact);
    voiceControls_.SetCompact(compact);
    suggestion_.SetSuppressed(compact);
}

// Leaves the text box alone, so Enter can still ask to send; `sending_` is what turns that away.
void CoachChat::SetUsable(bool usable) const {
    composer_.SetUsable(usable);
    CoachWidgets::SetUsable(prompts_, usable);
}

void CoachChat::Dictated(const QString& words) const {
    // Measured on what the composer kept, after its cut: a length of 130 counts as ready, 131 as
    // long.
    voiceControls_.ShowStatus(composer_.Dictate(words).size() > LongDictation ? "transcript_long" : "transcript_ready");
}

void CoachChat::Send(const QString& question) {
    if (sending_ || IsBlank(question)) return;
    // Set here rather than in SendNow, so a second call in the same event finds the turn taken.
    sending_ = true;
    // Not from within the event, which may go on to edit the composer or to send a second time.
    column_->After(
        0, [this, question] { SendNow(CutBetweenCharacters(question.trimmed(), CoachText::MaximumQuestionLength)); });
}

void CoachChat::SendNow(const QString& question) {
    Log::Info("[CoachComposer] submitted length={} language={}", question.size(), TableLocale::Code());
    services_.voice.Stop();
    // Copied before the question is added, since the service takes the question apart from a
    // history that ends before it.
    CoachConversation history = services_.messages;
    services_.messages.push_back({Speaker::Person, question});
    suggestion_.Offer(std::nullopt);
    // Also ends the typing, which brings the title and prompts back through SetCompact.
    composer_.Reset();
    if (!Conversational()) return Answered({services_.reply(question)});

    SetUsable(false);
    voiceControls_.ShowText(T("Il coach sta preparando la risposta…", "Your coach is preparing a reply…"));
    // Cancel renews `request_`, whose token the pending reply was given. When the reply then
    // throws OperationCancelled, AwaitAnswer hands the question to Cancelled.
    transcript_.ShowWaiting(services_.messages, [this] { request_.Renew(); });
    Detach(AwaitAnswer(question, std::move(history)));
}

// Takes its arguments by value, as they must outlast the call that started it. A failure becomes
// an answer of its own, with the question kept as the draft; an `answer` left empty means the
// request was cancelled.
Task<> CoachChat::AwaitAnswer(QString question, CoachConversation history) {
    // Held locally because the chat may be gone when the reply comes; after the wait, no member
    // may be touched until this token has been checked.
    const std::stop_token ended = lifetime_.Token();
    std::optional<CoachAnswer> answer;
    QString draft = question;
    try {
        auto reply = services_.conversationReply(question, std::move(history), request_.Token());
        answer = co_await reply;
        // Only a real answer empties the draft; after a failure the question goes back to the
        // composer.
        draft.clear();
    } catch (const OperationCancelled&) {
    } catch (const CommerceClientException& refusal) {
        answer = CoachAnswer{RefusalText(refusal)};
    } catch (const std::exception&) {
        answer = CoachAnswer{T("Non riesco a ricevere una risposta AI.", "I couldn't receive an AI reply.")};
    }
    if (ended.stop_requested()) co_return;

    SetUsable(true);
    answer ? Answered(std::move(*answer), draft) : Cancelled(question);
}

void CoachChat::Answered(CoachAnswer answer, const QString& draft) {
    sending_ = false;
    CoachConversation& messages = services_.messages;
    // The trim below keeps the opening line and drops the oldest question with its answer: 21
    // messages become 23 after an exchange, and erasing places 1 and 2 leaves 21.
    messages.push_back({Speaker::Coach, answer.text});
    while (messages.size() > KeptMessages) messages.erase(messages.begin() + 1, messages.begin() + 3);

    composer_.Reset(draft);
    suggestion_.Offer(std::move(answer.suggestion));
    transcript_.Show(messages);
    voiceControls_.Announce(answer.text);
}

void CoachChat::Cancelled(const QString& question) {
    sending_ = false;
    CoachConversation& messages = services_.messages;
    // Takes the unanswered question back out, so the list keeps its pairs and the next history
    // does not hold it.
    if (!messages.empty() && messages.back().speaker == Speaker::Person) messages.pop_back();

    composer_.Reset(question);
    transcript_.Show(messages);
    voiceControls_.ShowText(T("Domanda annullata: puoi modificarla e inviarla di nuovo.",
                              "Question cancelled. You can edit it and send it again."));
}

void CoachChat::End() {
    // Comes first, so that if stopping the request resumes AwaitAnswer at once, it already sees
    // the chat as ended.
    lifetime_.Stop();
    request_.Stop();
    services_.voice.Stop();
}

} // namespace burraco
