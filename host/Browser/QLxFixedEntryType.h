#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/Utility/HBxMessageId.h"

/// The pictures that entries show.
enum class QLxIcon : uint32_t {
  kFolder,
  kOpenFolder,
  kError,
  kWarning,
  kRefdDocNeedsUpdate,
  // Analyses: the folder, each kind, and the states of one.
  kAnalysisFolder,
  kAnalysisOpenFolder,
  kZebraAnalysis,
  kDraftAnalysis,
  kGaussianAnalysis,
  kCurvatureAnalysis,
  kCrossSectionAnalysis,
  kAnalysisActiveVisible,
  kAnalysisActiveInvisible,
  kAnalysisWarning,
  // Reference features, by the kind of their first source.
  kCrossReferenceProjectedEdge,
  kCrossReferenceProjectedFace,
  kCrossReferenceProjectedLoop,
  kCrossReferenceProjectedSketchGeom,
  kCrossReferenceProjectedPLWNGeom,
  kCrossReferenceFaceCopy,
  kCrossReferenceBodyCopy,
  // The folders of a document's representations and of its model states.
  kRepresentationsFolder,
  kModelStatesFolder,
  // A model state, as the one that is worked on or as another.
  kActiveRepresentation,
  kRepresentation,
  kNone = 0xFFFFFFFF,
};

/// What an entry stands for, as far as those that walk the browser care.
enum class QLxEntryKind : uint32_t {
  kOther = 0,
  kPart = 1,
  kAssembly = 2,
  kOccurrence = 3,
  kBody = 4,
  kFeature = 5,
  kSketch = 6,
  kBodiesFolder = 7,
  kWorkGeometry = 8,
  kEndOfPart = 9,
  kOriginFolder = 10,
  kUserFolder = 11,
  kCollector = 12,
  kModelStatesFolder = 17,
  kRepresentationsFolder = 19,
  kPatternInputs = 22,
  kFeatureGroup = 23,
  kPattern = 24,
  kPatternFeatures = 25,
  kPatternOccurrence = 26,
  kViewsFolder = 30,
  kPositionsFolder = 31,
  kEndOfFeatures = 32,
  kAssemblyFeaturePattern = 33,
  kAssemblyFeatureOccurrence = 34,
  kDesignView = 42,
  kCoordinateSystem = 46,
};

/// What the entries of one sort have in common. Files name it, and it is known by that name for as long as it lives.
class QLxFixedEntryType {
 public:
  struct Traits {
    QLxEntryKind kind = QLxEntryKind::kOther;
    bool expandable = true;
    bool renameable = false;
    /// The filter of the arrangement that hides these entries, if there is one.
    HBxStringResource filter;
  };

  QLxFixedEntryType(std::u16string name, const Traits& traits);
  QLxFixedEntryType(const QLxFixedEntryType&) = delete;
  ~QLxFixedEntryType();

  /// A plain type when the name is unknown.
  static const QLxFixedEntryType& Named(std::u16string_view name);

  const std::u16string& Name() const { return m_name; }
  const Traits& GetTraits() const { return m_traits; }

 private:
  std::u16string m_name;
  Traits m_traits;
};
