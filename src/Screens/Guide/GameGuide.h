#pragma once

#include "Screens/Guide/GameGuideFacts.h"
#include "Screens/Guide/GuidePage.h"

namespace burraco {

/// The illustrated rule book of one profile: a contents page and thirteen chapters.
class GameGuide {
public:
    /// What one page may hold in any language and still be read at a sitting.
    static constexpr int PageCharacterBudget = 1700;
    static constexpr int PageWordBudget = 260;

    static inline const GuideText Label{"Istruzioni", "How to play"};
    static inline const GuideText Index{"Indice", "Contents"};
    static inline const GuideText Next{"Avanti", "Next"};
    static inline const GuideText Previous{"Precedente", "Previous"};
    static inline const GuideText Close{"Chiudi", "Close"};
    static inline const GuideText Browse{"Sfoglia un’altra variante", "Explore another variant"};
    static inline const GuideText BrowseHint{"La partita non cambia.", "Your game stays the same."};
    static inline const GuideText DifferenceLabel{"Rispetto all’italiano", "Compared with Italian rules"};
    static inline const GuideText SwipeHint{"Scorri in basso per leggere. Scorri di lato per cambiare pagina.",
                                            "Scroll down to read. Swipe sideways to turn the page."};
    static inline const GuideText Status{"Profili sperimentali · regole applicate nell’app",
                                         "Experimental profiles · rules used in the app"};
    static inline const GuideText DefaultStatus{"Regole applicate nell’app", "Rules used in the app"};

    static GuideText PageLabel(int page, int total) { return {"Pagina {0} di {1}", "Page {0} of {1}", {page, total}}; }
    /// The texts around the pages, in the order above, and a page label.
    static std::vector<GuideText> InterfaceText() {
        return {Label,      Index,           Next,      Previous, Close,         Browse,
                BrowseHint, DifferenceLabel, SwipeHint, Status,   DefaultStatus, PageLabel(1, 14)};
    }

    /// A profile that is not offered gives the Italian guide.
    static GameGuide For(std::string_view profile) { return GameGuide(GameGuideFacts(profile)); }

    const GameGuideFacts& Facts() const { return facts_; }
    const std::vector<GuidePage>& Pages() const { return pages_; }
    const GuideText& StatusText() const { return facts_.IsBrazilian() ? Status : DefaultStatus; }

private:
    explicit GameGuide(const GameGuideFacts& facts);

    GameGuideFacts facts_;
    std::vector<GuidePage> pages_;
};

} // namespace burraco
