#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"

ZOB_DEFINE_TRANSIENT(KQxGlyphNode);
ZOB_DEFINE_TRANSIENT(KQxCompInterfaceNode);
ZOB_DEFINE(KQxInterfaceNeverVisibleAttr);
ZOB_DEFINE(KQxInterfaceResultAttr);
ZOB_DEFINE(KQxInterfaceResultVisibilityAttr);

namespace {

/// The glyph of an interface goes into the scene of its component, next to the bodies.
const KQxSceneBuilder builder{WNxCompInterfaceDef::_GetMeta(),
                              [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
                                const auto definition = ZObRef<WNxCompInterfaceDef>::DynamicCast(node);
                                owner.AddChild(ZObNew<KQxCompInterfaceNode>(owner.Segment(), definition));
                              }};

constexpr float kHighlightScale = 1.5F;

}  // namespace

// Eight pictures a block; 7 and 15 are not used.
const int32_t KQxCompInterfaceNode::c_glyphIndex[40]{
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
  const HWxStateScope state(target, matrix);
  target.DrawMarker2D(location, index, highlighted ? kHighlightScale : 1);
}

void KQxGlyphNode::Render(GJxRenderContext& context) {
  DrawGlyph(context.Graphics().GetDrawTarget(), m_location, context.CurrentMatrix(), ImageID(context), false);
}

KQxCompInterfaceNode::KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition)
    : KQxGlyphNode(definition, definition ? definition->GetLocation() : OgmPoint3d()) {
  Extra::Head().CtorInit(*this, ZOb::DatabaseOf(definition));
}

ZObRef<WNxCompInterfaceDef> KQxCompInterfaceNode::GetDefinition() const {
  return ZObRef<WNxCompInterfaceDef>::DynamicCast(GetLogicalObject());
}

int32_t KQxCompInterfaceNode::GetConstraintType() const {
  const auto definition = GetDefinition();
  return definition ? definition->GetConstraintType() : 0;
}

KQxInterfaceResultAttr::KQxInterfaceResultAttr(const ZObRef<WNxAssyConstraint>& constraint, bool used)
    : m_constraint(constraint), m_used(used) {}

ZObRef<WNxAssyConstraint> KQxInterfaceResultAttr::GetAssyConstraint() const {
  return ZObRef<WNxAssyConstraint>::DynamicCast(ZObRefBase(m_constraint));
}
