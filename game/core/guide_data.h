#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <string>

class Area;

/// One tutorial step: where the arrow points, its caption and what it shows and hides.
struct Guide
{
    Engine::Ref<Engine::Object> transform;
    /// Localisation key of the caption; empty for none.
    std::string textID;
    Engine::Vec3 modelOffsetPosition{0, 0, 0};
    /// The pad the step is about, if any.
    Engine::Ref<Area> checkArea;
    Engine::List<Engine::Ref<Engine::Object>> createObject;
    Engine::List<Engine::Ref<Engine::Object>> disableObject;

    void Fields(Engine::FieldList& fields);
};

struct StageGuide
{
    Engine::List<Guide> guide;

    void Fields(Engine::FieldList& fields);
};

/// The tutorial steps of every stage, and those shown when a stage is finished.
class GuideData : public Engine::Component
{
public:
    const Engine::List<::StageGuide>& StageGuide() const { return _stageGuide; }
    const Engine::List<::StageGuide>& StageFinalGuide() const { return _stageFinishGuide; }

    void Fields(Engine::FieldList& fields) override;

private:
    Engine::List<::StageGuide> _stageGuide;
    Engine::List<::StageGuide> _stageFinishGuide;
};
