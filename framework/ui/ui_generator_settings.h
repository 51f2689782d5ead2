#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"

#include <string>
#include <string_view>

namespace Engine
{
class FieldList;
}

namespace Quillet::UIv2
{

/// One type token of a control field's name (the "BTN" of "BTN_Close") and the class it stands for.
struct TokenData
{
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    void Fields(Engine::FieldList& fields);
};

/// The tokens from which the screens' base classes are generated. Nothing reads it while the game runs.
class UIGeneratorSettings
{
public:
    static constexpr std::string_view kFolder = "settings";
    static constexpr std::string_view kResourcePath = "UIv2/UIGeneratorSettings";

    /// Loaded on first use and kept; empty, with an error at each call, while there is no such asset.
    static Engine::Asset<UIGeneratorSettings> Instance();
    /// Empty when the asset is missing.
    static const Engine::List<TokenData>& TokenDataList();
    static const Engine::List<std::string>& IgnoreTokenList();

    void Fields(Engine::FieldList& fields);

private:
    Engine::List<TokenData> _tokenDataList;
    /// Tokens that the generator passes over.
    Engine::List<std::string> _ignoreTokenList;
};

} // namespace Quillet::UIv2
