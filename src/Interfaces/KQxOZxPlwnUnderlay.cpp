#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/KQxUtil.h"
#include "src/Scene/Underlays/KQxPlwnCropBoundary.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayClipper.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace {

/// Nothing for an underlay that is not cropped, or whose crop has no area.
std::optional<KQxPlwnCropBoundary> BoundaryOf(const ZObRef<WNxPlwnUnderlayGenerator>& generator) {
  const auto crop = generator ? generator->GetCrop() : nullptr;
  if (!crop || !crop->GetTransform()) return std::nullopt;
  const auto [corner, opposite] = crop->GetCorpRegionCorner();
  return KQxPlwnCropBoundary::Build(corner, opposite, crop->GetTransform()->GetTransform());
}

ZObRef<ZPxLinkManager> LinksOf(const ZObRefBase& object) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  return doc ? doc->GetLinkManager() : nullptr;
}

class KQxOZxPlwnUnderlay : public ZObStaticInterface<OZxPlwnUnderlay> {
  void CleanUpBeforeDeleteSourceId(const Source& source) override {
    for (const auto& generator : WNxPlwnUnderlayUtil::GetPlwnUnderlayGenerators(source)) {
      CleanUpBeforeDeleteGenerator(generator);
    }
    // TODO(KQxStyleDeleteReq): the layers, text styles and line types that came with the file go unless they are in
    // use.
  }

  void CleanUpBeforeDeleteGenerator(const Generator& generator) override {
    const auto node = GJxSceneTagMap::Get().GetScene<KQxPlwnEntityNode>(generator);
    if (!node) return;
    node->ClearDisplayList();
    node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }

  EGeomType GetPlwnGeomType(const ZObRef<WNxNode>& node, const WNxPlwnGeomPath& path) const override {
    return KQxPlwnUnderlayUtil::GetPlwnGeomType(Generator::DynamicCast(node), path);
  }

  void GetPlwnGeom(const ZObRef<WNxNode>& node, const WNxPlwnGeomPath& path, WNxPlwnHandleToOgmEntity3dMap& geometries,
                   ESpace space, int32_t index) const override {
    KQxPlwnUnderlayUtil::GetPlwnGeom(Generator::DynamicCast(node), path, geometries, space, index);
  }

  void SuppressLinkManagerMonitor(const Generator& generator, bool suppress) override {
    const auto links = LinksOf(generator);
    const auto item = links ? links->FindItem(generator->GetLinkFileItemID()) : nullptr;
    if (!item) return;
    links->StopMonitor(*item);
    if (!suppress && !generator->IsBreakLink()) links->AddLinkInfoAndMonitor(*item);
  }

  void RemoveRefdFile(const Generator& generator) override {
    if (const auto links = LinksOf(generator)) links->RemoveItem(generator->GetLinkFileItemID());
  }

  std::optional<std::u16string> ResolveCachedPlwnFile(const Source& source,
                                                      std::u16string_view cachedPath) const override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(source);
    if (!doc || doc->GetPathName().empty()) return std::nullopt;
    const std::filesystem::path folder = doc->GetPathName().parent_path(), cached = HBxFile::PathOf(cachedPath);
    for (const auto& candidate : {folder / cached, folder / cached.filename()}) {
      if (std::error_code unreadable; is_regular_file(candidate, unreadable))
        return candidate.lexically_normal().u16string();
    }
    return std::nullopt;
  }

  bool BreaklinkAssociation(const Generator& generator) override {
    return KQxPlwnUnderlayUtil::BreaklinkAssociation(ZPxSceneDoc::Of(generator), generator);
  }

  void RemoveCachedStreamInRefdFile(const Source& source) override {
    const auto links = LinksOf(source);
    if (const auto item = links ? links->FindItem(source->GetNonZObFileID()) : nullptr) item->ClearCacheStream();
  }

  void DirtyDatabase(const ZObRef<WNxNode>& node) override {
    if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node)) KQxUtil::DirtyDatabase(doc);
  }

  void UpdatePlwnUnderlayTransform(const Generator& generator) override {
    // The list is made anew, with the transform that the underlay has now.
    const auto node = GJxSceneTagMap::Get().GetScene<KQxPlwnEntityNode>(generator);
    if (node) node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }

  bool IsSickCausedByMissingRefGeom(const Generator& generator) const override {
    return KQxPlwnUnderlayUtil::IsSickCausedByMissingRefGeom(generator);
  }

  bool ClipPlwnUnderlayDisplayItems(const Generator& generator) override {
    const auto boundary = BoundaryOf(generator);
    const auto list = boundary ? KQxPlwnUnderlayUtil::GetUnderlayDisplayList(generator) : nullptr;
    return list && KQxClipPlwnDisplayList(*list, *boundary);
  }

  bool IsGeometryInCropRegion(const ZObRef<WNxGeometry3>& geometry, const Generator& generator) const override {
    if (!geometry || !generator) return false;
    const auto boundary = BoundaryOf(generator);
    if (!boundary) return true;
    if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) return boundary->Contains(point->GetPoint());
    if (const auto line = ZObRef<WNxLine3>::DynamicCast(geometry)) return !boundary->Clip(line->GetLine3()).cut;
    if (const auto circle = ZObRef<WNxCircle3>::DynamicCast(geometry))
      return !boundary->Clip(circle->GetCircle3()).pieces.empty();
    const auto ellipse = ZObRef<WNxEllipse3>::DynamicCast(geometry);
    return !ellipse || !boundary->Clip(ellipse->GetEllipse3()).pieces.empty();
  }

  bool IsGeometryClipped(const Generator& generator, const WNxPlwnGeomPath& path, int32_t index) const override {
    const auto item = KQxPlwnUnderlayUtil::GetDisplayListItem(generator, path, index).item;
    if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(item))
      return KQxPlwnUnderlayUtil::IsDisplayListClipped(list);
    return !item || (item->GetFlags() & GJxDisplayListItem::kClipped) != 0;
  }
};

const KQxOZxPlwnUnderlay service;

}  // namespace
