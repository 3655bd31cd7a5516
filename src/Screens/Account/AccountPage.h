#pragma once

#include "Accounts/AccountRuntime.h"
#include "Accounts/LocalPlayerProfile.h"
#include "Screens/Account/AccountFlow.h"
#include "Screens/Account/AccountTexts.h"
#include "Screens/PageParts.h"

namespace burraco {

/// One page of the account flow. It lives from the visit's start to its end, and is built again after every resize
/// or change of language, so an operation that ends later finds the widgets that are showing then.
class AccountPage : public std::enable_shared_from_this<AccountPage> {
public:
    explicit AccountPage(AccountFlow& flow);
    virtual ~AccountPage() = default;

    /// Fills the flow's empty overlay.
    virtual void Build() = 0;
    virtual bool HasWayBack() const { return true; }
    /// Does nothing while an operation runs.
    void GoBack();

protected:
    using Operation = AccountFlow::Operation;
    using Outcome = AccountFlow::Outcome;

    virtual void Back() = 0;

    void Show(MakeAccountPage page) const { flow_.Show(page); }
    /// Shows `page` with a notice at its top.
    void Show(MakeAccountPage page, const QString& notice) const;
    ui::Action Shows(MakeAccountPage page) const;
    /// Leaves the flow for the table.
    void Done() const;
    /// Back to `page` in a flow that began at the welcome cover, else out of the flow.
    void BackToOrClose(MakeAccountPage page) const;
    void OpenLanguageSheet() const { flow_.LanguageSheet(); }

    /// Runs one account operation, unless another is under way. Meanwhile `primary`, which may be null, is disabled
    /// and reads `working`. `done` is not called for a cancelled operation.
    void Run(ui::ButtonPtr primary, QString working, Operation call, Outcome done);
    bool Busy() const { return flow_.busy_; }
    bool IsPreview() const { return accounts_.IsPreview(); }
    /// The account's name at the table; the guest's when that is blank.
    QString AccountName() const;

    /// The room behind a cover page, in its frame.
    void CoverBackdrop() const;
    /// Fills the safe area, with `side` units free on both sides.
    ui::ElementPtr Column(double side) const;
    /// The dimmed room, the header with the back pill, and the scrolling content, which it returns.
    ui::ElementPtr FormShell();

    /// Shows the journey's notice, if there is one, and forgets it.
    void Notice(const ui::ElementPtr& parent) const;
    /// Only with preview accounts; null otherwise.
    ui::ElementPtr PreviewWarning(const ui::ElementPtr& parent) const;
    /// Wrapping text of `size` units, `above` units below what precedes it.
    ui::LabelPtr Paragraph(const ui::ElementPtr& parent, const QString& text, double size, double above,
                           ui::Anchor align = ui::Anchor::MiddleLeft, ui::Color color = FormWidgets::Mist(0.84)) const;
    /// A glyph and a caption in the middle of a button that has no text of its own.
    void Caption(const ui::ButtonPtr& button, std::string_view glyph, const QString& text, double size, double gap,
                 ui::Color color) const;
    ui::ButtonPtr IconButton(const ui::ElementPtr& parent, const QString& text, std::string_view glyph,
                             ui::Action click, bool light = false) const;

    static QString L(QAnyStringView italian, QAnyStringView english) { return AccountFlow::L(italian, english); }
    static QString LF(QAnyStringView italian, QAnyStringView english, const auto&... arguments) {
        return AccountFlow::LF(italian, english, arguments...);
    }

    // The flow's own, which change with its size.
    const ui::ElementPtr& overlay_;
    const double &u_, &height_, &top_, &bottom_;

    TableArt& art_;
    AccountRuntime& accounts_;
    LocalPlayerProfile& guest_;
    const AccountFlowActions& actions_;
    AccountJourney& journey_;

private:
    void Room() const;

    AccountFlow& flow_;
};

AccountPagePtr WelcomePage(AccountFlow& flow);
AccountPagePtr AccessPage(AccountFlow& flow);
AccountPagePtr LoginPage(AccountFlow& flow);
AccountPagePtr RegisterPage(AccountFlow& flow);
AccountPagePtr CodePage(AccountFlow& flow);
AccountPagePtr ForgotPage(AccountFlow& flow);
AccountPagePtr NewPasswordPage(AccountFlow& flow);
AccountPagePtr WelcomeBackPage(AccountFlow& flow);
/// The access page while nobody is signed in.
AccountPagePtr AccountHomePage(AccountFlow& flow);
AccountPagePtr ChangePasswordPage(AccountFlow& flow);
AccountPagePtr DeletePage(AccountFlow& flow);

} // namespace burraco
