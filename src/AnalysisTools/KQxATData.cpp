/*
 * Binds the values of a surface analysis to a document and gathers the faces and features that it
 * works on. `Initialize` has to run before `DefaultSetting`, which reads the T-spline flag that it
 * sets. `DefaultSetting` then settles on the whole part, on the user's preselection, or on faces
 * that it collects itself. Faces and features pile up over calls until they are cleared, and
 * duplicates are kept.
 */
#include "src/AnalysisTools/KQxATData.h"

#include <cmath>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/AnalysisTools/KQxATCommon.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Scene/Imported/YBxGroupSelections.h"
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

namespace {

/// The finest facet that the surface quality names, and the quality that a facet length gives back.
constexpr double kFinestFacet = 0.01;

}  // namespace

bool KQxATData::DefaultSetting(ZPxSceneDoc* doc) {
  if (m_tSpline) {
    m_part = true;
    return true;
  }
  // The preselection is read from the active document, while the environment and the bodies are
  // taken from `doc`. Without an active document the empty set stands in, so the branches below
  // act as if nothing were picked.
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  const ZPxSelectionSet::Selections none;
  const auto& preselected = active ? active->GetPreSelectionSet().GetSelections() : none;
  if (KQxATCommon::IsInCE(doc)) {
    const auto picksImported = [](const SmartPtr<ZPxSelection>& selection) {
      return IsCollectorSelection(selection.Get());
    };
    if (std::ranges::any_of(preselected, picksImported)) {
      // Only the mode is set here; the picks themselves are not turned into faces, and `m_faces`
      // stays as it was.
      m_part = false;
    } else {
      m_faces = KQxATCommon::GetCEAllFaces(doc);
    }
    return true;
  }
  const auto picksFaces = [](const SmartPtr<ZPxSelection>& selection) {
    return selection && (selection->IsKindOf(VYxFaceSelectionBase::SelectionTypeID()) ||
                         selection->IsKindOf(VYxFeatureSelection::SelectionTypeID()));
  };
  if (std::ranges::any_of(preselected, picksFaces)) {
    m_part = false;
    return true;
  }
  std::vector<OQxBODY> first, second;
  // The two flags differ on purpose: hidden construction surfaces are left out, but other bodies
  // give their faces even when hidden.
  KQxATCommon::GetBodies(doc, &first, &second, false, true);
  AddFaces(first);
  AddFaces(second);
  return true;
}

bool KQxATData::Initialize(ZPxSceneDoc* doc) {
  m_document = doc;
  if (!doc) return false;
  m_component = doc->GetComponent();
  if (!m_component) return false;
  m_unitManager = doc->GetUnitMgr();
  if (!m_unitManager) return false;
  m_fragment = m_component->GetFragment();
  if (!m_fragment) return false;
  const WNxUnitSystem& system = m_unitManager->CurrentUnitSystem();
  m_angleUnit = system.InstanceAngle();
  m_lengthUnit = system.InstanceLength();
  m_unitlessUnit = WNxUnitComplex(WNxUnitConstant());
  m_partNode = GJxSceneTagMap::Get().GetScene<VYxPartNode>(m_component);
  // The surrogate replaces the part node before the null test, so that one test covers both a
  // missing node and a missing surrogate.
  if (m_partNode && KQxATCommon::IsInCRE(doc)) m_partNode = m_partNode->GetSurrogateNode();
  if (!m_partNode) return false;
  m_editPath = KQxDesignViewUtil::GetEditContextScenePath(QHxDocUtil::GetEditingDocument(doc));
  if (m_editPath.IsEmpty()) return false;
  if (const auto settings = doc->GetModelingSettings()) m_maxFacetLength = settings->GetMaxFacetLength();
  m_tSpline = KQxATCommon::IsInTSpline(doc);
  return true;
}

void KQxATData::AddFaces(const std::vector<OQxBODY>& bodies) {
  for (const OQxBODY& body : bodies) std::ranges::copy(oqx::get_all_faces(body), std::back_inserter(m_faces));
}

void KQxATData::AddFaces(const std::vector<OQxFACE>& faces) {
  m_faces.insert(m_faces.end(), faces.begin(), faces.end());
}

void KQxATData::AddFeature(const ZObRef<WNxFeature>& feature) { m_features.push_back(feature); }

void KQxATData::AddFeatures(ZPxSceneDoc* doc, const std::vector<OQxBODY>& bodies) {
  const auto part = doc ? ZObRef<WNxPart>::DynamicCast(doc->GetDesignUnit()) : nullptr;
  if (!part) return;
  const ZObRefVect<WNxFeature> features = part->GetAllFeatures();
  for (const OQxBODY& body : bodies) {
    if (!body) continue;
    // A feature that is not a surface feature yields a null output and so can't match.
    const auto makes = [&](const ZObRef<WNxFeature>& feature) {
      const auto output = feature->IsSurfaceFeature() ? feature->GetOutputBody() : nullptr;
      return output && std::ranges::count(output->GetModelerBodies(), body) > 0;
    };
    // The search stops at the first maker of a body, but it runs once for each body: a feature
    // that made two of them is added twice.
    if (const auto found = std::ranges::find_if(features, makes); found != features.end()) AddFeature(*found);
  }
}

// The scale is a power, so equal steps of quality divide the length by equal factors: 50 gives
// 0.01^0.5 = 0.1, and 100 gives 0.01.
void KQxATData::SetMaxFacetLength(int quality) { m_maxFacetLength = std::pow(kFinestFacet, quality / 100.0); }

// The quotient of the logarithms undoes the power: a length of 0.1 gives 100 * -2.303 / -4.605,
// about 50, before the cast drops the fraction.
int KQxATData::GetFacetLength() const {
  return static_cast<int>(100 * std::log(m_maxFacetLength) / std::log(kFinestFacet));
}
