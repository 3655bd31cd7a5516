/*
 * Photographs the menu pages and the game guide, one test per page, in every language and window
 * size of the Screens suite. The pages are built directly on the screen with real services but
 * mostly empty actions, since only the guide is tapped. Longer pages go through ShootScrolling,
 * which adds a picture for each further screenful.
 */
#include "GameCore/Brazil/BrazilProfile.h"
#include "Screens/Guide/GameGuidePanel.h"
#include "Screens/Menus/PlayerHubPanel.h"
#include "Screens/Menus/RecoveryScreen.h"
#include "Screens/Menus/RulesScreen.h"
#include "Screens/Menus/SettingsScreen.h"
#include "Screenshots/Screenshots.h"
#include "Support/Screens/PageServices.h"

namespace burraco {
namespace {

TEST_P(Screens, MenuSettings) {
    PageServices app;
    app.SignInToPreview("maria.fernanda.albuquerque@example.org", "Maria Fernanda");
    const SettingsScreen page(
        screen.Root(), screen.Width(), screen.Height(), app.art, app.decks.Catalog(), *app.accounts,
        {.idleHelp = true, .rulesName = TableRuleChoices::For(BrazilProfile::FechadoId).Name()}, {.close = [] {}});
    ShootScrolling("settings");
}

TEST_P(Screens, MenuRules) {
    PageServices app;
    const RulesScreen page(screen.Root(), screen.Width(), screen.Height(), app.art, false, BrazilProfile::FechadoId,
                           {.close = [] {}});
    ShootScrolling("rules");
}

TEST_P(Screens, MenuRecovery) {
    const RecoveryScreen page(screen.Root(), screen.Width(), screen.Height(), {});
    Shoot("recovery");
}

TEST_P(Screens, MenuProfile) {
    PageServices app;
    PlayerHubPanel page(screen.Root(), screen.Width(), screen.Height(), app.profile, *app.accounts, [] {});
    Shoot("profile-new");
    // The page is already open, so the new name and rounds appear only after the resize below. The
    // rounds cover a win, a loss and a draw.
    app.profile.SetNickname(QString(32, u'W'));
    app.Play({{1240, 315}, {-85, 1130}, {700, 700}}, BrazilProfile::FechadoId);
    page.Resize(screen.Width(), screen.Height());
    ShootScrolling("profile");
}

TEST_P(Screens, MenuGuide) {
    PageServices app;
    const GameGuidePanel page(screen.Root(), screen.Width(), screen.Height(), app.art, BrazilProfile::StblId,
                              ReadabilityMode::XL, [] {});
    ShootScrolling("guide-00");
    // Page 0 is shot above, so LastPage taps reach the end. Numbers are padded to two digits,
    // guide-03 for page 3, which keeps the files in reading order.
    for (int number = 1; number <= page.Navigation().LastPage(); ++number) {
        screen.Tap(GameGuide::Next.In());
        Shoot("guide-" + QString::number(number).rightJustified(2, u'0'));
    }
    screen.Tap(GameGuide::Browse.In());
    Shoot("guide-variants");
}

} // namespace
} // namespace burraco
