/*
 * Registers the engine's component classes with the `ComponentTypes` it is given, and keeps no
 * state of its own. The canvas components come in through a separate function, called on the same
 * registry at the end.
 */
#include "engine/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas_components.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/sun.h"
#include "engine/graphics/world_graphic.h"
#include "engine/input/flat_collider.h"
#include "engine/models/paint.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_floor.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/attachment.h"
#include "engine/scene/component_types.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    // These type lists are written by hand: an engine component that is in neither these calls nor
    // `AddCanvasComponents` is not registered here, and a new one also needs its header included
    // above.
    types.Add<Component>();
    types.Add<Animator, Attachment, ClipPlayer>();
    types.Add<BoxTrigger, CapsuleCollider, FlatCollider>();
    types.Add<Camera, ModelRenderer, Paint, ParticleEmitter, Sun, WorldGraphic>();
    types.Add<NavAgent, NavFloor, NavObstacle, NavSurface>();
    types.Add<SoundListener, SoundSource>();
    AddCanvasComponents(types);
}

} // namespace Engine
