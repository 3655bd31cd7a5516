#pragma once

/// The kit that menu pages, forms and panels are built from. Each operation appends a widget to `parent` and returns
/// it. `u` is the page's layout unit: sizes that come with it are in units, and the others are layout pixels.

#include "Widgets/FormBasics.h"
#include "Widgets/FormButtons.h"
#include "Widgets/FormFields.h"
#include "Widgets/FormGlyphs.h"
#include "Widgets/FormRows.h"
