/*
 * Finds modifiers in design views, reads cameras and sections from them, and builds system views
 * that hide parts of a document. The lookups share FindOfType, which sends a visitor through the
 * view and casts what it finds. The builders take their view from GetOrCreateSystemDesignView and
 * add one hiding modifier for each occurrence or node; they return the view without activating it.
 * A reused view is not emptied first, and no state is kept between calls.
 */
#include "src/DesignViews/KQxDesignViewUtil.h"

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/OZxPropertyUtil.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"
#include "src/DesignViews/KQxDVViewSectionModifier.h"
#include "src/DesignViews/KQxDesignViewMessages.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace {

/// The first modifier of the type that the view holds, when it is of this class.
template <class Modifier>
ZObRef<Modifier> FindOfType(const ZObRef<ZPxDesignView>& view, uint32_t type) {
  if (!view) return {};
  const KQxDVTypeFilter filter(type);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  return ZObRef<Modifier>::DynamicCast(visitor.GetAttrib());
}

/// Each occurrence below the assembly whose component is a member of the library of standard parts, depth first. The
/// occurrences inside a member are its own, and are not listed.
void CollectLibraryMembers(OZxPropertyUtil& properties, const WNxAssembly& assembly, WNxOccurrencePath& path,
                           std::vector<WNxOccurrencePath>& members) {
  for (const auto& instance : assembly.GetInstances()) {
    // Unresolved instances are left out before their representation is asked for.
    if (instance->IsComponentDefUnresolved()) continue;
    // The instance joins the path before the test, so that a member is recorded with its full
    // path. With a bolt at the top and a nut inside a subassembly, the result is bolt and
    // subassembly/nut.
    path.push_back(instance);
    if (properties.IsLibraryMember(instance->RefdRep().Get(), nullptr)) {
      members.push_back(path);
    } else if (const auto inner = ZObRef<WNxAssembly>::DynamicCast(instance->GetComponent())) {
      CollectLibraryMembers(properties, *inner, path, members);
    }
    // Undoes the push on both branches, so that the next sibling starts from the path of this
    // assembly.
    path.pop_back();
  }
}

ZObRef<KQxDesignViewDisplayCfgModifier> FindCamera(const ZObRef<ZPxDesignView>& view) {
  return FindOfType<KQxDesignViewDisplayCfgModifier>(view, ZPxDesignViewModifier::kDisplayConfigurationType);
}

/// Adds to the view the hiding of one occurrence.
void Hide(const ZObRef<ZPxDesignView>& view, const PJDxPassiveOccPath& path) {
  // The modifier is made in the segment of its view, so it is transient when the view is.
  const auto hide = ZObNew<KQxDVOccVisibilityModifier>(view->Segment(), path);
  hide->SetVisible(view, false);
  view->AddModifier(hide).Ignore();
}

/// Adds to the view the hiding of one node of the document itself.
void Hide(const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node) {
  const auto hide = ZObNew<KQxDVNodeVisibilityModifier>(view->Segment(), node);
  hide->SetVisible(view, false);
  view->AddModifier(hide).Ignore();
}

}  // namespace

ZObDatabase* KQxDesignViewUtil::GetOwnerDatabase(const ZObRef<ZPxDesignView>& view) {
  // TODO(ZPxFileAccessEventsMgr::GetDocChangeCtxt): without a view, the database of the document being changed.
  ZPxSceneDoc* const doc = view ? ZPxSceneDoc::Of(view) : nullptr;
  // A missing view or document gives null, which TellOwnerDatabase takes as having nobody to tell.
  return doc ? doc->GetZObDb() : nullptr;
}

void KQxDesignViewUtil::RevDesignViewField(ZPxSceneDoc* doc, uint32_t mask) {
  // The mask bits beyond the first, and the fields of the component's record that they stand for.
  static constexpr std::pair<uint32_t, uint32_t> kFields[] = {{2, 22}, {4, 23}, {8, 36}, {16, 37}, {32, 42}};
  // Revised after the others whenever any is, so that one who follows only this field hears of every change.
  constexpr uint32_t kDesignViewField = 24;

  const auto rep = doc ? doc->GetPJDxRep() : nullptr;
  const auto component = rep ? rep->Component() : nullptr;
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(component.Get());
  if (!record) return;
  // The lowest bit has no field of its own and only causes the design view field to be revised. A
  // mask of 6 revises fields 22, 23 and then 24; a mask of 1 revises 24 alone; a mask with none of
  // the known bits revises nothing.
  bool revised = (mask & 1) != 0;
  for (const auto& [bit, field] : kFields) {
    if (!(mask & bit)) continue;
    PJDxNotificationField(*record, field).RevLocalGuid();
    revised = true;
  }
  if (revised) PJDxNotificationField(*record, kDesignViewField).RevLocalGuid();
}

ZObRef<ZPxDesignView> KQxDesignViewUtil::GetOrCreateSystemDesignView(ZPxSceneDoc* doc, bool* created) {
  if (!doc) return {};
  // Assumes a new view until the active one proves usable. Without a document the flag is not
  // written at all.
  if (created) *created = true;
  const auto manager = doc->GetDesignViewMgr();
  const auto active = manager ? manager->GetActiveDesignView() : nullptr;
  // The active view is reused only when it is both transient and a system view, so a user's own
  // view is never handed out for changing.
  if (active && active->IsTransient() && active->IsSystem()) {
    if (created) *created = false;
    return active;
  }
  const auto view = ZObNew<ZPxDesignView>(doc->GetZObDb()->TransientSegment(), kSystemDesignViewName.Text());
  // This mark lets a later call recognise the view and reuse it, once it has become the active
  // one. Making it active is left to the caller.
  view->SetSystem();
  return view;
}

ZObRef<ZPxDesignView> KQxDesignViewUtil::CreateSystemVisibilityDV(ZPxSceneDoc* doc, bool* created,
                                                                  bool keepVisibility) {
  const auto view = GetOrCreateSystemDesignView(doc, created);
  // When visibility is to be kept, the view is returned with no hiding added.
  if (!view || keepVisibility) return view;
  if (const auto assembly = WNxAssembly::Of(doc->GetZObDb())) {
    for (const auto& instance : assembly->GetInstances()) {
      // A path of one identifier names a direct instance of the assembly. Occurrences further down
      // get no modifier of their own.
      if (instance && instance->RefdRep()) Hide(view, PJDxPassiveOccPath{instance->GetId()});
    }
    const auto isUserWorkGeometry = [](const WNxNode& node) {
      const auto* const geometry = ZObDynamicCast<WNxGeometry3>(&node);
      // Base geometry is left out, so only the other work geometry of the assembly is hidden.
      return geometry && geometry->IsWorkGeometry() && !geometry->IsBaseGeometry();
    };
    for (const auto& node : assembly->GetFragment()->SearchForNodes(isUserWorkGeometry)) Hide(view, node);
  }
  return view;
}

ZObRef<ZPxDesignView> KQxDesignViewUtil::CreateSystemVisiblityDVForAllComponents(ZPxSceneDoc* doc, bool* created) {
  const auto assembly = doc ? WNxAssembly::Of(doc->GetZObDb()) : nullptr;
  // Tested before a view is asked for: a document without an assembly gets no view, and the
  // created flag stays untouched.
  if (!assembly) return {};
  const auto view = GetOrCreateSystemDesignView(doc, created);
  for (const auto& instance : assembly->GetInstances()) {
    if (instance && instance->GetComponent()) Hide(view, PJDxPassiveOccPath{instance->GetId()});
  }
  return view;
}

ZObRef<ZPxDesignView> KQxDesignViewUtil::CreateSystemVisiblityDVForAllParts(ZPxSceneDoc* doc, bool* created) {
  const auto view = GetOrCreateSystemDesignView(doc, created);
  // The view is null only when the document is, so the document can be used without a further test
  // below.
  if (!view) return view;
  for (const auto& occurrence : WNxOccurrenceUtil::GetPartOccurrences(doc->GetComponent()))
    Hide(view, occurrence.MakePassiveOccPath());
  return view;
}

ZObRef<ZPxDesignView> KQxDesignViewUtil::CreateSystemVisibilityDVForAllLB(ZPxSceneDoc* doc, bool* created) {
  const auto view = GetOrCreateSystemDesignView(doc, created);
  OZxPropertyUtil* const properties = GetStaticInterface<OZxPropertyUtil>();
  const auto assembly = doc ? ZObRef<WNxAssembly>::DynamicCast(doc->GetComponent()) : nullptr;
  // Without the property service or an assembly the view is still returned, with no hiding added.
  if (!view || !properties || !assembly) return view;
  std::vector<WNxOccurrencePath> members;
  WNxOccurrencePath path;
  // The path starts empty and is empty again afterwards, because each level removes what it added.
  CollectLibraryMembers(*properties, *assembly, path, members);
  for (const auto& occurrence : members) Hide(view, occurrence.MakePassiveOccPath());
  return view;
}

bool KQxDesignViewUtil::IsSystemDesignView(std::u16string_view name) {
  for (const HBxStringResource& system :
       {kIsolateDesignViewName, kSystemPartsDesignViewName, kSystemLibraryDesignViewName, kSystemDesignViewName}) {
    // The comparison is exact and looks at the name alone, so any view that bears one of these
    // names counts as a system view.
    if (name == system.Text()) return true;
  }
  return false;
}

bool KQxDesignViewUtil::IsDefaultDVName(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  // Only the text from the last dot on is compared, and something must stand before it.
  // "Main.default" passes, while ".default" and "Main.default.old" do not.
  return dot != name.npos && dot > 0 && name.substr(dot) == u".default";
}

ZObRef<KQxDesignViewDisplayCfgModifier> KQxDesignViewUtil::FindDisplayCfgModifier(const ZObRef<ZPxDesignView>& view,
                                                                                  ZPxSceneDoc* doc) {
  auto found = FindCamera(view);
  // The search is repeated only after the document has added its default modifiers, so this lookup
  // can change the view. Without a document it only searches.
  if (!found && view && doc && doc->AddDefaultModifiers(view).IsOk()) found = FindCamera(view);
  return found;
}

bool KQxDesignViewUtil::GetDesignViewTargetPointAndCameraPosition(const ZObRef<ZPxDesignView>& view, OgmPoint3d& target,
                                                                  OgmPoint3d& position) {
  const auto camera = FindCamera(view);
  // Both points are left as they were when the view holds no camera.
  if (!camera) return false;
  const auto data = camera->GetData();
  target = data.target;
  position = data.position;
  return true;
}

bool KQxDesignViewUtil::GetDesignViewCamera(const ZObRef<ZPxDesignView>& view,
                                            KQxDesignViewDisplayCfgModifier::Data& camera,
                                            const ZObRef<GJxGroupNode>& root) {
  const auto modifier = FindCamera(view);
  if (!modifier) return false;
  camera = modifier->GetData();
  // One extent other than zero is enough for the stored camera to be returned as it is; the fit
  // below is for a width and height that are both zero.
  if (camera.width != 0 || camera.height != 0) return true;

  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(view);
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  GJxGraphicsContext* const graphics = client && doc ? client->GetGraphicsContext(doc) : nullptr;
  // A root given by the caller wins over the scene of the view's document, so the fit can be
  // limited to part of the model.
  const auto fitTo = root ? root : (doc ? doc->GetSceneRoot() : nullptr);
  // The result is still true, but the width and height stay zero. A caller has to be ready for a
  // camera that has not been fitted.
  if (!graphics || !fitTo) return true;
  HWxWorldCamera fitted(2.0, 0);
  // The stored position, target and up vector are set first, so that the fit starts from the
  // stored direction of view.
  fitted.SetPositionTargetUpVector(camera.position, camera.target, camera.up);
  GJxCameraUtil::CameraFit(*fitTo, *graphics, fitted);
  // Only the caller's copy takes the fitted values: the modifier keeps its zero extent and asks
  // for a fit again next time. The up vector is not read back and remains the stored one.
  camera.target = fitted.GetTarget();
  camera.position = fitted.GetPosition();
  camera.width = fitted.GetNominalFieldOfView().width;
  camera.height = fitted.GetNominalFieldOfView().height;
  camera.aspect = fitted.GetAspectRatio();
  camera.nearDistance = fitted.GetDepthLimits().front;
  camera.farDistance = fitted.GetDepthLimits().back;
  return true;
}

bool KQxDesignViewUtil::GetSectionInformation(const ZPxSceneDoc* doc, std::u16string_view viewName, OgmPlane& first,
                                              OgmPlane& second, int32_t& kind, HWxMaterial& material) {
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  const auto section =
      manager ? FindOfType<KQxDVViewSectionModifier>(manager->GetViewRep(viewName), ZPxDesignViewModifier::kSectionType)
              : nullptr;
  // A missing document, manager or section ends here, before any of the output arguments has been
  // written.
  if (!section) return false;
  first = section->GetPlane1();
  second = section->GetPlane2();
  kind = section->GetSlicingMode();
  material = section->GetMaterial();
  return true;
}
