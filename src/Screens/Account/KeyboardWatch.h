#pragma once

#include "Ui/ScrollView.h"

namespace burraco {

/// Keeps the focused field of a form clear of the on-screen keyboard, by padding the form's content and scrolling.
/// `bottomInset` is the room that is already free below the form. It lasts as long as the form does, and looks at the
/// keyboard only while one may be showing.
void WatchKeyboard(const ui::ScrollViewPtr& form, double bottomInset);

} // namespace burraco
