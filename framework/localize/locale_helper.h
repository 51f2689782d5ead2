#pragma once

#include "engine/canvas/label.h"
#include "framework/ui/string_extensions.h"

#include <cstdint>
#include <list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class RunState;
}

namespace Quillet::Localize
{

/// Binds labels to text keys, so that a change of language writes their texts anew.
class LocaleHelper
{
public:
    /// Shows the key's text, filled with `args`, and binds the label to it. A label bound before takes the new key
    /// and arguments. An empty key is a warning and leaves the label alone.
    static void Localize(Engine::Ref<Engine::Label> label, std::string_view key,
                         std::span<const Util::FormatArg> args = {});

    /// Writes every bound label's text again. Labels that have gone are forgotten, and so are those whose text was
    /// set by other means since it was bound: that text is theirs now.
    static void OnChangeLanguage();

private:
    struct Info
    {
        uint64_t Hash = 0;
        Engine::Ref<Engine::Label> Label;
        std::string LocaleKey;
        std::vector<Util::FormatArg> Args;
        /// What the binding last wrote.
        std::string Shown;
    };

    static uint64_t HashOf(const Engine::Label& label);
    static void Show(Info& info);

    static std::list<Info> _infos;
    static std::set<uint64_t> _hashes;
    /// Lets go of the labels at a world's end: the next world's labels may take their hashes.
    static const Engine::RunState _forgetLabels;
};

} // namespace Quillet::Localize
