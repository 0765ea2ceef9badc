/*
 * Writes a browser path into a transcript line as a list of names and finds the path again from
 * them: the document's id comes first, then one name per entry from the root down. Reading repeats
 * the walk level by level, so both directions must name an entry through NameOf with the same path
 * above it.
 */
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"

namespace {

std::u16string NameOf(const ZObRef<QLxEntry>& entry, const QLxAbsPath& parent) {
  return QLxBrowserUtil::RemoveEntryNameAdditions(entry->Text(QLxContext(parent)));
}

}  // namespace

HBxResult KQxTranscriptUtil::ScriptAbsPath::ScriptQLxAbsPath(Line& line, Key key, const QLxAbsPath& path) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(path.Arrangement());
  if (!doc || !path.IsValid()) return HBxError(kTranscriptFailed);

  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  std::vector<std::u16string> names{transcript.GetDocumentId(*doc)};
  QLxAbsPath above(path.Arrangement());
  for (const auto& entry : path.RelPath()) {
    // At this point above still ends at the parent. Pushing the entry first would name it in its
    // own context, and the reader would look for another name.
    names.push_back(NameOf(entry, above));
    above.Push(entry);
  }
  return transcript.Put(line, key, names);
}

HBxResult KQxTranscriptUtil::ScriptAbsPath::InitQLxAbsPathFromTranscript(const Line& line, Key key, QLxAbsPath& path) {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  std::vector<std::u16string> names;
  HBX_TRY(transcript.Get(line, key, names));
  // One name is the document alone; at least one entry has to follow it.
  if (names.size() < 2) return HBxError(kTranscriptFailed);
  ZPxSceneDoc* doc = nullptr;
  HBX_TRY(transcript.GetDocumentByName(names.front(), doc));

  path = QLxAbsPath(doc->GetDefaultArrangement());
  for (const std::u16string& name : std::span(names).subspan(1)) {
    const QLxEntries candidates =
        path.IsEmpty() ? path.Arrangement()->RootPath().RelPath() : QLxBrowserUtil::GetBrowserChildren(path);
    // The first candidate with the name wins, so of two siblings with equal names the earlier is
    // taken.
    const auto found = std::ranges::find(candidates, name, [&](const auto& entry) { return NameOf(entry, path); });
    if (found == candidates.end()) return HBxError(kTranscriptFailed);
    path.Push(*found);
  }
  return {};
}

HBxResult KQxTranscriptUtil::ScriptAbsPath::ScriptQLxAbsPaths(Line& line, Key key, const QLxAbsPaths& paths) {
  for (int32_t i = 0; i < std::ssize(paths); ++i) HBX_TRY(ScriptQLxAbsPath(line, AppendInt(key, i), paths[i]));
  return {};
}

HBxResult KQxTranscriptUtil::ScriptAbsPath::InitQLxAbsPathsFromTranscript(const Line& line, Key key,
                                                                          QLxAbsPaths& paths) {
  paths.clear();
  // Keys count from 0 without gaps: with 0, 1 and 3 present, reading ends at 2 and gives two
  // paths.
  for (int32_t i = 0; ZPxRecordReader(line).Has(AppendInt(key, i)); ++i) {
    HBX_TRY(InitQLxAbsPathFromTranscript(line, AppendInt(key, i), paths.emplace_back()));
  }
  return {};
}
