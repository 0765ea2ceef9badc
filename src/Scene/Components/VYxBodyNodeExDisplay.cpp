/*
 * Fills the display list of a body node from its modeler shapes, all faces first and then the
 * edges. PopulateBodyDL clears the list and walks the shapes. A face gets an item whose proxy
 * carries the ids of the features behind it, then its colour, its decals and a record of its
 * edges; an edge gets an item and its line style. The colour and decal steps look the face's item
 * up in the list, so it has to be added before they run. Styles found by name are kept for one run
 * and shared by its faces.
 */
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Parts/WNxDecalFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxFaceProxy.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxDecalTexturePrimAttr.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Utility/HBxScope.h"
#include "src/Main/Scenes/KQxDecalPass.h"
#include "src/Scene/Components/VYxBodyNodeEx.h"
#include "src/Scene/Components/VYxBodyNodeUtil.h"

namespace {

constexpr std::u16string_view kAsPart = u"As Part";
constexpr std::u16string_view kAsApplicationSurface = u"As Application Surface Color";
constexpr HWxColor kTaggedFaceColor{0, 0.6f, 0};
constexpr HWxColor kTaggedEdgeColor{0, 0, 0.6f};
constexpr int32_t kMarkedEdgeDepthPriority = 3;
/// A bend centreline of this kind keeps the colour of the other edges.
constexpr int32_t kUncoloredBendKind = 4;

// Keeps the order in which features are first met and drops repeats and origins without a node id:
// origins with the ids 7, none, 7 and 9 give 7 and 9.
std::vector<QFxFeatureId> FeatureIdsOf(const OQxENTITY& entity) {
  HBxSequentialSet<uint32_t> met;
  std::vector<QFxFeatureId> ids;
  for (const QFxOrigin& origin : QFxNameUtil::GetOrigins(entity)) {
    const uint32_t id = origin.feature.NodeId();
    if (id != WNxNode::kNoNodeId && met.Insert(id).second) ids.push_back(origin.feature);
  }
  return ids;
}

void MarkAsTagged(GJxPrimAttrStack& attributes, const HWxColor& color) {
  attributes.Mark();
  attributes.PushNew<GJxColorMaterialPrimAttr>(color);
}

// An edge is hidden only if it carries the attribute, its body kind is 1 or 2 and it is marked as
// not visible. An edge without the attribute, or with a body kind of 3, is shown.
bool IsEdgeShownInFlatPattern(const OQxEDGE& edge) {
  const auto state = OQxAttributes::kFlatPatternVisibility.Get(edge);
  const bool isOfFlatPattern = state && (state->bodyKind == 1 || state->bodyKind == 2);
  return !isOfFlatPattern || state->visible;
}

HWxLineStyle LineStyleOf(const OQxGraphicsInfo& info) {
  HWxLineStyle style;
  if (info.pattern) {
    style.SetStdPattern(static_cast<HWxLineStyle::EPattern>(info.pattern->standardPattern));
    style.SetCustomPattern(1, info.pattern->customPattern);
    style.SetDashOffset(info.pattern->dashOffset);
  }
  if (info.width) style.SetWidth(*info.width);
  if (info.scale) style.SetScale(*info.scale);
  style.SetLineSmoothing(info.smooth);
  return style;
}

// The first match wins: a bend centreline, then a bend extent, then general graphics data. Both
// bend cases return, so graphics data on a bend edge has no effect.
void ApplyEdgeGraphicsAttributes(const OQxEDGE& edge, GJxBodyDLEntity& item) {
  const auto markAsBend = [&](HWxLineStyle::EPattern pattern, ZPxColorScheme::ELineItem width, bool colored) {
    item.Attributes().PushNew<GJxColorSchemeLineStylePrimAttr>(HWxLineStyle(pattern, 1), width);
    item.Attributes().PushNew<GJxDepthPriorityPrimAttr>(kMarkedEdgeDepthPriority);
    if (colored) item.Attributes().PushNew<GJxColorSchemeColorMaterialPrimAttr>(ZPxColorScheme::kBendLine);
  };
  if (const auto bend = OQxAttributes::kBendCenterline.Get(edge)) {
    return markAsBend(HWxLineStyle::kCenterLine, ZPxColorScheme::kThickLine, bend->kind != kUncoloredBendKind);
  }
  if (OQxAttributes::kBendExtent.IsOn(edge)) return markAsBend(HWxLineStyle::kDashed, ZPxColorScheme::kThinLine, true);

  const auto info = OQxAttributes::kGraphicsInfo.Get(edge);
  if (!info) return;
  item.Attributes().PushNew<GJxDepthPriorityPrimAttr>(kMarkedEdgeDepthPriority);
  // Smoothing alone does not bring a line style of its own; it is applied together with a pattern,
  // a width or a scale.
  if (info->pattern || info->width || info->scale) {
    item.Attributes().PushNew<GJxColorSchemeLineStylePrimAttr>(LineStyleOf(*info), ZPxColorScheme::kThinLine);
  }
  if (!info->color) return;
  const auto part = [&](size_t index) { return static_cast<float>((*info->color)[index]); };
  const HWxColor color{part(0), part(1), part(2), part(3)};
  // An edge that PopulateBodyDLEdge has tagged already has a colour attribute. That one is
  // recoloured instead of a second being pushed, so the edge's own colour replaces the tag.
  if (auto* const existing = item.FindAttribute<GJxColorMaterialPrimAttr>()) return existing->SetColor(color);
  item.Attributes().PushNew<GJxColorMaterialPrimAttr>(color);
}

/// A body with a render attribute is a preview of a change: it is drawn over the model, less what has not changed.
void ShowAsPreview(GJxBodyDisplayList& list, bool lacksFaces) {
  const HWxColor color = CurrentColorScheme().GetSecondarySelectColor();
  list.SetFaceMaterial(HWxMaterial(color), GJxPrimitiveAttr::kHighlightPriority);
  list.SetEdgeColor(color, GJxPrimitiveAttr::kHighlightPriority);
  // With faces left out the shell is open and the back of the others can be seen, so the culling
  // that PopulateBodyDL chose is overridden.
  if (lacksFaces) list.Faces().Attributes().PushNew<GJxFaceCullingPrimAttr>(HWxDrawTarget::kCullNone);
  list.Faces().Attributes().PushNew<GJxDepthRangePrimAttr>(kOverlayDepthRange);
  list.Edges().Attributes().PushNew<GJxDepthRangePrimAttr>(kOverlayDepthRange);
}

/// The colour of the whole part, which its design view may have set, else the document's default.
ZObRef<ZPxRenderingStyle> PartStyleOf(const ZObRef<WNxPart>& part, ZPxStylesCollection& styles) {
  const auto* const own = GJxResolve<VYxPartDrawAttr>({SceneOf<VYxPartNode>(part)});
  return own ? own->GetRenderingStyle() : ZObRef<ZPxRenderingStyle>::DynamicCast(styles.GetDefaultStyle());
}

/// Gives the face a pass for each of its decals, from the last to the first. The count stops at the first decal that
/// the part does not have.
void PopulateFaceDecals(VYxBodyNode& node, const OQxFACE& face, GJxBodyDisplayList& list) {
  uint32_t firstId = WNxNode::kNoNodeId;
  // Decal 0 is asked for its id alone. If that id belongs to no decal feature of the body, or the
  // face has no item, no pass is made.
  VYxBodyNodeUtil::GetDecalData(&node, 0, face, nullptr, nullptr, nullptr, &firstId);
  const auto item = list.GetEntityItem(face);
  if (!item || !WNxDecalUtil::GetDecalFeatureFromId(firstId, node.GetBody())) return;
  auto* passes = item->Attributes().Find<GJxMultiPassPrimAttr>();
  if (!passes) {
    passes = &item->Attributes().PushNew<GJxMultiPassPrimAttr>();
    passes->AddPass();
    passes->SetSuppressMasking(true);
  }
  // If decals 0, 1 and 2 are found and 3 is not, the count is 3 and the loop below runs over 2, 1
  // and 0.
  int32_t decals = 0;
  while (VYxBodyNodeUtil::GetDecalData(&node, decals, face)) ++decals;
  int32_t texture = 0;
  for (int32_t index = decals - 1; index >= 0; --index) {
    GJxDecalMappingData mapping;
    ZObRef<GJxSceneNode> image;
    bool applyMask = false;
    uint32_t id = WNxNode::kNoNodeId;
    if (VYxBodyNodeUtil::GetDecalData(&node, index, face, &mapping, &image, &applyMask, &id)) {
      AddFaceDecalPass(texture, node, list, face, mapping, image, applyMask, *passes, id);
    }
  }
}

}  // namespace

void VYxBodyNodeEx::ClearDecalCache(VYxBodyNode& node) { node.DecalTextures().clear(); }

void VYxBodyNodeEx::PopulateBodyDL(VYxBodyNode& node, GJxBodyDisplayList& list) {
  ClearDecalCache(node);
  const std::vector<OQxBODY> shapes = node.GetModelerBodies();
  list.ClearAll();
  node.SetDrawBodyOutline(IsOutlineOnly(node));
  const bool isSurface = node.GetType() == WNxBody::Type::kSurface;
  list.Faces().Attributes().PushNew<GJxFaceCullingPrimAttr>(isSurface ? HWxDrawTarget::kCullNone
                                                                      : HWxDrawTarget::kCullBack);

  const bool isPreview = oqx::has_render_attrib(node.GetModelerBody());
  // In a preview, the faces and edges that carry a render attribute themselves are the unchanged
  // ones. In an ordinary body nothing is left out, whatever the entities carry.
  const auto isLeftOut = [&](const OQxENTITY& entity) { return isPreview && oqx::has_render_attrib(entity); };
  std::map<std::u16string, ZObRef<ZPxRenderingStyle>> faceStyles;
  // The member points to a local map, so it must be put back before this method returns; the scope
  // does that on each way out. FindFaceStyle works without the map too, just without remembering.
  const HBxScopedValue populating(m_faceStyles, &faceStyles);
  bool lacksFaces = false;
  for (const OQxBODY& shape : shapes) {
    for (const OQxFACE& face : oqx::get_all_faces(shape)) {
      lacksFaces |= isLeftOut(face);
      if (!isLeftOut(face)) PopulateBodyDLFace(node, face, list);
    }
  }
  // Has to wait for the loop over all shapes, since one left-out face in the last of them is
  // enough to turn culling off.
  if (isPreview) ShowAsPreview(list, lacksFaces);

  for (const OQxBODY& shape : shapes) {
    const bool wireOrMixed = oqx::is_WireBody(shape) || oqx::is_MixedBody(shape);
    for (const OQxEDGE& edge : oqx::get_all_edges(shape)) {
      if (!isLeftOut(edge)) PopulateBodyDLEdge(node, edge, wireOrMixed, list);
    }
  }
}

void VYxBodyNodeEx::PopulateBodyDLFace(VYxBodyNode& node, const OQxFACE& face, GJxBodyDisplayList& list) {
  GJxBodyDLEntity& item = list.AddFace(face, MakeFaceProxy(node, face));
  if (node.GetSubType() == VYxBodyNode::SubType::kWeld && node.GetType() == WNxBody::Type::kSolid) {
    item.SetSpecialHandlers(item.GetSpecialHandlers() | GJxBodyDLEntity::kWeldFace);
  }
  ProcessFaceColorData(node, face, list);
  PopulateFaceDecals(node, face, list);
  if (VYxBodyNode::c_bColorTagChanges) MarkAsTagged(item.Attributes(), kTaggedFaceColor);
  // A face that cannot be named gets no edge records and cannot be selected, though it is still
  // drawn.
  if (QFxNameUtil::IsNamable(face)) {
    PopulateFaceEdgeMap(node, face);
  } else {
    item.Attributes().PushNew<GJxSelectablePrimAttr>(false);
  }
}

void VYxBodyNodeEx::PopulateFaceEdgeMap(VYxBodyNode& node, const OQxFACE& face) {
  // Tested here as well as in PopulateBodyDLFace, so that a call from elsewhere records nothing
  // for such a face either.
  if (!QFxNameUtil::IsNamable(face)) return;
  for (const OQxEDGE& edge : oqx::get_all_edges(face)) node.RecordFaceEdge(face, edge);
}

// Looks in the map of this run, then among the document's styles, then in the global library. The
// name "As Part" falls back to the style of the part only when neither has a style of that name
// and the document has a styles manager. May return null.
ZObRef<ZPxRenderingStyle> VYxBodyNodeEx::FindFaceStyle(const VYxBodyNode& node, const std::u16string& name) {
  if (m_faceStyles && m_faceStyles->contains(name)) return m_faceStyles->at(name);
  const ZObDatabase* const database = ZOb::DatabaseOf(node.GetBody());
  ZObRef<ZPxRenderingStyle> style;
  // Drawing must not change the document, so a style that only the library has is used where it is.
  const ZObRef<NZxStylesManager> local = NZxLocalStylesManager::Of(database);
  for (const ZObRef<NZxStylesManager>& manager :
       {local, ZObRef<NZxStylesManager>(&NZxGlobalStylesManager::GetInstance())}) {
    // Once the document has given a style, the library is not asked, so the document's style wins
    // over one of the same name there.
    const auto styles = manager && !style ? manager->FindCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
    if (styles) style = ZObRef<ZPxRenderingStyle>::DynamicCast(styles->GetStyleByName(name));
  }
  if (const auto part = WNxPart::Of(database); !style && name == kAsPart && part && local) {
    style = PartStyleOf(part, *local->GetCollection(NZxStylesManager::c_RenderingCollection));
  }
  // A failed search is stored as null too, so that other faces with the same name do not repeat
  // it.
  if (m_faceStyles) m_faceStyles->emplace(name, style);
  return style;
}

void VYxBodyNodeEx::ProcessFaceColorData(VYxBodyNode& node, const OQxFACE& face, GJxBodyDisplayList& list) {
  const auto item = list.GetEntityItem(face);
  if (!item) return;
  if (const auto data = QFxFFColorUtil::GetFFColorData(QFxFFColorUtil::ColorType::kEffective, face);
      data && !data->name.empty()) {
    // A style of that name comes first, even for the application surface name. A name that is
    // neither found nor that one leaves the face without a colour of its own.
    if (const auto style = FindFaceStyle(node, data->name)) {
      item->Attributes().PushNew<VYxColorStylePrimAttr>(style, GJxPrimitiveAttr::kOverridePriority);
    } else if (data->name == kAsApplicationSurface) {
      item->Attributes().PushNew<GJxColorMaterialPrimAttr>(CurrentColorScheme().GetWorkPlaneColor());
      item->Attributes().PushNew<GJxTexturePrimAttr>(0, 0);
    }
  }
  if (node.GetSubType() == VYxBodyNode::SubType::kWeld && OQxAttributes::kPaintedWeldEndCap.IsOn(face)) {
    // TODO(OZxWeldment): where the weldment names an appearance for end caps, that takes the place of this.
    item->Attributes().PushNew<GJxTexturePrimAttr>(-1, -1, std::nullopt, GJxPrimitiveAttr::kHighlightPriority);
  }
}

// In a multi-body, a face without feature ids still gets a proxy, since the body id set below
// tells what it belongs to. A face with an axis gets the kind of proxy that carries the axis.
SmartPtr<VYxFaceProxy> VYxBodyNodeEx::MakeFaceProxy(VYxBodyNode& node, const OQxFACE& face) {
  std::vector<QFxFeatureId> ids = FeatureIdsOf(face);
  if (!node.GetBody() || (ids.empty() && !node.IsMultiBody())) return nullptr;
  const auto axis = oqx::get_face_axis(face);
  const SmartPtr<VYxFaceProxy> proxy =
      axis ? new VYxSimpleFaceProxy(std::move(ids), *axis) : new VYxFaceProxy(std::move(ids));
  // The result body of an assembly feature stands in for a participant, so the proxy takes the
  // participant's path.
  if (const auto overrider = AssemblyFeatureUtils::GetParticipantForResultBody(node.GetBody())) {
    proxy->SetRelativePath(overrider->GetPassivePath());
  }
  if (node.IsMultiBody()) proxy->SetBodyId(node.GetNodeId(oqx::get_owner_entity(face)));
  return proxy;
}

void VYxBodyNodeEx::PopulateBodyDLEdge(VYxBodyNode& node, const OQxEDGE& edge, bool wireOrMixed,
                                       GJxBodyDisplayList& list) {
  // Applies to wire and mixed bodies alone; the flat-pattern state of an edge in any other body is
  // not looked at. Returning here leaves the edge without an item.
  if (wireOrMixed && !IsEdgeShownInFlatPattern(edge)) return;
  std::vector<QFxFeatureId> ids = FeatureIdsOf(edge);
  // Null only for an edge without feature ids outside a multi-body. The next line relies on this,
  // as it uses the proxy of a multi-body edge without a test.
  const auto proxy = ids.empty() && !node.IsMultiBody() ? nullptr : MakeSmart<VYxFaceProxy>(std::move(ids));
  if (node.IsMultiBody()) proxy->SetBodyId(node.GetNodeId(oqx::get_owner_entity(edge)));
  GJxBodyDLEntity& item = list.AddEdge(edge, proxy);
  if (VYxBodyNode::c_bColorTagChanges) MarkAsTagged(item.Attributes(), kTaggedEdgeColor);
  ApplyEdgeGraphicsAttributes(edge, item);
}
