/*
 * Builds and recolours the display lists of two triads, a solid one with arrows and a 3-D sketch
 * one, adds a rotation glyph, and works out transforms between parts. The items are stored under
 * their zone identifiers, and for the solid triad the same values serve as bits in the mask of
 * offered segments. The builders must run first, since the update functions find items by
 * identifier and change their attributes in place. Build3dSketchTriad leaves the axis lines to
 * Place3dSketchTriadAxes, which can run again on the finished list.
 */
#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"

#include <array>
#include <numbers>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxLineStyle.h"
#include "host/Graphics/HWxMaterial.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSelection.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace KQx3dXfmSceneUtil {
namespace {

constexpr float kSquareSide = 0.5f;

/// The colour of a ball, arrow head or shaft.
HWxColor SegmentColor(const ZPxColorScheme& scheme, uint32_t segment) {
  switch (segment) {
    case kOrigin:
      return scheme.GetTriadOriginColor();
    case kXArrow:
    case kXAxis:
      return scheme.GetTriadXColor();
    case kYArrow:
    case kYAxis:
      return scheme.GetTriadYColor();
    // Takes the z arrow and z shaft, and any other value passed in.
    default:
      return scheme.GetTriadZColor();
  }
}

HWxMaterial Material(const HWxColor& color, std::optional<float> transparency = {}) {
  HWxMaterial material(color);
  // Without a given value the material keeps the one it was constructed with.
  if (transparency) material.SetTransparency(*transparency);
  return material;
}

/// The colour attribute of an item, by the colour rule of the ball, the arrow heads and the shafts.
SmartPtr<GJxPrimitiveAttr> SolidAttr(const ZPxColorScheme& scheme, uint32_t segment, bool highlight, EHotZone hotZone,
                                     uint32_t segments, const SmartPtr<GJxPrimitiveAttr>& hot) {
  // The hot item shares the caller's attribute instead of getting its own.
  if (highlight && hotZone == segment) return hot;
  const HWxMaterial chosen = (segments & segment) ? Material(SegmentColor(scheme, segment), highlight ? 0.5f : 1.0f)
                                                  : Material(scheme.GetTriadUnselectableColor());
  // UpdateTriadSegments writes the same materials and priorities for these items, so the two have
  // to change together.
  return MakeSmart<GJxColorMaterialPrimAttr>(chosen, highlight ? 2 : 3);
}

// A coordinate-plane square of the solid triad. The identifier of the square is also its bit in
// the segment mask, whereas the outline has only an item identifier and follows the bit of its
// square.
struct Square {
  int32_t id;
  int32_t outline;
  std::array<OgmPoint3d, 4> corners;
  OgmVector3d normal;
};

// The corners run around the normal, starting at the origin: corners 1 and 3 lie on the two axes
// and corner 2 is the far one. BuildDisplayList relies on this order for both the triangles and
// the outline.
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
  // Larger triads get more facets so that their curves stay smooth. A scale of 0.3 gives 8, 0.5
  // gives 16, and 0.8 to 1.0 gives 24. Above 1.0 the scale is rounded to a whole factor: 1.2 still
  // gives 24, 1.5 gives 48 and 2.5 gives 72.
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

/// The model length of one pixel of a 3-D sketch triad of size `style`.
double SketchPixel(double style) { return 1.0 / (75 * style); }

/// The squares of a 3-D sketch triad, by item: their in-plane axes and their normal.
struct SketchSquare {
  // The identifiers follow the same scheme as in Square, but the corners are worked out from the
  // axes, because their distances depend on the triad's style.
  int32_t id;
  int32_t outline;
  OgmVector3d u, v, normal;
};

const std::array<SketchSquare, 3>& SketchSquares() {
  static const std::array<SketchSquare, 3> squares = {{
      {kYZPlane, kYZOutline, OgmVector3d::kZAxis, OgmVector3d::kYAxis, OgmVector3d::kXAxis},
      {kXZPlane, kXZOutline, OgmVector3d::kXAxis, OgmVector3d::kZAxis, OgmVector3d::kYAxis},
      {kXYPlane, kXYOutline, OgmVector3d::kXAxis, OgmVector3d::kYAxis, OgmVector3d::kZAxis},
  }};
  return squares;
}

void SetItemColor(const GJxDisplayList& list, int32_t id, const HWxColor& color) {
  // An identifier without an item, or an item without a colour attribute, is passed over.
  if (auto* const attribute = ColorAttrOf(list, id)) attribute->SetColor(color);
}

/// Shows and lets pick the item, or neither: its own attributes are set, missing ones pushed with priority 1.
void SetShown(GJxDisplayListItem& item, bool shown) {
  if (auto* const visibility = item.FindAttribute<GJxVisibilityPrimAttr>()) {
    visibility->SetVisible(shown);
  } else {
    item.PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(shown, 1));
  }
  if (auto* const selectable = item.FindAttribute<GJxSelectablePrimAttr>()) {
    selectable->SetSelectable(shown);
  } else {
    item.PushAttribute(MakeSmart<GJxSelectablePrimAttr>(shown, 1));
  }
}

}  // namespace

void BuildDisplayList(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments,
                      double sizeScale) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  // The geometry below is laid out with arrow tips at 1.0, and the scale sets how large that unit
  // appears: 75 at scale 1, 150 at scale 2.
  list->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(75 * sizeScale, OgmPoint3d(), 1.0, 1));
  // The front tenth of the depth range keeps the triad ahead of geometry drawn deeper than 0.1.
  list->PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
  const SmartPtr<GJxPrimitiveAttr> hot =
      MakeSmart<GJxColorMaterialPrimAttr>(Material(scheme.GetPrimarySelectColor(), 1.0f), 4);
  // Colours the item and files it under its segment value, which is how UpdateTriadSegments finds
  // it later.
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
    // This relies on the shaft bits lying three places above the arrow bits, in the same axis
    // order; an arrow bit of 2, say, would give 16. Reordering the zones breaks the shafts'
    // identifiers.
    const uint32_t shaft = arrow << 3;
    // A hot shaft is also thicker. UpdateTriadSegments changes only colours and priorities, so
    // this width needs a rebuild of the list.
    const double radius = highlight && hotZone == shaft ? 0.05f : 0.04f;
    // The shaft ends at 0.75, where the arrow head begins.
    add(ZObNew<GJxDisplayListCylinder>(segment, OgmPoint3d(), axis, 0.0, 0.75, radius, facets), shaft);
  }

  const HWxMaterial plane = Material(scheme.GetWorkFeatureColor(), highlight ? 0.2f : 0.3f);
  const HWxMaterial unoffered = Material(scheme.GetTriadUnselectableColor(), 0.3f);
  for (const Square& square : Squares()) {
    const std::vector<OgmVector3d> normals(4, square.normal);
    // Two triangles, 0-3-1 and 1-3-2, share the diagonal between the corners on the axes and cover
    // the square.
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

  // Set on the whole list, so the outlines need no line style of their own.
  list->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, 1.0f)));
  const HWxMaterial outline = Material(scheme.GetWorkFeatureColor(), highlight ? 0.5f : 1.0f);
  // The outlines take no picks, which leaves the zone of a square to its mesh alone.
  const SmartPtr<GJxPrimitiveAttr> unpickable = MakeSmart<GJxSelectablePrimAttr>(false, 1);
  for (const Square& square : Squares()) {
    const auto line =
        GJxDisplayListBuilder::GenItemPolyLine(*list, {square.corners[1], square.corners[2], square.corners[3]});
    line->SetItemID(square.outline);
    const bool offered = segments & static_cast<uint32_t>(square.id);
    line->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(offered ? outline : unoffered, 3));
    line->PushAttribute(unpickable);
  }
}

void UpdateTriadSegments(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  for (const uint32_t segment : {kOrigin, kXArrow, kYArrow, kZArrow, kXAxis, kYAxis, kZAxis}) {
    // The hot item is passed over, so it keeps the colour that the list already gives it.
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
        // An offered square gets 0.2 while highlighting and 0.3 otherwise; one that is not offered
        // stays at 0.3, as in BuildDisplayList.
        attribute->SetMaterial(Material(color, highlight && offered ? 0.2f : 0.3f));
      }
    }
    // Outside the hot test above, so the outline is recoloured even when its square is the hot
    // zone.
    if (auto* const attribute = ColorAttrOf(*list, square.outline)) {
      attribute->SetMaterial(offered ? Material(scheme.GetWorkFeatureColor(), highlight ? 0.5f : 1.0f)
                                     : Material(scheme.GetTriadUnselectableColor(), 0.3f));
    }
  }
}

void Build3dSketchTriad(const ZObRef<GJxDisplayList>& list, EHotZone hotZone, double style) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  // The sizes below are given in pixels and multiplied by this length; at style 1 it is 1/75, or
  // about 0.0133. The style must not be zero, as it is a divisor.
  const double p = SketchPixel(style);
  const bool squareHot = hotZone == kYZPlane || hotZone == kXZPlane || hotZone == kXYPlane;
  const HWxColor ballColor =
      hotZone == kOrigin ? scheme.Get3DSketchTriadHighlightColor() : scheme.Get3DSketchTriadOriginColor();
  const HWxColor squareColor =
      squareHot ? scheme.Get3DSketchTriadHighlightColor() : scheme.Get3DSketchTriadPlaneColor();

  list->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(75 * style, OgmPoint3d(), 1.0, 1));
  // Two passes draw the same items with different settings, so nothing has to be in the list
  // twice. The first pass uses the front tenth of the depth range and an override of 0.625, the
  // second has no depth range of its own and an override of 0.99.
  const auto passes = MakeSmart<GJxMultiPassPrimAttr>(1);
  GJxPrimAttrStack& front = passes->AddPass();
  front.Push(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 20));
  front.Push(MakeSmart<GJxTransparencyOverridePrimAttr>(0.625f, 20));
  GJxPrimAttrStack& behind = passes->AddPass();
  behind.Push(MakeSmart<GJxTransparencyOverridePrimAttr>(0.99f, 20));
  behind.Push(MakeSmart<GJxEnableDepthModifyPrimAttr>(20));
  list->PushAttribute(passes);

  // Rounded to float as in Place3dSketchTriadAxes, so that the gap between ball and axis is
  // measured from the same radius.
  const double ballRadius = static_cast<float>(4 * p);
  const auto ball = list->AddNew<GJxDisplayListSphere>(OgmPoint3d(), ballRadius, 4);
  ball->SetItemID(kOrigin);
  ball->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(ballColor), 3));

  const std::array<std::pair<uint32_t, HWxColor>, 3> axes = {{{kXAxis, scheme.Get3DSketchTriadXColor()},
                                                              {kYAxis, scheme.Get3DSketchTriadYColor()},
                                                              {kZAxis, scheme.Get3DSketchTriadZColor()}}};
  for (const auto& [id, color] : axes) {
    // A placeholder along x for all three axes; the real end points are set by
    // Place3dSketchTriadAxes below.
    const auto line = list->AddNew<GJxDisplayListLine>(OgmPoint3d(), OgmPoint3d() + OgmVector3d::kXAxis);
    line->SetItemID(static_cast<int32_t>(id));
    line->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(color), 3));
    // Pushed empty on purpose of the later call: Place3dSketchTriadAxes changes a line style that
    // it finds and does not add a missing one.
    line->PushAttribute(MakeSmart<GJxLineStylePrimAttr>());
  }
  // Has to follow the loop, because it looks the lines up by identifier.
  Place3dSketchTriadAxes(style, list);

  // The near corner lies 2 + 16 = 18 pixels out along both axes and the side is 36 pixels, so a
  // square reaches from 18 to 54. At style 1 that is 0.24 to 0.72 in model length.
  const double a = 0.5 * 4 * p + 16 * p;
  const double b = 36 * p;
  for (const SketchSquare& square : SketchSquares()) {
    const OgmPoint3d c0 = OgmPoint3d() + a * square.u + a * square.v;
    const OgmPoint3d c1 = c0 + b * square.u;
    const OgmPoint3d c2 = c1 + b * square.v;
    const OgmPoint3d c3 = c0 + b * square.v;
    const auto mesh = GJxDisplayListBuilder::GenItemMesh(*list, {c0, c1, c2, c3}, {0, 3, 1, 1, 3, 2},
                                                         std::vector<OgmVector3d>(4, square.normal));
    mesh->SetItemID(square.id);
    mesh->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(squareColor), 3));
  }
  for (const SketchSquare& square : SketchSquares()) {
    // The corners are read back from the meshes added above, so those must be in the list by now,
    // each as a mesh under its square's identifier.
    const auto corners = ZObRef<GJxDisplayListMesh>::DynamicCast(list->FindItem(square.id))->GetPoints();
    // The first corner is repeated to close the line, so all four edges are drawn, unlike in the
    // solid triad.
    const auto outline =
        GJxDisplayListBuilder::GenItemPolyLine(*list, {corners[0], corners[1], corners[2], corners[3], corners[0]});
    outline->SetItemID(square.outline);
    outline->PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, 1.0f)));
    outline->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(squareColor), 3));
  }
}

void Update3dSketchTriadHotZone(const ZObRef<GJxDisplayList>& list, EHotZone hotZone) {
  if (!list) return;
  const ZPxColorScheme& scheme = CurrentColorScheme();
  const HWxColor hot = scheme.Get3DSketchTriadHighlightColor();
  // Every square is written on each call, so the one that was hot before gets its normal colours
  // back. A zone that is no square clears the highlight from all three. The ball and the axes are
  // not touched.
  for (const SketchSquare& square : SketchSquares()) {
    const bool isHot = hotZone == static_cast<uint32_t>(square.id);
    SetItemColor(*list, square.id, isHot ? hot : scheme.Get3DSketchTriadPlaneColor());
    SetItemColor(*list, square.outline, isHot ? hot : scheme.Get3DSketchTriadPlaneBorderColor());
  }
}

void Place3dSketchTriadAxes(double style, const ZObRef<GJxDisplayList>& list) {
  if (!list) return;
  const double p = SketchPixel(style);
  const bool ortho = ZPxSketchPreferences::Get().GetOrthoMode();
  // The line begins 10 pixels beyond the ball of radius 4, so 14 pixels from the centre. With the
  // length below it ends at 14 + 45 = 59 pixels, or at 14 + 79 = 93 in ortho mode.
  const double start = 10 * p + static_cast<float>(4 * p);
  const double length = (ortho ? 79 : 45) * p;
  for (const auto& [id, axis] : {std::pair{kXAxis, OgmVector3d::kXAxis}, std::pair{kYAxis, OgmVector3d::kYAxis},
                                 std::pair{kZAxis, OgmVector3d::kZAxis}}) {
    const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(list->FindItem(static_cast<int32_t>(id)));
    if (!line) continue;
    line->SetLine({OgmPoint3d() + start * axis, OgmPoint3d() + (start + length) * axis});
    auto* const lineStyle = line->FindAttribute<GJxLineStylePrimAttr>();
    // The line has been moved already; without a style attribute it merely keeps its look.
    if (!lineStyle) continue;
    HWxLineStyle thick(HWxLineStyle::kSolid, 4.0f);
    if (ortho) {
      // The dashes take effect only in a custom pattern.
      thick.SetStdPattern(HWxLineStyle::kCustom);
      thick.SetCustomPattern(3, 0x27FF);
      thick.SetLineSmoothing(true);
      lineStyle->SetAspects(3);
    }
    lineStyle->SetLineStyle(thick);
  }
}

void Update3dSketchTriadPlaneVisibility(const ZObRef<GJxDisplayList>& list, const OgmMatrix3d& node,
                                        const OgmMatrix3d& context) {
  if (!list) return;
  OgmPoint3d origin;
  OgmVector3d xAxis, yAxis, zAxis;
  (context * node).getCoordSystem(origin, xAxis, yAxis, zAxis);
  const auto* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const graphics = client ? client->GetActiveGraphicsContext() : nullptr;
  // Without a view nothing looks along an axis, and the handles stay as they are.
  if (!graphics) return;
  const OgmVector3d view = graphics->GetCamera().GetViewDirection();
  // The x axis alone decides. A view along x is parallel to it and a view along y or z is
  // perpendicular to it, so in each of these the squares are hidden.
  const bool show = !xAxis.isParallelTo(view) && !xAxis.isPerpendicularTo(view);
  // The outlines are items of their own and have to be switched together with the squares.
  for (const int32_t id :
       {int32_t{kXYPlane}, int32_t{kXZPlane}, int32_t{kYZPlane}, kYZOutline, kXYOutline, kXZOutline}) {
    const auto item = list->FindItem(id);
    if (!item) continue;
    SetShown(*item, show);
  }
}

void AddRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList>& arcList,
                      ZObRef<GJxDisplayList>& arrowList, EHotZone hotZone) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  // Both lists are made before the zone is looked at, so the caller receives two lists even for a
  // zone that is no axis. Those are never added to the parent, and the caller still has to hand
  // them to RemoveRotationGlyph.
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
    default:
      return;
  }
  // Three quarters of a circle of radius 1.5 around the chosen axis, which leaves a quarter open
  // for the arrow.
  arcList->AddNew<GJxDisplayListCircle>(
      OgmCircArc3d(origin, glyph->normal, glyph->reference, 1.5, 0.0, 3 * std::numbers::pi / 2));
  // The cone runs 0.6 from the arrow point back to the circle. For the x axis it goes from (0,
  // 0.6, 1.5) to (0, 0, 1.5), so kBeside and this length have to stay equal.
  arrowList->AddNew<GJxDisplayListCone>(glyph->arrowPoint, glyph->arrowDirection, 0.0, 0.6, 0.18);
  list->Add(arcList);
  list->Add(arrowList);
}

// The references are taken by value, so the caller's own ones are not cleared and must not be used
// for the glyph afterwards.
void RemoveRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList> arcList,
                         ZObRef<GJxDisplayList> arrowList) {
  // The lists of a glyph for no axis were never added: they are deleted all the same, and not left behind.
  for (const auto& glyphList : {arcList, arrowList}) {
    // A null reference is skipped, and a list is deleted here only when the parent did not hold
    // it.
    if (glyphList && !list->Remove(glyphList)) ZOb::Delete(glyphList);
  }
}

OgmMatrix3d GetXformFromSelectedPartToRoot(const GJxSelection* selection) {
  if (!selection) return {};
  // Works on a copy, so the selection keeps its path. Nodes are dropped from the end until a part
  // or an assembly is on top, which leaves out the transforms of anything picked below it. If
  // there is neither, the path runs empty.
  GJxScenePath path = selection->GetPath();
  while (!path.IsEmpty() && !path.Top().IsKindOf<VYxPartNode>() && !path.Top().IsKindOf<ZJxAssmNode>()) path.Pop();
  return path.NetXform();
}

OgmMatrix3d GetXformFromEditedPartToRoot() {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveDocument();
  const ZPxEditContext* const edit = doc ? doc->GetEditContext() : nullptr;
  // Without a document, an edit or a target, the result is a default matrix, and
  // GetXformFromSelectedPartToEditedPart goes on with that.
  if (!edit || !edit->GetEditTarget()) return {};
  return edit->GetEditTransform();
}

OgmMatrix3d GetXformFromSelectedPartToEditedPart(const GJxSelection* selection) {
  if (!selection) return {};
  // The right factor applies first: from the selected part up to the root, then down into the
  // edited part. With the edited part shifted by 10 along x and the selected one by 15, the result
  // is a shift of 5.
  return GetXformFromEditedPartToRoot().inverse() * GetXformFromSelectedPartToRoot(selection);
}

}  // namespace KQx3dXfmSceneUtil
