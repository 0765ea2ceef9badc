/*
 * Saves small databases and opens them again, comparing dumps, references and error codes. The
 * fixture holds a box and a wheel in two segments that refer to each other and share one Paint, so
 * that a round trip covers cycles, sharing and references between segments. Further tests cover
 * migration of an old revision, damaged bytes, a process killed while saving, cloning, and the
 * layout of container records. Wheel and its migrator work together across loading: the old value
 * is parked while the object is read and converted afterwards.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObMessages.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/Gadget.h"

namespace {

/// Revision 0 had a diameter in millimetres.
class Wheel : public Gadget {
  ZOB_CLASS(Wheel, Gadget);

 public:
  ZObField<double> radius;
  ZOB_FIELDS(radius);

 private:
  // Reads the single float of the old revision and parks it for this object, since the new field
  // has a different meaning.
  void LoadMigrate(ZObStream& stream, uint32_t) { stream.RestoreContext().Park(*this, stream.Read<float>()); }
  // Queues the wheel for the migrator registered under the same name, which sets the radius later.
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision) { context.Queue(u"Wheels", this, revision); }
};

ZOB_DEFINE(Wheel, .revision = 1);

const struct WheelMigrator : ZObSegmentMigrator {
  WheelMigrator() : ZObSegmentMigrator(u"Wheels") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const override {
    const auto wheel = ZObRef<Wheel>::DynamicCast(context.Object(0));
    // Half the diameter, and from millimetres to centimetres: 60 / 20 gives 3.
    wheel->radius = *restore.Parked<float>(*wheel) / 20;
    return {};
  }
} wheelMigrator;

class Files : public testing::Test {
 protected:
  Files() {
    box->size = 2.5;
    box->parts.push_back(wheel);
    box->counts.Set(u"screws", 4);
    box->counts.Set(u"nuts", 2);
    box->paint = wheel->paint = ZObNew<Paint>(database->MainSegment());
    wheel->friendOf = box;
    database->SetRoot(box);
  }

  HBxResult Save() { return ZObFile::Save(path, {}, {database.get()}); }

  static HBxResult Open(const std::filesystem::path& from, std::unique_ptr<ZObDatabase>& opened) {
    ZObFile file;
    std::vector<std::unique_ptr<ZObDatabase>> databases;
    HBX_TRY(file.Open(from));
    HBX_TRY(file.Load(databases));
    // The caller owns the database before Restore() runs, so it outlives this function, whose
    // vector of databases ends here.
    opened = std::move(databases.front());
    return file.Restore();
  }

  // The order matters: the path needs the folder, and the box and the wheel need the database. In
  // reverse, the folder is destroyed last.
  HBxTemporaryFolder folder;
  std::filesystem::path path = folder / "box.qdb";
  std::unique_ptr<ZObDatabase> database = std::make_unique<ZObDatabase>(), copy;
  ZObRef<Gadget> box = ZObNew<Gadget>(database->MainSegment(), u"box");
  ZObRef<Wheel> wheel = ZObNew<Wheel>(database->Segment(u"Wheels"));
};

TEST_F(Files, KeepObjectsReferencesAndSharing) {
  // A stored object may refer to a transient one, but the reference reads as null in the dump and
  // after opening.
  box->friendOf = ZObNew<Gadget>(database->TransientSegment());
  ASSERT_OK(Save());
  ASSERT_OK(Open(path, copy));
  EXPECT_EQ(copy->Dump(), database->Dump());
  // The counts come out sorted by key, although "screws" was set before "nuts".
  EXPECT_THAT(copy->Dump(), testing::HasSubstr(R"(#0.1 Gadget {name: "box", size: 2.5, friendOf: null, parts: [#1.0], )"
                                               R"(counts: [("nuts", 2), ("screws", 4)], paint: Paint {color: 0}})"));
  const auto opened = copy->Root<Gadget>();
  EXPECT_EQ(opened->parts[0]->friendOf, opened);
  // Compares the references, not the colours: box and wheel must share one Paint again instead of
  // getting a copy each.
  EXPECT_EQ(*opened->parts[0]->paint, *opened->paint);
}

TEST_F(Files, AReferenceIntoAnotherFileWaitsUntilThatIsOpen) {
  auto user = std::make_unique<ZObDatabase>();
  user->SetRoot(ZObNew<Gadget>(user->MainSegment()));
  user->Root<Gadget>()->friendOf = wheel;
  ASSERT_OK(Save());
  ASSERT_OK(ZObFile::Save(folder / "user.qdb", {}, {user.get()}));
  user.reset();
  database.reset();

  ASSERT_OK(Open(folder / "user.qdb", user));
  const ZObRef<Gadget> used = user->Root<Gadget>()->friendOf;
  // Two rounds show that closing the target's file returns the reference to unresolved and that
  // opening it again resolves it once more.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(used.IsTargetUnresolved());
    ASSERT_OK(Open(path, database));
    EXPECT_EQ(used->friendOf->name.Get(), u"box");
    database.reset();
  }
}

TEST_F(Files, AnOldRevisionIsMigrated) {
  // Makes Save() write the wheel as revision 0, with a diameter of 60 in place of the radius.
  const auto old = ZObOldRevision::Of<Wheel>(0, [](const Wheel&, ZObStream& stream) { stream.Write(60.0f); });
  ASSERT_OK(Save());
  ASSERT_OK(Open(path, copy));
  EXPECT_EQ(ZObRef<Wheel>::DynamicCast(copy->Root<Gadget>()->parts[0])->radius, 3);
}

TEST_F(Files, DamageIsAnErrorAlsoBehindTheChecksum) {
  ASSERT_OK(Save());
  std::string whole;
  ASSERT_OK(HBxFile::Read(path, whole));
  const auto open = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return Open(path, copy);
  };
  // Tries each length shorter than the whole file, including none, and a change of each single
  // byte.
  for (size_t at = 0; at < whole.size(); ++at) {
    EXPECT_TRUE(open(whole.substr(0, at)).IsError()) << at;
    std::string changed = whole;
    changed[at] ^= 0x7F;
    EXPECT_TRUE(open(changed).IsError()) << at;
    // Renews the checksum over the changed bytes, so the damage reaches the code that reads the
    // content. Some changes still give a readable file; then walking through all of it in a dump
    // must work too.
    ZObFile::Seal(changed);
    if (open(changed).IsOk()) copy->Dump();
  }
  EXPECT_EQ(Open(folder / "absent.qdb", copy), kCannotReadFile);
  EXPECT_EQ(open("a shopping list"), kNotADocument);
}

TEST_F(Files, AProcessKilledWhileSavingLeavesTheOldFile) {
  ASSERT_OK(Save());
  const std::string before = database->Dump();
  // Makes the file far larger than the limit of 10,000 bytes set below, so the write breaks off
  // midway.
  box->name = std::u16string(100'000, u'x');
  const auto saveBeyondTheLimit = [&] {
    const rlimit limit{10'000, 10'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    Save().Ignore();
  };
  // The statement runs in a child process, so neither the limit nor the signal touches the test
  // itself. The old file must still open with the old content.
  EXPECT_EXIT(saveBeyondTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
  ASSERT_OK(Open(path, copy));
  EXPECT_EQ(copy->Dump(), before);
}

TEST_F(Files, CloningRedirectsWhatIsCopiedAndCutsWhatWouldPointBack) {
  const auto outsider = ZObNew<Gadget>(database->MainSegment());
  box->friendOf = outsider;

  const auto twin = ZObClone(box, database->MainSegment());
  // The outsider is not part of the copy, so within the same database the twin keeps pointing to
  // it, while the reference from wheel to box is redirected to the twin.
  EXPECT_EQ(twin->friendOf, outsider);
  EXPECT_EQ(twin->parts[0]->friendOf, twin);
  EXPECT_NE(*twin->paint, *box->paint);
  // The shared Paint is copied once, and both copies use that one.
  EXPECT_EQ(*twin->paint, *twin->parts[0]->paint);

  ZObDatabase other;
  const auto emigrant = ZObClone(box, other.MainSegment());
  // In another database the reference to the outsider is cut to null instead of leading back to
  // the first one.
  EXPECT_TRUE(emigrant->friendOf.IsNull());
  EXPECT_EQ(ZOb::DatabaseOf(emigrant->parts[0]), &other);
  EXPECT_EQ(emigrant->counts.ValueOf(u"screws"), 4);
}

TEST(ZObStream, ContainerRecordsHaveAFixedHeadAndABoundedCount) {
  const auto record = [](std::initializer_list<uint32_t> words) {
    ZObStream stream;
    for (const uint32_t word : words) stream.Write(word);
    return stream.Bytes();
  };
  const auto read = [](const std::string& bytes) { return ZObStream(bytes).Read<std::vector<uint32_t>>(); };
  ZObStream empty;
  empty.Write(ZObRefVect<Gadget>());
  EXPECT_EQ(empty.Bytes(), record({0x30000002, 0}));

  // The third word asks for room for 10, but three elements get a capacity of 6. In the next line
  // it is 2, less than the count, and all three elements are still read.
  EXPECT_EQ(read(record({0x30000002, 3, 10, 0, 7, 8, 9})).capacity(), 6);
  EXPECT_THAT(read(record({0x30000002, 3, 2, 0, 7, 8, 9})), testing::ElementsAre(7, 8, 9));
  // The count promises far more elements than the bytes hold, so reading must end in an error.
  EXPECT_THROW(read(record({0x30000002, 0xFFFFFFFF, 0xFFFFFFFF, 0, 7})), ZObStreamError);
}

}  // namespace
