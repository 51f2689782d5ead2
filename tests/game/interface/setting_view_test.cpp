/*
 * Drives the settings screen as a player would: the screen is opened through UIManager, its
 * buttons are pressed through OnButtonEvent and its language list is set through the dropdown.
 * What a press did is read back both from the screen's objects and from UserOptions or
 * FontManager, which hold the values outside the view. The view locks itself on closing and must
 * be opened again before its rows answer.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/scene/object.h"
#include "framework/localize/font_manager.h"
#include "game/core/user_options.h"
#include "game/interface/setting_view.h"
#include "game/interface/ui_manager.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;
using Tablehop::Game::UI::SettingView;

namespace
{

class SettingViewTest : public PadTest
{
protected:
    SettingView& Open()
    {
        LoadPads(R"({"name": "Spot"})");
        UIManager::Instance()->OnClickSettingButton();
        Step();
        return At<SettingView>("Interface/Settings");
    }
};

} // namespace

TEST_F(SettingViewTest, TheSoundRowSwitchesBackAndForthAndTheCloseButtonLocksTheRest)
{
    SettingView& view = Open();
    SettingView::Setting& sound = view.LIST_CLS_Setting[SettingView::INDEX_SOUND];
    // The starting value is read rather than assumed, and the checks ask only for its opposite and
    // its return.
    const bool first = UserOptions::EnableSound();
    ASSERT_EQ(sound.GO_On->IsActive(), first);

    view.OnButtonEvent(*sound.BTN_Self);
    EXPECT_EQ(UserOptions::EnableSound(), !first);
    EXPECT_EQ(sound.GO_On->IsActive(), !first);
    EXPECT_EQ(sound.GO_Off->IsActive(), first);
    view.OnButtonEvent(*sound.BTN_Self);
    EXPECT_EQ(UserOptions::EnableSound(), first);
    EXPECT_EQ(sound.GO_On->IsActive(), first);

    const bool haptic = UserOptions::EnableHaptic();
    view.OnButtonEvent(*view.LIST_CLS_Setting[SettingView::INDEX_HAPTIC].BTN_Self);
    EXPECT_EQ(UserOptions::EnableHaptic(), !haptic);
    EXPECT_EQ(UserOptions::EnableSound(), first) << "each row has its own switch";

    view.OnButtonEvent(*view.BTN_Close);
    EXPECT_FALSE(view.Owner().IsActive());
    view.OnButtonEvent(*sound.BTN_Self);
    EXPECT_EQ(UserOptions::EnableSound(), first) << "taps after closing are ignored";

    UIManager::Instance()->OnClickSettingButton();
    // The view from the first opening is used again here, as the screen is hidden and shown, not
    // rebuilt.
    view.OnButtonEvent(*sound.BTN_Self);
    EXPECT_EQ(UserOptions::EnableSound(), !first) << "showing the screen again takes the lock off";
}

TEST_F(SettingViewTest, TheLanguageListChangesTheLanguageOnlyWhenThePlayerPicksAnother)
{
    SettingView& view = Open();
    Dropdown& list = *view.TDRD_Language;
    using Quillet::Localize::FontManager;
    ASSERT_EQ(list.Options().Count(), 7);
    ASSERT_EQ(FontManager::CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(list.Value(), 0) << "filling the list picks the current language and changes nothing";

    list.SetValue(0);
    EXPECT_EQ(FontManager::CurrentLanguage(), SystemLanguage::English);

    list.SetValue(1);
    EXPECT_EQ(FontManager::CurrentLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(list.Value(), 1);
    // Picking a language refills the list; adding to the old entries would give 14 here.
    EXPECT_EQ(list.Options().Count(), 7) << "the list is built again, not added to";
}
