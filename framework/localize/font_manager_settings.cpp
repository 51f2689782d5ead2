#include "framework/localize/font_manager_settings.h"

#include "engine/core/log.h"

namespace Quillet::Localize
{

const FontManagerSettings* FontManagerSettings::Instance()
{
    // The resources keep what they loaded, so only a missing asset is looked for again.
    try
    {
        if (const Engine::Asset<FontManagerSettings> settings =
                Engine::Resources::Find<FontManagerSettings>("FontManagerSettings"))
            return settings.Get();
    }
    catch (const Engine::DataError& failure)
    {
        Engine::Log::Error("{}", failure.what());
    }
    Engine::Log::Error("[PlumtideSettings] FontManagerSettings 파일을 로드하지 못했습니다. Resources 경로에 "
                       "FontManagerSettings 파일을 생성하세요.");
    return nullptr;
}

} // namespace Quillet::Localize
