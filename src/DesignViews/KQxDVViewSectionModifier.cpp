/*
 * Cuts the model with a slicing attribute on the scene root and removes it again. A filled
 * m_attribute is the mark of an applied section: Activate then does nothing, and Passivate does
 * nothing without it. Changed suppression therefore shows only after Passivate and a new Activate.
 */
#include "src/DesignViews/KQxDVViewSectionModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxGroupNode.h"

ZOB_DEFINE(KQxDVViewSectionModifier, .revision = 1, .guid = "E3684E1C-11D4-205A-6000-6490F31DFBB0");

namespace {

constexpr GJxAttributePriority kSectionPriority = 4;

GJxSceneSlicingAttr::Plane SlicingPlaneOf(const OgmPlane& plane) { return {plane.pointOnPlane(), plane.normal()}; }

}  // namespace

KQxDVViewSectionModifier::KQxDVViewSectionModifier(const OgmPlane& first, const OgmPlane& second,
                                                   GJxSceneSlicingAttr::ESlicingMode mode,
                                                   const HWxMaterial& capMaterial, uint32_t capFlags)
    : m_planes(std::array{first, second}), m_mode(mode), m_material(capMaterial), m_flags(capFlags) {}

HBxResult KQxDVViewSectionModifier::Activate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (*m_attribute || IsSuppressed() || !root) return {};
  const auto attribute = ZObNew<GJxSceneSliceCapAttr>(root->Segment());
  attribute->SetReferenceNode(root);
  attribute->SetSlicingMode(m_mode);
  attribute->SetPlane(0, SlicingPlaneOf(GetPlane1()));
  attribute->SetPlane(1, SlicingPlaneOf(GetPlane2()));
  attribute->SetCapMaterial(m_material);
  attribute->SetPriority(kSectionPriority);
  attribute->SetDocSpecific(true);
  attribute->SetCapFlag(m_flags);
  // Kept so that Passivate can hand the scene the very attribute that was pushed.
  m_attribute = attribute;
  root->PushAttribute(attribute);
  return {};
}

HBxResult KQxDVViewSectionModifier::Passivate(ZPxSceneDoc& doc) {
  if (!*m_attribute) return {};
  // A scene that has gone, or lost its stack, has nothing left to take back.
  const auto root = doc.GetSceneRoot();
  if (root && root->GetAttributeStack()) root->RemoveAttribute(*m_attribute);
  // Cleared even if the scene is gone, since Activate would otherwise take the section as still
  // applied.
  m_attribute = nullptr;
  return {};
}

// Revision 0 had no cap flags.
void KQxDVViewSectionModifier::LoadMigrate(ZObStream& stream, uint32_t) {
  // Braces evaluate their elements from left to right, so the first plane in the stream becomes
  // plane 0; arguments in parentheses would not promise that order.
  m_planes = std::array{stream.Read<OgmPlane>(), stream.Read<OgmPlane>()};
  m_mode = stream.Read<GJxSceneSlicingAttr::ESlicingMode>();
  m_material = stream.Read<HWxMaterial>();
  // Zero leaves kSuppressed clear, so a migrated section does cut when its view is activated.
  m_flags = 0u;
}
