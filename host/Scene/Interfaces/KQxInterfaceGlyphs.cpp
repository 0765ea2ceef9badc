/*
 * Gives an interface definition a glyph in its component's scene, nested in the glyph of a
 * composite when the definition belongs to one. The builder for `WNxCompInterfaceDef` starts the
 * work, and `BuildGlyph` and `HolderGlyph` then call each other to climb from a member to its
 * composite. Both rely on the scene tag map, read through `Of`, to tell whether a definition has a
 * glyph already. Drawing runs from `Render` through the virtual `ImageID`, which the extension
 * chain answers for interface glyphs, to `DrawGlyph`.
 */
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"

ZOB_DEFINE_TRANSIENT(KQxGlyphNode);
ZOB_DEFINE_TRANSIENT(KQxCompInterfaceNode);
ZOB_DEFINE_TRANSIENT(KQxCompositeCompInterfaceNode);
ZOB_DEFINE(KQxInterfaceVisibilityAttr);
ZOB_DEFINE(KQxInterfaceNeverVisibleAttr);
ZOB_DEFINE(KQxInterfaceResultAttr);
ZOB_DEFINE(KQxInterfaceResultVisibilityAttr);

namespace {

ZObRef<KQxCompInterfaceNode> BuildGlyph(KQxComponentNode& owner, const ZObRef<WNxCompInterfaceDef>& definition);

/// The glyph of the composite interface that holds `definition`, which is made first when it has none yet.
ZObRef<KQxCompositeCompInterfaceNode> HolderGlyph(KQxComponentNode& owner,
                                                  const ZObRef<WNxCompInterfaceDef>& definition) {
  const auto composite = definition->GetCompositeDef();
  if (!composite) return nullptr;
  // If member A of composite B comes first, A's glyph is made, B has none, so B's is built and
  // added to the component, and A then joins B. The cast gives null for a glyph that cannot hold
  // members, and the caller falls back to the component.
  const auto glyph = KQxCompInterfaceNode::Of(composite);
  return ZObRef<KQxCompositeCompInterfaceNode>::DynamicCast(glyph ? glyph : BuildGlyph(owner, composite));
}

/// The glyph of an interface goes into the scene of its component, next to the bodies; that of a member of a composite
/// interface goes into the composite's glyph.
ZObRef<KQxCompInterfaceNode> BuildGlyph(KQxComponentNode& owner, const ZObRef<WNxCompInterfaceDef>& definition) {
  ZObRef<KQxCompInterfaceNode> glyph;
  // A composite needs the derived class, since `HolderGlyph` accepts no other as a holder.
  if (definition->GetConstraintType() == WNxCompInterfaceDef::kComposite) {
    glyph = ZObNew<KQxCompositeCompInterfaceNode>(owner.Segment(), definition, definition->GetLocation());
  } else {
    glyph = ZObNew<KQxCompInterfaceNode>(owner.Segment(), definition);
  }
  // The glyph goes to the holder or to the component, not to both, or a member would also be drawn
  // on its own.
  if (const auto holder = HolderGlyph(owner, definition)) {
    holder->AddMember(glyph);
  } else {
    owner.AddChild(glyph);
  }
  return glyph;
}

const KQxSceneBuilder builder{WNxCompInterfaceDef::_GetMeta(),
                              [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
                                const auto definition = ZObRef<WNxCompInterfaceDef>::DynamicCast(node);
                                // A composite may have got its glyph earlier, on behalf of a
                                // member, and must not get a second one.
                                if (definition && !KQxCompInterfaceNode::Of(definition)) BuildGlyph(owner, definition);
                              }};

constexpr float kHighlightScale = 1.5F;

}  // namespace

// Eight pictures a block; 7 and 15 are not used.
const int32_t KQxCompInterfaceNode::c_glyphIndex[40]{
    // The index is block times eight plus type: block 2 and type 3 give 2 * 8 + 3 = 19, which
    // holds picture 123.
    100, 101, 102, 103, 104, 105, 106, 0,    //
    110, 111, 112, 113, 114, 115, 116, 0,    //
    120, 121, 122, 123, 124, 125, 126, 128,  //
    130, 131, 132, 133, 134, 135, 136, 138,  //
    140, 141, 142, 143, 144, 145, 146, 148,
};

KQxGlyphNode::KQxGlyphNode(const ZObRefBase& object, const OgmPoint3d& location) : m_location(location) {
  Initialize(object);
}

void KQxGlyphNode::DrawGlyph(HWxDrawTarget& target, const OgmPoint3d& location, const OgmMatrix3d& matrix,
                             int32_t index, bool highlighted) {
  // The scope object needs a name so that it lives until the marker is drawn under `matrix`.
  const HWxStateScope state(target, matrix);
  target.DrawMarker2D(location, index, highlighted ? kHighlightScale : 1);
}

void KQxGlyphNode::SetLocation(const OgmPoint3d& location) {
  // Setting the same point again costs no invalidation.
  if (*m_location == location) return;
  m_location = location;
  Invalidate(false, kGeometryChanged);
}

void KQxGlyphNode::Render(GJxRenderContext& context) {
  DrawGlyph(context.Graphics().GetDrawTarget(), m_location, context.CurrentMatrix(), ImageID(context), false);
}

// A null definition is accepted and gives a default point and type 0.
KQxCompInterfaceNode::KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition)
    : KQxCompInterfaceNode(definition, definition ? definition->GetLocation() : OgmPoint3d(),
                           definition ? definition->GetConstraintType() : 0) {}

KQxCompInterfaceNode::KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition, const OgmPoint3d& location,
                                           int32_t constraintType)
    : KQxCompInterfaceNode(definition, location, constraintType, OwnInit()) {
  // The hook runs after the delegated constructor, so it sees the location and constraint type
  // already set.
  Extra::Head().CtorInit(*this, ZOb::DatabaseOf(definition));
}

// Calls no hook itself, so that a derived glyph runs only its own `CtorInit` chain and not that of
// this class as well.
KQxCompInterfaceNode::KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition, const OgmPoint3d& location,
                                           int32_t constraintType, OwnInit)
    : KQxGlyphNode(definition, location), m_constraintType(constraintType) {}

// The type is fixed at 8 here, whatever constraint type the definition reports.
KQxCompositeCompInterfaceNode::KQxCompositeCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition,
                                                             const OgmPoint3d& location)
    : KQxCompInterfaceNode(definition, location, kConstraintType, OwnInit()) {
  Extra::Head().CtorInit(*this, ZOb::DatabaseOf(definition));
}

ZObRef<KQxCompInterfaceNode> KQxCompInterfaceNode::Of(const ZObRefBase& definition) {
  // The map is searched for any glyph node, so a glyph of another kind ends as null here.
  return ZObRef<KQxCompInterfaceNode>::DynamicCast(GJxSceneTagMap::Get().GetScene<KQxGlyphNode>(definition));
}

void KQxCompositeCompInterfaceNode::AddMember(const ZObRef<KQxCompInterfaceNode>& member) {
  if (member && !m_members.Contains(member)) m_members.push_back(member);
}

ZObRef<WNxCompInterfaceDef> KQxCompInterfaceNode::GetDefinition() const {
  return ZObRef<WNxCompInterfaceDef>::DynamicCast(GetLogicalObject());
}

// A used interface is hidden without looking at the context. Otherwise the glyph at the top of the
// path is asked, and it stays visible unless its extension answers true; a top node that is no
// interface glyph leaves it visible too.
bool KQxInterfaceNeverVisibleAttr::IsVisibleIn(const GJxSceneContext& context) const {
  if (IsUsed()) return false;
  const auto glyph = ZObRef<KQxCompInterfaceNode>::DynamicCast(context.Path().Top());
  return !glyph || !glyph->IsUnderEdit(*this, context);
}

KQxInterfaceResultAttr::KQxInterfaceResultAttr(const ZObRef<WNxAssyConstraint>& constraint, bool used)
    : m_constraint(constraint), m_used(used) {}

ZObRef<WNxAssyConstraint> KQxInterfaceResultAttr::GetAssyConstraint() const {
  // The field holds an untyped reference, so the type is checked at each read and a mismatch gives
  // null.
  return ZObRef<WNxAssyConstraint>::DynamicCast(ZObRefBase(m_constraint));
}
