/*
 * Overrides the hooks that interface glyph nodes offer through their Extra classes, with one
 * object of each hook class at namespace scope. The hooks tie a glyph to its logical object in the
 * scene tag map, work out the bounds of the owning component and choose the picture. For the
 * picture, ImageID turns the result attribute on the path into a block, and KQxInterfaceGlyphIndex
 * turns the block and the constraint kind into an entry of c_glyphIndex.
 */
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Interfaces/KQxGlyphIndex.h"

namespace {

class KQxGlyphNodeEx : public KQxGlyphNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(KQxGlyphNode& node) override {
    node.SetLogicalObject(node.Logical());
    if (!node.Logical().IsNull()) GJxSceneTagMap::Get().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxGlyphNode& node) override {
    // Detaches by the object that OnInitialize stored, so that both hooks use the same key in the
    // map.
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

  // The edit belongs to the document whose scene holds the attribute; it reaches what lies below its target there.
  bool IsUnderEdit(const KQxCompInterfaceNode&, const GJxSceneVisibilityAttr& attribute,
                   const GJxSceneContext& context) override {
    const GJxScenePath& aimed = attribute.GetOccurrencePath();
    ZPxSceneDoc* const document = aimed.IsEmpty() ? nullptr : ZPxSceneDoc::Of(aimed.Root());
    const ZPxEditContext* const edit = document ? document->GetEditContext() : nullptr;
    // An edit with an empty occurrence path counts as no edit here.
    if (!edit || edit->GetOccurrencePath().empty()) return false;
    const GJxScenePath target = ZJxSceneUtil::GetEditTargetScenePath(document);
    return !target.IsEmpty() && !context.Path().HasSameRootPath(target);
  }

  int32_t ImageID(KQxCompInterfaceNode& node, GJxRenderContext& context) override {
    const auto* const result = GJxResolve<KQxInterfaceResultAttr>(context.Path());
    KQxGlyphBlock block = KQxGlyphBlock::kDefinition;
    if (result && result->IsUsed()) {
      const auto constraint = result->GetAssyConstraint();
      // A used result without a constraint counts as active; only a constraint that is present and
      // suppressed selects the other block.
      block =
          constraint && !constraint->IsUnsuppressed() ? KQxGlyphBlock::kSuppressedResult : KQxGlyphBlock::kActiveResult;
    }
    return KQxInterfaceGlyphIndex(block, node.GetConstraintType());
  }
};

// A composite glyph draws nothing of its own component's, so it has nothing to prepare.
class KQxCompositeCompInterfaceNodeEx : public KQxCompositeCompInterfaceNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
};

KQxGlyphNodeEx glyphHook;
KQxCompInterfaceNodeEx interfaceHook;
KQxCompositeCompInterfaceNodeEx compositeHook;

}  // namespace

// Kinds 0 to 6 are offsets into the block: kActiveResult with kind 3 reads entry 8 + 3 = 11. A
// kind without a picture in its block falls back to the first entry, so a composite in
// kActiveResult reads entry 8. The highest entry is 32 + 7 = 39, which the table must reach.
int32_t KQxInterfaceGlyphIndex(KQxGlyphBlock block, int32_t type) {
  const int32_t first = static_cast<int32_t>(block);
  int32_t entry = first;
  if (type >= 0 && type <= 6) {
    entry = first + type;
  } else if (block == KQxGlyphBlock::kDefinition) {
    // A kind 7 shares the picture of kind 6.
    entry = type == 7 ? first + 6 : type == WNxCompInterfaceDef::kComposite ? first + 7 : first;
  } else if (type == WNxCompInterfaceDef::kComposite &&
             (block == KQxGlyphBlock::kPreHighlighted || block == KQxGlyphBlock::kSelected)) {
    entry = first + 7;
  }
  return KQxCompInterfaceNode::c_glyphIndex[entry];
}
