#pragma once

#include "engine/device/device_facts.h"
#include "engine/device/renderer.h"
#include "engine/math/vector.h"
#include "engine/scene/component_types.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine
{

class FileStore;
class Haptics;
class HttpClient;
class PrefsStore;
class SoundOutput;
class WallClock;

/// All that a world is handed from outside. The same setup and input give the same game, bit for bit.
/// The devices must outlive the world; one that is a pointer may be missing.
struct WorldSetup
{
    const WallClock& clock;
    Haptics* haptics = nullptr;
    PrefsStore* prefsStore = nullptr;
    FileStore* fileStore = nullptr;
    HttpClient* httpClient = nullptr;
    /// For the pictures that the game itself takes (see `Graphics`).
    Renderer* renderer = nullptr;
    SoundOutput* sound = nullptr;

    DeviceFacts facts;
    Int2 screenSize{720, 1280};
    uint32_t seed = 1;
    /// An asset is taken from the first of these that has it.
    std::vector<std::filesystem::path> assetFolders;
    /// Those of the layers above; the world adds the engine's own.
    ComponentTypes componentTypes;
};

/// The engine's systems, and the order in which they take their turns in a frame. One world exists at a time.
class World
{
public:
    explicit World(WorldSetup setup);
    ~World();

    /// Loads scene 0, or another to look at one by itself. Like `EndFrame`, which loads the later ones, it throws a
    /// `DataError` for bad scene data.
    void Start(int scene = 0);

    /// A whole frame that is not drawn. To draw one, do so between its two halves.
    void Step(float realSeconds);
    void BeginFrame(float realSeconds);
    void EndFrame();

    /// The main camera's view, if there is one, and the interface over it. Drawing changes nothing in the game.
    DrawStats Draw(Renderer& renderer);
    Image DrawToImage(Renderer& renderer);

    /// Telling the world what it already knows does nothing.
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    bool HasFocus() const { return _hasFocus; }

    /// Runs the quit callbacks, once, and waits until what they saved is stored.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _hasQuit = false;
};

} // namespace Engine
