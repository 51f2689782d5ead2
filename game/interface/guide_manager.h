#pragma once

#include "engine/core/ref.h"
#include "game/core/guide_data.h"
#include "game/core/singleton.h"

/// The tutorial: the caption and the arrow of the current step.
class GuideManager : public Singleton<GuideManager>
{
public:
    /// Listens to the game's two guide events and sets up the arrow.
    void Init();
    void InActiveArrow();
    /// Shows the current step.
    void Active();

    /// The current step of the current stage; a plain value.
    int GuideIndex() const { return currentGuideIndex; }
    void SetGuideIndex(int index) { currentGuideIndex = index; }
    GuideData& Data() const { return *_data; }
    Engine::Ref<GuideData> DataRef() const { return _data; }

    void Fields(Engine::FieldList& fields) override;

    int currentGuideIndex = 0;

protected:
    Engine::Ref<GuideData> _data;
};
