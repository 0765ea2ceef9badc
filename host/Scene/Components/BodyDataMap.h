#pragma once

#include <map>
#include <set>

#include "host/Database/ZObRef.h"
#include "host/Modeler/OQxENTITY.h"

class WNxBody;

/// The shape that a body had at the point that its component is rolled back to.
struct BodyData {
  OQxBODY body;
  bool isCachedSurface = false;
  /// The shape of a base feature that is being edited, which is then all that is shown.
  bool isEditingBase = false;
};

/// By the node id of the body; in an assembly, by that of the result body.
using BodyDataMap = std::map<uint32_t, BodyData>;
using SetOfBodyRefs = std::set<ZObRef<WNxBody>>;

/// What an update did to one body.
struct BodyChange {
  bool wholeBody = true;
  /// Otherwise, the faces that are new, gone, or different in shape or colour.
  std::vector<OQxFACE> faces;
};

/// By the node id of the body.
using BodyChangeMap = std::map<uint32_t, BodyChange>;
