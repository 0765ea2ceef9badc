/*
 * Checks which modifiers of a design view are applied, in what order they are taken back, and what
 * a reopened file restores. Markers append each activation and passivation to the log of their
 * document, and Log returns that text and empties it, so a comparison covers only what happened
 * since the last one. The first view is active from the start, and modifiers added to the second
 * wait until it is activated. A last test sends an XML element through a transcript record.
 */
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Framework/Transcript/ZPxTranscriptXml.h"
#include "tests/Support/TestDocument.h"

namespace {

constexpr HBxResultCode kStuck{0xE1FF0002};

/// Notes "+a" for each activation of modifier a, and "-a" for each passivation.
class ViewedDoc : public ZPxSceneDoc {
 public:
  OZxDocument::EType GetDocumentType() const override { return OZxDocument::kPresentation; }

  std::string log;
};
// The fixture opens its document by this name. With another document class, the reference casts in
// Note and Log would throw.
const auto viewedTemplate = ZPxDocTemplate::For<ViewedDoc>(u"Viewed", u".qvw");

class Marker : public ZPxDesignViewModifier {
  ZOB_CLASS(Marker, ZPxDesignViewModifier);

 public:
  explicit Marker(std::string label = {}) : label(std::move(label)) {}

  /// One labelled "!" is applied halfway and then fails.
  HBxResult Activate(ZPxSceneDoc& doc) override {
    HBX_TRY(Note(doc, "+"));
    return *label == "!" ? HBxError(kStuck) : HBxResult();
  }
  HBxResult Passivate(ZPxSceneDoc& doc) override { return Note(doc, "-"); }

  ZObField<std::string> label;
  ZOB_FIELDS(label);

 private:
  HBxResult Note(ZPxSceneDoc& doc, const char* sign) const {
    dynamic_cast<ViewedDoc&>(doc).log += sign + *label;
    return {};
  }
};
ZOB_DEFINE(Marker);

struct DesignViews : testing::Test {
  ZObRef<Marker> Add(const ZObRef<ZPxDesignView>& view, std::string label) {
    const auto marker = ZObNew<Marker>(view->Segment(), label);
    EXPECT_OK(view->AddModifier(marker));
    return marker;
  }
  std::string Log() { return std::exchange(dynamic_cast<ViewedDoc&>(*doc.Doc()).log, {}); }

  // The body runs after the members are initialised, so first already holds the active view when
  // second is filled in here.
  DesignViews() { EXPECT_OK(manager->AddDesignView(u"Second", second)); }

  TestDocument doc{u"Viewed"};
  ZObRef<ZPxDesignViewManager> manager = doc->GetDesignViewMgr();
  ZObRef<ZPxDesignView> first = manager->GetActiveDesignView(), second;
};

TEST_F(DesignViews, EachAppliesItsOwnModifiersAndNoOthers) {
  Add(first, "a");
  Add(first, "b");
  const auto c = Add(second, "c");
  Add(second, "d");
  EXPECT_EQ(Log(), "+a+b");

  ASSERT_OK(manager->ActivateDesignView(second));
  // The old view is taken back in reverse, b before a, and only then is the new one applied in
  // order.
  EXPECT_EQ(Log(), "-b-a+c+d");
  // A view gives up only its own modifiers, and c belongs to second.
  EXPECT_EQ(first->RemoveModifier(c), kModifierNotRemovable);
  ASSERT_OK(second->RemoveModifier(c));
  EXPECT_EQ(Log(), "-c");

  doc.Reopen();
  // The reopened document starts with an empty log and applies what is left of the view that was
  // active.
  EXPECT_EQ(Log(), "+d");
}

TEST_F(DesignViews, TakeBackAModifierThatFailsToApply) {
  Add(first, "a");
  const auto stuck = ZObNew<Marker>(first->Segment(), "!");
  EXPECT_EQ(first->AddModifier(stuck), kStuck);
  // The failed modifier is passivated too, because its activation may have done part of its work.
  EXPECT_EQ(Log(), "+a+!-!");
  EXPECT_EQ(first->GetModifiers().size(), 1u);
  // The refused modifier belongs to no view, so second may take it; as second is inactive, nothing
  // is applied.
  ASSERT_OK(second->AddModifier(stuck));
  EXPECT_EQ(Log(), "");
}

TEST_F(DesignViews, AFileRemembersTheViewBeforeATransientOne) {
  Add(first, "a");
  // A view in the transient segment is not saved, so the file names first as its active view.
  const auto system = ZObNew<ZPxDesignView>(doc.Database().TransientSegment(), u"System");
  Add(system, "s");
  ASSERT_OK(manager->ActivateDesignView(system));
  EXPECT_EQ(Log(), "+a-a+s");
  doc.Reopen();
  EXPECT_EQ(Log(), "+a");
}

TEST_F(DesignViews, AVisitorSeesWhatItsFilterChoosesUntilItStops) {
  struct NotA : ZPxDesignViewModifierFilter {
    bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override {
      return *ZObRef<Marker>::DynamicCast(modifier)->label != "a";
    }
  } filter;
  struct FirstTwo : ZPxDesignViewVisitor {
    using ZPxDesignViewVisitor::ZPxDesignViewVisitor;
    bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) override {
      // Returning true ends the visit. The filter hides a, so seen grows to "b" and then "bc", and
      // d is never reached.
      return (seen += *ZObRef<Marker>::DynamicCast(modifier)->label).size() == 2;
    }
    std::string seen;
  } visitor(filter);

  for (const char* label : {"b", "a", "c", "d"}) Add(second, label);
  EXPECT_TRUE(second->Accept(visitor));
  EXPECT_EQ(visitor.seen, "bc");

  // The loop removes modifiers while iterating, so the iterator must keep its place. It removes b,
  // c and d; the hidden a remains.
  ZPxDesignViewModifierIterator modifiers(second, &filter);
  while (const auto modifier = modifiers.GetNext()) ASSERT_OK(second->RemoveModifier(modifier));
  EXPECT_EQ(second->GetModifiers().size(), 1u);
}

TEST_F(DesignViews, ApplyAGroupAsOneAndTakeItBackInReverse) {
  const auto group = ZObNew<ZPxDesignViewGroupModifier>(
      first->Segment(), ZObRefVect<ZPxDesignViewModifier>{ZObNew<Marker>(first->Segment(), "x"),
                                                          ZObNew<Marker>(first->Segment(), "y")});
  ASSERT_OK(first->AddModifier(group));
  EXPECT_TRUE(group->IsDynCast(ZPxDesignViewModifier::kGroup));
  ASSERT_OK(manager->ActivateDesignView(second));
  EXPECT_EQ(Log(), "+x+y-y-x");
  doc.Reopen();
  // The file was saved with second active, so the group is not applied on opening. The view is
  // fetched from the new manager, since the fixture's handles stem from the document before
  // reopening.
  ASSERT_OK(doc->GetDesignViewMgr()->ActivateDesignView(doc->GetDesignViewMgr()->GetAllDesignViews().front()));
  EXPECT_EQ(Log(), "+x+y");
}

TEST_F(DesignViews, AreRenamedReorderedAndDeletedUndoably) {
  EXPECT_EQ(manager->RenameDesignView(first, u"Second"), kDesignViewNameInvalid);
  EXPECT_EQ(manager->DeleteDesignView(first), kDesignViewInUse);

  const std::string before = doc.Dump();
  ZObTxn txn;
  ASSERT_OK(manager->ReorderDesignViews({first}, second, false));
  EXPECT_EQ(manager->GetAllDesignViews(), (ZObRefVect<ZPxDesignView>{second, first}));
  // A view in use can't be deleted, so first must be made inactive before the next step.
  ASSERT_OK(manager->ActivateDesignView(second));
  ASSERT_OK(manager->DeleteDesignView(first));
  // Takes back the new order, the activation and the deletion together.
  txn.Abort();
  EXPECT_EQ(doc.Dump(), before);
}

TEST(TranscriptXml, ReadsBackAnElementAndRefusesOtherText) {
  NZxXmlElement element(u"Asset", u"two\n\"lines\""), read;
  element.addChild(NZxXmlElement(u"Gloss", u"0.5"));
  const std::u16string line = ZPxRecordWriter().Put(u"Data", element).Put(u"Text", u"<a>").Line();
  ASSERT_OK(ZPxRecordReader(line).Get(u"Data", read).Result());
  EXPECT_TRUE(read == element);
  // "<a>" is a valid text but an unclosed element, so reading it as XML fails.
  EXPECT_TRUE(ZPxRecordReader(line).Get(u"Text", read).Result().IsError());
}

}  // namespace
