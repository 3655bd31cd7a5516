#pragma once

#include "App/TableContext.h"

namespace burraco {

/// Opens the card-art review page shortly after start-up, when its marker file asks for that.
class CardArtReview {
public:
    explicit CardArtReview(TableContext& table) : table_(table) {}

    void ScheduleIfAsked();
    /// A reviewer is spared the coach's welcome for the rest of the run.
    bool HasOpened() const { return opened_; }

private:
    void OpenLater(bool full);
    void Open(bool full);

    TableContext& table_;
    bool opened_ = false;
    Subscription timer_;
};

} // namespace burraco
