#include "game/core/game_manager.h"

Engine::Routine GameManager::CameraMove(Engine::Ref<Engine::Object> /*target*/)
{
    co_return;
}
