/*
 * Exercises a revision manager that is the root object of a drawing's database: the labels it
 * gives, the column definitions it owns, and the reading of data stored in older layouts. The
 * fixture creates the manager, and the tests fetch it again through Manager() at each use, so the
 * same calls still work after the document has been reopened and its objects read back.
 */
#include "host/Database/ZObStream.h"
#include "host/Drawing/XLxEmblem.h"
#include "src/Main/Revisions/KQxRevisionManager.h"
#include "src/Main/Revisions/XLxTableColumnDef.h"
#include "tests/Support/TestPart.h"

namespace {

class Drawing : public ZPxSceneDoc {
 public:
  OZxDocument::EType GetDocumentType() const override { return OZxDocument::kDrawing; }
};
const auto drawingTemplate = ZPxDocTemplate::For<Drawing>(u"Sheets", u".sheets");

class RevisionManager : public testing::Test {
 protected:
  RevisionManager() { drawing.Database().SetRoot(ZObNew<KQxRevisionManager>(drawing.Segment(), 30, 6, 0)); }

  ZObRef<KQxRevisionManager> Manager() const { return drawing.Database().Root<KQxRevisionManager>(); }
  void AddTags(int count) const {
    while (count-- > 0) Manager()->AddRevisionTag(ZObNew<XLxEmblem>(drawing.Segment()));
  }
  ZObRef<XLxTableColumnDef> AddColumn(ZObSegment& segment) const {
    const auto column = ZObNew<XLxTableColumnDef>(segment, XLxTableColumnDef::Data{.heading = u"Zone"});
    Manager()->AddAvailableColumnDef(column);
    Manager()->AddCurrentColumnDef(column);
    return column;
  }

  TestDocument drawing{u"Sheets"};
};

}  // namespace

TEST_F(RevisionManager, LabelsCountTheTagsThatExist) {
  EXPECT_EQ(Manager()->GetRevisionString(3), u"1");
  AddTags(3);
  // Deleting the current tag leaves two of three, so the label asked for 3 drops to 2. With no
  // tags at all it was still 1.
  ZOb::Delete(Manager()->GetCurrentRevision());
  EXPECT_FALSE(Manager()->GetCurrentRevision());
  EXPECT_EQ(Manager()->GetRevisionString(3), u"2");
  EXPECT_EQ(Manager()->GetRevisionString(31), u"");

  // The two tags left and 21 more give 23 labels. J, P, R, T and Z are passed over, so AA comes
  // right after Y.
  AddTags(21);
  Manager()->SetIsAlpha(true);
  std::vector<std::u16string> labels;
  for (int32_t n = 1; n <= Manager()->GetRevisionNumber(); ++n) labels.push_back(Manager()->GetRevisionString(n));
  EXPECT_EQ(HBxString::Join(labels, u" "), u"A B C D E F G H I K L M N O Q S U V W X Y AA AB");

  TestPart part;
  EXPECT_EQ(ZObNew<KQxRevisionManager>(part.Segment(), 30, 3, 1)->GetRevisionString(1), u"");
}

TEST_F(RevisionManager, KeepsAllButTheKindOfLabel) {
  AddTags(2);
  const auto removed = AddColumn(drawing.Segment()), stranger = ZObNew<XLxTableColumnDef>(drawing.Segment());
  AddColumn(drawing.Segment());
  // Removing a listed column deletes the object, which turns the reference false. The stranger was
  // never added, so it is left alive.
  Manager()->RemoveAvailableColumnDef(removed);
  Manager()->RemoveAvailableColumnDef(stranger);
  EXPECT_TRUE(!removed && stranger);
  // The alphabetic setting is not stored: after reopening, the second label is 2 and not B.
  Manager()->SetIsAlpha(true);
  drawing.Reopen();
  EXPECT_EQ(Manager()->GetRevisionString(2), u"2");
  EXPECT_EQ(Manager()->GetNumberOfTagSides(), 6);
  EXPECT_EQ(Manager()->GetAvailableColumnDefs().size(), 1u);

  const auto tag = Manager()->GetCurrentRevision();
  ZOb::Delete(Manager());
  EXPECT_FALSE(tag);
}

TEST_F(RevisionManager, OlderRevisionsAreRead) {
  AddTags(1);
  // The column is made in another segment on purpose; after reading revision 2 it must be found in
  // the drawing's own segment.
  AddColumn(drawing.Database().Segment(u"Elsewhere"));
  for (const uint32_t revision : {2u, 0u}) {
    const auto old = ZObOldRevision::Of<KQxRevisionManager>(revision, [&](const auto& manager, ZObStream& stream) {
      stream.Write(manager.GetRevisionTags());
      stream.Write(std::pair(9, ZObRefBase()));
      // Revision 0 ends here, so the number of sides falls back to 3. Revision 2 goes on with 4
      // sides and both column lists.
      if (revision == 0) return;
      stream.Write(std::pair(std::array{4, 0}, std::array<float, 10>()));
      stream.Write(std::pair(manager.GetCurrentColumnDefs(), manager.GetAvailableColumnDefs()));
    });
    drawing.Reopen();
    EXPECT_EQ(Manager()->GetRevisionNumber(), 1);
    EXPECT_EQ(Manager()->GetNumberOfTagSides(), revision == 0 ? 3 : 4);
    if (revision == 0) continue;
    const auto column = Manager()->GetAvailableColumnDefs().at(0);
    EXPECT_EQ(&column->Segment(), &drawing.Segment());
    EXPECT_EQ(column->GetData().heading, u"Zone");
    // Both lists must lead to one and the same object after reading, not to two equal copies.
    EXPECT_EQ(Manager()->GetCurrentColumnDefs().at(0), column);
  }
}
