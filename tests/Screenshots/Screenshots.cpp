/*
 * Takes the pictures for the screenshot tests and decides which languages and windows they run in.
 * Shoot and ShootScrolling both go through ShootUnchecked, which writes a file only when a folder
 * is set in the environment.
 */
#include "Screenshots/Screenshots.h"

#include "Locale/TableLocale.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace burraco {
namespace {

std::vector<ScreenshotCase> EveryCase() {
    std::vector<ScreenshotCase> cases;
    for (const Language language : AllLanguages) {
        for (const QSize window : {UiHarness::Phone, UiHarness::SmallPhone}) cases.push_back({language, window});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<ScreenshotCase>& info) {
    std::string name = TableLocale::Code(info.param.language) + '_' + std::to_string(info.param.window.width());
    // Test names may hold only letters, digits and underscores, so pt-BR at a width of 360 becomes
    // pt_BR_360.
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace

void Screens::Shoot(const QString& name) {
    ShootUnchecked(name);
    EXPECT_THAT(screen.ClippedTexts(), testing::IsEmpty()) << "clipped on " << name.toStdString();
}

void Screens::ShootUnchecked(const QString& name) {
    screen.Advance();
    const QString folder = qEnvironmentVariable("BURRACO_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        // Without a folder the screen is still painted, so the drawing code runs in an ordinary
        // test run too.
        screen.Paint();
        return;
    }
    const QString code = QString::fromStdString(TableLocale::Code(GetParam().language));
    screen.Save(QString("%1/%2.%3.%4.png").arg(folder, name, code).arg(GetParam().window.width()));
}

void Screens::ShootScrolling(const QString& name) {
    Shoot(name);
    auto views = screen.Root()->FindAll<ui::ScrollView>();
    std::erase_if(views, [](const auto& view) {
        return !view->Shown() || view->GetStyle().direction != ui::FlexDirection::Column;
    });
    if (views.empty()) return;
    ui::ScrollView& view = *views.back();
    for (int page = 2; view.Offset() < view.MaxOffset(); ++page) {
        // Moves by 90 percent of the view, so neighbouring pictures overlap by a tenth. With a
        // height of 1000 and a maximum of 1500, the second step reaches the end and the loop stops
        // after picture 3.
        view.SetOffset(view.Offset() + 0.9 * view.Layout().height());
        ShootUnchecked(QString("%1-%2").arg(name).arg(page));
    }
    view.SetOffset(0);
}

INSTANTIATE_TEST_SUITE_P(Each, Screens, testing::ValuesIn(EveryCase()), CaseName);
INSTANTIATE_TEST_SUITE_P(Once, Sheets, testing::Values(ScreenshotCase{Language::English, UiHarness::Phone}), CaseName);

} // namespace burraco
