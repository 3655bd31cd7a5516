/*
 * Turns a press on the bare screen into a SelectCard intent for the card that lies there, if any.
 */
#include "App/Legacy/TableInputRouter.h"

namespace burraco {

void TableInputRouter::Enable(const ui::ElementPtr& screen, const HandLayout& hand) {
    const auto presses = std::make_shared<Signal<QPointF>>();
    screen->On(ui::EventType::PointerDown, [presses, self = screen.get()](ui::Event& event) {
        if (event.target == self) presses->Emit(event.position);
    });
    // This subscription is the only link to the handler, so dropping it silences presses.
    listening_ = presses->Connect([this, &hand](QPointF position) {
        if (const auto card = hand.CardAt(position)) Send({TableIntentKind::SelectCard, card->CardId()});
    });
}

} // namespace burraco
