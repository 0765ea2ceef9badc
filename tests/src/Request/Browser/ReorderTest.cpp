/*
 * Checks which drags of browser entries are allowed and where the entries and the features behind
 * them end up. Dragging takes the same path for each drop: it finds the handler for the sources,
 * asks it whether the drop is allowed, then runs the request the handler makes. Shown() gives the
 * browser's order and History() that of the features, and the two must agree unless a request
 * moves entries alone. Further tests cover the end of the part, design views and drops that a
 * client decides.
 */
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "src/Main/Browser/KQxReorderHandlers.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Request/Browser/KQxReorderEntryRequest.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

using enum IKQxReorderHandler::EDropLocationType;
using Zone = IKQxReorderHandler::EDropLocationType;
using Location = WNxBrowserUtil::EInsertionLocationType;

struct Dragging : LetteredPart {
  // No handler may be found for the sources, which counts as a refusal. The handler is asked about
  // the sources first and about the target only if they may be moved at all.
  bool CanDrop(const QLxAbsPaths& sources, const QLxAbsPath& target, Zone zone) const {
    const IKQxReorderHandler* const handler = KQxReorderUtil::GetReorderHandler(part, sources);
    return handler && handler->CanSourceReorder(part, sources) &&
           handler->CanReorderToDest(part, sources, target, zone);
  }
  // Each letter of the first argument is an entry of its own, so u"AD" drags A and D, while the
  // target is one whole label such as u"Origin".
  bool CanDrop(std::u16string_view letters, std::u16string_view target, Zone zone) const {
    return CanDrop(Paths(letters), Path(target), zone);
  }
  void Drop(std::u16string_view letters, std::u16string_view target, Zone zone) const {
    // A fatal failure leaves only this function; the caller carries on with its own checks.
    ASSERT_TRUE(CanDrop(letters, target, zone));
    const QLxAbsPaths sources = Paths(letters);
    const auto info =
        KQxReorderUtil::GetReorderHandler(part, sources)->GetReorderRequestInfo(part, sources, Path(target), zone);
    ASSERT_TRUE(info.GetRequest());
    ExpectRoundTrip(part, *info.GetRequest());
  }

  struct Case {
    std::u16string_view sources, target;
    Zone zone;
    std::string shown;
  };
  /// Each from the same start. The history must follow the browser.
  void ExpectDrops(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.shown);
      Drop(each.sources, each.target, each.zone);
      EXPECT_EQ(Shown(), each.shown);
      std::string features = each.shown;
      // Leaves just the feature letters: "A, F{D, B, C}" becomes "ADBC", which the history must
      // equal. Folders in these tests therefore need names outside A to D.
      std::erase_if(features, [](char c) { return c < 'A' || c > 'D'; });
      EXPECT_EQ(History(), features);
      // Takes the drop back so that the next case starts from the same arrangement.
      part.Undo();
    }
  }
};

TEST_F(Dragging, EntriesAloneKeepTheOrderGiven) {
  const std::pair<Location, const char*> cases[] = {
      {Location::kAfter, "C, D, B, A"}, {Location::kBefore, "C, B, A, D"}, {Location::kUnder, "C, D{B, A}"}};
  for (const auto& [location, shown] : cases) {
    // The entries land as B, A because they were given in that order. This request moves entries
    // only, so the history is still ABCD.
    ExpectRoundTrip(part, KQxReorderEntryRequest(Paths(u"BA"), Path(u"D"), location));
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(History(), "ABCD");
    part.Undo();
  }
}

TEST_F(Dragging, FeaturesIntoOutOfAndPastAFolder) {
  Group(u"F", u"BC");
  // Dropping onto a folder puts the sources in front of its contents, and dropping after the
  // folder puts them behind it, outside. Dropping after C, the folder's last member, puts them
  // inside at the end.
  ExpectDrops({{u"D", u"F", kOnto, "A, F{D, B, C}"},
               {u"A", u"F", kOnto, "F{A, B, C}, D"},
               {u"A", u"F", kAfter, "F{B, C}, A, D"},
               {u"D", u"F", kBefore, "A, D, F{B, C}"},
               {u"AD", u"C", kAfter, "F{B, C, A, D}"},
               {u"B", u"D", kAfter, "A, F{C}, D, B"},
               {u"C", u"F", kAfter, "A, F{B}, C, D"},
               {u"AD", u"F", kOnto, "F{A, D, B, C}"}});
}

TEST_F(Dragging, FeaturesKeepTheirOrderWhenOnlyTheNextNeighbourTakesThem) {
  Group(u"F", u"A");
  // C and D have to pass both B and A, turning the history from ABCD into CDAB. C must still come
  // before D.
  ExpectDrops({{u"CD", u"F", kOnto, "F{C, D, A}, B"}});
}

TEST_F(Dragging, FoldersTakeTheirTreeAlong) {
  // G is made around B, which is already in F, so the start is F{A, G{B}}, C, H{D}. In the last
  // case D is inside H, so G and C join H, and G brings B along.
  Group(u"F", u"AB");
  Group(u"G", u"B");
  Group(u"H", u"D");
  ExpectDrops({{u"F", u"C", kAfter, "C, F{A, G{B}}, H{D}"},
               {u"F", u"H", kOnto, "C, H{F{A, G{B}}, D}"},
               {u"H", u"F", kBefore, "H{D}, F{A, G{B}}, C"},
               {u"GC", u"D", kAfter, "F{A}, H{D, G{B}, C}"}});
}

TEST_F(Dragging, IsRefusedByTreesLocksAndDependencies) {
  Group(u"F", u"BC");
  Group(u"G", u"C");
  // A folder can go neither into itself nor into a folder that it contains.
  EXPECT_FALSE(CanDrop(u"F", u"F", kOnto));
  EXPECT_FALSE(CanDrop(u"F", u"G", kOnto));
  EXPECT_FALSE(CanDrop(u"F", u"Origin", kAfter));
  EXPECT_FALSE(CanDrop({Path(u"X Axis")}, Path(u"F"), kOnto));
  EXPECT_FALSE(CanDrop(u"A", u"D", kOnto));

  // With adding and removing switched off, nothing may enter or leave F, whether dropped on it or
  // next to a member. The folder as a whole can still be moved until reordering is switched off
  // too.
  Folder(u"F")->SetAllowAddRemove(false);
  EXPECT_FALSE(CanDrop(u"A", u"F", kOnto));
  EXPECT_FALSE(CanDrop(u"A", u"B", kAfter));
  EXPECT_FALSE(CanDrop(u"B", u"D", kAfter));
  EXPECT_TRUE(CanDrop(u"F", u"D", kAfter));
  Folder(u"F")->SetAllowReorder(false);
  EXPECT_FALSE(CanDrop(u"F", u"D", kAfter));

  const auto plane = part.Fragment()->New<WNxPlane>(OgmPlane(OgmPoint3d::kOrigin, OgmVector3d::kZAxis));
  plane->MarkAsWorkPlane();
  const auto point = part.Fragment()->New<WNxPoint3>();
  point->MarkAsWorkPoint();
  const QLxAbsPath planePath = Path(plane->GetBrowserLabel()), pointPath = Path(point->GetBrowserLabel());
  // The point may go before the plane as long as it does not need it. Once the dependency is
  // added, the same drop would put it ahead of what it depends on.
  EXPECT_TRUE(CanDrop({pointPath}, planePath, kBefore));
  ASSERT_OK(point->AddDependency(plane));
  EXPECT_FALSE(CanDrop({pointPath}, planePath, kBefore));
}

// The history stops where the browser shows the end of the part, whether the entry is dragged alone, with a folder, or
// moved by a request for entries only.
TEST_F(Dragging, TheEndOfThePartStopsTheHistoryWhereItIsShown) {
  // The end of the part now stands between C and D, so the start is A, F{B, C}, End of Part, D.
  part.RollBackBefore(part.Node(u"D"));
  Group(u"F", u"BC");
  // Joins what the browser shows after the origin folder with the order of the nodes in the
  // history, so one comparison covers both. Single-letter labels pick out the test's features, and
  // the stop node is recognized by its type.
  const auto shownAndInTime = [&] {
    const std::string outline = Outline(Root()), origin = "Center Point}, ";
    std::string history;
    for (const auto& node : WNxBrowserUtil::GetTopLevelBrowserNodes(part.Fragment())) {
      if (node->GetBrowserLabel().size() == 1 || node.IsKindOf<WNxStopNode>()) {
        history += ToUtf8(node->GetBrowserLabel()) + "; ";
      }
    }
    return outline.substr(outline.find(origin) + origin.size()) + " / " + history;
  };
  const auto dropped = [&](const QLxAbsPaths& sources, std::u16string_view target) {
    EXPECT_TRUE(CanDrop(sources, Path(target), kAfter));
    return KQxReorderUtil::GetReorderHandler(part, sources)->GetReorderRequestInfo(part, sources, Path(target), kAfter);
  };
  const QLxAbsPath end = Path(u"End of Part");
  // The cases hold functions, not finished requests, so each request is made in its own pass,
  // after the previous case has been undone.
  const std::pair<std::function<SmartPtr<ZPxChangeRequest>()>, std::string> cases[] = {
      {[&] { return dropped({end}, u"A").GetRequest(); }, "A, End of Part, F{B, C}, D / A; End of Part; B; C; D; "},
      {[&] {
         // Dragged along with the end, the folder takes B and C past D, and the history stops
         // behind all of them.
         return dropped({Path(u"F"), end}, u"D").GetRequest();
       },
       "A, D, F{B, C}, End of Part / A; D; B; C; End of Part; "},
      {[&] { return MakeSmart<KQxReorderEntryRequest>(QLxAbsPaths{end}, Path(u"A"), Location::kAfter); },
       "A, End of Part, F{B, C}, D / A; End of Part; B; C; D; "},
      {[&] { return MakeSmart<KQxReorderEntryRequest>(QLxAbsPaths{end}, Path(u"D"), Location::kAfter); },
       "A, F{B, C}, D, End of Part / A; B; C; D; End of Part; "},
      {[&] { return MakeSmart<KQxReorderEntryRequest>(QLxAbsPaths{end}, Path(u"A"), Location::kBefore); },
       "End of Part, A, F{B, C}, D / End of Part; A; B; C; D; "}};
  for (const auto& [request, expected] : cases) {
    SCOPED_TRACE(expected);
    const SmartPtr<ZPxChangeRequest> made = request();
    ASSERT_TRUE(made);
    ExpectRoundTrip(part, *made);
    EXPECT_EQ(shownAndInTime(), expected);
    part.Undo();
  }
}

TEST_F(Dragging, DesignViewsReordersThemAndTheirEntries) {
  const QLxFixedEntryType viewType(u"TestView", {.kind = QLxEntryKind::kDesignView});
  const auto manager = part->GetDesignViewMgr();
  ZObRef<ZPxDesignView> x, y, z;
  for (const auto& [name, view] : {std::pair(u"X", &x), {u"Y", &y}, {u"Z", &z}}) {
    ASSERT_OK(manager->AddDesignView(name, *view));
    // Each view gets an entry under A that refers to it, since the handler has to move both the
    // entries and the views.
    ZObNew<QLxFixedEntry>(part->GetBrowserSegment(), viewType, name, Path(u"A").Entry(), *view);
  }
  // X and Z have Y between them and are refused together, while the neighbours Y and Z can be
  // moved as a pair below. A target that is not a design view is refused too.
  EXPECT_FALSE(CanDrop(u"XZ", u"Y", kAfter));
  EXPECT_FALSE(CanDrop(u"X", u"B", kAfter));
  Drop(u"YZ", u"X", kBefore);
  EXPECT_EQ(Shown(), "A{Y, Z, X}, B, C, D");
  // The list begins with the active view, which this test did not add. The others follow in the
  // browser's new order.
  EXPECT_EQ(manager->GetAllDesignViews(), (ZObRefVect<ZPxDesignView>{manager->GetActiveDesignView(), y, z, x}));
}

TEST_F(Dragging, ADataObjectIsLeftToTheClient) {
  // This client accepts any drop but answers with kAfter, whatever was asked.
  struct OnlyAfter : KQxDefaultServerClientContext {
    void ProcessDrop(ZPxSceneDoc* doc, ZPxDataObject& drop) override {
      drop.accepted = true;
      drop.dropType = ZPxDropType::kAfter;
      drop.requestInfo = {MakeSmart<KQxReorderEntryRequest>(), doc};
    }
  };
  const SmartPtr<ZPxSelection> target = MakeSmart<KQxDocSelection>(Path(u"A"));
  ZPxDataObject drop{.accept = true};
  ZPxProcessChangeRequestInfo info;
  {
    // The context is not passed to the call; its being alive is what counts. The block ends it
    // before the other client is created.
    KQxDefaultServerClientContext server;
    EXPECT_FALSE(SrvKQxBrowserFolderUtil::ReorderItem(part, drop, target, ZPxDropType::kAfter, info));
  }
  OnlyAfter client;
  // The client's answer is kAfter, which does not match the requested kBefore, so the drop is
  // turned down. With matching types the client's request is handed out through info.
  EXPECT_FALSE(SrvKQxBrowserFolderUtil::ReorderItem(part, drop, target, ZPxDropType::kBefore, info));
  EXPECT_TRUE(SrvKQxBrowserFolderUtil::ReorderItem(part, drop, target, ZPxDropType::kAfter, info));
  EXPECT_TRUE(info.GetRequest());
}

}  // namespace
