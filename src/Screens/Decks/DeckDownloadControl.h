#pragma once

#include "DeckStore/DeckStoreService.h"
#include "Ui/Label.h"

namespace burraco {

class TableArt;

/// All that the person can do with one deck of the store: download it, follow and cancel that, answer the question
/// about mobile data, try again, update it and use it. It follows the store by itself while it is in the tree.
class DeckDownloadControl final : public ui::Element {
public:
    DeckDownloadControl(DeckStoreService& store, TableArt& art, DeckInfo deck, double u, ui::Action use);

private:
    /// What decides which elements there are. Progress alone changes none.
    struct Situation {
        DeckDownloadPhase phase;
        DeckStoreFailure failure;
        bool installed, updateAvailable, hasCatalog, asking;

        bool operator==(const Situation&) const = default;
    };

    void DropCallbacks() override { use_ = nullptr; }

    void Show();
    void Redraw(const Situation& situation);
    void Active();
    void Progress(const DeckDownloadStatus& status) const;
    void Installed(const Situation& situation);
    void NotInstalled(const Situation& situation);
    QString PackSize() const;
    void Offer(const QString& format, bool retry);
    void MobileDataQuestion();
    void Unavailable(bool hasCatalog);

    void StartDownload();
    void ConfirmMobileData();

    ui::LabelPtr Message(const QString& text, ui::Color color);
    void ActionButton(const QString& text, ui::Action click, double height);
    void SmallLink(const QString& text, ui::Action click);

    DeckStoreService& store_;
    TableArt& art_;
    DeckInfo deck_;
    double u_;
    ui::Action use_;
    DeckDownloadPrompt prompt_;
    std::optional<Situation> shown_;
    ui::ElementPtr fill_;
    ui::LabelPtr caption_;
};

} // namespace burraco
