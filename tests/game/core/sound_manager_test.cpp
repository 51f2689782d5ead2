/*
 * Checks when the sound manager lets effects and music play. The fixture supplies two tones, a
 * table that ties GaugeFill to one of them, and a scene with separate sources for effects and
 * music. The tests call the manager or change the player's options, then read the sources to see
 * what came of it.
 */
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_source.h"
#include "game/core/sound_manager.h"
#include "game/core/user_options.h"
#include "tests/game/support/game_test.h"
#include "tests/support/tone.h"

using namespace Engine;

namespace
{

class SoundManagerTest : public GameTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        GameTest::Configure(setup);
        assets.Write("sounds/click.wav", Tone(880, 1));
        assets.Write("sounds/song.wav", Tone(220, 2));
        assets.Write("design/sounds.json", R"({"soundSrcs": [{"soundId": "GaugeFill", "soundFile": "click"}]})");
    }

    void SetUp() override
    {
        GameTest::SetUp();
        LoadCafe({.managers = R"({"name": "Sound", "components": {"SoundManager": {
                      "_audioStorage": "sounds", "_fx": "Effects", "_bgm": "Music"}}, "children": [
                      {"name": "Effects", "components": {"SoundSource": {}}},
                      {"name": "Music", "components": {"SoundSource": {"clip": "song", "loop": true}}}]})"});
    }

    // Valid only after SetUp has loaded the scene that holds the manager.
    static SoundManager& Sound() { return *Singletons::soundManager; }
    static SoundSource& Effects() { return *Scene::Find("Sound/Effects")->Get<SoundSource>(); }
    static SoundSource& Music() { return *Scene::Find("Sound/Music")->Get<SoundSource>(); }
};

TEST_F(SoundManagerTest, ThrottlesTheClicksOfFastTransfersButNotPlainEffects)
{
    RunFor(0.1f);
    Sound().PlayFX(SoundId::GaugeFill, 1.2f);
    EXPECT_TRUE(Effects().IsPlaying());
    Sound().PlayFX(SoundId::GaugeFill, 1.5f);
    // The pitch tells which request got through: it would read 1.5 had the second click been
    // played.
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1.2f) << "the second click within 0.02 s is dropped";
    Sound().PlayFX(SoundId::GaugeFill);
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1) << "a plain effect always plays";

    Step(2);
    // Two steps put enough game time behind the last click for the next to be let through.
    Sound().PlayFX(SoundId::GaugeFill, 1.5f);
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1.5f);

    // With the game stopped its clock stands still, so after one click the rest wait.
    Time::SetScale(0);
    Step(5);
    Sound().PlayFX(SoundId::GaugeFill, 1.7f);
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1.5f);
}

TEST_F(SoundManagerTest, FollowsTheSoundOption)
{
    EXPECT_TRUE(UserOptions::EnableSound()) << "on until the player says otherwise";
    EXPECT_TRUE(UserOptions::EnableHaptic());

    Sound().PlayBGM();
    EXPECT_FALSE(Music().IsPlaying()) << "no music before a counter opens";
    // The flag alone starts nothing; PlayBGM has to be called again once it is set.
    Game().isEnablePlayBGM = true;
    Sound().PlayBGM();
    EXPECT_TRUE(Music().IsPlaying());

    // One call both stores the choice and acts on the playing music.
    UserOptions::SetEnableSound(false);
    EXPECT_EQ(Prefs::GetInt("uo_sd"), 0);
    EXPECT_FALSE(Music().IsPlaying()) << "switching sound off stops the music at once";
    // Silences the source first, so that playing afterwards could only come from the request
    // below.
    Effects().Stop();
    Sound().PlayFX(SoundId::GaugeFill);
    EXPECT_FALSE(Effects().IsPlaying());

    UserOptions::SetEnableSound(true);
    // Switching sound on restarts the music by itself, with no further PlayBGM.
    EXPECT_TRUE(Music().IsPlaying());
    UserOptions::SetEnableHaptic(false);
    EXPECT_EQ(Prefs::GetInt("uo_ht"), 0);
    EXPECT_FALSE(UserOptions::EnableHaptic());
}

} // namespace
