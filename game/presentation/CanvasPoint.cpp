/*
 * Converts positions to canvas space through the current world's main camera, looked up anew on
 * each call.
 */
#include "game/presentation/CanvasPoint.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

engine::Vector2 CanvasPoint::FromWorld(engine::Vector2 world) {
    engine::World* current = engine::World::TryCurrent();
    engine::Camera* camera = current ? engine::Camera::Main(*current) : nullptr;
    if (!camera) return world;
    return camera->WorldToScreenPoint(engine::Vector3(world)).XY();
}

engine::Vector2 CanvasPoint::Of(const engine::Transform& transform) {
    engine::Vector2 position = transform.Position().XY();
    // The search covers parents, so a graphic nested under a canvas, already in canvas space, is
    // not projected again.
    if (transform.gameObject()->GetComponentInParent<engine::Canvas>()) return position;
    return FromWorld(position);
}
