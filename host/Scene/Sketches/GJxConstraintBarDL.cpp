/*
 * Finds a node's constraint bar child, or makes and attaches one on request.
 */
#include "host/Scene/Sketches/GJxConstraintBarDL.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(GJxConstraintBarDL);

ZObRef<GJxConstraintBarDL> GJxConstraintBarDL::GetDLNode(GJxDisplayListNode& node, bool create) {
  if (auto found = node.FindChildOfKind<GJxConstraintBarDL>()) return found;
  if (!create) return nullptr;
  const auto made = ZObNew<GJxConstraintBarDL>(node.Segment());
  // Attached so that the next call finds it instead of making another.
  node.AddChild(made);
  return made;
}
