#include "src/Main/Layout/JTxTranslate2dConstraintUtil.h"

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "src/Main/Layout/JTxLayoutOperand.h"

namespace JTxTranslate2dConstraintUtil {
namespace {

using Form = EConstraintKinematicType;
using Tag = WNxPushDeriveAttribute;
using Sides = std::array<WNxSketchOccGeom, 2>;
/// Empty for geometry whose block has not been pushed.
using OccurrenceFinder = std::function<WNxOccurrencePath(const WNxSketchOccPath&)>;

ZObRef<Tag> TagOf(const ZObRef<WNxObject>& object) { return object ? object->FindAttribute<Tag>() : nullptr; }

ZObRef<WNxPart> LayoutPartOf(const ZObRef<Tag>& tag) {
  const auto layout = tag ? tag->GetLayoutInst() : nullptr;
  return layout ? ZObRef<WNxPart>::DynamicCast(layout->GetComponent()) : nullptr;
}

/// Nothing unless it is a coincidence or a collinearity of geometry in blocks.
std::optional<Sides> SidesOf(const ZObRef<WNxConstraint2>& constraint) {
  if (!constraint.IsKindOf<WNxCoincident2>() && !constraint.IsKindOf<WNxColinear2>()) return std::nullopt;
  const auto operands = ZObOfKind<WNxRigidSetInstanceGeom2>(WNxSketch::GetRelatedGeometries(constraint));
  if (operands.size() < 2) return std::nullopt;
  return Sides{operands[0]->GetSketchOccGeom(), operands[1]->GetSketchOccGeom()};
}

/// By node identifier.
std::map<uint32_t, ZObRef<WNxConstraint2>> FindCandidates(const std::set<ZObRef<WNxNode>>& pushed,
                                                          const Blocks& blocks) {
  const auto blockOf = [](const WNxSketchOccGeom& side) { return side.GetSketchOccPath().Instances().front(); };
  const auto isPushed = [&](const WNxSketchOccGeom& side) { return pushed.contains(blockOf(side)); };
  const auto isGiven = [&](const WNxSketchOccGeom& side) { return std::ranges::count(blocks, blockOf(side)) > 0; };

  std::set<ZObRef<WNxSketch>> sketches;
  for (const auto& block : blocks) sketches.insert(WNxSketch::Of(block));
  sketches.erase(nullptr);

  std::map<uint32_t, ZObRef<WNxConstraint2>> candidates;
  for (const auto& sketch : sketches) {
    for (const auto& constraint : sketch->GetConstraints<WNxConstraint2>()) {
      const auto sides = SidesOf(constraint);
      if (!sides || !std::ranges::all_of(*sides, isPushed) || !std::ranges::any_of(*sides, isGiven)) continue;
      candidates.emplace(constraint->GetNodeId(), constraint);
    }
  }
  return candidates;
}

/// The geometry of a block without blocks that became an assembly lies in the layout part of that assembly.
void DescendIntoLayout(const WNxSketchOccPath& path, WNxOccurrencePath& occurrence) {
  if (!path.Instances().back()->GetDefinition()->GetAllInstances().empty()) return;
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(occurrence.GetComponent());
  if (const auto layout = GetPushedLayoutCompInstance(assembly)) occurrence.push_back(layout);
}

/// The upright planes of two lines that run the same way face the same way.
WNxAssyConstraint::Type TypeFor(const Sides& sides, Form form) {
  const WNxILine2 first(sides[0]);
  const WNxILine2 second(sides[1]);
  const bool flush =
      form != Form::kSketchGeometry && first && second && first.GetDirection().isCodirectionalTo(second.GetDirection());
  return flush ? WNxAssyConstraint::Type::kFlush : WNxAssyConstraint::Type::kMate;
}

/// False, with nothing added to the assembly, when either operand cannot be made.
bool Constrain(const JTxLayoutOperand& first, const JTxLayoutOperand& second, Form form, WNxAssyConstraint::Type type,
               uint32_t sourceNodeId) {
  if (first.occurrence.GetOwner() != second.occurrence.GetOwner()) return false;
  const auto one = first.MakeGeometry(form);
  const auto other = one ? second.MakeGeometry(form) : nullptr;
  if (!other) {
    if (one) WNxFeatureUtil::DeleteNodes({one}, false);
    return false;
  }
  const auto constraint = one->GetFragment()->New<WNxAssyConstraint>(type, one, other);
  constraint->AddAttribute<Tag>(sourceNodeId, Tag::kOwnLayout, Tag::EPushDeriveType::kConstraint);
  return true;
}

HBxResult Translate(const std::set<ZObRef<WNxNode>>& pushed, const OccurrenceFinder& occurrenceOf, const Blocks& blocks,
                    const SketchConstraints& asSketchGeometry) {
  HBxResult result;
  for (const auto& [nodeId, constraint] : FindCandidates(pushed, blocks)) {
    const Sides sides = *SidesOf(constraint);
    const WNxOccurrencePath firstPath = occurrenceOf(sides[0].GetSketchOccPath());
    const WNxOccurrencePath secondPath = occurrenceOf(sides[1].GetSketchOccPath());
    if (!firstPath.GetComponent().IsKindOf<WNxPart>() || !secondPath.GetComponent().IsKindOf<WNxPart>()) continue;

    const Form form = std::ranges::count(asSketchGeometry, constraint) ? Form::kSketchGeometry : Form::kWorkFeatures;
    const auto first = JTxLayoutOperand::InComponent(sides[0], firstPath, form);
    const auto second = JTxLayoutOperand::InComponent(sides[1], secondPath, form);
    const bool made = first && second && Constrain(*first, *second, form, TypeFor(sides, form), nodeId);
    if (!made && result.IsOk()) result = HBxError(kLayoutOperandMissing);
  }
  return result;
}

}  // namespace

HBxResult TranslateConstraints(const std::map<ZObRef<WNxNode>, ZObRef<WNxComponentInstance>>& pushed,
                               const Blocks& blocks, const SketchConstraints& asSketchGeometry) {
  const auto occurrenceOf = [&](const WNxSketchOccPath& path) {
    WNxOccurrencePath occurrence;
    for (const auto& block : path.Instances()) {
      const auto found = pushed.find(block);
      if (found == pushed.end() || !found->second) return occurrence;
      occurrence.push_back(found->second);
      if (occurrence.GetComponent().IsKindOf<WNxPart>()) return occurrence;
    }
    DescendIntoLayout(path, occurrence);
    return occurrence;
  };
  std::set<ZObRef<WNxNode>> pushedBlocks;
  for (const auto& [block, instance] : pushed) pushedBlocks.insert(block);
  return Translate(pushedBlocks, occurrenceOf, blocks, asSketchGeometry);
}

HBxResult TranslateConstraints(const std::map<WNxSketchOccPath, WNxOccurrencePath>& pushed, const Blocks& blocks,
                               const SketchConstraints& asSketchGeometry) {
  const auto occurrenceOf = [&](const WNxSketchOccPath& path) {
    for (auto head = path.Instances(); !head.empty(); head.pop_back()) {
      const auto found = pushed.find(WNxSketchOccPath(head));
      if (found == pushed.end()) continue;
      WNxOccurrencePath occurrence = found->second;
      DescendIntoLayout(path, occurrence);
      return occurrence;
    }
    return WNxOccurrencePath();
  };
  std::set<ZObRef<WNxNode>> pushedBlocks;
  for (const auto& [path, occurrence] : pushed) {
    if (!path.IsEmpty()) pushedBlocks.insert(path.Instances().back());
  }
  return Translate(pushedBlocks, occurrenceOf, blocks, asSketchGeometry);
}

EConstraintKinematicType GetKinematicType(const ZObRef<WNxAssyConstraint>& constraint) {
  if (!constraint) return Form::kUnknown;
  const auto first = constraint->GetOperand(0).GetGeom();
  const auto second = constraint->GetOperand(1).GetGeom();
  if (first.IsKindOf<WNxPlane>() || second.IsKindOf<WNxPlane>()) return Form::kWorkFeatures;
  if (first.IsKindOf<WNxPoint3>() || second.IsKindOf<WNxPoint3>()) return Form::kSketchGeometry;
  if (!first.IsKindOf<WNxLine3>() || !second.IsKindOf<WNxLine3>()) return Form::kUnknown;

  const auto one = first->GetDefiningConstraint();
  const auto other = second->GetDefiningConstraint();
  if (one.IsKindOf<WNxSketchCurve>() && other.IsKindOf<WNxSketchCurve>()) return Form::kSketchGeometry;
  return one.IsKindOf<WNxLineCopyLine>() && other.IsKindOf<WNxLineCopyLine>() ? Form::kWorkFeatures : Form::kUnknown;
}

void ChangeConstraintKinematicType(ZObRef<WNxAssyConstraint> constraint, EConstraintKinematicType type) {
  if (!constraint || GetKinematicType(constraint) == type) return;
  const auto first = JTxLayoutOperand::Behind(constraint->GetOperand(0).GetGeom());
  const auto second = JTxLayoutOperand::Behind(constraint->GetOperand(1).GetGeom());
  if (!first || !second) return;

  const auto source = GetSourceSketchConstraint(constraint);
  // The lines lie in different parts, so only the layout can tell whether they run the same way.
  const Sides sides = SidesOf(source).value_or(Sides{first->geometry, second->geometry});
  const uint32_t sourceNodeId = TagOf(constraint) ? TagOf(constraint)->GetSourceNodeId() : WNxNode::kNoNodeId;
  if (Constrain(*first, *second, type, TypeFor(sides, type), sourceNodeId)) {
    first->occurrence.GetOwner()->RemoveConstraint(constraint);
  }
}

bool IsTranslatedAssemblyConstraint(const ZObRef<WNxAssyConstraint>& constraint) { return !TagOf(constraint).IsNull(); }

void RemoveTranslatedAssemblyConstraints(const ZObRefVect<WNxComponentInstance>& instances) {
  if (instances.empty() || !instances.front()) return;
  const auto assembly = instances.front()->GetAssembly();
  for (const auto& constraint : assembly->GetConstraints()) {
    if (!IsTranslatedAssemblyConstraint(constraint)) continue;
    const auto isOn = [&](size_t side) {
      return std::ranges::count(instances, constraint->GetOperand(side).GetInst());
    };
    if (isOn(0) || isOn(1)) assembly->RemoveConstraint(constraint);
  }
}

ZObRef<WNxConstraint2> GetSourceSketchConstraint(const ZObRef<WNxAssyConstraint>& constraint) {
  const auto tag = TagOf(constraint);
  const auto layout = LayoutPartOf(tag);
  return layout ? ZObRef<WNxConstraint2>::DynamicCast(layout->GetFragment()->GetNode(tag->GetSourceNodeId())) : nullptr;
}

ZObRef<WNxPart> GetLayoutPart(const ZObRef<WNxComponentInstance>& pushedComponent) {
  const auto tag = TagOf(pushedComponent);
  return tag && tag->IsPushedComponent() ? LayoutPartOf(tag) : nullptr;
}

ZObRef<WNxComponentInstance> GetPushedLayoutCompInstance(const ZObRef<WNxAssembly>& assembly) {
  return Tag::FindLayoutIn(assembly);
}

ZObRef<WNxDerivedPartCopier> GetDerivePartCopier(const ZObRef<WNxPart>& source, const ZObRef<WNxPart>& deriving) {
  if (!source || !deriving) return nullptr;
  for (const auto& copier : WNxDerivedPartCopier::AllOf(deriving->GetFragment())) {
    if (copier->GetSource() == source) return copier;
  }
  return nullptr;
}

ZObRef<WNxNode> GetTopmostSrcNode(ZObRef<WNxNode> node, ZObRefVect<WNxDerivedPartCopier>& copiers) {
  if (!node || !node->IsFlagOn(WNxObject::kDerivedFlag | WNxSketch::kDependentSketchFlag)) return node;
  for (const auto& copier : WNxDerivedPartCopier::AllOf(node->GetFragment())) {
    const auto source = copier->IsLinked() && !std::ranges::count(copiers, copier) ? copier->SourceOf(node) : nullptr;
    if (!source) continue;
    copiers.push_back(copier);
    return GetTopmostSrcNode(source, copiers);
  }
  return node;
}

void TagComponentInstance(const ZObRef<WNxComponentInstance>& instance, const ZObRef<WNxNode>& source,
                          const ZObRef<WNxComponentInstance>& layout, Tag::EPushDeriveType type) {
  if (!instance || TagOf(instance)) return;
  instance->AddAttribute<Tag>(source ? source->GetNodeId() : WNxNode::kNoNodeId,
                              layout ? layout->GetId() : Tag::kOwnLayout, type);
}

}  // namespace JTxTranslate2dConstraintUtil
