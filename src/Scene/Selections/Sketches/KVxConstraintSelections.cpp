/*
 * Restores constraint, dimension and text selections from stored targets, and decides when they
 * are equal, may be deleted and how a text is styled and drawn. Generators tie the type codes of
 * targets to the GenerateFromTarget methods. Constraints and dimensions share one template, which
 * checks the target and finds its sketch and scene path; a text may also lie in an instance of a
 * sketch and takes its own way. Each of these ways ends in null when no scene path is found. A
 * dimension adds to the deletion rule of a constraint that it must not space a pattern.
 */
#include "src/Scene/Selections/Sketches/KVxConstraintSelections.h"

#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"
#include "host/Drawing/Styles/XLxTextStyle.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/OZxObjectStyleSupport.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Scene/GJxGraphicsContext.h"

namespace {

using Types = std::vector<NZx::ObjectTypeEnum>;

// Used twice, to set up the generator and again in Regenerate, so a code added here is accepted in
// both. The codes are no closed range: 0x05004800 and 0x05004900 are left out, and those from
// 0x05004C00 on belong to dimensions.
const Types kConstraintTypes{0x05003600, 0x05003700, 0x05003800, 0x05003900, 0x05003A00, 0x05003B00, 0x05003C00,
                             0x05003D00, 0x05003E00, 0x05003F00, 0x05004000, 0x05004100, 0x05004200, 0x05004300,
                             0x05004400, 0x05004500, 0x05004600, 0x05004700, 0x05004A00, 0x05004B00, 0x05009500};
const Types kDimensionTypes{0x05004C00, 0x05004D00, 0x05004E00, 0x05004F00,
                            0x05005000, 0x05005100, 0x05005200, 0x0501F500};
// OnTarget writes the same code that the text generator is set up with, which is how a stored text
// finds its way back to GenerateFromTarget.
constexpr NZx::ObjectTypeEnum kTextObjectType = 0x07001500;
/// Picking sorts a text after curves and before surfaces.
constexpr GJxSelection::EClass kTextClass{3};

constexpr uint32_t kAllDocuments = OZxDocument::kPart | OZxDocument::kAssembly | OZxDocument::kDrawing;
// The generators copy or read the type lists while static objects are being initialized, which
// happens in order of definition within a source file. The lists must therefore stay above them.
const NZxSelectionGenerator constraints{kAllDocuments, kConstraintTypes, KVxConstraintSelection::GenerateFromTarget};
const NZxSelectionGenerator dimensions{kAllDocuments, kDimensionTypes, KVxDimensionSelection::GenerateFromTarget};
// Unlike the two above, this one is set up for part documents only.
const NZxSelectionGenerator texts{OZxDocument::kPart, {kTextObjectType}, KQxSketchTextSelection::GenerateFromTarget};

// Null if the target refers to no planar constraint, the constraint has no first operand, the type
// code is not in `accepted`, or no path is accepted. The code has to be checked because
// constraints and dimensions are both WNxConstraint2, and the cast alone would let either pass as
// the other.
template <class Selection>
SmartPtr<HBxSelection> Regenerate(const NZxPathedObject& target, const Types& accepted) {
  const auto constraint = ZObRef<WNxConstraint2>::DynamicCast(target.Referent());
  if (!constraint || !constraint->GetOperand(0) || std::ranges::count(accepted, target.Type()) == 0) return nullptr;
  // The sketch is reached through the first operand, which is why a constraint without one is
  // refused above.
  const auto sketch = constraint->GetOperand(0)->GetPlanarSketch();
  const GJxScenePath path = KVxSketchSelection::AcceptedPathOf(target, sketch);
  return path.IsEmpty() ? nullptr : MakeSmart<Selection>(sketch, constraint, path);
}

/// Whether a `Pattern` that copies the geometry passes the test.
template <class Pattern>
bool AnyPatternOf(const ZObRef<WNxGeometry2>& geometry, const auto& test) {
  if (!geometry || !geometry->GetSketch()) return false;
  // Goes from the geometry to the pattern constraints that relate to it, and from each to its
  // pattern. A pattern of the other kind fails the cast and is skipped, so the test sees only a
  // `Pattern`.
  return std::ranges::any_of(geometry->GetSketch()->GetRelatedConstraints<WNxPatternDim2>(geometry),
                             [&](const ZObRef<WNxPatternDim2>& step) {
                               const auto pattern = ZObRef<Pattern>::DynamicCast(step->GetPattern());
                               return pattern && test(*pattern);
                             });
}

// Whether the dimension sets the angle of a circular pattern or one of the two distances of a
// rectangular one. It is not enough that its operands are patterned: the pattern must name this
// very dimension. For example, a distance between two patterned points that is neither GetDim1 nor
// GetDim2 gives false.
bool SpacesPattern(const ZObRef<WNxConstraint2>& dimension) {
  const auto first = dimension->GetOperand(0), second = dimension->GetOperand(1);
  if (dimension.IsKindOf<WNxAngle3Points2>()) {
    const auto turnsBy = [&](const WNx2dCircularPattern& pattern) { return pattern.GetDim() == dimension; };
    // Operands 1 and 2 are tried, since either may be the geometry that the pattern relates to.
    // Operand 0 is not looked at.
    return AnyPatternOf<WNx2dCircularPattern>(second, turnsBy) ||
           AnyPatternOf<WNx2dCircularPattern>(dimension->GetOperand(2), turnsBy);
  }
  // Both operands must be of the same kind. A point with a block instance, or a point with a line,
  // does not count, and the dimension is then no spacing.
  const bool betweenPoints =
      (first.IsKindOf<WNxPoint2>() && second.IsKindOf<WNxPoint2>()) ||
      (first.IsKindOf<WNxRigidSetInstanceGeom2>() && second.IsKindOf<WNxRigidSetInstanceGeom2>());
  if (!dimension.IsKindOf<WNxDistanceDimension2>() || !betweenPoints) return false;
  const auto stepsBy = [&](const WNx2dRectPattern& pattern) {
    return pattern.GetDim1() == dimension || pattern.GetDim2() == dimension;
  };
  return AnyPatternOf<WNx2dRectPattern>(first, stepsBy) || AnyPatternOf<WNx2dRectPattern>(second, stepsBy);
}

}  // namespace

SmartPtr<HBxSelection> KVxConstraintSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KVxConstraintSelection>(target, kConstraintTypes);
}

bool KVxConstraintSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KVxConstraintSelection>(&selection);
  // Compares through the virtual getters, so a selection that looks up its constraint only on
  // demand does so here.
  return other && GJxSelection::IsEqual(selection) && other->GetSketch() == GetSketch() &&
         other->GetConstraint() == GetConstraint();
}

bool KVxConstraintSelection::CanDelete() const {
  const auto constraint = GetConstraint();
  // The null test comes first because the getter may find no constraint; such a selection cannot
  // be deleted.
  return constraint && IsOwningSketchEdited() && !constraint->IsNonUserDeletable() &&
         !constraint->IsClonedDeselInterfaceSketchNode();
}

SmartPtr<HBxSelection> KVxDimensionSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KVxDimensionSelection>(target, kDimensionTypes);
}

bool KVxDimensionSelection::CanDelete() const {
  // The order matters: the base class's test fails for a null constraint, so SpacesPattern, which
  // dereferences its argument at once, is not reached with one.
  return KVxConstraintSelection::CanDelete() && !SpacesPattern(GetConstraint());
}

SmartPtr<HBxSelection> KQxSketchTextSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto text = ZObRef<WNxString>::DynamicCast(target.Referent());
  if (!text) return nullptr;
  const WNxSketchOccPath instances = KVxSketchGeomSelection::OccurrenceOf(target).GetSketchOccPath();
  // Within an instance, the sketch is the one that the occurrence path gives, not the one that
  // owns the text.
  const Sketch sketch = instances.IsEmpty() ? Sketch::DynamicCast(text->GetSketch()) : instances.GetSketch();
  const GJxScenePath path = SketchPathOf(target, sketch);
  if (path.IsEmpty()) return nullptr;
  const BBox box = QTVxStringUtil::GetBBox(text, ZPxSceneDoc::Of(text));
  // The lower corner of the text's box serves as pick point. A box from (2, 1, 0) to (6, 3, 0)
  // gives (2, 1, 0); an empty box gives the text's own position.
  return MakeSmart<KQxSketchTextSelection>(sketch, text, path, instances,
                                           box.IsEmpty() ? text->GetPosition() : box.min);
}

NZxPathedObject KQxSketchTextSelection::OnTarget() const {
  if (!m_text) return {};
  return MakeTarget(ZOb::DatabaseOf(m_text),
                    MakeSmart<WNxNZxSketchOccPathObject>(m_text, GetSketchOccPath(), kTextObjectType));
}

bool KQxSketchTextSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KQxSketchTextSelection>(&selection);
  return other && GJxSelection::IsEqual(selection) && other->GetSketch() == GetSketch() && other->m_text == m_text;
}

HBxResult KQxSketchTextSelection::GetStyle(ZObRef<ZPxStyle>& style) const {
  // Without a text, or in a document that does not support object styles, `style` is left as the
  // caller passed it. The result is the same in either case, so it does not tell whether a style
  // was found.
  if (m_text && GetDocInterface<OZxObjectStyleSupport>(GetDocument())) style = XLxTextStyleWrapper(m_text).Style();
  return {};
}

HBxResult KQxSketchTextSelection::SetStyle(const ZObRef<ZPxStyle>& style, SmartPtr<ZPxChangeRequest>& request) const {
  return AssignStyle(m_text, NZxStylesManager::c_TextStyleCollection, style, request);
}

HBxResult KQxSketchTextSelection::GetLayer(ZObRef<ZPxStyle>& layer) const {
  // Needs only the text; unlike GetStyle, it does not ask the document for style support.
  if (m_text) layer = XLxLayerStyleWrapper(m_text).Style();
  return {};
}

HBxResult KQxSketchTextSelection::SetLayer(const ZObRef<ZPxStyle>& layer, SmartPtr<ZPxChangeRequest>& request) const {
  return AssignStyle(m_text, NZxLayerStyle::GetInternalStylesCollectionNameStatic(), layer, request);
}

GJxSelection::EClass KQxSketchTextSelection::Classify() const { return kTextClass; }

void KQxSketchTextSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  // Opened first and alive to the end of the method, so that the transform and the show-through
  // setting both apply to what OnDraw draws.
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  ShowThrough(context.GetDrawTarget());
  OnDraw(context, highlight);
}
