#pragma once

#include "App/BackNavigation.h"
#include "App/TablePlayback.h"
#include "Table/TableInspector.h"

namespace burraco {

class AccountFlow;
struct SettingsActions;

/// Opens the pages that cover the table, and carries out what the person chooses on them. A page gets callbacks and
/// never sees the controller. While a move plays or a card is held, no page but recovery opens.
class TablePages {
public:
    TablePages(TableContext& table, TablePlayback& playback, BackNavigation& back)
        : table_(table), playback_(playback), back_(back) {}

    void ShowSettings();
    /// The `initial` form is for someone who has not played yet, and marks no profile unless one was chosen before.
    void ShowRules(bool initial);
    void ShowGameGuide();
    void ShowPlayerHub();
    void ShowDeckGallery();
    void ShowWelcomeCover();
    void ShowAccountHome();
    void ShowScore();
    void ShowResult();
    void ShowActionChooser(std::vector<GameAction> moves);
    void OpenInspector(InspectionView view, int index = 0);
    /// In place of the table, not over it.
    void ShowRecoveryPage();

private:
    /// Opens a page whose constructor takes the parent and the size, and then `args`.
    template <class Page, class... Args>
    void Open(Args&&... args);

    void OpenAccountFlow(void (AccountFlow::*showFirstPage)());
    SettingsActions MakeSettingsActions();
    void StoreLanguage(Language language);
    /// Redraws the table under the settings page, which stays unless the redraw has a page of its own to show.
    void RefreshSettings();

    TableContext& table_;
    TablePlayback& playback_;
    BackNavigation& back_;
};

} // namespace burraco
