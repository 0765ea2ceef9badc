#pragma once

#include "host/Database/ZObRef.h"

class WNxFragment;
class WNxScalar;

/// Steps that creating a parameter and editing one have in common.
namespace KQxParameterEdits {

/// Sets the flag, and has the published property and the export state follow.
void SetExported(const ZObRef<WNxScalar>& parameter, bool exported);
void MarkAPICreated(WNxScalar& parameter);
void ForbidDeletion(WNxScalar& parameter);

/// Tells the observers of the design unit that parameters have changed, but no geometry yet.
void AnnounceUpdate(const WNxFragment& fragment);

}  // namespace KQxParameterEdits
