#include "src/Scene/Interfaces/KQxjoinletVisibility.h"

namespace {

/// The guards alive. A count rather than a flag, so that a guard that ends leaves the others in force, in whatever
/// order they end.
int g_guards = 0;

}  // namespace

DisableInterfaceGlyphAttrModifications::DisableInterfaceGlyphAttrModifications() { ++g_guards; }

DisableInterfaceGlyphAttrModifications::~DisableInterfaceGlyphAttrModifications() { --g_guards; }

bool DisableInterfaceGlyphAttrModifications::DisableGlyphModifications() { return g_guards > 0; }
