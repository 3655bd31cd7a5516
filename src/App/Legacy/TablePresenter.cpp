/*
 * Runs a game on the prototype table and rebuilds its whole panel after each change. Buttons and
 * card presses arrive as intents through the router, except that melds, discards and the like
 * commit their action directly. `Commit` applies a move to `replay_`, refreshes, and starts the
 * routine that plays the other seats until the person is to play again or the game ends. `Refresh`
 * recomputes `legal_`, which the action list and `CommitFirst` both rely on.
 */
#include "App/Legacy/TablePresenter.h"

#include "Contracts/Wire.h"
#include "GameCore/Classic/GameEngine.h"
#include "Locale/ActionLabels.h"
#include "Locale/CardLabel.h"

#include <algorithm>

namespace burraco {
namespace {

using ui::Style;

// The seat whose hand is shown; the other seats are played by `opponent_`.
constexpr int Person = 0;
constexpr ui::Color Ink{0.08, 0.1, 0.09};
// Indexed by the value of `ReadabilityMode`, so the order must match, and the length sets where
// the mode button wraps.
constexpr std::array ModeNames = {"Standard", "Comfort", "XL"};

ui::ElementPtr AddPanel(const ui::ElementPtr& root) {
    return root->Add(Style().Background({0.97, 0.94, 0.86, 0.96}).PaddingX(16).NoShrink());
}

void AddLine(const ui::ElementPtr& parent, const QString& text, double size = 24) {
    parent->Add<ui::Label>(text, Style().TextColor(Ink).FontSize(size).Wrap().MarginY(4));
}

QString Join(const std::vector<int>& values, const QString& separator, QString (*text)(int)) {
    QStringList texts;
    for (const int value : values) texts << text(value);
    return texts.join(separator);
}

// The lists are null until the first `Refresh` has built them.
double OffsetOf(const ui::ScrollViewPtr& list) {
    return list ? list->Offset() : 0;
}

} // namespace

// `Refresh` comes last, as it needs the root element and the hand layout in place.
TablePresenter::TablePresenter(const ui::ElementPtr& parent, TableInputRouter& input, HandLayout& hand)
    : input_(input),
      handLayout_(hand),
      root_(parent->Add(Style().Fill().PassThrough().PaddingX(24).PaddingTop(40).PaddingBottom(32))),
      intents_(input.intent.Connect([this](TableIntent intent) { OnIntent(intent); })) {
    Refresh();
}

// The root was added to an element that belongs to someone else, so it would stay there otherwise.
TablePresenter::~TablePresenter() {
    root_->Remove();
}

std::string TablePresenter::ExportReplay() const {
    return Wire::Json(replay_.Export());
}

bool TablePresenter::PersonToPlay() const {
    return !State().IsTerminal() && State().CurrentPlayer() == Person;
}

// Intents outside the person's turn are dropped, so the selection cannot change while the others
// play.
void TablePresenter::OnIntent(const TableIntent& intent) {
    if (!PersonToPlay()) return;
    switch (intent.kind) {
        case TableIntentKind::DrawStock: return CommitFirst(ActionKind::DrawStock);
        case TableIntentKind::CollectDiscard: return CommitFirst(ActionKind::CollectDiscard);
        case TableIntentKind::Cancel: selected_.clear(); return Refresh();
        case TableIntentKind::SelectCard:
            // Also turns away the -1 of an intent without a card.
            if (std::ranges::count(State().Observe(Person).ownHand, intent.cardId) == 0) return;
            // Toggles the card: `erase` returns 0 when it was not selected, and only then is it
            // inserted.
            if (selected_.erase(intent.cardId) == 0) selected_.insert(intent.cardId);
            return Refresh();
        default: return;
    }
}

// `legal_` is empty when it is not the person's turn, and a kind that is not legal now finds
// nothing, so both cases do nothing.
void TablePresenter::CommitFirst(ActionKind kind) {
    const auto action = std::ranges::find(legal_, kind, &GameAction::Kind);
    if (action != legal_.end()) Commit(*action);
}

// Legality is tested again because a button holds the action from when the list was built.
// `action` may live in `legal_` or in a button, both of which `Refresh` replaces, so it must not
// be read after that call.
void TablePresenter::Commit(const GameAction& action) {
    if (!PersonToPlay() || !GameEngine::IsLegal(State(), action)) return;
    replay_.Apply(action);
    selected_.clear();
    Refresh();
    opponents_.Start(PlayOpponents());
}

Routine TablePresenter::PlayOpponents() {
    // A move that leaves the person to play, such as drawing before a discard, ends the loop
    // before it starts.
    while (!State().IsTerminal() && !PersonToPlay()) {
        const GameSeconds pause{mode_ == ReadabilityMode::Standard ? 0.4 : 0.12};
        co_await pause;
        // The opponent gets the observation of the seat to play, not the full state, along with
        // the legal moves.
        replay_.Apply(opponent_.Choose(State().Observe(State().CurrentPlayer()), GameEngine::LegalActions(State())));
        Refresh();
    }
}

void TablePresenter::Refresh() {
    // Read before the clearing below throws the lists away, and given to the new lists at the end,
    // so that a rebuild does not lose the person's place.
    const double handOffset = OffsetOf(handList_), actionOffset = OffsetOf(actionList_);
    const ObservationDto view = State().Observe(Person);
    legal_ = PersonToPlay() ? GameEngine::LegalActions(State()) : std::vector<GameAction>();
    handLayout_.Bind(view.ownHand, selected_, mode_, 0);

    root_->Clear();
    AddSummary(view);
    // Takes up the free height, which pushes the controls to the bottom, and lets presses through
    // to the cards behind.
    root_->Add(Style().Grow().PassThrough());
    const auto controls = AddPanel(root_);
    AddHandList(controls, view);
    AddActionList(controls, view);
    if (!selected_.empty()) AddButton(controls, "Annulla selezione", Raise(TableIntentKind::Cancel));
    handList_->SetOffset(handOffset);
    actionList_->SetOffset(actionOffset);
}

QString TablePresenter::Status(const ObservationDto& view) const {
    // Comes first because `PersonToPlay` is false at the end of the game too, which would show the
    // opponent as playing.
    if (State().IsTerminal())
        return QString("Smazzata terminata · Noi %1 · Loro %2").arg(view.scores[0]).arg(view.scores[1]);
    if (!PersonToPlay()) return "L’avversario sta giocando";
    return view.phase == Phase::Draw ? "Tocca a te: pesca o raccogli" : "Scegli le carte da giocare o scartare";
}

void TablePresenter::AddSummary(const ObservationDto& view) {
    const auto panel = AddPanel(root_);
    AddLine(panel, Status(view), 30);
    const auto mode = static_cast<std::size_t>(mode_);
    AddButton(panel, QString("Carte: ") + ModeNames.at(mode), [this, mode] {
        // Steps through the modes and wraps: from index 2, (2 + 1) % 3 gives 0.
        mode_ = static_cast<ReadabilityMode>((mode + 1) % ModeNames.size());
        Refresh();
    });
    const QString hands = Join(view.handCounts, " / ", [](int count) { return QString::number(count); });
    const QString discards = Join(view.discard, " ", [](int id) { return CardLabel::Short(id); });
    AddLine(panel, QString("Mazzo: %1 · Mani: %2").arg(view.stockCount).arg(hands));
    AddLine(panel, "Scarti: " + (discards.isEmpty() ? "vuoto" : discards));
    const auto melds = panel->Add<ui::ScrollView>(Style().MaxHeight(240));
    for (int index = 0; const MeldDto& meld : view.melds)
        AddLine(melds->Content(), ActionLabels::MeldRow(index++, meld), 25);
}

void TablePresenter::AddHandList(const ui::ElementPtr& panel, const ObservationDto& view) {
    const bool large = mode_ == ReadabilityMode::XL;
    handList_ = panel->Add<ui::ScrollView>(Style().MinHeight(large ? 150 : 110), ui::Axis::Horizontal);
    for (const int id : view.ownHand) {
        const QString text = (selected_.contains(id) ? "✓ " : "") + CardLabel::Short(id);
        // Sends the same intent as a press on the card object, so both ways toggle the selection
        // in `OnIntent`.
        const auto button = AddButton(handList_->Content(), text, Raise(TableIntentKind::SelectCard, id));
        button->SetTooltip(CardLabel::Spoken(id));
        button->Restyle().MinWidth(large ? 160 : 110).NoShrink();
        button->SetEnabled(PersonToPlay());
    }
}

void TablePresenter::AddActionList(const ui::ElementPtr& panel, const ObservationDto& view) {
    actionList_ = panel->Add<ui::ScrollView>(Style().MaxHeight(300));
    const ui::ElementPtr& list = actionList_->Content();
    // A move that plays cards is listed only when it uses exactly the selected ones: with 5 and 9
    // selected, a move of 5 alone is left out. Comparing sets makes the order of the cards
    // irrelevant.
    for (const GameAction& action : legal_) {
        const std::vector<int>& cards = action.ToDto().cards;
        if (action.Kind() == ActionKind::DrawStock) {
            AddButton(list, "Pesca dal mazzo", Raise(TableIntentKind::DrawStock));
        } else if (action.Kind() == ActionKind::CollectDiscard) {
            AddButton(list, "Raccogli gli scarti", Raise(TableIntentKind::CollectDiscard));
        } else if (std::set(cards.begin(), cards.end()) == selected_) {
            // The action is copied into the button, since `legal_` is replaced at the next
            // refresh.
            AddButton(list, ActionLabels::Describe(action, view.melds), [this, action] { Commit(action); });
        }
    }
}

ui::ButtonPtr TablePresenter::AddButton(const ui::ElementPtr& parent, const QString& text, ui::Action action) const {
    const bool large = mode_ != ReadabilityMode::Standard;
    auto button =
        parent->Add<ui::Button>(std::move(action), text, Style().MinHeight(large ? 84 : 64).FontSize(large ? 30 : 24));
    button->Restyle().Background({0.96, 0.93, 0.85}).Border(Ink.WithAlpha(0.25), 1).TextColor(Ink).MarginBottom(8);
    button->SetTooltip(text);
    return button;
}

// Holds a reference to the router and not to the presenter, so the router must outlive the
// buttons.
ui::Action TablePresenter::Raise(TableIntentKind kind, int cardId) const {
    return [&input = input_, intent = TableIntent{kind, cardId}] { input.Send(intent); };
}

} // namespace burraco
