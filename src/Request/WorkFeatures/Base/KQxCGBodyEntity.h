#pragma once

#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parts/WNxBody.h"

class VYxBodyNodeSelection;

/// A face, an edge or a vertex as a work-feature request holds it and records it.
struct KQxCGBodyEntity {
  /// What the selection stands for.
  static KQxCGBodyEntity Of(const VYxBodyNodeSelection& selection);

  explicit operator bool() const { return part && body && entity; }

  /// The entity goes under `key`, between "Part" and "Body".
  HBxResult Script(std::u16string& line, std::u16string_view key) const;
  HBxResult InitFromTranscript(const std::u16string& line, std::u16string_view key);
  /// Reads only those two. A record without a body means the part's solid.
  HBxResult InitBodyFromTranscript(const std::u16string& line);
  /// The shapes in which a recorded entity is looked for.
  std::vector<OQxBODY> Shapes() const;

  ZObRef<WNxComponent> part;
  ZObRef<WNxBody> body;
  OQxENTITY entity;
};
