/*
 * Builds the engine's systems from one setup, runs them in a fixed order each frame, and takes
 * them down again. `BeginFrame` moves the game on and `EndFrame` does what must wait until the
 * frame may have been drawn: destroying, loading and storing. The systems share state mostly
 * through the scene, so the order of the calls decides who sees whose changes in the same frame.
 * Focus, pause and quit come from outside and are passed on only when they change something.
 */
#include "engine/world.h"

#include "engine/animation/animation_system.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/http.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/engine_components.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_system.h"
#include "engine/sprites/atlas.h"
#include "engine/triggers/trigger_system.h"
#include "engine/tween/tween_runner.h"

namespace Engine
{

struct World::Systems
{
    explicit Systems(WorldSetup setup)
        : time(setup.clock),
          random(setup.seed),
          device(std::move(setup.facts), setup.haptics),
          prefs(setup.prefsStore),
          files(setup.fileStore),
          http(setup.httpClient),
          screen(setup.screenSize),
          resources(std::move(setup.assetFolders)),
          sound(setup.sound),
          sceneReader(std::move(setup.componentTypes)),
          graphics(setup.renderer),
          particles(setup.seed)
    {
        // Without this a track would keep a reference to a freed target and write to it at its
        // next step.
        scene.Freeing.Subscribe(lifetime, [this](const Referent& target) { tweens.Forget(target); });
        graphics.paintInterface = [this](FlatMesh& mesh) { canvases.Paint(mesh); };
        graphics.addMeshes = [this](MeshBatcher& batcher) { particles.Submit(batcher); };
    }

    Referent lifetime;
    Time time;
    Random random;
    Device device;
    Prefs prefs;
    Files files;
    Http http;
    Screen screen;
    Input input;
    Atlases atlases;
    CanvasSystem canvases;
    PointerSystem pointers;
    Resources resources;
    SoundSystem sound;
    SceneReader sceneReader;
    RoutineScheduler routines;
    Navigation navigation;
    Graphics graphics;
    ParticleSystem particles;
    TweenRunner tweens;
    AnimationSystem animations;
    TriggerSystem triggers;

    /// Last, and so the first to go: components use the other systems as they are destroyed.
    Scene scene;
};

World::World(WorldSetup setup)
{
    // Must come before the move below, which takes the component types out of `setup`.
    AddEngineComponents(setup.componentTypes);
    _systems = std::make_unique<Systems>(std::move(setup));
}

World::~World()
{
    // Lines that other threads wrote for this world reach its listeners, not those of the next one.
    Log::DeliverQueued();
    // Done by hand because members would otherwise go after this body, so after `ForgetAll`.
    // Components may still change static state as they are destroyed, and that has to be wiped for
    // the next world.
    _systems.reset();
    RunState::ForgetAll();
}

void World::Start(int scene)
{
    _systems->sceneReader.LoadNow(scene);
}

void World::Step(float realSeconds)
{
    BeginFrame(realSeconds);
    EndFrame();
}

void World::BeginFrame(float realSeconds)
{
    Systems& systems = *_systems;
    // The clock goes first, since later steps read this frame's time, as `Time::Delta` below.
    systems.time.BeginFrame(realSeconds);
    systems.sound.Advance(realSeconds);
    Log::DeliverQueued();
    systems.input.BeginFrame();
    systems.canvases.Settle();
    systems.pointers.Dispatch();

    systems.scene.RunStarts();
    // May run not at all or several times in a frame, depending on how much time has gathered.
    while (systems.time.TakeFixedStep())
    {
        systems.triggers.Step();
        systems.routines.ResumeAfterFixedStep();
    }
    systems.scene.RunUpdates();
    // After the updates, so a tween has the last word over an update that writes the same
    // property. Late updates then see where tweens, routines, navigation and animations have left
    // things.
    systems.tweens.Update();
    systems.routines.ResumeDue();
    systems.navigation.Step(Time::Delta());
    systems.animations.Update();
    systems.particles.Update();

    systems.scene.RunLateUpdates();
    systems.sound.Mix();
    // A second time, for what the game changed during this frame, before it can be drawn.
    systems.canvases.Settle();
}

DrawStats World::Draw(Renderer& renderer)
{
    return renderer.Draw(_systems->graphics.ListScreen());
}

Image World::DrawToImage(Renderer& renderer)
{
    return renderer.DrawToImage(_systems->graphics.ListScreen());
}

void World::EndFrame()
{
    Systems& systems = *_systems;
    systems.routines.ResumeAtEndOfFrame();
    // Doomed objects last until here, after the end-of-frame routines, and are gone before a
    // requested scene is loaded. The prefs come last, so that they include what was set during
    // these steps.
    systems.scene.DestroyDoomed();
    systems.sceneReader.LoadRequested();
    systems.prefs.Commit();
}

void World::SetFocus(bool hasFocus)
{
    // `std::exchange` stores the new state and returns the old one. Focus starts as true, so a
    // first call with true sends nothing.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    // Input is cancelled first, so that components hear of the lost focus with no press still
    // held.
    if (!hasFocus)
        _systems->input.CancelAll();
    _systems->scene.SendFocus(hasFocus);
}

void World::SetPaused(bool isPaused)
{
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    _systems->sound.SetSuspended(isPaused);
    _systems->scene.SendPause(isPaused);
}

void World::Quit()
{
    // The flag is set before the callbacks run, so one that calls `Quit` itself returns here
    // instead of starting them again.
    if (std::exchange(_hasQuit, true))
        return;
    _systems->scene.SendQuit();
    _systems->prefs.Flush();
}

} // namespace Engine
