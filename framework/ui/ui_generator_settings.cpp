/*
 * Loads one settings asset by its fixed resource path and hands out the two token lists it holds.
 * Both list getters go through Instance and fall back to an empty list, so a caller can loop over
 * the result without testing for the asset.
 */
#include "framework/ui/ui_generator_settings.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace Quillet::UIv2
{

void TokenData::Fields(Engine::FieldList& fields)
{
    fields("key", Key);
    fields("className", ClassName);
    fields("namespace", Namespace);
}

void UIGeneratorSettings::Fields(Engine::FieldList& fields)
{
    fields("tokenDataList", _tokenDataList);
    fields("ignoreTokenList", _ignoreTokenList);
}

Engine::Asset<UIGeneratorSettings> UIGeneratorSettings::Instance()
{
    // The resources keep what they have loaded, so each call after the first only looks it up.
    const Engine::Asset<UIGeneratorSettings> settings = Engine::Resources::Find<UIGeneratorSettings>(kResourcePath);
    if (!settings)
        Engine::Log::Error("[SkinSettings] .");
    return settings;
}

const Engine::List<TokenData>& UIGeneratorSettings::TokenDataList()
{
    // The getter returns a reference, so the fallback must outlive the call; an ordinary local
    // would dangle.
    static const Engine::List<TokenData> kNone;
    const Engine::Asset<UIGeneratorSettings> settings = Instance();
    return settings ? settings->_tokenDataList : kNone;
}

const Engine::List<std::string>& UIGeneratorSettings::IgnoreTokenList()
{
    static const Engine::List<std::string> kNone;
    const Engine::Asset<UIGeneratorSettings> settings = Instance();
    // The list belongs to the asset; the reference outlives this local handle because the
    // resources keep the asset.
    return settings ? settings->_ignoreTokenList : kNone;
}

} // namespace Quillet::UIv2
