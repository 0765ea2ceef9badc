// A long run of real requests in a random mix, some of them bound to fail, with undo, redo, and saving and opening
// between them. KQ_LONG_RUN_STEPS sets its length (a short run by default) and KQ_LONG_RUN_SEED its mix.
#include <cstdlib>
#include <random>
#include <regex>

#include <gmock/gmock.h>

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "tests/Support/TestDocument.h"

namespace {

size_t Setting(const char* name, size_t otherwise) {
  const char* const value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

/// Identifiers that a replay makes anew are left out; all else must match.
std::string WithoutGuids(const std::string& dump) {
  static const std::regex guid("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
  return std::regex_replace(dump, guid, "{guid}");
}

/// Draws the records of the run. About one in five is bound to fail: a name that the part lacks, an expression that
/// does not read or refers to itself, a kind of feature that does not exist.
class Mix {
 public:
  explicit Mix(uint64_t seed) : m_random(seed) {}

  /// Right after an undo, redo is likely.
  std::string Record(bool canRedo) {
    if (canRedo && Pick(2) == 0) return "\"Redo\"";
    switch (Pick(9)) {
      case 0:
        return NewParameter();
      case 1:
      case 2:
        return SetDimension();
      case 3:
        return AddFeature();
      case 4:
        return Frame();
      case 5:
        return Point();
      case 6:
        return Camera();
      case 7:
        return "\"Update Model\"";
      default:
        return Pick(2) == 0 ? "\"Undo\"" : SetDimension();
    }
  }

 private:
  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
  bool Fails() { return Pick(5) == 0; }
  std::string Number() { return std::to_string(1 + Pick(40)) + (Pick(2) ? " mm" : " cm"); }

  /// A parameter of the part that may have been undone since, or a made-up one.
  std::string Name() {
    if (Fails() || m_names.empty()) return "Nothing" + std::to_string(Pick(3));
    return m_names[Pick(m_names.size())];
  }
  std::string Expression() {
    switch (Pick(Fails() ? 8 : 4)) {
      case 0:
        return Number();
      case 1:
        return Name() + " * 2";
      case 2:
        return "(" + Name() + " + " + Number() + ") / 2";
      case 3:
        return Number() + " + 1 in";
      case 4:
        return "((" + Number();
      case 5:
        return Number() + " * deg";
      case 6:
        return "P" + std::to_string(m_parameters) + " + 1 mm";  // the one being made, or one not yet made
      default:
        return "5 parsec";
    }
  }

  std::string NewParameter() {
    if (m_parameters >= 16) return SetDimension();
    const std::string name = "P" + std::to_string(m_parameters++);
    m_names.push_back(name);
    return "\"Create Parameter\" Fragment=#0.3 Name=\"" + name + "\" Equation=\"" + Expression() +
           "\" Comment=\"\" Unit=\"mm\" \"Parameter Flags\"=6 \"Value Type\"=1";
  }
  std::string SetDimension() { return "\"Set Dimension\" Name=\"" + Name() + "\" Expression=\"" + Expression() + "\""; }
  std::string AddFeature() {
    if (m_features >= 6) return SetDimension();
    const std::string at = "Origin=[" + std::to_string(Pick(30)) + ",0," + std::to_string(Pick(3)) + "]";
    std::string record;
    switch (Pick(Fails() ? 4 : 2)) {
      case 0:
        record = "\"Add Feature\" Kind=\"Block\" Dimensions=[\"" + Expression() + "\",\"2 cm\",\"3 cm\"] ";
        break;
      case 1:
        record = "\"Add Feature\" Kind=\"Cylinder\" Dimensions=[\"1 cm\",\"" + Expression() + "\"] ";
        break;
      case 2:
        record = "\"Add Feature\" Kind=\"Sculpture\" Dimensions=[\"1 cm\"] ";
        break;
      default:
        record = "\"Add Feature\" Kind=\"Block\" Dimensions=[\"0 cm\",\"1 cm\",\"1 cm\"] ";
        break;
    }
    for (int i = 0; i < 3; ++i) m_names.push_back("d" + std::to_string(m_dimensions++));
    ++m_features;
    return record + at;
  }
  std::string Frame() {
    if (m_frames++ >= 3) return SetDimension();
    return "\"Create UCS\" Name=\"\" X=\"" + Expression() + "\" Y=\"" + Number() + "\" Z=\"0 mm\" AngleX=\"" +
           std::to_string(Pick(90)) +
           " deg\" AngleY=\"0 deg\" AngleZ=\"0 deg\" IsXDirty=true IsYDirty=true "
           "IsZDirty=false IsAngleXDirty=true IsAngleYDirty=false IsAngleZDirty=false Origin=null OriginBody=null "
           "AnchorX=null AnchorBodyX=null AnchorY=null AnchorBodyY=null AnchorZ=null AnchorBodyZ=null";
  }
  std::string Point() {
    if (m_points++ >= 6) return SetDimension();
    const std::string part = Fails() ? "#0.1" : "#0.2";  // the first is no part
    return "\"Point From a 3D Coordinate\" Editing=false Workfeature=true Part=" + part + " \"3D Coordinate\"=[" +
           std::to_string(Pick(20)) + "," + std::to_string(Pick(20)) + ",1.5]";
  }
  std::string Camera() {
    const std::string x = std::to_string(Pick(10));
    return "\"Save DesignViewCamera Config\" DesignView=" + std::string(Fails() ? "#4.3" : "#4.1") +
           " DesignView_Target=[" + x + ",0,0] DesignView_CameraPt=[" + x +
           ",0,100] DesignView_Width=40 DesignView_Height=30 DesignView_Aspect=1.5 DesignView_Near=0 "
           "DesignView_Far=-200 DesignView_Up=[0,1,0]";
  }

  std::mt19937_64 m_random;
  std::vector<std::string> m_names;
  // The part keeps to a few of each, so that a long run does not slow down as it goes.
  int m_parameters = 0, m_dimensions = 0, m_features = 0, m_frames = 0, m_points = 0;
};

TEST(LongRun, AMixOfRequestsUndoesReplaysAndSurvivesSaving) {
  const size_t steps = Setting("KQ_LONG_RUN_STEPS", 150);
  const uint64_t seed = Setting("KQ_LONG_RUN_SEED", 43);
  SCOPED_TRACE("seed " + std::to_string(seed));
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  // Every step stays undoable, however long the run; this program holds no other test.
  ZObTxnMgr::SetUndoLimit(steps + 1);

  std::string recorded = "\"New Document\" Kind=\"Part\" Name=\"Run\"\n";
  ASSERT_FALSE(transcript.Replay(recorded));
  ZPxSceneDoc* const part = QHxUtil::GetDocManager().GetActiveDocument();
  const std::string first = part->Dump();
  const size_t baseSteps = ZObTxnMgr::UndoCount();

  Mix mix(seed);
  size_t failures = 0, undos = 0, redos = 0;
  for (size_t step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
    const std::string record = mix.Record(ZObTxnMgr::RedoCount() > 0);
    SCOPED_TRACE("step " + std::to_string(step) + ": " + record);
    if (record == "\"Undo\"" && ZObTxnMgr::UndoCount() == baseSteps) continue;
    const std::string before = part->Dump();
    const size_t history = ZObTxnMgr::UndoCount();
    if (const auto failure = transcript.Replay(record, transcript.MadeObjects())) {
      ++failures;
      EXPECT_EQ(part->Dump(), before) << ToUtf8(failure->text);
      EXPECT_EQ(ZObTxnMgr::UndoCount(), history);
      continue;
    }
    recorded += record + '\n';
    undos += record == "\"Undo\"";
    redos += record == "\"Redo\"";
    if (step % 25 == 24) ExpectSurvivesSaveAndOpen(part);
  }
  EXPECT_GT(failures, steps / 20);
  EXPECT_GT(undos, steps / 50);
  EXPECT_GT(redos, steps / 100);

  const std::string last = part->Dump();
  while (ZObTxnMgr::UndoCount() > baseSteps) ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(part->Dump(), first);

  QHxUtil::GetDocManager().CloseAllDocuments();
  ZObTxnMgr::ClearHistory();
  const auto failure = transcript.Replay(recorded);
  ASSERT_FALSE(failure) << failure->line << ": " << ToUtf8(failure->text);
  ZPxSceneDoc* const again = QHxUtil::GetDocManager().GetActiveDocument();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(WithoutGuids(again->Dump()), WithoutGuids(last));
  QHxUtil::GetDocManager().CloseAllDocuments();
  ZObTxnMgr::ClearHistory();
}

}  // namespace
