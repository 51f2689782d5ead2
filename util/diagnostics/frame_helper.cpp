/*
 * Measures the frame rate and draws it. Init stores the averaging settings and creates a single
 * persistent Comp, whose Start copies them, so they have to be set before it starts. Update turns
 * a frame's length into a rate and refreshes the static figures, and LateUpdate writes those into
 * three labels, built the first time it finds Visible true. Listeners hear of the average only
 * after a full round of samples.
 */
#include "util/diagnostics/frame_helper.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace Quillet::Util
{
namespace
{

/// Above every canvas of the game.
constexpr int kOverlaySortOrder = 30000;
/// Screen pixels.
constexpr float kFontSize = 30;
constexpr float kMargin = 15;
/// Shares of the screen: a label's width and height, and the step from one line to the next.
constexpr float kLabelWidth = 0.1f;
constexpr float kLabelHeight = 0.02f;
constexpr float kLineStep = 0.0225f;

constexpr Engine::Color kYellow{1, 0.92f, 0.016f};
constexpr Engine::Color kBlack{0, 0, 0};
constexpr Engine::Color kRed{1, 0, 0};
constexpr Engine::Color kGreen{0, 1, 0};

/// To one decimal place, halves to the even neighbour, and written as briefly as that allows: "60", "59.9".
std::string OneDecimal(float value)
{
    return fmt::format("{}", std::nearbyint(value * 10) / 10);
}

} // namespace

void FrameHelper::Init(bool useAvg, int avgCount)
{
    _useAvg = useAvg;
    _avgCount = avgCount;
    if (_comp)
        return;
    Engine::Object& object = Engine::Scene::Create("[FrameHelper]");
    object.MakePersistent();
    _comp = &object.Add<Comp>();
}

void FrameHelper::Clear()
{
    FPS = 0;
    MaxFPS = 0;
    MinFPS = 300;
}

void FrameHelper::AddOnChangeFrameListener(const Engine::Referent& owner, Engine::Callback<void(float)> listener)
{
    _onChangeFrameAction.Subscribe(owner, std::move(listener));
}

void FrameHelper::RemoveOnChangeFrameListener(const Engine::Referent& owner)
{
    _onChangeFrameAction.Unsubscribe(owner);
}

void FrameHelper::RemoveallOnChangeFrameListeners()
{
    _onChangeFrameAction.Clear();
}

void FrameHelper::Comp::Start()
{
    // A count of zero or less switches averaging off, which keeps Update from indexing an empty
    // list.
    _useAvg = FrameHelper::_useAvg && FrameHelper::_avgCount > 0;
    if (_useAvg)
    {
        _avgFpsList.assign(static_cast<size_t>(FrameHelper::_avgCount), 0);
        _avgIndex = 0;
        _sumFps = 0;
    }
}

void FrameHelper::Comp::Update()
{
    _temp = Engine::Time::UnscaledDelta();
    if (_temp <= 0) // the first frame has no length to measure
        return;
    FPS = 1 / _temp;
    MaxFPS = std::max(MaxFPS, FPS);
    MinFPS = std::min(MinFPS, FPS);
    if (!_useAvg)
        return;

    // The list is a ring whose current slot holds the oldest rate, so swapping it in the sum
    // avoids adding up the whole list: slots 30, 60, 60 sum to 150, and a new 60 over the 30 gives
    // 180, an average of 60.
    float& slot = _avgFpsList[static_cast<size_t>(_avgIndex)];
    _sumFps += FPS - slot;
    slot = FPS;
    // Slots not yet filled count as 0, so the average reads low until the first round ends: 15
    // frames at 60 in 30 slots give 30.
    AvgFPS = _sumFps / static_cast<float>(_avgFpsList.size());
    if (++_avgIndex == static_cast<int>(_avgFpsList.size()))
    {
        _avgIndex = 0;
        if (!ValidAvgFPS)
        {
            // The frames of the warm-up drop out of the lowest and highest.
            Clear();
            ValidAvgFPS = true;
            // Starting from the present average keeps the check below from raising an event on
            // this frame.
            OldAvgFPS = AvgFPS;
        }
    }
    // Compared with the last average reported, not the last frame's, so a slow drift adds up: 60,
    // 59.6, 59 raises at 59.
    if (ValidAvgFPS && std::abs(OldAvgFPS - AvgFPS) >= 1)
    {
        OldAvgFPS = AvgFPS;
        _onChangeFrameAction.Raise(AvgFPS);
    }
}

void FrameHelper::Comp::LateUpdate()
{
    if (Visible && !_lines[0])
        MakeOverlay();
    if (!_lines[0])
        return;
    Engine::Object& overlay = *_lines[0]->Owner().Parent();
    overlay.SetActive(Visible);
    if (!Visible)
        return;

    const Engine::Vec2 screen(Engine::Screen::Size());
    const Engine::Rect safe = Engine::Screen::SafeArea();
    float top = kMargin;
    // Adds the strip above the safe area: a screen 2400 high with a safe area that starts at 60
    // and is 2240 tall leaves 100, so top becomes 115.
    if (safe.Size().y != screen.y)
        top += screen.y - safe.min.y - safe.Size().y;
    // The figures below are in screen pixels; dividing by the canvas scale keeps them that size,
    // so at scale 2 a font of 30 is set as 15.
    const float scale = Engine::Canvas::ScaleFactor();
    const struct
    {
        std::string text;
        Engine::Color color;
    } lines[] = {
        {_useAvg ? OneDecimal(AvgFPS) + " FPS (AVG)" : OneDecimal(FPS) + " FPS", _useAvg ? kYellow : kBlack},
        {OneDecimal(MinFPS) + " FPS (MIN)", kRed},
        {OneDecimal(MaxFPS) + " FPS (MAX)", kGreen},
    };
    for (size_t i = 0; i < _lines.size(); ++i)
    {
        Engine::Label& label = *_lines[i];
        label.SetText(lines[i].text);
        label.SetColor(lines[i].color);
        label.SetFontSize(kFontSize / scale);
        label.Rectangle().SetSize(Engine::Vec2(kLabelWidth * screen.x, kLabelHeight * screen.y) / scale);
        label.Rectangle().SetAnchoredPosition(
            Engine::Vec2(kMargin, -(top + kLineStep * screen.y * static_cast<float>(i))) / scale);
    }
}

void FrameHelper::Comp::MakeOverlay()
{
    Engine::Object& overlay = Engine::Scene::Create("Overlay", &Owner());
    overlay.SetActive(false);
    Engine::Canvas& canvas = overlay.Add<Engine::Canvas>();
    canvas.SetSortOrder(kOverlaySortOrder);
    for (auto& line : _lines)
    {
        Engine::Object& object = Engine::Scene::Create("Line", &overlay);
        auto& rect = object.Add<Engine::CanvasRect>();
        rect.SetAnchors({.min = {0, 1}, .max = {0, 1}});
        rect.SetPivot({0, 1});
        line = &object.Add<Engine::Label>();
        // Like text drawn straight onto the screen: full size, on one line, running past its box if need be.
        line->SetFit({.align = {0, 1}, .wraps = false, .minScale = 1});
        // The overlay sorts above the game's canvases, so labels that took the pointer would catch
        // presses meant for what lies beneath.
        line->SetTakesPointer(false);
    }
}

} // namespace Quillet::Util
