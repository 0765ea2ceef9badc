/*
 * Places components and starts in-place edits through the assembly's document, reporting a bad
 * result to the running test.
 */
#include "tests/Support/TestAssembly.h"

#include "app/Documents/ZJxAssmDoc.h"
#include "app/Requests/KestraleModelRequests.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"

TestAssembly::TestAssembly(std::u16string_view name) : TestModel(ZJxAssmDoc::kKind, name) {}

ZObRef<WNxComponentInstance> TestAssembly::PlaceAt(ZPxSceneDoc* component, const OgmMatrix3d& position) const {
  ZJxPlaceOccurrenceRequest request(component, position);
  EXPECT_OK(Run(request));
  // Read only after the run, which sets the outcome; a failed run is reported and still gets here.
  return request.GetInstance();
}

void TestAssembly::EditInPlace(const WNxOccurrencePath& path) const {
  EXPECT_OK(Doc()->GetEditContext()->EditInPlace(path));
}
