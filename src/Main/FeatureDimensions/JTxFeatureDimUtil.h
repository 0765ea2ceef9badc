#pragma once

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxResult.h"

class KQxFeatureDimensionStateAttr;
class WNxFeatureDimInfo;
class WNxFeatureDimInfoState;
class WNxNode;
class WNxReal;

enum class WNxChamferTypeEnum : int32_t { kEqualDistances, kDistanceAndAngle, kTwoDistances };

/// The dimensions that a feature shows for its own parameters: first they are listed, then each gets an attribute on
/// the feature, and once the feature has placed them they are laid out.
namespace JTxFeatureDimUtil {

using Real = const ZObRef<WNxReal>&;
using Infos = const ZObRef<WNxFeatureDimInfoState>&;

// These append to the list in the order of their arguments, and skip a value that is null.

void CreateChamferDimStates(Real first, Real second, WNxChamferTypeEnum type, Infos infos);
void CreateTaperDimStates(Real angle, Infos infos);
inline void CreateExtrudeDimStates(Real taper, Infos infos) { CreateTaperDimStates(taper, infos); }
inline void CreateSweepDimStates(Real taper, Infos infos) { CreateTaperDimStates(taper, infos); }
/// `pointRadii` has, for each edge of varying radius, the radii at its points.
void CreateFilletDimStates(const ZObRefVect<WNxReal>& edgeRadii, const std::vector<ZObRefVect<WNxReal>>& pointRadii,
                           Infos infos);
void CreatePolarArrayDimStates(Real angle, Infos infos);
void CreateRectangularArrayDimStates(Real firstDistance, Real secondDistance, Infos infos);
void CreateShellDimStates(const ZObRefVect<WNxReal>& overrides, Real thickness, Infos infos);
void CreateThreadDimStates(Real first, Real second, Infos infos);

HBxResult CreateDimensionAttrs(Infos infos, const ZObRef<WNxNode>& feature);
/// The states and the attribute of one entry; nothing for an entry of an unknown kind.
void CreateFeatureDimStates(Infos infos, uint32_t index, const ZObRef<WNxNode>& feature);
void ClearDimensionAttrs(const ZObRef<WNxNode>& feature);

/// Lays a dimension out from its anchor points. False, with nothing changed, when it lacks its entry, its value or
/// enough of the points; but true for a null attribute, and for a state of another class than its type says.
bool PopulateDimensionStates(const ZObRef<KQxFeatureDimensionStateAttr>& attribute);

}  // namespace JTxFeatureDimUtil
