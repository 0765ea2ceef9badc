/*
 * Builds the events that tell listeners about a change of the edited object, a representation or a
 * section view, and sends the first kind. The `FireEvent` overloads all end in `Fire`, which turns
 * the event type into a timing and an edit type, names the sketch when there is one, and hands the
 * event to `Send`. The other two kinds are only built and compared here. Equality starts from the
 * shared test of code, subject and document, and each class then adds the object it names.
 */
#include "src/Main/Browser/KQxBrowserEvents.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Selection/WNxNZxSketchOccPathObject.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"

namespace {

using Event = KQxChangeEditObjectEvent;

// The events keep this as a plain pointer, so they do not keep the representation alive.
PJDxRep* RepOf(const ZPxSceneDoc* doc) { return doc ? doc->GetPJDxRep().Get() : nullptr; }

// An event outside the `ZPxAppEvent` family fails the cast and counts as different. The subject is
// compared by pointer, that is by identity and not by content.
bool SameAppEvent(const ZPxAppEvent& event, const ZObEvent& other) {
  const auto* const app = dynamic_cast<const ZPxAppEvent*>(&other);
  return app && app->Event() == event.Event() && app->SubjectPtr() == event.SubjectPtr() &&
         app->GetDocument() == event.GetDocument();
}

NZxPathedObject PathedObjectOf(const ZObRef<WNxObject>& object) {
  return object ? NZxPathedObject(MakeSmart<WNxNZxObject>(object)) : NZxPathedObject();
}

// The answer is read from the event after the notification, since a listener cancels by marking
// the event itself.
bool Send(const Event& event, ZObEventSet timing) {
  ZObNotifier::NotifyOf(event, timing);
  return event.IsCancelled();
}

// In place of a sketch that is seen through block instances, the innermost instance is named, with the way to it.
NZxPathedObject ActiveObjectOf(const WNxOccurrencePath& path, const ZObRef<WNxSketch>& sketch,
                               const WNxSketchOccPath& sketchPath) {
  // The occurrence path is converted first because both results below carry it, whether they name
  // the sketch or a block instance.
  NZxPath foundation;
  path.ConvertTo(foundation);
  if (sketchPath.IsEmpty()) return NZxPathedObject(foundation, MakeSmart<WNxNZxObject>(sketch));
  const auto& last = sketchPath.Instances().back();
  // The last instance in the path may be null. The object is then still built, with the type that
  // stands for no object.
  const uint32_t type = last ? last->GetObjectType() : NZx::kNoObjectType;
  return NZxPathedObject(foundation, MakeSmart<WNxNZxSketchOccPathObject>(last, sketchPath, type));
}

bool Fire(const WNxOccurrencePath& path, const ZObRef<WNxSketch>& sketch, const WNxSketchOccPath& sketchPath,
          ZPxSceneDoc* doc, Event::EventType type) {
  // False means not cancelled, so a caller without a document goes on with its change. The drawing
  // case below answers true without sending anything, so true does not prove that a listener was
  // asked.
  if (!doc) return false;
  // A drawing has no object under edit to tell of.
  if (doc->GetDocumentType() == OZxDocument::kDrawing) return true;
  ZObEventSet timing;
  // The sketch cases leave this value as it is and only the part cases replace it. For example,
  // `kAfterPart` without a sketch gives `kAfterEvents` with `kEditPart`.
  Event::ChangeEditObjectType editType = Event::kEditSketch;
  switch (type) {
    case Event::kBeforeSketch:
      timing = kBeforeEvents;
      break;
    case Event::kAfterSketch:
      timing = kAfterEvents;
      break;
    case Event::kBeforePart:
      timing = kBeforeEvents;
      editType = Event::kEditPart;
      break;
    case Event::kAfterPart:
      timing = kAfterEvents;
      editType = Event::kEditPart;
      break;
  }
  // TODO(OZxFlatPatternUtil::IsFlatPatternEdit): for the part's events, while the document edits its flat pattern,
  // an event of `kEditFlatPattern` names the flat pattern (the part interface's object) and its answer is the result.
  if (sketch) return Send(Event(Event::kEditSketch, ActiveObjectOf(path, sketch, sketchPath), doc), timing);
  // Reached only without a sketch, so the event names no object. When there is a sketch, the edit
  // type is `kEditSketch` whatever the switch chose, and only the timing is taken from it.
  return Send(Event(editType, NZxPathedObject(), doc), timing);
}

}  // namespace

KQxChangeEditObjectEvent::KQxChangeEditObjectEvent(ChangeEditObjectType type, const ZObRef<WNxPlanarSketch>& sketch,
                                                   ZPxSceneDoc* doc)
    : ZPxAppEvent(type, doc), m_activeObject(PathedObjectOf(sketch)) {}

KQxChangeEditObjectEvent::KQxChangeEditObjectEvent(ChangeEditObjectType type, const NZxPathedObject& object,
                                                   ZPxSceneDoc* doc)
    : ZPxAppEvent(type, doc), m_activeObject(object) {}

// The cast to this class keeps a different kind of application event with the same code, subject
// and document from comparing equal.
bool KQxChangeEditObjectEvent::Equal(const ZObEvent& other) const {
  const auto* const edit = dynamic_cast<const KQxChangeEditObjectEvent*>(&other);
  return SameAppEvent(*this, other) && edit && edit->m_activeObject == m_activeObject;
}

bool KQxChangeEditObjectEvent::FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxPlanarSketch>& sketch,
                                         ZPxSceneDoc* doc, EventType type) {
  // The empty sketch path means that the sketch is not seen through block instances, so the sketch
  // itself is named.
  return Fire(path, sketch, {}, doc, type);
}

bool KQxChangeEditObjectEvent::FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxPlanarSketch>& sketch,
                                         const WNxSketchOccPath& sketchPath, ZPxSceneDoc* doc, EventType type) {
  return Fire(path, sketch, sketchPath, doc, type);
}

bool KQxChangeEditObjectEvent::FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxSketch3d>& sketch,
                                         ZPxSceneDoc* doc, EventType type) {
  return Fire(path, sketch, {}, doc, type);
}

// An event built this way has an empty name. The constructor below takes a name instead and leaves
// the object empty, so a listener has to be ready for either form.
KQxRepEvent::KQxRepEvent(RepType repType, RepEventType type, const NZxPathedObject& object, ZPxSceneDoc* doc)
    : ZPxAppEvent(type, doc), m_rep(RepOf(doc)), m_repObject(object), m_repType(repType) {}

KQxRepEvent::KQxRepEvent(RepType repType, RepEventType type, std::u16string name, ZPxSceneDoc* doc)
    : ZPxAppEvent(type, doc), m_rep(RepOf(doc)), m_repType(repType), m_name(std::move(name)) {}

bool KQxRepEvent::Equal(const ZObEvent& other) const {
  const auto* const rep = dynamic_cast<const KQxRepEvent*>(&other);
  return SameAppEvent(*this, other) && rep && rep->m_repObject == m_repObject;
}

KQxSectionViewEvent::KQxSectionViewEvent(uint32_t type, const NZxPathedObject& object, int32_t sectionViewType,
                                         const OgmPlane& planeOne, const OgmPlane& planeTwo, ZPxSceneDoc* doc)
    : ZPxAppEvent(type, doc),
      m_rep(RepOf(doc)),
      m_object(object),
      m_sectionViewType(sectionViewType),
      m_planeOne(planeOne),
      m_planeTwo(planeTwo) {}

// The section view type and both planes are left out of the comparison, so two events for the same
// object are equal even when their planes differ.
bool KQxSectionViewEvent::Equal(const ZObEvent& other) const {
  const auto* const section = dynamic_cast<const KQxSectionViewEvent*>(&other);
  return SameAppEvent(*this, other) && section && section->m_object == m_object;
}
