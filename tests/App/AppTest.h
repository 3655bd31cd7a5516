/*
 * Gives a test the app on a screen of its own, with short ways into the round.
 */
#pragma once

#include "Support/App/AppHarness.h"
#include "Support/Locale/LanguageScope.h"

#include <gtest/gtest.h>

namespace burraco {

/// The whole app, in English.
struct AppTest : testing::Test {
    const TableContext& Table() const { return app.Table(); }
    void Draw() { app.PlayByTaps(Table().PileActions(Pile::Stock).at(0)); }
    int FirstCard() const { return Table().Fan().cards.front().id; }

    LanguageScope language{Language::English};
    UiHarness screen;
    // Uses `screen`, so it must be declared after it.
    AppHarness app{screen};
};

} // namespace burraco
