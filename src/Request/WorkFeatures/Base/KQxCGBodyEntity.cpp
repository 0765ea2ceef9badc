/*
 * Holds a picked face, edge or vertex as a component, a body and an entity, and carries the three
 * through a transcript line. Reading has to go in that order: the component supplies the default
 * body, and both decide in which shapes the entity is sought.
 */
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Main/KQxUtil.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

KQxCGBodyEntity KQxCGBodyEntity::Of(const VYxBodyNodeSelection& selection) {
  const auto node = selection.GetBodyNode();
  return {selection.GetComponent(), node ? node->GetBody() : nullptr, selection.GetEntity()};
}

HBxResult KQxCGBodyEntity::Script(std::u16string& line, std::u16string_view key) const {
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  HBX_TRY(transcript.Put(line, u"Part", part));
  // A record of a body alone leaves the key out.
  if (entity) HBX_TRY(ZPxEntityIds::PutENTITY(line, key, entity));
  return transcript.Put(line, u"Body", body);
}

HBxResult KQxCGBodyEntity::InitFromTranscript(const std::u16string& line, std::u16string_view key) {
  HBX_TRY(InitBodyFromTranscript(line));
  return ZPxEntityIds::GetENTITY(line, key, Shapes(), entity);
}

HBxResult KQxCGBodyEntity::InitBodyFromTranscript(const std::u16string& line) {
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Part", part).Result());
  // This comes before the optional "Body", which then replaces the part's solid only when the
  // record names a body.
  if (const auto solid = ZObRef<WNxPart>::DynamicCast(part)) body = solid->GetStoredSolidBody();
  return reader.Optional(u"Body", body).Result();
}

std::vector<OQxBODY> KQxCGBodyEntity::Shapes() const {
  if (!body) return {};
  return part.IsKindOf<WNxPart>() ? KQxUtil::GetBodies(part, body) : body->GetModelerBodies();
}
