#include "app/installation.h"

#include "framework/framework_components.h"
#include "game/core/local_push_msg.h"
#include "game/game_components.h"
#include "platform/system/build_facts.h"
#include "platform/system/machine.h"
#include "util/util_components.h"

Installation::Installation(const std::filesystem::path& dataFolder, std::filesystem::path assets,
                           std::optional<Quillet::Sdk::Services> services)
    : _lock(dataFolder),
      _assets(std::move(assets)),
      _store(dataFolder),
      _files(dataFolder),
      _standIns(dataFolder)
{
    // Comes after all members are built, so a lock that throws leaves the installed services
    // untouched.
    Quillet::Sdk::Services::Install(services.value_or(_standIns.Pointers()));
}

Installation::~Installation()
{
    Quillet::Sdk::Services::Install({});
}

Engine::WorldSetup Installation::Setup(const Engine::WallClock& clock)
{
    _standIns.SetClock(clock);
    Engine::WorldSetup setup{.clock = clock};
    setup.prefsStore = &_store;
    setup.fileStore = &_files;
    setup.httpClient = &_http;
    setup.facts = Platform::FactsOfThisMachine();
    setup.assetFolders = {_assets, Platform::BuildFacts::BuiltAssets()};
    Quillet::AddFrameworkComponents(setup.componentTypes);
    Quillet::AddUtilComponents(setup.componentTypes);
    AddGameComponents(setup.componentTypes);
    return setup;
}

void Installation::AfterFrame()
{
    _standIns.AfterFrame();
}

void Installation::Start(Engine::World& world, int scene)
{
    LocalPushMsg::RegistMobileNotifications();
    world.Start(scene);
}
