#pragma once

#include <map>

#include "host/Modeler/QFxName.h"

/// The candidates that a name has found, in the order of their bodies and of the topology.
template <class Handle>
class QFxMatch {
 public:
  bool IsUnique() const { return m_candidates.size() == 1; }
  size_t Count() const { return m_candidates.size(); }

 protected:
  Handle At(size_t index) const { return index < Count() ? m_candidates[index] : Handle(); }

  std::vector<Handle> m_candidates;

  friend class QFxMatchingManager;
};

class QFxFaceMatch : public QFxMatch<OQxFACE> {
 public:
  OQxFACE GetFace(size_t index = 0) const { return At(index); }
  const std::vector<OQxFACE>& GetFaces() const { return m_candidates; }
};

class QFxEdgeMatch : public QFxMatch<OQxEDGE> {
 public:
  OQxEDGE GetEdge(size_t index = 0) const { return At(index); }
  const std::vector<OQxEDGE>& GetEdges() const { return m_candidates; }
};

class QFxVertexMatch : public QFxMatch<OQxVERTEX> {
 public:
  OQxVERTEX GetVertex(size_t index = 0) const { return At(index); }
  const std::vector<OQxVERTEX>& GetVertices() const { return m_candidates; }
};

/// Matches persistent names against a set of bodies, each under its body identifier.
class QFxMatchingManager {
 public:
  /// Searches `body` too, unless an override stands in for it.
  void AddBody(uint32_t bodyId, const OQxBODY& body) { m_bodies.try_emplace(bodyId, body); }
  /// Searches `body` in place of whatever has this identifier.
  void SetOverrideBody(uint32_t bodyId, const OQxBODY& body) { m_bodies[bodyId] = body; }

  /// True when there is at least one candidate.
  bool MatchFaceName(const QFxName& name, QFxFaceMatch& match) const { return Fill(name, match); }
  bool MatchEdgeName(const QFxName& name, QFxEdgeMatch& match) const { return Fill(name, match); }
  bool MatchVertexName(const QFxName& name, QFxVertexMatch& match) const { return Fill(name, match); }

 private:
  template <class Handle>
  bool Fill(const QFxName& name, QFxMatch<Handle>& match) const {
    match.m_candidates.clear();
    if (name.Type() != Handle::kType) return false;
    for (const auto& [id, body] : m_bodies) {
      for (const OQxENTITY& entity : name.Match(body)) match.m_candidates.emplace_back(entity);
    }
    return match.Count() > 0;
  }

  std::map<uint32_t, OQxBODY> m_bodies;
};
