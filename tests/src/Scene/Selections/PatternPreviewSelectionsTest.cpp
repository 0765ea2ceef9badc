/*
 * Tests the selections made while a pattern is previewed: picks of display-list items that carry
 * member numbers, selections of a member by its number, and selections of preview faces. The items
 * are built directly in a transient segment, without a real pattern, so that their member numbers
 * are known. The checks cover comparison, kinds, drawing and what is answered when there is no
 * member or entity.
 */
#include "host/Database/ZObSegment.h"
#include "host/Scene/DisplayLists/GJxDisplayListPatternPreview.h"
#include "src/Scene/Selections/Patterns/ZVxPatternPreviewSelections.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;

TEST(PatternPreviewSelections, ItemsNameTheirMembersAndCompareByTheFirstTwo) {
  auto& segment = ZOb::TransientSegment();
  const auto points = ZObNew<GJxDisplayListPatternPreviewPoint>(
      segment, std::vector<OgmPoint3d>{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, std::vector<uint32_t>{4, 7, 9});
  const auto lines = ZObNew<GJxDisplayListPatternPreviewLine>(
      segment, GJxDisplayListPolyLineSet::Polylines{{{0, 0, 0}, {1, 0, 0}}}, std::vector<uint32_t>{4, 7});
  // Differs from `lines` in the second member alone, 8 instead of 7, which is enough to make the
  // two unequal.
  const auto other = ZObNew<GJxDisplayListPatternPreviewLine>(
      segment, GJxDisplayListPolyLineSet::Polylines{{{0, 0, 0}, {1, 0, 0}}}, std::vector<uint32_t>{4, 8});
  const auto plain = ZObNew<GJxDisplayListPoint>(segment, OgmPoint3d(1, 2, 3));

  const auto onPoints = MakeSmart<ZVxPatternPreviewDLSelection>(GJxScenePath(), points.Get());
  EXPECT_THAT((std::array{onPoints->GetMember(0), onPoints->GetMember(1), onPoints->GetMember(2)}),
              ElementsAre(4, 7, 9));
  // Past the last member there is none, and an item that is no preview names none.
  EXPECT_EQ(onPoints->GetMember(3), 0u);
  // An index far out of range gives 0 as well, so 0 stands for "no member" and callers need not
  // know the count.
  EXPECT_EQ(onPoints->GetMember(1000), 0u);
  EXPECT_EQ(ZVxPatternPreviewDLSelection(GJxScenePath(), plain.Get()).GetMember(0), 0u);

  const auto onLines = MakeSmart<ZVxPatternPreviewDLSelection>(GJxScenePath(), lines.Get());
  // Equal although one item holds points and the other lines: both begin with 4 and 7. The third
  // member, 9 against none, is not compared.
  EXPECT_TRUE(onPoints->IsEqual(*onLines));
  EXPECT_FALSE(onLines->IsEqual(ZVxPatternPreviewDLSelection(GJxScenePath(), other.Get())));
  EXPECT_FALSE(onLines->IsEqual(ZVxPatternMemberSelection(4)));
  EXPECT_FALSE(onLines->CanDelete());

  // A pick of an item draws it, and leaves the view as it was.
  TestView view;
  view.Highlight(*onPoints);
  // The three points of the item are drawn with one marker call.
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers), SizeIs(1));
}

TEST(PatternPreviewSelections, MembersAndPreviewFaces) {
  const auto member = MakeSmart<ZVxPatternMemberSelection>(3);
  EXPECT_TRUE(member->IsEqual(ZVxPatternMemberSelection(3)));
  EXPECT_FALSE(member->IsEqual(ZVxPatternMemberSelection(2)));
  EXPECT_TRUE(member->BoundingBox().IsEmpty());
  TestView view;
  view.Highlight(*member);
  // A member is known by number alone, so it has no extent and highlighting it draws nothing.
  EXPECT_TRUE(view.target.Calls().empty());

  TestPart part;
  const TestBlock block = part.AddBlock();
  const auto face = MakeSmart<ZVxPreviewFaceSelection>(block.Top(), GJxScenePath(), OgmPoint3d(), OgmPoint3d(),
                                                       OgmVector3d(), BBox());
  // A preview face does not even equal itself, so code that looks for one by IsEqual will not find
  // it.
  EXPECT_FALSE(face->IsEqual(*face));
  EXPECT_EQ(face->Face(), block.Top());
  EXPECT_TRUE(face->IsKindOf(ZVxPreviewBodyNodeSelection::SelectionTypeID()));
  EXPECT_TRUE(face->IsKindOf(KQxGeometrySelection::SelectionTypeID()));
  // The cast gives the null pointer the type that selects the constructor for a body entity.
  // Without an entity there is no scene path to hand out either.
  const ZVxPreviewFaceSelection bare(static_cast<const GJxBodyDLEntity*>(nullptr), GJxScenePath(), OgmPoint3d(),
                                     OgmPoint3d(), OgmVector3d(), BBox());
  EXPECT_FALSE(bare.GetEntity());
  EXPECT_FALSE(bare.GetHierPath(typeid(GJxScenePath)));
}

}  // namespace
