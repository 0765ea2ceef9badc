#pragma once

#include <map>

#include "host/Kernel/Assemblies/WNxPushDeriveAttribute.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

class WNxConstraint2;
class WNxDerivedPartCopier;
class WNxPart;

HBX_MESSAGE(kLayoutOperandMissing, 0x200402F1, u"The geometry of a layout constraint was not found in its component.");

/// When the blocks of a layout sketch are pushed into an assembly as components, this turns the coincidences and
/// collinearities among them into constraints of the assembly. The functions that change documents run inside a
/// request.
namespace JTxTranslate2dConstraintUtil {

enum class EConstraintKinematicType : int32_t {
  kUnknown = 0,
  /// Between hidden axes and planes that stand normal to the sketch, which leaves the components free along that
  /// normal.
  kWorkFeatures = 1,
  /// Between the points and curves themselves.
  kSketchGeometry = 2,
};

using Blocks = ZObRefVect<WNxRigidSetInstance2>;
using SketchConstraints = ZObRefVect<WNxConstraint2>;

/// Translates, oldest first, the constraints that tie one of `blocks` to a block that has been pushed. Those of
/// `asSketchGeometry` get that form, and the others work features. It carries on after a failure, and gives the first.
HBxResult TranslateConstraints(const std::map<ZObRef<WNxNode>, ZObRef<WNxComponentInstance>>& pushed,
                               const Blocks& blocks, const SketchConstraints& asSketchGeometry);
HBxResult TranslateConstraints(const std::map<WNxSketchOccPath, WNxOccurrencePath>& pushed, const Blocks& blocks,
                               const SketchConstraints& asSketchGeometry);

EConstraintKinematicType GetKinematicType(const ZObRef<WNxAssyConstraint>& constraint);
/// Puts a new constraint in its place. It stays when none can be made.
void ChangeConstraintKinematicType(ZObRef<WNxAssyConstraint> constraint, EConstraintKinematicType type);
bool IsTranslatedAssemblyConstraint(const ZObRef<WNxAssyConstraint>& constraint);
/// The instances are of one assembly.
void RemoveTranslatedAssemblyConstraints(const ZObRefVect<WNxComponentInstance>& instances);

// These give null where there is no such thing.

ZObRef<WNxConstraint2> GetSourceSketchConstraint(const ZObRef<WNxAssyConstraint>& constraint);
ZObRef<WNxPart> GetLayoutPart(const ZObRef<WNxComponentInstance>& pushedComponent);
ZObRef<WNxComponentInstance> GetPushedLayoutCompInstance(const ZObRef<WNxAssembly>& assembly);
ZObRef<WNxDerivedPartCopier> GetDerivePartCopier(const ZObRef<WNxPart>& source, const ZObRef<WNxPart>& deriving);

/// What a node was derived from in the end, or else itself. The copiers on the way are appended.
ZObRef<WNxNode> GetTopmostSrcNode(ZObRef<WNxNode> node, ZObRefVect<WNxDerivedPartCopier>& copiers);
/// An instance keeps the tag that it has.
void TagComponentInstance(const ZObRef<WNxComponentInstance>& instance, const ZObRef<WNxNode>& source,
                          const ZObRef<WNxComponentInstance>& layout, WNxPushDeriveAttribute::EPushDeriveType type);

}  // namespace JTxTranslate2dConstraintUtil
