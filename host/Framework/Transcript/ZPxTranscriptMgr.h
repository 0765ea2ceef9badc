#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Framework/Transcript/ZPxTranscriptValues.h"
#include "host/Utility/CObject.h"
#include "host/Utility/HBxResult.h"
#include "host/Utility/HBxScope.h"

class ZObCloneCommander;
class ZPxChangeRequest;
class ZPxRecording;

/// The objects that the requests of a transcript made, by the number of the request and a slot.
struct ZPxMadeObjects {
  using Place = std::pair<uint32_t, uint32_t>;

  uint32_t lastRequestId = 0;
  std::map<Place, ZObRefBase> objects;
  std::unordered_map<ZObRefBase, Place> places;
};

/// Where and why a replay stopped.
struct ZPxReplayFailure {
  /// From 1.
  size_t line = 0;
  std::u16string request;
  HBxResult result;
  std::u16string text;
};

/// Writes requests as records and replays them. A record is a string that its caller owns; one without a head is a
/// piece that can be appended to another. `ZPxRecordWriter` and `ZPxRecordReader` are the short way to use this.
class ZPxTranscriptMgr {
 public:
  using Line = std::u16string;
  using Key = std::u16string_view;

  /// The build that this release writes into its transcripts. It comes after all that requests make allowance for.
  static constexpr uint32_t kBuildNumber = 300000000;
  static constexpr std::u16string_view kNullRef = u"null";

  // Requests by name.

  void RegisterRequest(const CRuntimeClass& requestClass, std::u16string_view name);
  /// Sorted.
  std::vector<std::u16string> RequestNames() const;
  /// Null for an unknown name.
  SmartPtr<ZPxChangeRequest> CreateRequest(std::u16string_view name) const;

  // Writing a record: begin, name, arguments, end, write.

  HBxResult BeginDocRequest(Line& line, const ZPxSceneDoc* doc) const;
  HBxResult BeginAppRequest(Line& line) const { return BeginDocRequest(line, nullptr); }
  HBxResult PutDocRequestName(Line& line, std::u16string_view name) const;
  HBxResult PutAppRequestName(Line& line, std::u16string_view name) const { return PutDocRequestName(line, name); }
  /// Fails unless the line has become a well-formed record.
  HBxResult EndDocRequest(const Line& line) const;
  HBxResult EndAppRequest(const Line& line) const { return EndDocRequest(line); }
  /// The records of a running request reach the transcript only once it has succeeded.
  HBxResult WriteLine(const Line& line);

  // Arguments, of any type that has a `ZPxTranscriptValue`. A failed get leaves the value as it was.

  template <class T>
  HBxResult Put(Line& line, Key key, const T& value) const {
    return PutArg(line, key, ZPxTranscriptValue<T>::Write(value));
  }
  template <class T>
  HBxResult Get(const Line& line, Key key, T& value) const {
    std::u16string term;
    HBX_TRY(GetArg(line, key, term));
    auto read = ZPxTranscriptValue<T>::Read(term);
    if (!read) return Unreadable(key, term);
    value = *std::move(read);
    return {};
  }
  bool ArgumentExists(const Line& line, Key key) const;
  /// The text of an argument as it stands in the record.
  HBxResult GetArg(const Line& line, Key key, std::u16string& term) const;

  // Made objects.

  /// Numbers the running request as one that makes objects.
  uint32_t GetNextRefRequestId() { return ++m_made.lastRequestId; }
  uint32_t GetCurRefRequestId() const { return m_made.lastRequestId; }
  /// Does nothing unless a transcript is recorded or replayed.
  void RegisterRef(uint32_t requestId, uint32_t slot, const ZObRefBase& object);
  /// Registers all the copies that a commander has made, in their order, under a new request identifier.
  void CloneRegistration(const ZObCloneCommander& commander);
  void ForgetRefsAfter(uint32_t requestId);
  const ZPxMadeObjects& MadeObjects() const { return m_made; }

  /// `kNullRef` without a target; empty for an object that no transcript could find again.
  std::u16string StringFromRef(const ZObRefBase& object) const;
  /// Null when the text names nothing.
  ZObRefBase RefFromString(std::u16string_view text) const;

  /// Says that an identifier was written. If a replayed request makes another in its place, it registers both, and
  /// `UpdateGUID` turns the one that was read into the one that was made.
  void RegisterGUID(const HBxGUID& recorded) { RegisterGUID(recorded, recorded); }
  void RegisterGUID(const HBxGUID& recorded, const HBxGUID& replayed);
  void UpdateGUID(HBxGUID& guid) const;

  // Documents and state.

  std::u16string GetDocumentId(const ZPxSceneDoc& doc) const;
  HBxResult GetDocumentByName(std::u16string_view name, ZPxSceneDoc*& doc) const;
  /// That of the running request, else the active one of the application.
  ZPxSceneDoc* GetActiveDocument() const;

  bool IsRecording() const { return !m_recordings.empty(); }
  bool IsReplaying() const { return m_replaying; }
  bool GetAllowTranscriptWrites() const { return IsRecording() && !m_replaying && !m_suspended; }
  /// The build that wrote the transcript being replayed; `kBuildNumber` when it does not say, or none is.
  uint32_t GetReplayTranscriptBuildNumber() const { return m_replayBuildNumber; }

  /// Runs the records of a UTF-8 text up to the first that fails. `made` continues the numbering of an earlier part.
  std::optional<ZPxReplayFailure> Replay(std::string_view text, ZPxMadeObjects made = {});

  // For the framework, while it runs a request.

  HBxScopedValue<ZPxSceneDoc*> WithCurrentDocument(ZPxSceneDoc* doc) { return {m_currentDocument, doc}; }
  HBxScopedValue<std::vector<Line>*> CollectRecords(std::vector<Line>& records) { return {m_collected, &records}; }
  /// Several records that are one step are written as a group.
  void WriteRecords(const std::vector<Line>& records, bool oneStep);

 private:
  friend class ZPxRecording;
  friend class ZPxSuspendTranscriptWrites;

  class Player;

  HBxResult PutArg(Line& line, Key key, const ZPxTerm& term) const;
  static HBxResult Unreadable(Key key, std::u16string_view term);
  void Append(const Line& line);

  std::map<std::u16string, const CRuntimeClass*, std::less<>> m_requestClasses;
  std::vector<ZPxRecording*> m_recordings;
  std::vector<Line>* m_collected = nullptr;
  ZPxMadeObjects m_made;
  std::map<HBxGUID, HBxGUID> m_replayedGuids;
  ZPxSceneDoc* m_currentDocument = nullptr;
  uint32_t m_replayBuildNumber = kBuildNumber;
  bool m_replaying = false;
  bool m_suspended = false;
};

/// Records the requests that run while it lives. One that begins inside another shares its numbering of made objects.
class ZPxRecording {
 public:
  ZPxRecording();
  ZPxRecording(const ZPxRecording&) = delete;
  ~ZPxRecording();

  /// The records so far, in UTF-8.
  const std::string& Text() const { return m_text; }
  /// The same under a line that names the build: what belongs in a file.
  std::string FileText() const;

 private:
  friend ZPxTranscriptMgr;

  std::string m_text;
};

/// Nothing is written to the transcript while it lives.
class ZPxSuspendTranscriptWrites {
 public:
  ZPxSuspendTranscriptWrites();

 private:
  HBxScopedValue<bool> m_suspended;
};
