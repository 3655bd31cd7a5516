#pragma once

#include "Accounts/AccountService.h"
#include "Screens/Page.h"
#include "Ui/Button.h"

namespace burraco {

class AccountFlow;
class AccountPage;
class AccountRuntime;
class LocalPlayerProfile;
class TableArt;

using AccountPagePtr = std::shared_ptr<AccountPage>;
using MakeAccountPage = AccountPagePtr (*)(AccountFlow&);

struct AccountFlowActions {
    /// The way out of the flow: `play` when it began at the welcome cover, else `close`.
    ui::Action play, close;
    ui::Action profile, rules, decks, guide;
    std::function<void(Language)> setLanguage;
};

/// What one account page hands to the next.
struct AccountJourney {
    /// It began at the welcome cover.
    bool welcomeFlow = false;
    /// The person came through a registration.
    bool newAccount = false;
    /// The code is for a password reset, not for confirming the address.
    bool resetFlow = false;
    QString email, displayName, code;
    /// For the next page that shows notices, once.
    QString notice;
};

/// The welcome cover and the account pages, one at a time in one overlay. Disposing it cancels the account operation
/// that is under way, and nothing more is heard of that.
class AccountFlow final : public Page {
public:
    /// It is empty until one of the next two is called.
    AccountFlow(const ui::ElementPtr& parent, double width, double height, TableArt& art, AccountRuntime& accounts,
                LocalPlayerProfile& guest, AccountFlowActions actions);

    void ShowWelcome();
    /// The account's own page, or the invitation to sign in.
    void ShowAccountHome();

    /// The system's back. False on the welcome cover, which has nowhere to go back to.
    bool Back();
    bool SheetOpen() const { return sheet_ && sheet_->Attached(); }

private:
    friend class AccountPage;

    using Operation = std::function<Task<AccountResult>(IAccountService&, std::stop_token)>;
    using Outcome = std::function<void(const AccountResult&)>;

    void Show(MakeAccountPage make);
    void Rebuild() override;
    void LanguageSheet();
    Task<> Run(ui::ButtonPtr primary, QString working, Operation call, Outcome done);

    TableArt& art_;
    AccountRuntime& accounts_;
    LocalPlayerProfile& guest_;
    AccountFlowActions actions_;
    /// Stopped when the overlay is removed.
    std::stop_token alive_;

    AccountJourney journey_;
    AccountPagePtr page_;
    ui::ElementPtr sheet_;
    bool busy_ = false;
};

} // namespace burraco
