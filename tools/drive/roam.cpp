/*
 * Plays the game at random until a stretch of game time is over. The loop in `For` asks `Moves`
 * for one move after another, and each move works through `Run`, whose presses, moves, releases
 * and waits run the frames that let time pass. The random choices come from one seeded generator,
 * so adding, dropping or reordering a draw changes the moves that follow it. A move begins and
 * ends with the finger up, because `Run::Press` throws when it is down already.
 */
#include "tools/drive/roam.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "tools/drive/built_in_player_scene.h"
#include "tools/drive/run.h"

#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace Drive
{
namespace
{

using namespace Engine;

constexpr std::string_view kMapButton = "Interface/Hud/MapButton";
constexpr std::string_view kWorldMap = "Interface/WorldMap";

/// The middles of the buttons that show now, those under `below` only when it is given.
std::vector<Vec2> ShownButtons(std::string_view below = {})
{
    std::vector<Vec2> points;
    Scene::ForEachObject(Include::ActiveOnly, [&](Object& object) {
        // The path is compared as text from its start, so `below` itself counts as well as what
        // lies under it.
        if (!object.Get<Button>() || (!below.empty() && !object.Path().starts_with(below)))
            return;
        if (const std::optional<Vec2> point = ButtonPoint(object))
            points.push_back(*point);
    });
    return points;
}

bool IsShown(std::string_view path)
{
    const Ref<Object> object = Scene::Find(path);
    return object && object->IsActiveInScene();
}

class Moves
{
public:
    Moves(Run& run, uint32_t seed) : _run(run), _random(seed) {}

    void Any()
    {
        // Both ends are included, so the 100 values are percentages and the limits below add up:
        // 30 in 100 are taps anywhere, 15 buttons, 25 the stick, 8 swipes, 12 waits, 5 absences
        // and 5 map visits. A pick of 44 taps a button, 45 takes the stick.
        const int pick = Between(0, 99);
        if (pick < 30)
            _run.Press(AnyPoint()), _run.Release();
        else if (pick < 45)
            TapButton(ShownButtons());
        else if (pick < 70)
            Stick();
        else if (pick < 78)
            Swipe();
        else if (pick < 90)
            _run.Wait(Seconds(0.5, 15));
        else if (pick < 95)
            Away();
        else
            VisitMap();
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    double Seconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

    Vec2 AnyPoint()
    {
        const Vec2 size = Vec2(Screen::Size());
        // Braces evaluate from left to right, so x is drawn before y. Call arguments have no such
        // order, and the same seed could then give other points.
        return {static_cast<float>(Seconds(0, size.x)), static_cast<float>(Seconds(0, size.y))};
    }

    void TapButton(const std::vector<Vec2>& buttons)
    {
        // With no button the range would be 0 to -1, which the distribution does not allow. The
        // move then takes no frame.
        if (buttons.empty())
            return;
        _run.Press(buttons[static_cast<size_t>(Between(0, static_cast<int>(buttons.size()) - 1))]);
        _run.Release();
    }

    /// Holds the stick low on the screen and steers it about for a few seconds.
    void Stick()
    {
        const Vec2 size = Vec2(Screen::Size());
        Vec2 finger{static_cast<float>(Seconds(0.2, 0.8)) * size.x, static_cast<float>(Seconds(0.6, 0.9)) * size.y};
        _run.Press(finger);
        const Vec2 push{static_cast<float>(Seconds(-1, 1)), static_cast<float>(Seconds(-1, 1))};
        for (int frames = Between(10, 120); frames > 0; --frames)
        {
            const Vec2 wobble{static_cast<float>(Seconds(-4, 4)), static_cast<float>(Seconds(-4, 4))};
            // The finger drifts by up to 3 pixels a frame along each axis, plus a wobble of up to
            // 4, and stays on the screen however long the push lasts.
            finger = glm::clamp(finger + push * 3.0f + wobble, Vec2(0), size);
            _run.Move(finger);
        }
        _run.Release();
    }

    void Swipe()
    {
        Vec2 finger = AnyPoint();
        const Vec2 to = AnyPoint();
        _run.Press(finger);
        const int frames = Between(2, 12);
        for (int k = 0; k < frames; ++k)
        {
            // Each step covers an equal part of what is left: with 4 frames a quarter, a third, a
            // half and then all of it. The steps come out even and the last one lands on `to`.
            finger += (to - finger) / static_cast<float>(frames - k);
            _run.Move(finger);
        }
        _run.Release();
    }

    /// The game loses the focus for a while, as when the player looks at another app.
    void Away()
    {
        _run.SetFocus(false);
        _run.Wait(Seconds(1, 60));
        _run.SetFocus(true);
        _run.Frame();
    }

    /// Opens the world map, taps about on it and, if it is still up, closes it most times.
    void VisitMap()
    {
        if (const Ref<Object> button = Scene::Find(kMapButton))
            if (const std::optional<Vec2> point = ButtonPoint(*button))
                _run.Press(*point), _run.Release();
        _run.Wait(Seconds(1, 3));
        for (int taps = Between(0, 3); taps > 0 && IsShown(kWorldMap); --taps)
        {
            // The buttons are gathered anew for each tap, as the one before may have changed what
            // shows.
            TapButton(ShownButtons(kWorldMap));
            _run.Wait(Seconds(0.5, 3));
        }
    }

    Run& _run;
    std::mt19937 _random;
};

} // namespace

int64_t Roam::For(double seconds, uint32_t seed)
{
    Moves moves(_run, seed);
    const double end = Time::Now() + seconds;
    int64_t made = 0;
    // The time is looked at between moves only, so the last move may run past the end.
    while (Time::Now() < end && !_run.HasQuit())
    {
        moves.Any();
        ++made;
    }
    return made;
}

} // namespace Drive
