/*
 * Looks for the marker and, if it is there, opens a card-art page over the table a second later.
 * While the table is occupied it tries again every second, but a recovery in progress ends the
 * attempts for good.
 */
#include "App/CardArtReview.h"

#include "App/AppServices.h"
#include "Platform/FrameLoop.h"
#include "Table/CardVisualProbe.h"

namespace burraco {
namespace {

constexpr double OpeningDelay = 1;

} // namespace

void CardArtReview::ScheduleIfAsked() {
    if (const auto marker = table_.services.ReadMarker("card-art-review")) OpenLater(*marker == "full");
}

void CardArtReview::OpenLater(bool full) {
    timer_ = FrameLoop::Current().After(OpeningDelay, [this, full] { Open(full); });
}

void CardArtReview::Open(bool full) {
    if (table_.activity.recovering) return;
    // The redraw after each move would close the page at once.
    if (table_.activity.Occupied()) return OpenLater(full);
    // Set only when the page does open, so an attempt that was put off or given up leaves
    // HasOpened() false.
    opened_ = true;
    table_.OpenPage(std::make_shared<CardVisualProbe>(table_.PageParent(), table_.art, *table_.paper, table_.Width(),
                                                      table_.Height(), full, table_.ClosePanel()),
                    {.showsPaper = [] { return true; }});
}

} // namespace burraco
