#include "src/Main/Geometry/Sketch3dProjectData.h"

#include <algorithm>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Request/Inputs/KQxGetVectorReq.h"
#include "src/Scene/Selections/Parts/VYxBodySelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

Sketch3dProjectData::Sketch3dProjectData(ZObRef<WNxPart> part, ZObRef<WNxSketch3d> sketch)
    : m_containingPart(part), m_sketch3d(sketch) {}

Sketch3dProjectData::Sketch3dProjectData(const Sketch3dProjectData&) = default;
Sketch3dProjectData& Sketch3dProjectData::operator=(const Sketch3dProjectData&) = default;
Sketch3dProjectData::~Sketch3dProjectData() = default;

ZObRef<WNxFragment> Sketch3dProjectData::GetFragment() const {
  return m_containingPart ? m_containingPart->GetFragment() : nullptr;
}

void Sketch3dProjectData::SetVectorReq(SmartPtr<KQxGetVectorReq> request) { m_vectorReq = std::move(request); }

void Sketch3dProjectData::PrepareSurfaceData(const SmartPtr<ZPxSelectionSet>& selections) {
  m_faces.clear();
  m_faceBodies.clear();
  m_quilts.clear();
  m_workplanes.clear();
  if (!selections) return;
  for (const auto& selection : selections->GetSelections()) {
    if (const auto* face = dynamic_cast<const VYxFaceSelection*>(selection.Get())) {
      const auto node = face->GetBodyNode();
      m_faces.push_back(face->Face());
      m_faceBodies.push_back(node ? node->GetBody() : nullptr);
    } else if (const auto* body = dynamic_cast<const VYxBodySelection*>(selection.Get())) {
      m_quilts.push_back(body->Body());
    } else if (const auto* plane = dynamic_cast<const KQxWorkplaneSelection*>(selection.Get())) {
      m_workplanes.push_back(plane->GetWorkplane());
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < m_faces.size(); ++i) {
    if (std::ranges::find(m_quilts, m_faceBodies[i]) != m_quilts.end()) continue;
    m_faces[kept] = m_faces[i];
    m_faceBodies[kept] = m_faceBodies[i];
    ++kept;
  }
  m_faces.resize(kept);
  m_faceBodies.resize(kept);
}
