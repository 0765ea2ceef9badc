#pragma once

#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxViewTypeSelectionMessages.h"

/// A modelling selection that belongs to one view of the model, the display filter that it is drawn and tested in.
/// The other arguments of its constructor are those of its base.
template <class Base, uint32_t Id, const HBxMessageId& Name>
class VYxViewTypeSelection : public Base {
  // Its base depends on the template, so the name is not found there by itself.
  using ZPxSelection::GetTypeNameString;
  ZPX_SELECTION(Base, Id, Name);

 public:
  template <class... Args>
  explicit VYxViewTypeSelection(const HBxGUID& viewType, Args&&... args)
      : Base(std::forward<Args>(args)...), m_viewType(viewType) {}

  HBxGUID SpecialDisplayFilter() const override { return m_viewType; }

 private:
  HBxGUID m_viewType;
};

using VYxViewTypeEdgeSelection = VYxViewTypeSelection<VYxEdgeSelection, 390, kViewTypeEdgeSelectionName>;
using VYxViewTypeVertexSelection = VYxViewTypeSelection<VYxVertexSelection, 393, kViewTypeVertexSelectionName>;
using VYxViewTypeFaceSelection = VYxViewTypeSelection<VYxFaceSelection, 391, kViewTypeFaceSelectionName>;
using VYxViewTypeLoopSelection = VYxViewTypeSelection<VYxLoopSelection, 392, kViewTypeLoopSelectionName>;
