#pragma once

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Scene/Cached/GJxCachedRenderItem.h"
#include "host/Scene/GJxScenePath.h"
#include "src/Scene/Selections/VYxCacheSelectionContext.h"

class PJDxRep;
class VYxBodyNode;
class VYxCachedGraphicsBodyNode;
class ZPxSceneDoc;

/// All that a selection keeps of a pick in a light-weight scene.
struct KQxCachedPick {
  GJxCachedRenderItem item;
  VYxCacheSelectionContext context;
  GJxScenePath path;
};

/// The second base of a selection in a light-weight scene. It keeps the pick, and works out the real things behind it
/// anew whenever it is asked; each answer is null or empty when something on the way is not there.
class KQxCachedSelInterface {
 public:
  struct Snap {
    OgmPoint3d point;
    bool atMiddle = false;
  };

  KQxCachedSelInterface(const KQxCachedSelInterface&) = delete;
  virtual ~KQxCachedSelInterface() = default;

  /// What to make another selection of the same pick from.
  const KQxCachedPick& GetCachedPick() const { return m_pick; }
  const GJxScenePath& GetCachedPath() const { return m_pick.path; }
  const VYxCacheSelectionContext& GetCacheSelectionContext() const { return m_pick.context; }
  const GJxCachedRenderItem& GetRenderItem() const { return m_pick.item; }
  void SetRenderItem(GJxCachedRenderItem item) { m_pick.item = std::move(item); }
  const OgmMatrix3d& GetNetXform() const { return m_pick.item.NetXform(); }

  GJxScenePath GetRealPath() const;
  ZObRef<VYxCachedGraphicsBodyNode> GetCachedBodyNode() const;
  /// Where an assembly has cut the body, the node that it shows in its place.
  ZObRef<VYxBodyNode> GetBodyNode() const;

  /// Whether both picks met their items at one point, as far as this one can tell.
  bool IsGeomPointEqual(const KQxCachedSelInterface& other) const;
  /// The end or the middle of an open curve, whichever is nearest to `pick`. A closed curve has none, unless it is a
  /// mere point.
  static std::optional<Snap> ApproxPoint(const GJxCachedRenderItem& item, const OgmPoint3d& pick);

 protected:
  explicit KQxCachedSelInterface(KQxCachedPick pick) : m_pick(std::move(pick)) {}

  /// Inference adds the points where it met the item.
  VYxCacheSelectionContext& CacheSelectionContext() { return m_pick.context; }

  /// The representation that has the body, and its document.
  ZObRef<PJDxRep> GetBodyRep() const;
  ZPxSceneDoc* GetBodyDocument() const;
  /// The representation that the picked occurrence places.
  ZObRef<PJDxRep> GetNonBodyRep() const;

  std::unique_ptr<OgmEntity3d> BuildOgmRep() const { return m_pick.item.BuildOgmRep(); }
  /// A preview is the highlight of what is only under the cursor.
  void Draw(GJxGraphicsContext& context, bool preview) const;
  /// `OnTarget` for a face or an edge. Nothing while such selections are stored as real ones.
  std::optional<NZxPathedObject> GetCachedPathedObject(
      const OQxDualCurrency& entity, OQxNZxObject::EInferredType inferred = OQxNZxObject::EInferredType::kEntity) const;

 private:
  KQxCachedPick m_pick;
};
