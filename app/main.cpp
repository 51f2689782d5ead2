#include "app/installation.h"
#include "engine/device/screen.h"
#include "platform/renderer/gl_renderer.h"
#include "platform/sound/sound_card.h"
#include "platform/system/build_facts.h"
#include "platform/system/machine.h"
#include "platform/system/quit_signal.h"
#include "platform/system/system_clock.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/vibrator.h"
#include "platform/window/window.h"
#include "platform/window/window_events.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace
{

using namespace Platform;

/// Enough to notice in time that the window is back, or has its focus again.
constexpr int kUnseenFrameRate = 10;

void RunFrames(Engine::World& world, Window& window, Engine::Renderer& renderer, Installation& installation)
{
    FramePacer pacer;
    bool hadFocus = true;
    while (!QuitSignal::HasCome())
    {
        const bool isPlayed = window.CanBeSeen() && world.HasFocus();
        const float seconds = pacer.WaitForFrame(isPlayed ? Engine::Screen::TargetFrameRate() : kUnseenFrameRate);
        const WindowNews news = DeliverEvents(window, world);
        if (!news.isOpen)
            return;
        world.BeginFrame(seconds);
        // Without its focus the game stands still: its picture is drawn once more, and then only when the desktop
        // asks for it again.
        if (window.CanBeSeen() && (world.HasFocus() || hadFocus || news.isExposed))
        {
            world.Draw(renderer);
            window.Present();
        }
        hadFocus = world.HasFocus();
        world.EndFrame();
        installation.AfterFrame();
    }
}

void Play(const std::filesystem::path& dataFolder)
{
    QuitSignal::Catch();
    // Before the window, so that a second game on the same folder leaves without showing one.
    const SystemClock clock;
    Installation installation(dataFolder, BuildFacts::Assets());
    Window window("Tablehop");
    GlRenderer renderer(GlRenderer::Output::Window);
    const auto soundCard = OpenSoundCard();
    const auto vibrator = OpenVibrator();

    Engine::WorldSetup setup = installation.Setup(clock);
    setup.renderer = &renderer;
    setup.sound = soundCard.get();
    setup.haptics = vibrator.get();
    setup.screenSize = window.SizeInPixels();
    setup.seed = std::random_device()();

    Engine::World world(std::move(setup));
    Installation::Start(world);
    try
    {
        RunFrames(world, window, renderer, installation);
    }
    catch (...)
    {
        // Losing the screen is no reason to lose the progress.
        world.Quit();
        throw;
    }
    world.Quit();
}

} // namespace

int main(int argc, char** argv)
try
{
    CLI::App options("Tablehop: carry coffee, collect the money and build up your cafes.", "tablehop");
    std::string dataFolder;
    options.add_option("--data-dir", dataFolder, "Where the game is saved; $XDG_DATA_HOME/tablehop by default")
        ->type_name("DIR");
    options.set_version_flag("--version", "Tablehop " + std::string(BuildFacts::Version()));
    CLI11_PARSE(options, argc, argv);

    Play(dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder));
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "tablehop: " << error.what() << '\n';
    return EXIT_FAILURE;
}
