#pragma once

// Everything that a page needs to build its elements.
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/Element.h"
#include "Ui/Label.h"
#include "Ui/Picture.h"
#include "Ui/ScrollView.h"
#include "Ui/TextField.h"
