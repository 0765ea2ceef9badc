#pragma once

#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"
#include "tests/Support/TestPart.h"

/// A drawing laid as an underlay on the plane z = 0 of a part, and the node that shows it.
struct TestUnderlay {
  TestUnderlay(const TestPart& part, WNxPlwnDrawing drawing) {
    part.Edit([&] {
      WNxFragment& fragment = *part.Fragment();
      const auto transform = fragment.New<WNxTransform>();
      fragment.New<WNxPlwnUnderlayPlacement>(fragment.New<WNxPlane>(OgmPlane::kXYPlane), transform);
      generator = fragment.New<WNxPlwnUnderlayGenerator>(
          fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing)), transform);
    });
    part.Update();
    node = SceneOf<KQxPlwnEntityNode>(generator);
  }

  /// An entity of the drawing with one piece of geometry.
  static WNxPlwnEntity Entity(std::u16string handle, WNxPlwnKind kind, const OgmEntity3d& geometry) {
    return {std::move(handle), kind, {OgmShared<OgmEntity3d>(geometry.copy())}};
  }
  /// The item that shows the entity at `path`, as a pick on it holds it.
  KQxPlwnUnderlayUtil::Item Leaf(const WNxPlwnGeomPath& path) const {
    return KQxPlwnUnderlayUtil::GetSingleDisplayListLeaf(KQxPlwnUnderlayUtil::GetDisplayListItem(generator, path).item);
  }

  ZObRef<WNxPlwnUnderlayGenerator> generator;
  ZObRef<KQxPlwnEntityNode> node;
};
