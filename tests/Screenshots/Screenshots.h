#pragma once

#include "Support/Locale/LanguageScope.h"
#include "Support/Ui/UiHarness.h"

#include <gtest/gtest.h>

namespace burraco {

struct ScreenshotCase {
    Language language;
    QSize window;
};

/// `TEST_P(Screens, Name)` mounts something on `screen` and calls `Shoot`. It runs for each language and size.
class Screens : public testing::TestWithParam<ScreenshotCase> {
protected:
    /// Fails on clipped text, and writes NAME.LANGUAGE.WIDTH.png when pictures are wanted.
    void Shoot(const QString& name);
    /// The same without the check, for views that crop their content by design.
    void ShootUnchecked(const QString& name);
    /// Also shoots the rest of the topmost vertical scroll view, as NAME-2, NAME-3 and so on.
    void ShootScrolling(const QString& name);

    LanguageScope language{GetParam().language};
    UiHarness screen{GetParam().window};
};

/// `TEST_P(Sheets, Name)`: like `Screens`, but run once, for pictures in which language and size do not matter.
class Sheets : public Screens {};

} // namespace burraco
