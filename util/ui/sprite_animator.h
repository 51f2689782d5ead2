#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Engine
{
class CanvasImage;
class Sprite;
} // namespace Engine

namespace Quillet::Util
{

/// Named lists of sprites, the frames of small flip-book animations.
class SpriteImport : public Engine::Component
{
public:
    /// Empty for a name that it does not know.
    const Engine::List<Engine::Asset<Engine::Sprite>>* Find(const std::string& name) const { return _lists.Find(name); }

    void Fields(Engine::FieldList& fields) override;

private:
    Engine::OrderedMap<std::string, Engine::List<Engine::Asset<Engine::Sprite>>> _lists;
};

/// Shows the sprites of one list of a `SpriteImport` on an image, one each `m_Interval` seconds, once or looping.
class SpriteAnimator : public Engine::Component
{
public:
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Fields(Engine::FieldList& fields) override;

protected:
    void OnEnable() override
    {
        if (m_PlayOnEnable)
            Play();
    }

private:
    void Update() override;

    // NOLINTBEGIN(readability-identifier-naming): the names that scene data gives them
    Engine::Ref<SpriteImport> m_Import;
    std::string m_Name;
    Engine::Ref<Engine::CanvasImage> m_Image;
    /// Seconds a sprite.
    float m_Interval = 0.1f;
    bool m_Loop = true;
    bool m_PlayOnEnable = true;
    // NOLINTEND(readability-identifier-naming)

    bool _isPlaying = false;
    float _elapsed = 0;
};

} // namespace Quillet::Util
