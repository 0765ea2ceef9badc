#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"

namespace {

/// The first entry of each block of the glyph table.
enum EBlock : int32_t { kSuppressedResult = 0, kActiveResult = 8, kDefinition = 16, kPreHighlighted = 24, kSelected = 32 };

/// The entry of the table for a kind of constraint within a block. The kinds past 6 have pictures of their own only
/// where the table gives them.
int32_t GlyphEntry(EBlock block, int32_t type) {
  if (type >= 0 && type <= 6) return block + type;
  if (block == kDefinition) return type == 7 ? kDefinition + 6 : type == 8 ? kDefinition + 7 : kDefinition;
  if (type == WNxCompInterfaceDef::kComposite && (block == kPreHighlighted || block == kSelected)) return block + 7;
  return block;
}

class KQxGlyphNodeEx : public KQxGlyphNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(KQxGlyphNode& node) override {
    node.SetLogicalObject(node.Logical());
    if (!node.Logical().IsNull()) GJxSceneTagMap::Get().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxGlyphNode& node) override {
    if (!node.GetLogicalObject().IsNull()) GJxSceneTagMap::Get().DetachScene<KQxGlyphNode>(node.GetLogicalObject());
  }
};

class KQxCompInterfaceNodeEx : public KQxCompInterfaceNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  // The component works its box out now, so that the first drawing of the glyph finds it ready.
  bool CtorInit(KQxCompInterfaceNode& node, ZObDatabase*) override {
    const auto definition = node.GetDefinition();
    const auto component = definition ? ZObRef<WNxComponent>::DynamicCast(definition->GetOwner()) : nullptr;
    if (component) static_cast<void>(component->GetBounds());
    return true;
  }

  int32_t ImageID(KQxCompInterfaceNode& node, GJxRenderContext& context) override {
    const auto* const result = GJxResolve<KQxInterfaceResultAttr>(context.Path());
    EBlock block = kDefinition;
    if (result && result->IsUsed()) {
      const auto constraint = result->GetAssyConstraint();
      block = constraint && !constraint->IsUnsuppressed() ? kSuppressedResult : kActiveResult;
    }
    return KQxCompInterfaceNode::c_glyphIndex[GlyphEntry(block, node.GetConstraintType())];
  }
};

KQxGlyphNodeEx glyphHook;
KQxCompInterfaceNodeEx interfaceHook;

}  // namespace
