#pragma once

#include "host/Kernel/Graph/WNxNodeRef.h"

class ZObIDed;
class ZPxSceneDoc;

/// What the node modifiers of design views share about the kernel node that they are aimed at.
namespace KQxDVNodeTarget {

/// Aimed at the node inside the occurrence; an empty occurrence is the document itself.
WNxNodeRef Targeted(const ZObRef<WNxNode>& node, const WNxOccurrencePath& occurrence);

/// The reference aimed again at the node of the same identifier: in the document itself for an empty path, else in
/// the occurrence of the path, by key. A node that the document no longer has clears it.
WNxNodeRef Retargeted(const ZPxSceneDoc* doc, const WNxNodeRef& reference, const PJDxPassiveOccPath& path);
/// The reference that a clone in `copy` takes from one of `source`: by key alone in another database, else at the
/// same target.
WNxNodeRef Cloned(const ZObIDed& source, const ZObIDed& copy, const WNxNodeRef& reference);
/// The form of a reference that an older record held only the identifier of.
WNxNodeRef FromIdentifier(uint32_t nodeId);

}  // namespace KQxDVNodeTarget
