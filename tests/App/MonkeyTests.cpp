/*
 * Throws seeded random input at the app and checks that the table neither enters recovery nor gets
 * stuck. Monkey picks one action per event and remembers which pointers are down, so that presses,
 * drags and releases can overlap with pages, pauses and resizes. After each event the recovery
 * flag is checked; at intervals the pointers are lifted, the app settles and the slower conditions
 * are tested. Rule choice and seeds follow from the test parameter, so the same choices are drawn
 * again on a rerun.
 */
#include "App/AppTest.h"
#include "GameCore/SeededRandom.h"
#include "Locale/TableRuleChoices.h"
#include "Platform/FrameLoop.h"
#include "Support/Device/Await.h"
#include "Ui/Render/DrawList.h"

#include <map>

namespace burraco {
namespace {

/// Presses, drags, pinches, types, resizes and pauses at random, without waiting for anything.
class Monkey {
public:
    Monkey(AppHarness& app, std::uint64_t seed) : app_(app), screen_(app.screen), random_(seed) {}

    void Act() {
        // Each limit is cumulative: rolls 0 to 21 tap, 22 to 61 use a pointer, and so on. Only 99
        // falls through to the pause at the end.
        const int roll = Below(100);
        if (roll < 22) return TapSomething();
        if (roll < 62) return UsePointer();
        if (roll < 84) return PassTime(Below(10) == 0 ? 0.6 : 0.03);
        if (roll < 88) return HelpTheGameOn();
        if (roll < 91) return screen_.Wheel(Anywhere(), Below(25) - 12);
        if (roll < 96) return UseKeyboard();
        if (roll < 97) return UseSystemBack();
        if (roll < 98) return screen_.Resize({320 + Below(300), 560 + Below(450)});
        if (roll < 99) return void(screen_.Paint());
        FrameLoop::Current().SetPaused(true);
        PassTime(0.1);
        FrameLoop::Current().SetPaused(false);
    }

    void LetGo() {
        // The map is emptied before the first release, so each held pointer is lifted once, at its
        // last known position.
        for (const auto& [pointer, position] : std::exchange(down_, {})) screen_.Up(position, pointer);
    }

private:
    int Below(int bound) { return random_.NextInt(bound); }

    QPointF Anywhere() {
        const double x = Below(static_cast<int>(screen_.Width()));
        return {x, static_cast<double>(Below(static_cast<int>(screen_.Height())))};
    }

    QPointF OnAControl() {
        auto controls = screen_.Root()->FindAll();
        std::erase_if(controls, [](const auto& element) { return !element->Focusable() || !element->Shown(); });
        if (controls.empty()) return Anywhere();
        const auto control = controls[Below(static_cast<int>(controls.size()))];
        // Every scroll view around the control is scrolled, since a control can be shown and still
        // lie outside the visible part of its view.
        for (ui::Element* above = control->Parent(); above; above = above->Parent()) {
            if (auto* const view = dynamic_cast<ui::ScrollView*>(above)) view->ScrollTo(*control);
        }
        return control->WorldBounds().center();
    }

    void TapSomething() {
        // Two times in three the held pointers are lifted first; otherwise the tap comes as an
        // extra finger. It uses pointer 3, which UsePointer never holds, as that one draws from 0
        // to 2.
        if (Below(3) > 0) LetGo();
        const QPointF position = OnAControl();
        screen_.Down(position, 3);
        screen_.Up(position, 3);
    }

    void UsePointer() {
        const int pointer = Below(4) == 0 ? Below(3) : 1;
        const auto held = down_.find(pointer);
        if (held == down_.end())
            return screen_.Down(down_[pointer] = Below(3) > 0 ? OnAControl() : Anywhere(), pointer);
        const int roll = Below(20);
        // Moves halfway to a random point: from (100, 200) towards (300, 600) it goes to (200,
        // 400). The stored position must follow, because the later release uses it.
        if (roll < 14) return screen_.Move(held->second = (held->second + Anywhere()) / 2, pointer);
        // Of 20 rolls, 14 move, one cancels and five release; the last two kinds both forget the
        // pointer.
        roll == 14 ? screen_.Cancel(pointer) : screen_.Up(held->second, pointer);
        down_.erase(pointer);
    }

    void UseKeyboard() {
        constexpr int Keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Return,
                                Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Backspace};
        Below(4) == 0 ? screen_.Type("a@b.it 😀") : screen_.Key(Keys[Below(std::size(Keys))]);
    }

    void UseSystemBack() {
        // The callback exists only from API level 33 on, so the test sets level 34 before it
        // starts the round.
        BackCallback& back = *app_.device.android.backCallback;
        const int roll = Below(4);
        if (roll == 0) return back.OnBackCancelled();
        if (roll == 1) return back.OnBackInvoked();
        // The gesture is left open on purpose of the next events: a later roll may finish or
        // cancel it, and either may also come with no gesture begun.
        back.OnBackStarted(FakeBackEvent(roll % 2, 0));
        back.OnBackProgressed(FakeBackEvent(0, 0.7f));
    }

    /// Chance alone would seldom see a burraco or the end of a round.
    void HelpTheGameOn() {
        const TableContext& table = app_.Table();
        if (table.GameplayAllowed() && !table.pages.IsOpen()) app_.View().Play(table.round.Session().SuggestHuman());
    }

    AppHarness& app_;
    UiHarness& screen_;
    SeededRandom random_;
    // Pointers now held down, each with its last position.
    std::map<int, QPointF> down_;
};

struct MonkeyRun : AppTest, testing::WithParamInterface<int> {};

/// BURRACO_MONKEY_EVENTS sets the length of each run.
TEST_P(MonkeyRun, NeverCrashesBreaksOrJamsTheTable) {
    constexpr int ShortRun = 2000, BetweenChecks = 250;
    // The variable can only lengthen a run: unset it reads as 0, which leaves 2000 events.
    const int events = std::max(ShortRun, qEnvironmentVariableIntValue("BURRACO_MONKEY_EVENTS"));
    app.device.android.apiLevel = 34;
    // A backend that never answers leaves the coach waiting, and so open to every kind of interruption.
    if (GetParam() % 2 == 1) app.backend = {.baseUrl = "https://backend.test", .coachConversationEnabled = true};
    app.device.files.Write(app.device.folder.Root() / AccountRuntime::PreviewMarker, "");
    app.StartRound(TableRuleChoices::All()[GetParam()].id, 1);
    Monkey monkey(app, 100 + GetParam());
    for (int event = 1; event <= events; ++event) {
        monkey.Act();
        ASSERT_FALSE(Table().activity.recovering) << "event " << event;
        if (event % BetweenChecks != 0) continue;
        // Held pointers and running animations could block input for good reason, so both are
        // ended before the conditions are judged.
        monkey.LetGo();
        app.Settle();
        ASSERT_TRUE(Table().AcceptsInput() || Table().activity.busy) << "event " << event;
        ASSERT_TRUE(Table().pages.IsOpen() || Table().scene.TableVisible()) << "event " << event;
        // A computer's turn with nothing in progress means that no one will ever move again.
        ASSERT_FALSE(Table().round.ComputerTurn() && !Table().activity.busy) << "event " << event;
    }
}

INSTANTIATE_TEST_SUITE_P(EachProfile, MonkeyRun, testing::Range(0, 4));

} // namespace
} // namespace burraco
