#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

/// Whether the user's edits go to an assembly.
bool IsAssemblyDocument();
bool IsInEditedPart(const SmartPtr<ZPxSelection>& pick);

// These turn a pick into an input for `KQxCGRequest::SetInput`: the work geometry that was picked, the request of a
// pending feature, or a new request for hidden geometry on what was picked. The input is empty when the pick has no
// geometry of that kind.

KQxCGInput ResolvePointInput(const SmartPtr<ZPxSelection>& pick);
KQxCGInput ResolveLineInput(const SmartPtr<ZPxSelection>& pick);
KQxCGInput ResolveCurveInput(const SmartPtr<ZPxSelection>& pick);
KQxCGInput ResolvePlaneInput(const SmartPtr<ZPxSelection>& pick);

/// What a surface is wanted for.
enum class KQxCGSurfaceUse { kPlain, kAxisThroughPoint };
KQxCGInput ResolveSurfaceInput(const SmartPtr<ZPxSelection>& pick, KQxCGSurfaceUse use = KQxCGSurfaceUse::kPlain);

// These make the request for a copy, in the edited part, of input `n` of `request`; null when it lies there already.

SmartPtr<KQxCGRequest> MakeEmbeddedLinearCurve3dAxisRequest(const KQxCGRequest& request, const ZObRef<WNxLine3>& line,
                                                            size_t n);
SmartPtr<KQxCGRequest> MakeEmbeddedOffsetPlaneRequest(const KQxCGRequest& request, const ZObRef<WNxPlane>& plane,
                                                      size_t n);
