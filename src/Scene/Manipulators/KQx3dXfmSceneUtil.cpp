#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"

#include <array>
#include <numbers>

#include "host/Graphics/HWxLineStyle.h"
#include "host/Graphics/HWxMaterial.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

namespace KQx3dXfmSceneUtil {
namespace {

constexpr float kSquareSide = 0.5f;

/// The colour of a ball, arrow head or shaft.
HWxColor SegmentColor(const ZPxColorScheme& scheme, uint32_t segment) {
  switch (segment) {
    case kOrigin: return scheme.GetTriadOriginColor();
    case kXArrow:
    case kXAxis: return scheme.GetTriadXColor();
    case kYArrow:
    case kYAxis: return scheme.GetTriadYColor();
    default: return scheme.GetTriadZColor();
  }
}

HWxMaterial Material(const HWxColor& color, std::optional<float> transparency = {}) {
  HWxMaterial material(color);
  if (transparency) material.SetTransparency(*transparency);
  return material;
}

/// The colour attribute of an item, by the colour rule of the ball, the arrow heads and the shafts.
SmartPtr<GJxPrimitiveAttr> SolidAttr(const ZPxColorScheme& scheme, uint32_t segment, bool highlight,
                                     EHotZone hotZone, uint32_t segments, const SmartPtr<GJxPrimitiveAttr>& hot) {
  if (highlight && hotZone == segment) return hot;
  const HWxMaterial chosen = (segments & segment) ? Material(SegmentColor(scheme, segment), highlight ? 0.5f : 1.0f)
                                                  : Material(scheme.GetTriadUnselectableColor());
  return MakeSmart<GJxColorMaterialPrimAttr>(chosen, highlight ? 2 : 3);
}

struct Square {
  int32_t id;
  int32_t outline;
  std::array<OgmPoint3d, 4> corners;
  OgmVector3d normal;
};

const std::array<Square, 3>& Squares() {
  constexpr float s = kSquareSide;
  static const std::array<Square, 3> squares = {{
      {kYZPlane, kYZOutline, {{{0, 0, 0}, {0, s, 0}, {0, s, s}, {0, 0, s}}}, OgmVector3d::kXAxis},
      {kXZPlane, kXZOutline, {{{0, 0, 0}, {0, 0, s}, {s, 0, s}, {s, 0, 0}}}, OgmVector3d::kYAxis},
      {kXYPlane, kXYOutline, {{{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}}}, OgmVector3d::kZAxis},
  }};
  return squares;
}

/// The cone and cylinder facets for a triad size.
int Facets(double sizeScale) {
  if (sizeScale < 0.4) return 8;
  if (sizeScale < 0.8) return 16;
  if (sizeScale > 1.0) return 24 * static_cast<int>(sizeScale + 0.5);
  return 24;
}

/// The single colour attribute of an item, or null for an identifier that the list does not hold.
GJxColorMaterialPrimAttr* ColorAttrOf(const GJxDisplayList& list, int32_t id) {
  const auto item = list.FindItem(id);
  return item ? item->FindAttribute<GJxColorMaterialPrimAttr>() : nullptr;
}

}  // namespace

void BuildDisplayList(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments,
                      double sizeScale) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  list->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(75 * sizeScale, OgmPoint3d(), 1.0, 1));
  list->PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
  const SmartPtr<GJxPrimitiveAttr> hot =
      MakeSmart<GJxColorMaterialPrimAttr>(Material(scheme.GetPrimarySelectColor(), 1.0f), 4);
  const auto add = [&](ZObRef<GJxDisplayListItem> item, uint32_t segment) {
    item->PushAttribute(SolidAttr(scheme, segment, highlight, hotZone, segments, hot));
    list->Add(item, static_cast<int32_t>(segment));
  };

  ZObSegment& segment = list->Segment();
  add(ZObNew<GJxDisplayListSphere>(segment, OgmPoint3d(), 0.15, 4), kOrigin);
  const int facets = Facets(sizeScale);
  const std::array<std::pair<OgmVector3d, uint32_t>, 3> axes = {
      {{OgmVector3d::kXAxis, kXArrow}, {OgmVector3d::kYAxis, kYArrow}, {OgmVector3d::kZAxis, kZArrow}}};
  for (const auto& [axis, arrow] : axes) {
    add(ZObNew<GJxDisplayListCone>(segment, OgmPoint3d(), axis, 1.0, 0.75, 0.1, facets), arrow);
  }
  for (const auto& [axis, arrow] : axes) {
    const uint32_t shaft = arrow << 3;
    const double radius = highlight && hotZone == shaft ? 0.05f : 0.04f;
    add(ZObNew<GJxDisplayListCylinder>(segment, OgmPoint3d(), axis, 0.0, 0.75, radius, facets), shaft);
  }

  const HWxMaterial plane = Material(scheme.GetWorkFeatureColor(), highlight ? 0.2f : 0.3f);
  const HWxMaterial unoffered = Material(scheme.GetTriadUnselectableColor(), 0.3f);
  for (const Square& square : Squares()) {
    const std::vector<OgmVector3d> normals(4, square.normal);
    const auto mesh = GJxDisplayListBuilder::GenItemMesh(*list, {square.corners.begin(), square.corners.end()},
                                                         {0, 3, 1, 1, 3, 2}, normals);
    mesh->SetItemID(square.id);
    const bool offered = segments & static_cast<uint32_t>(square.id);
    if (highlight && hotZone == static_cast<uint32_t>(square.id)) {
      mesh->PushAttribute(hot);
    } else {
      mesh->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(offered ? plane : unoffered, highlight ? 2 : 3));
    }
  }

  list->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, 1.0f)));
  const HWxMaterial outline = Material(scheme.GetWorkFeatureColor(), highlight ? 0.5f : 1.0f);
  const SmartPtr<GJxPrimitiveAttr> unpickable = MakeSmart<GJxSelectablePrimAttr>(false, 1);
  for (const Square& square : Squares()) {
    const auto line = GJxDisplayListBuilder::GenItemPolyLine(
        *list, {square.corners[1], square.corners[2], square.corners[3]});
    line->SetItemID(square.outline);
    const bool offered = segments & static_cast<uint32_t>(square.id);
    line->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(offered ? outline : unoffered, 3));
    line->PushAttribute(unpickable);
  }
}

void UpdateTriadSegments(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  for (const uint32_t segment : {kOrigin, kXArrow, kYArrow, kZArrow, kXAxis, kYAxis, kZAxis}) {
    if (highlight && hotZone == segment) continue;
    auto* const attribute = ColorAttrOf(*list, static_cast<int32_t>(segment));
    if (!attribute) continue;
    attribute->SetMaterial((segments & segment) ? Material(SegmentColor(scheme, segment), highlight ? 0.5f : 1.0f)
                                                : Material(scheme.GetTriadUnselectableColor()));
    attribute->SetPriority(highlight ? 2 : 3);
  }
  for (const Square& square : Squares()) {
    const auto bit = static_cast<uint32_t>(square.id);
    const bool offered = segments & bit;
    if (!(highlight && hotZone == bit)) {
      if (auto* const attribute = ColorAttrOf(*list, square.id)) {
        const HWxColor color = offered ? scheme.GetWorkFeatureColor() : scheme.GetTriadUnselectableColor();
        attribute->SetMaterial(Material(color, highlight && offered ? 0.2f : 0.3f));
      }
    }
    if (auto* const attribute = ColorAttrOf(*list, square.outline)) {
      attribute->SetMaterial(offered ? Material(scheme.GetWorkFeatureColor(), highlight ? 0.5f : 1.0f)
                                     : Material(scheme.GetTriadUnselectableColor(), 0.3f));
    }
  }
}

void AddRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList>& arcList,
                      ZObRef<GJxDisplayList>& arrowList, EHotZone hotZone) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  arcList = ZObNew<GJxDisplayList>(list->Segment());
  arrowList = ZObNew<GJxDisplayList>(list->Segment());
  arcList->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(
      HWxLineStyle(HWxLineStyle::kSolid, static_cast<float>(scheme.GetThickLineWidth()))));
  arrowList->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(Material(scheme.GetPrimarySelectColor(), 1.0f), 3));

  struct Glyph {
    OgmVector3d normal, reference;
    OgmPoint3d arrowPoint;
    OgmVector3d arrowDirection;
  };
  constexpr double kBeside = 0.6f;
  const OgmPoint3d origin;
  std::optional<Glyph> glyph;
  switch (hotZone) {
    case kXAxis:
      glyph = Glyph{-OgmVector3d::kXAxis, OgmVector3d::kYAxis,
                    origin + 1.5 * OgmVector3d::kZAxis + kBeside * OgmVector3d::kYAxis, -OgmVector3d::kYAxis};
      break;
    case kYAxis:
      glyph = Glyph{-OgmVector3d::kYAxis, OgmVector3d::kZAxis,
                    origin + 1.5 * OgmVector3d::kZAxis + kBeside * OgmVector3d::kXAxis, -OgmVector3d::kXAxis};
      break;
    case kZAxis:
      glyph = Glyph{-OgmVector3d::kZAxis, OgmVector3d::kXAxis,
                    origin + 1.5 * OgmVector3d::kXAxis + kBeside * OgmVector3d::kYAxis, -OgmVector3d::kYAxis};
      break;
    default: return;
  }
  arcList->AddNew<GJxDisplayListCircle>(
      OgmCircArc3d(origin, glyph->normal, glyph->reference, 1.5, 0.0, 3 * std::numbers::pi / 2));
  arrowList->AddNew<GJxDisplayListCone>(glyph->arrowPoint, glyph->arrowDirection, 0.0, 0.6, 0.18);
  list->Add(arcList);
  list->Add(arrowList);
}

void RemoveRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList> arcList,
                         ZObRef<GJxDisplayList> arrowList) {
  // The lists of a glyph for no axis were never added: they are deleted all the same, and not left behind.
  for (const auto& glyphList : {arcList, arrowList}) {
    if (glyphList && !list->Remove(glyphList)) ZOb::Delete(glyphList);
  }
}

}  // namespace KQx3dXfmSceneUtil
