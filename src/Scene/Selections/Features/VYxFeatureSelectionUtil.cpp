/*
 * Leads from a picked scene path to the part node behind it, sets the line style for outlines, and
 * tests which document or environment is in use. The functions keep no state between calls, and
 * the lookups answer null when nothing fits.
 */
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace VYxFeatureSelectionUtil {

ZObRef<VYxPartNode> RealPartNode(ZObRef<VYxPartNode> node) {
  // A surrogate is swapped for the node that stands for its part in the scene, so the result can
  // be null even for a non-null argument.
  if (node && node->IsSurrogate()) node = SceneOf<VYxPartNode>(node->GetPart());
  return node;
}

ZObRef<VYxPartNode> PartNodeOf(const GJxScenePath& path) {
  auto node = ZObRef<VYxPartNode>::DynamicCast(path.Top());
  if (!node) {
    const auto body = ZObRef<VYxBodyNode>::DynamicCast(path.Top());
    node = body ? body->GetPartNode() : nullptr;
  }
  return RealPartNode(node);
}

void SetOutlineStyle(HWxDrawTarget& target, const OgmMatrix3d& netXform) {
  target.SetModelingMatrix(netXform);
  HWxLineStyle style = KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine);
  style.SetWidth(style.GetWidth() + 1);
  target.SetLineStyle(style);
}

ZObRef<VYxPartNode> PartNodeBelowOccurrence(GJxScenePath path) {
  // The path is a copy, so dropping its last node leaves the caller's path whole.
  if (!path.IsEmpty()) path.Pop();
  return ZObRef<VYxPartNode>::DynamicCast(path.Top());
}

const KQxCommandCtx* ActiveContext(const ZPxSceneDoc& doc, ZPxSceneDoc::EEnvironment environment) {
  const KQxCommandCtx* const context = doc.GetCommandCtx(environment);
  // A context that exists but is not enabled counts as none.
  return context && context->IsEnabled() ? context : nullptr;
}

bool IsWorkedOn(const ZPxSceneDoc* doc) {
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  if (doc == active) return true;
  const ZPxInPlaceEditor* const editor = active ? active->GetInPlaceEditor() : nullptr;
  return editor && editor->IsConnected() && editor->GetServerDocument() == doc;
}

}  // namespace VYxFeatureSelectionUtil
