#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"

#include <array>
#include <limits>
#include <vector>

namespace Engine
{
class Label;
}

namespace Quillet::Util
{

/// Measures the frame rate, keeps its lowest and highest, can average it over a number of frames and tell when the
/// average moves by a whole frame a second, and shows all of it in the top left corner while `Visible`.
class FrameHelper
{
public:
    /// The meter: one persistent object, made by the first `Init`.
    class Comp : public Engine::Component
    {
    public:
        void Start() override;

    private:
        void Update() override;
        void LateUpdate() override;
        void MakeOverlay();

        /// The last frame's unscaled length, in seconds.
        float _temp = 0;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0;
        std::array<Engine::Ref<Engine::Label>, 3> _lines;
    };

    /// Averaging starts only on a meter that starts with it: a later `Init` stores the settings and does no more.
    static void Init(bool useAvg, int avgCount);
    /// Forgets the lowest and highest rates.
    static void Clear();

    static void AddOnChangeFrameListener(const Engine::Referent& owner, Engine::Callback<void(float)> listener);
    static void RemoveOnChangeFrameListener(const Engine::Referent& owner);
    static void RemoveallOnChangeFrameListeners();

    static inline bool Visible = false;
    static inline float FPS = 0;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0;
    static inline float OldAvgFPS = 0;
    static inline float AvgFPS = 0;
    static inline bool ValidAvgFPS = false;

private:
    static inline Engine::Ref<Comp> _comp;
    static inline bool _useAvg = false;
    static inline int _avgCount = 0;
    /// With the averaged rate.
    static inline Engine::Event<float> _onChangeFrameAction;
    /// Each run measures its own frames.
    static inline const Engine::RunState _forgetRates{[] {
        Visible = false;
        FPS = 0;
        MinFPS = std::numeric_limits<float>::max();
        MaxFPS = 0;
        OldAvgFPS = 0;
        AvgFPS = 0;
        ValidAvgFPS = false;
        _useAvg = false;
        _avgCount = 0;
    }};
};

} // namespace Quillet::Util
