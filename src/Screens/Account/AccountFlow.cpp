/*
 * Keeps one account page at a time in an overlay and runs that page's service calls. `Show` makes
 * the next page and `Rebuild` empties the overlay before the page fills it, so the same page
 * object can be built many times. `Run` is the path to the service: it sets `busy_`, awaits the
 * call and hands the result to the page. The pages share `journey_` and `busy_`, while `alive_`
 * tells a waiting `Run` that the overlay has gone.
 */
#include "Screens/Account/AccountFlow.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Screens/Account/AccountPage.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;

AccountFlow::AccountFlow(const ElementPtr& parent, double width, double height, TableArt& art, AccountRuntime& accounts,
                         LocalPlayerProfile& guest, AccountFlowActions actions)
    : Page(parent, width, height), art_(art), accounts_(accounts), guest_(guest), actions_(std::move(actions)) {
    overlay_->SetName("account-flow");
    const auto lifetime = std::make_shared<Lifetime>();
    alive_ = lifetime->Token();
    overlay_->Keep(lifetime);
}

void AccountFlow::ShowWelcome() {
    journey_.welcomeFlow = true;
    Show(WelcomePage);
}

void AccountFlow::ShowAccountHome() {
    journey_.welcomeFlow = false;
    Show(AccountHomePage);
}

bool AccountFlow::Back() {
    if (SheetOpen()) {
        sheet_->Remove();
        return true;
    }
    if (!page_ || !page_->HasWayBack()) return false;
    // True is returned even when `GoBack` does nothing because an operation runs, so the system's
    // back is used up and does not leave the flow.
    page_->GoBack();
    return true;
}

void AccountFlow::Show(MakeAccountPage make) {
    if (Disposed()) return;
    // The page that is leaving is usually the caller.
    FrameLoop::Current().Retire(std::exchange(page_, make(*this)));
    busy_ = false;
    Rebuild();
}

void AccountFlow::Rebuild() {
    if (!page_ || Disposed()) return;
    Reset();
    page_->Build();
}

void AccountFlow::LanguageSheet() {
    if (busy_ || Disposed()) return;
    const auto layer = sheet_ = overlay_->Add(Style().Fill().Background({0.012, 0.031, 0.02, 0.72}));
    layer->On(EventType::PointerUp, [layer](Event& event) {
        // A tap inside the card has another target, so only a tap on the dimmed area closes the
        // sheet.
        if (event.target == layer.get()) layer->Remove();
    });

    const auto card = FormWidgets::Card(layer, 16 * u_, top_ + 140 * u_, width_ - 32 * u_, u_);
    card->Restyle().Background({0.035, 0.09, 0.063, 0.98});
    Words(card, PageParts::LanguageTitle, 22 * u_, true)->Restyle().MarginBottom(10 * u_);
    for (const Language language : PageParts::LanguageOrder) {
        const QString name = TableLocale::DisplayName(language);
        const auto choose = [this, language] {
            actions_.setLanguage(language);
            Rebuild();
        };
        const auto button = language == TableLocale::Current() ? Primary(card, name, choose, u_, 56)
                                                               : Secondary(card, name, choose, u_, 56);
        button->Restyle().MarginTop(10 * u_);
    }
    const auto dismiss = [layer] { layer->Remove(); };
    Quiet(card, L("Chiudi", "Close"), dismiss, u_)->Restyle().MarginTop(8 * u_);
}

Task<> AccountFlow::Run(ButtonPtr primary, QString working, Operation call, Outcome done) {
    if (busy_ || Disposed() || !accounts_.Available()) co_return;
    // A copy in the coroutine, so that it can be asked after the await without touching the flow,
    // which may be gone by then.
    const std::stop_token alive = alive_;
    busy_ = true;
    const QString caption = primary ? primary->Find<Label>()->Text() : QString();
    const auto showWorking = [&](bool isWorking) {
        // A rebuild during the await may have removed this button.
        if (!primary || !primary->Attached()) return;
        primary->SetEnabled(!isWorking);
        Relabel(primary, isWorking ? working : caption);
    };
    showWorking(true);

    // This result stands when the call throws anything but a cancellation.
    AccountResult result = AccountResult::Fail("service_unavailable");
    try {
        auto operation = call(*accounts_.Service(), alive);
        result = co_await operation;
    } catch (const OperationCancelled&) {
        result = AccountResult::Fail("cancelled");
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
    if (alive.stop_requested()) co_return;

    // Cleared before `done`, which may start another operation or go back.
    busy_ = false;
    showWorking(false);
    if (result.code != "cancelled") FrameLoop::Current().Guard([&] { done(result); });
}

} // namespace burraco
