#pragma once

#include "App/TableContext.h"

namespace burraco {

/// Opens the card-art review page shortly after start-up, when its marker file asks for that.
class CardArtReview {
public:
    /// `opening` runs just before the page takes the place of any other.
    CardArtReview(TableContext& table, ui::Action opening) : table_(table), opening_(std::move(opening)) {}

    void ScheduleIfAsked();

private:
    void OpenLater(bool full);
    void Open(bool full);

    TableContext& table_;
    ui::Action opening_;
    Subscription timer_;
};

} // namespace burraco
