/*
 * Remembers which key and arguments each label was given, so its text can be produced again in
 * another language. Localize adds or updates a binding and OnChangeLanguage replays them all
 * through Show. The list and the hash set must always hold the same labels.
 */
#include "framework/localize/locale_helper.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/statics/extension_method.h"

#include <algorithm>

namespace Quillet::Localize
{

std::list<LocaleHelper::Info> LocaleHelper::_infos;
std::set<uint64_t> LocaleHelper::_hashes;
// Defined after both containers, so they are built before it and destroyed after it.
const Engine::RunState LocaleHelper::_forgetLabels([] {
    _infos.clear();
    _hashes.clear();
});

uint64_t LocaleHelper::HashOf(const Engine::Label& label)
{
    const Engine::RefId id = label.Id();
    // Generation 2 and index 5 give 2 * 2^32 + 5 = 8589934597, so a reused index with a new
    // generation counts as another label.
    return static_cast<uint64_t>(id.generation) << 32 | id.index;
}

void LocaleHelper::Show(Info& info)
{
    // Kept so that OnChangeLanguage can tell whether the label still shows this text.
    info.Shown = Statics::ExtensionMethod::Locale(info.LocaleKey, info.Args);
    info.Label->SetText(info.Shown);
}

void LocaleHelper::Localize(Engine::Ref<Engine::Label> label, std::string_view key,
                            std::span<const Util::FormatArg> args)
{
    if (!label)
        return;
    if (key.empty())
    {
        Engine::Log::Warning("[LocaleHelper.Localize] key 가 null 이거나 empty 입니다.");
        return;
    }

    const uint64_t hash = HashOf(*label);
    auto bound = std::find_if(_infos.begin(), _infos.end(), [hash](const Info& info) { return info.Hash == hash; });
    if (!_hashes.contains(hash))
    {
        _hashes.insert(hash);
        bound = _infos.insert(_infos.end(), Info{.Hash = hash, .Label = label});
    }
    // The latest key holds: a guide caption or a popup's name is bound again for each step or stage.
    bound->LocaleKey = key;
    // Copied, because the span only views the caller's data and the binding outlives the call.
    bound->Args.assign(args.begin(), args.end());
    Show(*bound);
}

void LocaleHelper::OnChangeLanguage()
{
    for (auto info = _infos.begin(); info != _infos.end();)
    {
        if (!info->Label || info->Label->Text() != info->Shown)
        {
            // Both entries go together: with the hash left behind, Localize would take the label
            // for bound and write through the list's end.
            _hashes.erase(info->Hash);
            info = _infos.erase(info);
            continue;
        }
        Show(*info);
        ++info;
    }
}

} // namespace Quillet::Localize
