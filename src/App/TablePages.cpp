/*
 * Builds the pages over the table and turns what is chosen on them into changed settings, new
 * rounds or moves. Simple pages go through `Open`; the account flow, the inspector and recovery
 * call `TableContext::OpenPage` themselves, because they pass behaviour of their own. The
 * callbacks capture this object and read the table when they run, so it must outlive the pages.
 * Closing a page means redrawing the table, which is what `ClosePanel` does.
 */
#include "App/TablePages.h"

#include "App/AppServices.h"
#include "App/ScoreSheets.h"
#include "Locale/ActionLabels.h"
#include "Locale/TableRuleChoices.h"
#include "Platform/FrameLoop.h"
#include "Screens/Account/AccountFlow.h"
#include "Screens/Decks/DeckGalleryPanel.h"
#include "Screens/Guide/GameGuidePanel.h"
#include "Screens/Menus/MoveChoiceScreen.h"
#include "Screens/Menus/PlayerHubPanel.h"
#include "Screens/Menus/RecoveryScreen.h"
#include "Screens/Menus/RulesScreen.h"
#include "Screens/Menus/SettingsScreen.h"
#include "Table/TableTexts.h"

#include <algorithm>

namespace burraco {

template <class Page, class... Args>
void TablePages::Open(Args&&... args) {
    // Refuses without a word, after the caller has already built the arguments: `ShowScore` makes
    // its sheet even if no page follows.
    if (table_.activity.Occupied()) return;
    table_.OpenPage(
        std::make_shared<Page>(table_.PageParent(), table_.Width(), table_.Height(), std::forward<Args>(args)...));
}

void TablePages::ShowSettings() {
    const SettingsValues values{.size = table_.settings.CardSize(),
                                .reducedMotion = table_.settings.ReducedMotion(),
                                .motionUnavailable = table_.ambientUnavailable,
                                .idleHelp = table_.proactive.Enabled(),
                                .rulesName = TableRuleChoices::For(table_.round.Observation().ruleProfile).Name()};
    Open<SettingsScreen>(table_.art, table_.services.decks.Catalog(), table_.services.accounts, values,
                         MakeSettingsActions());
}

SettingsActions TablePages::MakeSettingsActions() {
    SettingsActions actions;
    actions.close = table_.ClosePanel();
    actions.profile = [this] { ShowPlayerHub(); };
    actions.decks = [this] { ShowDeckGallery(); };
    actions.account = [this] { ShowAccountHome(); };
    actions.rules = [this] { ShowRules(false); };
    actions.guide = [this] { ShowGameGuide(); };
    actions.language = [this](Language language) {
        StoreLanguage(language);
        RefreshSettings();
    };
    actions.cardSize = [this](ReadabilityMode mode) {
        table_.settings.SetCardSize(mode);
        // The new size is stored and the selection adjusted before the redraw, since
        // `TableContext::Fan` builds the hand from both.
        table_.selected.ChangeSize(table_.round.Observation().ownHand, mode);
        RefreshSettings();
    };
    // Needs no redraw: `TableActors::Tick` and the playback ask for this setting each time they
    // use it.
    actions.reducedMotion = [this](bool on) { table_.settings.SetReducedMotion(on); };
    actions.idleHelp = [this](bool on) {
        table_.proactive.SetEnabled(on, FrameLoop::Current().Now());
        table_.settings.SetIdleHelp(on);
    };
    return actions;
}

void TablePages::StoreLanguage(Language language) {
    // The locale changes before the signal goes out, so a listener that makes its texts anew gets
    // the new language. Redrawing is left to the caller: the settings page goes through
    // `RefreshSettings`, and the rules page opens itself again.
    TableLocale::SetLanguage(language);
    table_.settings.SetLanguage(language);
    table_.languageChanged.Emit();
}

void TablePages::RefreshSettings() {
    table_.host.Render();
    if (!table_.pages.IsOpen()) ShowSettings();
}

void TablePages::ShowRules(bool initial) {
    std::optional<std::string> current;
    // `Exists` is asked first, as the observation is read only when there is a round. With a round
    // dealt and no rules chosen yet, `ShowRules(true)` leaves `current` empty, while
    // `ShowRules(false)` marks that round's profile.
    if (table_.round.Exists() && (!initial || table_.settings.RulesChosen()))
        current = table_.round.Observation().ruleProfile;
    Open<RulesScreen>(table_.art, initial, current,
                      RulesActions{.choose = [this](const std::string& profile) { table_.host.StartNewGame(profile); },
                                   .language =
                                       [this, initial](Language language) {
                                           StoreLanguage(language);
                                           // Opened again with the same `initial`, so the form
                                           // stays the same in the new language.
                                           ShowRules(initial);
                                       },
                                   .close = table_.ClosePanel()});
}

void TablePages::ShowGameGuide() {
    Open<GameGuidePanel>(table_.art, table_.round.Observation().ruleProfile, table_.settings.CardSize(),
                         [this] { back_.LeavePage(table_.ClosePanel()); });
}

void TablePages::ShowPlayerHub() {
    Open<PlayerHubPanel>(table_.services.profile, table_.services.accounts, table_.ClosePanel());
}

void TablePages::ShowDeckGallery() {
    const auto choose = [this](const std::string& deck) {
        table_.art.SetDeck(deck);
        // Stores the deck that the art reports after the change, not the name that was asked for,
        // so the two agree.
        table_.settings.SetDeck(table_.art.Deck());
        table_.host.Render();
    };
    const QString back = table_.coverPending ? TableLocale::T("Indietro", "Back") : TableLocale::T("Tavolo", "Table");
    Open<DeckGalleryPanel>(table_.art, table_.services.store, back, choose, table_.ClosePanel());
}

void TablePages::ShowWelcomeCover() {
    OpenAccountFlow(&AccountFlow::ShowWelcome);
}

void TablePages::ShowAccountHome() {
    OpenAccountFlow(&AccountFlow::ShowAccountHome);
}

void TablePages::OpenAccountFlow(void (AccountFlow::*showFirstPage)()) {
    // `Open` has no way to pass a behaviour, so its check is repeated here before anything is
    // built.
    if (table_.activity.Occupied()) return;
    const AccountFlowActions actions{.play = table_.PlayAgain(),
                                     .close = table_.ClosePanel(),
                                     .profile = [this] { ShowPlayerHub(); },
                                     .rules = [this] { ShowRules(true); },
                                     .decks = [this] { ShowDeckGallery(); },
                                     .guide = [this] { ShowGameGuide(); },
                                     .setLanguage = [this](Language language) { StoreLanguage(language); }};
    const auto flow = std::make_shared<AccountFlow>(table_.PageParent(), table_.Width(), table_.Height(), table_.art,
                                                    table_.services.accounts, table_.services.profile, actions);
    // The closures own a share of the flow and ask it at each call: while its sheet is open,
    // `swipeable` answers false.
    table_.OpenPage(flow,
                    {.stepBack = [flow] { return flow->Back(); }, .swipeable = [flow] { return !flow->SheetOpen(); }});
    std::invoke(showFirstPage, flow);
}

void TablePages::ShowScore() {
    Open<ScoreScreen>(table_.art, RunningScore(table_.round.Observation()), table_.ClosePanel());
}

void TablePages::ShowResult() {
    Open<ScoreScreen>(table_.art, RoundResult(table_.round.Observation(), table_.PlayAgain()), table_.ClosePanel());
}

void TablePages::ShowActionChooser(std::vector<GameAction> moves) {
    const QString cards = TableTexts::Cards(table_.selected.Count());
    const QString subtitle =
        table_.selected.Count() > 0
            ? TableLocale::F("Hai selezionato {0}. Queste mosse sono tutte consentite.",
                             "You selected {0}. All of these moves are allowed.", cards)
            : TableLocale::T("Queste mosse sono tutte consentite.", "All of these moves are allowed.");
    std::vector<MoveChoice> rows;
    // Labels are taken to be in the order of `moves`, and `rows.size()` is the index of the
    // current one: after two rows, the third label takes its kind from `moves[2]`. There must be
    // no more labels than moves. The loop has to come before `choose`, which moves the list away.
    for (const QString& label : ActionLabels::DescribeChoices(moves, table_.round.Observation().melds)) {
        rows.push_back({moves[rows.size()].Kind(), label});
    }
    const auto choose = [this, moves = std::move(moves)](std::size_t index) {
        // The redraw closes the chooser and brings the table back first, so the cards have a
        // visible table to fly over.
        table_.host.Render();
        playback_.Play(moves.at(index));
    };
    Open<MoveChoiceScreen>(subtitle, std::move(rows), choose, table_.ClosePanel());
}

void TablePages::OpenInspector(InspectionView view, int index) {
    // Stricter than `Open`: a view gesture that has taken the touch also keeps the inspector shut.
    if (!table_.AcceptsInput()) return;
    const ObservationDto& o = table_.round.Observation();
    const LocalTableSession& session = table_.round.Session();
    TableInspector::Content content{o.discard, session.DiscardCount(),         session.ClosedDiscard(), o.melds,
                                    o.ownHand, table_.settings.ReducedMotion()};
    // The whole hand was passed in; what remains are the selected cards, still in hand order.
    std::erase_if(content.ownSelection, [this](int id) { return !table_.selected.Contains(id); });
    // Turns the table to the page that holds the inspected meld. Nothing is redrawn here; it shows
    // at the next redraw, such as the one that closes the inspector.
    const auto focusMeld = [this](int meld) { table_.scene.tablePage = MeldPageOf(table_.round.Observation(), meld); };

    const auto inspector = std::make_shared<TableInspector>(table_.PageParent(), table_.art, *table_.paper,
                                                            table_.Width(), table_.Height(), std::move(content),
                                                            TableInspector::Callbacks{table_.ClosePanel(), focusMeld});
    table_.OpenPage(inspector, {.showsPaper = [inspector] { return inspector->PaperVisible(); },
                                .cancelInputs = [inspector] { inspector->CancelInputs(); }});
    inspector->Show(view, index);
}

// Does not ask whether the table is occupied. The old page and the scene go first, and the parent
// is read after `Clear`. The way on is the rules page, where a choice starts a new round.
void TablePages::ShowRecoveryPage() {
    table_.pages.Close();
    table_.scene.Clear();
    table_.OpenPage(std::make_shared<RecoveryScreen>(table_.PageParent(), table_.Width(), table_.Height(),
                                                     [this] { ShowRules(false); }),
                    {.stepBack = [] { return true; }, .swipeable = [] { return false; }});
}

} // namespace burraco
