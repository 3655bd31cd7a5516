/*
 * Opens the coach's pages and answers questions on the device. The welcome leads through
 * DismissWelcome back to the table or on to the chat, and ShowCoach hands the chat panel the
 * conversation, the voice and the functions that reply. The conversation is kept here rather than
 * in the panel, and a new game or a change of language clears it.
 */
#include "App/Coach/CoachHooks.h"

#include "App/AppServices.h"
#include "Coach/Offline/OfflineCoach.h"
#include "Platform/FrameLoop.h"
#include "Screens/Coach/TableCoachPanel.h"

namespace burraco {
namespace {

using TableLocale::T;

QString ExplainMiss(const CardDrag::Miss& miss) {
    if (miss.beforeDraw) {
        return T("La carta è tornata nella mano: prima devi pescare dal mazzo oppure raccogliere gli scarti.",
                 "The card went back to your hand: first you need to draw from the stock or pick up the discard pile.");
    }
    return T("Il trascinamento non ha cambiato la partita: nessuna mossa consentita porta questa carta in quella "
             "destinazione. Puoi chiedermi di spiegare la selezione.",
             "That drag didn't change the game: no allowed move takes this card to that spot. You can ask me to "
             "explain your selection.");
}

std::shared_ptr<TableCoachPanel> NewPanel(const TableContext& table) {
    return std::make_shared<TableCoachPanel>(table.PageParent(), table.Width(), table.Height());
}

} // namespace

// questions_ is given move_, so move_ must stay declared before it in the class.
CoachHooks::CoachHooks(TableContext& table, TablePlayback& playback, const CardDrag& cardDrag)
    : table_(table),
      cardDrag_(cardDrag),
      move_(table, playback),
      questions_(table, playback, move_),
      voice_(table.services.device.speech),
      languageWatch_(table.languageChanged.Connect([this] { conversation_.clear(); })) {}

bool CoachHooks::WelcomePending() const {
    return !table_.settings.CoachWelcomeSeen();
}

void CoachHooks::ShowWelcome() {
    const auto dismiss = [this] { DismissWelcome(); };
    const auto openChat = [this](const QString& question) {
        // The redraw in DismissWelcome has to come before the chat opens, because a redraw
        // afterwards would close the new page.
        DismissWelcome();
        ShowCoach(question);
    };
    const auto panel = NewPanel(table_);
    panel->Welcome(openChat, dismiss);
    table_.OpenPage(panel, {.dismiss = dismiss});
}

void CoachHooks::DismissWelcome() {
    table_.settings.SetCoachWelcomeSeen();
    table_.host.Render();
}

void CoachHooks::ShowCoach(const QString& question) {
    if (table_.activity.Occupied()) return;
    table_.proactive.Dismiss(FrameLoop::Current().Now());

    CoachServices services{conversation_, voice_, table_.services.device.preferences, table_.settings.ReducedMotion()};
    // The reply on the device is set in every case, and the conversation reply is added only if
    // the commerce service enables it.
    services.reply = std::bind_front(&CoachHooks::Reply, this);
    if (table_.services.commerce.ConversationEnabled())
        services.conversationReply = std::bind_front(&CoachQuestions::Reply, &questions_);

    const auto panel = NewPanel(table_);
    table_.OpenPage(panel);
    panel->Chat(std::move(services), table_.ClosePanel(), question);
}

void CoachHooks::OnNewGame() {
    // Stops an analysis of the old game, so that its move isn't played in the new one.
    move_.Cancel();
    conversation_.clear();
}

// A missed drag is explained only if the question is about the gesture and the decision version is
// still the same: a miss at version 12 no longer counts at 13. Otherwise the offline coach answers
// from the observation, the allowed actions and the selected cards.
QString CoachHooks::Reply(const QString& question) const {
    const TableRound& round = table_.round;
    const std::optional<CardDrag::Miss>& miss = cardDrag_.LastMiss();
    if (miss && miss->decisionVersion == round.DecisionVersion() && OfflineCoach::AsksAboutGesture(question))
        return ExplainMiss(*miss);
    const std::set<int>& selected = table_.selected.Ids();
    return OfflineCoach::Reply(
        question, {round.Observation(), round.Session().HumanActions(), {selected.begin(), selected.end()}});
}

} // namespace burraco
