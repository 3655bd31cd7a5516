#pragma once

#include "Ui/Element.h"

namespace burraco {

/// Adds the page that introduces the coach. `openChat` gets the question that was chosen, or an empty text.
void BuildCoachWelcome(const ui::ElementPtr& column, const std::function<void(QString question)>& openChat,
                       ui::Action play, double u);

} // namespace burraco
