#pragma once
// The local-to-world map of a transform as a 2D affine map, the same map as
// Transform::TransformPoint (position, rotation, lossy scale) but worked out in
// 2D when every turn is about z; a turn about x or y falls back to TransformPoint.
#include "platform/core/Transform.h"
#include "platform/render/Painter.h"

namespace engine {

Affine2D Compose(const Affine2D& outer, const Affine2D& inner);
Affine2D LocalToWorld2D(const Transform& t);

}  // namespace engine
