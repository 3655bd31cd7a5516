/*
 * Closes the page over the table and answers for its behaviour and size, with plain defaults on
 * the bare table.
 */
#include "App/PageHost.h"

#include "Platform/FrameLoop.h"

#include <utility>

namespace burraco {

void PageHost::Close() {
    // Emptied first, so the page's own callbacks already find none open.
    const auto page = std::exchange(open_, nullptr);
    if (!page) return;
    FrameLoop::Current().Retire(page);
    page->dispose();
    page->overlay->Remove();
    if (page->behaviour.closed) page->behaviour.closed();
}

const PageBehaviour& PageHost::Behaviour() const {
    static const PageBehaviour plain;
    return open_ ? open_->behaviour : plain;
}

void PageHost::Resize(QSizeF size) const {
    if (const auto page = open_) page->resize(size);
}

} // namespace burraco
