#include "util/ui/sprite_animator.h"

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/core/time.h"
#include "engine/sprites/sprite.h"

namespace Quillet::Util
{

void SpriteImport::Fields(Engine::FieldList& fields)
{
    fields("_lists", _lists);
}

void SpriteAnimator::Fields(Engine::FieldList& fields)
{
    fields("m_Import", m_Import);
    fields("m_Name", m_Name);
    fields("m_Image", m_Image);
    fields("m_Interval", m_Interval);
    fields("m_Loop", m_Loop);
    fields("m_PlayOnEnable", m_PlayOnEnable);
}

void SpriteAnimator::Play()
{
    _isPlaying = true;
    _elapsed = 0;
    Update();
}

void SpriteAnimator::Update()
{
    if (!_isPlaying || !m_Import || !m_Image)
        return;
    const auto* sprites = m_Import->Find(m_Name);
    if (!sprites || sprites->Count() == 0)
        return;
    _elapsed += Engine::Time::Delta();
    const double step = m_Interval > 0 ? std::floor(_elapsed / m_Interval) : 0;
    const auto count = static_cast<double>(sprites->Count());
    if (!m_Loop && step >= count)
    {
        _isPlaying = false;
        m_Image->SetSprite((*sprites)[sprites->Count() - 1]);
        return;
    }
    m_Image->SetSprite((*sprites)[static_cast<int>(std::fmod(step, count))]);
}

} // namespace Quillet::Util
