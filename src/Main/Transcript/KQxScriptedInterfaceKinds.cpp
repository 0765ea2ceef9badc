#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"

// The glyph of an interface of a component, found again by the interface's identifier among those that the component
// offers. The record keeps no point of it.

namespace {

SmartPtr<GJxSelection> MakeGlyph(const KQxScriptedSelection& parts) {
  const GJxScenePath component = parts.ComponentPath();
  if (component.IsEmpty() || parts.interfaceId.IsEmpty()) return nullptr;
  auto glyph = MakeSmart<KQxCompInterfaceSelection>(parts.interfaceId, component, OgmPoint3d());
  return glyph->GetInterfaceNode() ? glyph : nullptr;
}

const KQxScriptedKind kind{KQxScriptedKind::Type::kCompInterface, typeid(KQxCompInterfaceSelection), MakeGlyph};

}  // namespace
