#pragma once

#include "host/Scene/GJxScenePath.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"

class ZPxSceneDoc;

/// Shows the assembly from its light-weight scene, made from the real one; an assembly that shows it already keeps it.
void ShowLightWeight(ZPxSceneDoc& assembly);

/// The path in the light-weight scene that mirrors `real`, which starts at an assembly and goes through an instance of
/// a part, and ends at `leaf` in place of the real path's last node. The leaf is put into the cached part.
GJxScenePath CachedPathOf(const GJxScenePath& real, const ZObRef<GJxSceneNode>& leaf);

/// A pick of `entity` in the light-weight scene, at the cached body that stands for the last node of `real`, the real
/// path of a body in an assembly. The ray goes through `point`, which is in the space of the part.
KQxCachedPick CachedPickOf(const GJxScenePath& real, const OQxENTITY& entity, const OgmPoint3d& point,
                           const OgmVector3d& direction);
