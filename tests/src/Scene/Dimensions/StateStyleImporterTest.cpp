/*
 * The tests check a static table of drawing attributes, kept per class of dimension state and
 * applied to an arrowhead when it draws itself. The table counts only while an importer object
 * lives, so one has to be created before attributes are added. Overrides draws the arrowhead
 * afresh and returns what the table added.
 */
#include "host/Drawing/Dimensions/XLxDimState.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Scene/Dimensions/XLxStateStyleImporter.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct StateStyleImporter : testing::Test {
  /// What the arrowhead's own list was given beyond its style.
  std::vector<GJxPrimitiveAttr*> Overrides() const {
    const auto list = ZObNew<GJxDisplayList>(part.Segment());
    OgmPoint3d attach;
    arrow->Draw(list, {0, 0, 0}, {1, 0, 0}, attach);
    const auto drawn = ZObRef<GJxDisplayList>::DynamicCast(list->FindItem(0));
    std::vector<GJxPrimitiveAttr*> found;
    if (!drawn) return found;
    for (const auto& attribute : drawn->GetAttributes()->GetAttrs()) {
      // The non-scaling attribute belongs to the arrowhead's own style, so it is left out. The raw
      // pointers are only compared with the attribute that the fixture keeps alive.
      if (!dynamic_cast<const GJxNonScalablePrimAttr*>(attribute.Get())) found.push_back(attribute.Get());
    }
    return found;
  }

  TestPart part;
  ZObRef<XLxArrowHeadState> arrow = part.Fragment()->New<XLxArrowHeadState>();
  const ZObMetaType* type = &XLxArrowHeadState::_GetMeta();
  SmartPtr<GJxPrimitiveAttr> hidden = MakeSmart<GJxVisibilityPrimAttr>(false, 1);
};

TEST_F(StateStyleImporter, PushesWhatWasAddedForTheStatesClassAsOftenAsItWasAdded) {
  {
    XLxStateStyleImporter importer;
    XLxStateStyleImporter::AddAttribute(type, hidden);
    XLxStateStyleImporter::AddAttribute(type, hidden);
    // An attribute for another class and one for a null class must both leave the arrowhead's two
    // as they are.
    XLxStateStyleImporter::AddAttribute(&XLxDimBoxState::_GetMeta(), MakeSmart<GJxVisibilityPrimAttr>(true, 1));
    XLxStateStyleImporter::AddAttribute(nullptr, hidden);
    EXPECT_THAT(Overrides(), ElementsAre(hidden.Get(), hidden.Get()));

    XLxStateStyleImporter::RemoveAttribute(type, hidden);
    // One removal takes away one of the two equal entries, not both.
    EXPECT_THAT(Overrides(), ElementsAre(hidden.Get()));
    XLxStateStyleImporter::RemoveAttribute(type, hidden);
    ASSERT_TRUE(XLxStateStyleImporter::Find(*type));  // the class keeps its emptied entry
    EXPECT_THAT(*XLxStateStyleImporter::Find(*type), IsEmpty());
  }
  // The end of the importer drops every override.
  EXPECT_FALSE(XLxStateStyleImporter::IsActive());
  EXPECT_FALSE(XLxStateStyleImporter::Find(*type));
}

TEST_F(StateStyleImporter, WithoutALiveImporterTheOverridesAreIgnored) {
  XLxStateStyleImporter::AddAttribute(type, hidden);
  EXPECT_THAT(Overrides(), IsEmpty());
  // The table is static, so it is emptied here to keep anything from reaching later tests.
  XLxStateStyleImporter::ClearAttributes();
}

}  // namespace
