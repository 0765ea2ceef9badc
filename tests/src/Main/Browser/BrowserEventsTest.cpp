/*
 * Checks the events sent when the object being edited changes, and when two browser events count
 * as equal. A listener on the application records each edit event with its code, its time and its
 * active object, and may cancel it. The tests send through FireEvent, which returns true when an
 * event was cancelled, and then read the listener's record.
 */
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "src/Main/Browser/KQxBrowserEvents.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

using Event = KQxChangeEditObjectEvent;

/// Hears the application's edit-object events, and cancels them when told to.
struct Listener : ZObOneObjectObserver {
  // Listens for every event of the application, so OnEvent has to pick out the edit events itself.
  explicit Listener(bool cancel = false) : ZObOneObjectObserver(QHxApp::Get(), kAllEvents), cancel(cancel) {}

  bool OnEvent(const ZObEvent& event) override {
    const auto* const edit = dynamic_cast<const Event*>(&event);
    if (!edit) return false;
    heard.push_back({event.Event(), event.IsPost(), edit->GetActiveObject()});
    // The event is recorded first, so a cancelled one still counts as heard. The cancel travels in
    // the event, and the return value is false either way.
    if (cancel) event.Cancel();
    return false;
  }

  struct Heard {
    uint32_t code;
    bool post;
    NZxPathedObject object;
  };
  bool cancel;
  std::vector<Heard> heard;
};

TEST(ChangeEditObjectEvent, IsSentAtItsTimeWithItsKind) {
  TestPart part;
  // A type joins two things that the event keeps apart: the code tells sketch from part, and post
  // tells after from before.
  const struct {
    Event::EventType type;
    uint32_t code;
    bool post;
  } cases[] = {{Event::kBeforeSketch, Event::kEditSketch, false},
               {Event::kAfterSketch, Event::kEditSketch, true},
               {Event::kBeforePart, Event::kEditPart, false},
               {Event::kAfterPart, Event::kEditPart, true}};
  for (const auto& [type, code, post] : cases) {
    SCOPED_TRACE(type);
    // A new listener in each round makes a count of one mean that this type sent exactly one
    // event.
    Listener listener;
    EXPECT_FALSE(Event::FireEvent({}, ZObRef<WNxPlanarSketch>(), part, type));
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].code, code);
    EXPECT_EQ(listener.heard[0].post, post);
    EXPECT_TRUE(listener.heard[0].object.IsNull());
  }
}

TEST(ChangeEditObjectEvent, NamesTheSketchAndReportsACancel) {
  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.Fragment()).Sketch(); });
  Listener listener(true);
  // The type speaks of a part, but a sketch is given and decides: the event goes out as
  // kEditSketch with the sketch as its object.
  EXPECT_TRUE(Event::FireEvent({}, sketch, part, Event::kBeforePart));
  ASSERT_EQ(listener.heard.size(), 1u);
  EXPECT_EQ(listener.heard[0].code, Event::kEditSketch);
  EXPECT_EQ(listener.heard[0].object.Referent(), sketch);
}

TEST(ChangeEditObjectEvent, NothingIsSentWithoutADocumentOrAKnownType) {
  TestPart part;
  // This listener cancels what it hears, so false from FireEvent already hints that nothing was
  // sent, and the empty record confirms it.
  Listener listener(true);
  EXPECT_FALSE(Event::FireEvent({}, ZObRef<WNxPlanarSketch>(), nullptr, Event::kAfterSketch));
  EXPECT_FALSE(Event::FireEvent({}, ZObRef<WNxPlanarSketch>(), part, static_cast<Event::EventType>(7)));
  EXPECT_TRUE(listener.heard.empty());
}

TEST(BrowserEvents, AreEqualByTheirObjects) {
  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.Fragment()).Sketch(); });
  EXPECT_TRUE(Event(Event::kEditSketch, sketch, part).Equal(Event(Event::kEditSketch, sketch, part)));
  EXPECT_FALSE(Event(Event::kEditSketch, sketch, part).Equal(Event(Event::kEditSketch, nullptr, part)));
  EXPECT_FALSE(Event(Event::kEditSketch, sketch, part).Equal(Event(Event::kEditPart, sketch, part)));

  // The two differ in kind and name, and neither counts when they are compared.
  const KQxRepEvent light(KQxRepEvent::kModelState, 7, u"Light", part), heavy(KQxRepEvent::kDesignView, 7, u"Heavy", part);
  EXPECT_TRUE(light.Equal(heavy));
  EXPECT_EQ(light.GetRep(), part->GetPJDxRep().Get());
  // Sharing the number 7 is not enough: an event of another class is not equal, and neither is one
  // of the same class that names a sketch.
  EXPECT_FALSE(light.Equal(Event(static_cast<Event::ChangeEditObjectType>(7), NZxPathedObject(), part)));
  EXPECT_FALSE(light.Equal(KQxRepEvent(KQxRepEvent::kModelState, 7, NZxPathedObject(MakeSmart<WNxNZxObject>(sketch)), part)));
}

}  // namespace
