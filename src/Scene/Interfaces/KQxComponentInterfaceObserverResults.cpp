/*
 * Keeps the marks on glyphs in step with the matches that use them. Most handlers first ask
 * ResultArbitrator for the match behind the event and do nothing when there is none, then set or
 * clear its marks and refresh the views. A replaced result is handled apart, since it involves two
 * matches, and so is the cleanup of invalid marks, which works on the whole observed component.
 */
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "src/Scene/Interfaces/KQxComponentInterfaceObserver.h"
#include "src/Scene/Interfaces/KQxjoinletVisibility.h"

namespace {

/// The match whose result the event's constraint is: of an assembly constraint first, else of a composite one. Null
/// for a constraint that carries out no match, and for any other event.
ZObRef<WNxInterfaceArbitrator> ResultArbitrator(const ZObEvent& event) {
  if (const auto* const atomic = dynamic_cast<const WNxAssyConstraintEvent*>(&event)) {
    // An assembly constraint that is missing or is no match result does not end the search; the
    // composite test still follows.
    const auto& constraint = atomic->GetConstraint();
    if (constraint && constraint->IsInterfaceResult()) return atomic->GetArbitrator();
  }
  if (const auto* const composite = dynamic_cast<const WNxCompositeConstraintEvent*>(&event)) {
    if (composite->IsInterfaceResult()) return composite->GetArbitrator();
  }
  return nullptr;
}

}  // namespace

void KQxComponentInterfaceObserver::SetResultMarks(const ZObEvent& event, bool remove) const {
  const auto arbitrator = ResultArbitrator(event);
  if (!arbitrator) return;
  KQxjoinletVisibility::SetOccurrenceAttrsOnGlyphs(arbitrator, remove);
  UpdateAllViews();
}

bool KQxComponentInterfaceObserver::OnAtomicInterfaceResultAdded(const ZObEvent& event) {
  SetResultMarks(event, false);
  return false;
}

bool KQxComponentInterfaceObserver::OnAtomicInterfaceResultRemoved(const ZObEvent& event) {
  SetResultMarks(event, true);
  return false;
}

bool KQxComponentInterfaceObserver::OnCompositeInterfaceResultAdded(const ZObEvent& event) {
  SetResultMarks(event, false);
  return false;
}

bool KQxComponentInterfaceObserver::OnCompositeInterfaceResultRemoved(const ZObEvent& event) {
  SetResultMarks(event, true);
  return false;
}

bool KQxComponentInterfaceObserver::OnAtomicInterfaceResultReplaced(const ZObEvent& event) {
  // Whether or not the constraint still carries out a match: its old one is gone either way.
  const auto* const replaced = dynamic_cast<const WNxAssyConstraintEvent*>(&event);
  if (!replaced) return false;
  const auto& old = replaced->GetOldArbitrator();
  const auto& current = replaced->GetArbitrator();
  // The old marks go before the new ones are set, so a glyph that both matches use ends up marked.
  // In the opposite order it would lose its mark.
  if (old) KQxjoinletVisibility::SetOccurrenceAttrsOnGlyphs(old, true);
  if (current) KQxjoinletVisibility::SetOccurrenceAttrsOnGlyphs(current, false);
  // One refresh covers both changes, and none happens when neither match exists.
  if (old || current) UpdateAllViews();
  return false;
}

bool KQxComponentInterfaceObserver::OnConstraintComputed(const ZObEvent& event) {
  if (const auto arbitrator = ResultArbitrator(event)) {
    // Calls the adding function directly, not the one with the `remove` flag that SetResultMarks
    // uses.
    KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator);
    UpdateAllViews();
  }
  return false;
}

bool KQxComponentInterfaceObserver::OnConsumedjoinletDefChanged(const ZObEvent& event) {
  if (const auto arbitrator = ResultArbitrator(event)) {
    KQxjoinletVisibility::RemoveOccurrenceAttrsOnGlyphs(arbitrator);
    UpdateAllViews();
  }
  return false;
}

bool KQxComponentInterfaceObserver::OnRemoveInvalidConsumedjoinletAttributes(const ZObEvent& event) {
  // The event serves only as a check of its class; the component to clean is the observed one, not
  // one read from the event.
  if (dynamic_cast<const WNxjoinletEvent*>(&event)) KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(m_component);
  return false;
}
