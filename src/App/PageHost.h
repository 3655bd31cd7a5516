#pragma once

#include "Ui/Element.h"

namespace burraco {

/// What sets one page apart from a plain menu page. Everything is optional.
struct PageBehaviour {
    /// The page answers back itself and stays; false means that it has nowhere to go, and the app leaves.
    std::function<bool()> stepBack;
    /// Whether the system's back gesture may drag the page; by default it may.
    std::function<bool()> swipeable;
    /// Runs in place of closing once back has slid the page away.
    ui::Action dismiss;
    /// Whether the page shows the paper card at present.
    std::function<bool()> showsPaper;
    /// The app is being paused.
    ui::Action cancelInputs;
    /// The page has been closed or replaced.
    ui::Action closed;
};

/// Holds the one page that is open over the table: anything with `Overlay`, `Resize` and `Dispose`.
class PageHost {
public:
    PageHost() = default;
    ~PageHost() { Close(); }
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    /// Replaces the open page.
    template <class Page>
    void Open(const std::shared_ptr<Page>& page, PageBehaviour behaviour) {
        Close();
        open_ = std::make_shared<Entry>(Entry{page->Overlay(), std::move(behaviour),
                                              [page](QSizeF size) { page->Resize(size.width(), size.height()); },
                                              [page] { page->Dispose(); }});
    }

    /// The page is disposed at once but destroyed only after the frame, because its own callback may be the caller.
    void Close();

    bool IsOpen() const { return open_ != nullptr; }
    /// Null on the bare table.
    ui::ElementPtr Overlay() const { return open_ ? open_->overlay : nullptr; }
    /// The default one on the bare table.
    const PageBehaviour& Behaviour() const;
    void Resize(QSizeF size) const;

private:
    struct Entry {
        ui::ElementPtr overlay;
        PageBehaviour behaviour;
        std::function<void(QSizeF)> resize;
        ui::Action dispose;
    };

    std::shared_ptr<Entry> open_;
};

} // namespace burraco
