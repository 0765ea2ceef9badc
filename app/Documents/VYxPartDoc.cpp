/*
 * Registers the template for part documents, with its file extension, and makes the component of
 * each representation.
 */
#include "app/Documents/VYxPartDoc.h"

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Kernel/Parts/WNxPart.h"

namespace {
const auto partTemplate = ZPxDocTemplate::For<VYxPartDoc>(VYxPartDoc::kKind, u".qpd");
}

ZObRef<WNxComponent> VYxPartDoc::MakeComponent(ZObSegment& segment) const {
  return ZObNew<WNxPart>(segment, GetName());
}
