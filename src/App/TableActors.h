#pragma once

#include "App/TableContext.h"

namespace burraco {

class AmbientTableMotion;

/// Puts the two actors on the table and tells them what is going on there. If they cannot be made to move, which is
/// tried once, they are shown as still posters.
class TableActors {
public:
    explicit TableActors(TableContext& table);
    ~TableActors();

    /// Steps of a redraw, in this order. Each appends its actor to what has been drawn so far.
    void RenderOpponent();
    void RenderHand();

private:
    void Create();
    void Tick();
    void SetPaused(bool paused);

    TableContext& table_;
    std::unique_ptr<AmbientTableMotion> motion_;
    bool paused_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace burraco
