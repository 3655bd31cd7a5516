#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace burraco {

/// An append-only list whose copies share the entries they have in common. Copying and appending take constant time,
/// so every state of a round can carry its whole history. Copies may be used from different threads.
template <class T>
class SharedLog {
public:
    SharedLog() = default;
    SharedLog(const SharedLog&) = default;
    SharedLog(SharedLog&&) noexcept = default;
    SharedLog& operator=(SharedLog other) noexcept {
        last_.swap(other.last_);
        return *this;
    }
    /// Lets go of one entry at a time: releasing the chain by recursion would overflow the stack on a long log.
    ~SharedLog() {
        while (last_.use_count() == 1) last_ = std::shared_ptr<const Node>(last_->previous);
    }

    int Size() const { return last_ ? last_->size : 0; }
    bool Empty() const { return !last_; }
    /// The newest entry of a log that is not empty.
    const T& Back() const { return last_->entry; }

    void Append(T entry) {
        const int size = Size() + 1;
        last_ = std::make_shared<const Node>(Node{std::move(entry), std::move(last_), size});
    }

    /// Calls `visit` on each entry, newest first, until it returns false.
    void VisitBackwards(auto&& visit) const {
        for (const Node* node = last_.get(); node && visit(node->entry);) node = node->previous.get();
    }

    /// Oldest first, each entry as `convert` gives it.
    template <class Convert = std::identity>
    auto ToVector(Convert convert = {}) const {
        std::vector<std::remove_cvref_t<std::invoke_result_t<Convert&, const T&>>> entries(Size());
        for (const Node* node = last_.get(); node; node = node->previous.get())
            entries[node->size - 1] = std::invoke(convert, node->entry);
        return entries;
    }

private:
    struct Node {
        T entry;
        std::shared_ptr<const Node> previous;
        int size;
    };

    std::shared_ptr<const Node> last_;
};

} // namespace burraco
