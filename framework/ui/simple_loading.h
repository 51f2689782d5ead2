#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"

#include <string>
#include <string_view>

namespace Quillet::Util
{

class SimpleLoadingView;

/// The loading overlay over everything: a full cover that fades in and out, or a smaller one with a spinning icon.
/// Its view is made on the first show or hide and lasts for the whole run; until then nothing is visible.
class SimpleLoading
{
public:
    // The names that the settings' place is known by.
    static constexpr std::string_view FOLDER_SETTINGS = "Quillet";             // NOLINT(readability-identifier-naming)
    static constexpr std::string_view FILE_SETTINGS = "SimpleLoadingSettings"; // NOLINT(readability-identifier-naming)
    /// The object template of the view.
    static constexpr std::string_view kViewTemplate = "SimpleLoadingView";

    /// "Quillet/SimpleLoadingSettings".
    static std::string SettingsPath();

    /// Never makes the view.
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();

    /// `doneCallback`, if any, is called once the fade is over; at once when there is no view or nothing to change.
    static void ShowFullOfScreen(Engine::Callback<> doneCallback = {});
    static void HideFullOfScreen(Engine::Callback<> doneCallback = {});
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();

    /// Empty until a show or hide has made it.
    static Engine::Ref<SimpleLoadingView> View() { return _view; }

private:
    static void Init();

    static Engine::Ref<SimpleLoadingView> _view;
};

} // namespace Quillet::Util
